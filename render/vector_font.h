#pragma once
// The single-stroke vector font that every chart text is drawn with, as held in the font file
// "vectors1.fnt" beside the programs. The file is 5190 bytes, little-endian:
//   offset    0: GlyphStart[240]  unsigned 16-bit, 1-based index of the glyph's first point
//   offset  480: Advance[240]     signed byte, advance width in fortieths of the glyph width
//   offset  720: PointX[1490]     signed byte, 0..40 spans the nominal glyph width
//   offset 2210: PointY[1490]     signed byte, measured upwards, 0 foot .. 100 top of the box
//   offset 3700: PointPen[1490]   unsigned byte, kPenDraw draws from the previous point
// Glyph g is the glyph of character code g + 1 (code page 850 positions).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"

namespace render {

inline constexpr std::string_view kVectorFontFileName = "vectors1.fnt";

struct VectorFont {
  static constexpr int kGlyphs = 240;
  static constexpr int kPoints = 1490;
  static constexpr std::size_t kFileSize = 2 * kGlyphs + kGlyphs + 3 * kPoints;  // 5190
  // Pen code of a point reached by a drawn line; any other code moves without drawing.
  static constexpr std::uint8_t kPenDraw = 2;
  static constexpr std::uint8_t kPenMove = 0;

  std::array<std::uint16_t, kGlyphs> GlyphStart{};
  std::array<std::int8_t, kGlyphs> Advance{};
  std::array<std::int8_t, kPoints> PointX{};
  std::array<std::int8_t, kPoints> PointY{};
  std::array<std::uint8_t, kPoints> PointPen{};
  bool loaded = false;
};

// The 0-based point indices [first, end) of glyph g. The last glyph has no successor to end
// it and owns no points; an index outside 0..kGlyphs-1 owns none either.
struct GlyphRange {
  int first = 0;
  int end = 0;
};
GlyphRange GlyphPoints(const VectorFont& font, int glyph);

// Reads "vectors1.fnt" from `directory` into `font`, once: returns 0 when loaded or already
// loaded, -1 when the file cannot be opened, -2 when it is shorter than the layout or its glyph
// table points outside the point arrays. Both failures show message 26 (severity E) and leave
// the font unloaded.
int LoadVectorFont(VectorFont& font, const std::string& directory, platform::Messages& messages);

// The file image of a font and back. DecodeVectorFont checks what LoadVectorFont checks,
// returns false for a refused image and then leaves `font` untouched.
bool DecodeVectorFont(std::span<const std::uint8_t> bytes, VectorFont& font);
std::vector<std::uint8_t> EncodeVectorFont(const VectorFont& font);

}  // namespace render
