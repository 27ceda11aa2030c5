/*
 * Converts a stroke font to and from a flat byte layout and finds the points of a single glyph.
 * The layout holds five tables back to back: glyph starts of two bytes each, advances, then the x,
 * y and pen values of the points. LoadVectorFont reads the file and passes it to DecodeVectorFont,
 * which takes over all tables or none; GlyphPoints then works on the decoded starts.
 */
#include "render/vector_font.h"

#include <filesystem>
#include <fstream>

namespace render {
namespace {

constexpr int kMessageFontUnusable = 26;

constexpr std::size_t kAdvanceOffset = 2 * VectorFont::kGlyphs;
constexpr std::size_t kPointXOffset = kAdvanceOffset + VectorFont::kGlyphs;
constexpr std::size_t kPointYOffset = kPointXOffset + VectorFont::kPoints;
constexpr std::size_t kPointPenOffset = kPointYOffset + VectorFont::kPoints;

// A 1-based start may name one past the last point: the start of an empty glyph at the end.
bool StartInRange(int start) { return start >= 1 && start <= VectorFont::kPoints + 1; }

template <class T, std::size_t N>
void CopyBytes(std::span<const std::uint8_t> bytes, std::size_t offset, std::array<T, N>& to) {
  for (std::size_t i = 0; i < N; ++i) to[i] = static_cast<T>(bytes[offset + i]);
}

}  // namespace

GlyphRange GlyphPoints(const VectorFont& font, int glyph) {
  // A glyph ends where the next one starts, so the last table entry serves only as an end. Starts
  // 5 and 9 give the half-open, 0-based range 4 to 8.
  if (glyph < 0 || glyph + 1 >= VectorFont::kGlyphs) return {};
  const int first = font.GlyphStart[glyph] - 1;
  const int end = font.GlyphStart[glyph + 1] - 1;
  if (!StartInRange(first + 1) || !StartInRange(end + 1) || end < first) return {};
  return {first, end};
}

bool DecodeVectorFont(std::span<const std::uint8_t> bytes, VectorFont& font) {
  if (bytes.size() < VectorFont::kFileSize) return false;
  // Starts are checked in a local copy, so a bad one leaves the font unchanged.
  std::array<std::uint16_t, VectorFont::kGlyphs> starts;
  for (int g = 0; g < VectorFont::kGlyphs; ++g) {
    // Low byte first: 44 followed by 1 gives 44 + 256 = 300.
    starts[g] = static_cast<std::uint16_t>(bytes[2 * g] | bytes[2 * g + 1] << 8);
    if (!StartInRange(starts[g])) return false;
  }
  font.GlyphStart = starts;
  CopyBytes(bytes, kAdvanceOffset, font.Advance);
  CopyBytes(bytes, kPointXOffset, font.PointX);
  CopyBytes(bytes, kPointYOffset, font.PointY);
  CopyBytes(bytes, kPointPenOffset, font.PointPen);
  return true;
}

// The tables must be appended in the order of the offsets used for decoding.
std::vector<std::uint8_t> EncodeVectorFont(const VectorFont& font) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(VectorFont::kFileSize);
  for (std::uint16_t start : font.GlyphStart) {
    bytes.push_back(static_cast<std::uint8_t>(start & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(start >> 8));
  }
  const auto append = [&bytes](const auto& values) {
    for (auto v : values) bytes.push_back(static_cast<std::uint8_t>(v));
  };
  append(font.Advance);
  append(font.PointX);
  append(font.PointY);
  append(font.PointPen);
  return bytes;
}

int LoadVectorFont(VectorFont& font, const std::string& directory, platform::Messages& messages) {
  // A failed load leaves the flag unset, so the next call tries again.
  if (font.loaded) return 0;
  std::ifstream in(std::filesystem::path(directory) / kVectorFontFileName, std::ios::binary);
  if (!in) {
    messages.ShowMessage(kMessageFontUnusable, platform::Severity::Error);
    return -1;
  }
  // Bytes after the layout are ignored.
  std::vector<std::uint8_t> bytes(VectorFont::kFileSize);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Shrinking to the bytes actually read makes a short file fail the size check instead of being
  // decoded with zero padding.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (!DecodeVectorFont(bytes, font)) {
    messages.ShowMessage(kMessageFontUnusable, platform::Severity::Error);
    return -2;
  }
  font.loaded = true;
  return 0;
}

}  // namespace render
