/*
 * Converts text and note records between their structs and 52-byte images, and their fixed
 * character fields to and from strings. Encode and the two decoders must agree on the offsets: a
 * text record has dx at 0, dy at 4, nextRec at 8, the line at 10 and its type at 51; a note has
 * nextRec at 0 and its chunk at 2. Numbers pass through the byte helpers, so the images do not
 * depend on the machine's byte order.
 */
#include "model/text_records.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace model {
namespace {

template <std::size_t N>
std::string UpToNul(const std::array<char, N>& field, std::size_t limit) {
  // The limit also ends a field without a NUL, as a note chunk of 49 characters has none.
  const std::size_t n = std::min(limit, N);
  const auto end = std::find(field.begin(), field.begin() + n, '\0');
  return std::string(field.begin(), end);
}

template <std::size_t N>
void FillField(std::array<char, N>& field, const std::string& s, std::size_t limit) {
  // Clears what a longer text left behind, which Encode would copy and the record comparison would
  // see. In a text record this also clears byte 40, so a link letter there must be set again after
  // setText.
  field.fill(0);
  std::memcpy(field.data(), s.data(), std::min(s.size(), limit));
}

void Put16(std::uint8_t* p, std::int16_t v) {
  p[0] = static_cast<std::uint8_t>(v & 0xFF);
  p[1] = static_cast<std::uint8_t>((static_cast<std::uint16_t>(v) >> 8) & 0xFF);
}
std::int16_t Get16(const std::uint8_t* p) {
  // Bytes FF FF make 65535, which the cast turns back into -1, the end of a chain.
  return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}
void PutFloat(std::uint8_t* p, float f) {
  const auto u = std::bit_cast<std::uint32_t>(f);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}
float GetFloat(const std::uint8_t* p) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return std::bit_cast<float>(u);
}

}  // namespace

std::string TextRecord::text() const { return UpToNul(lineText, kLineTextBytes - 1); }
void TextRecord::setText(const std::string& s) { FillField(lineText, s, kLineTextBytes - 1); }
std::string NoteRecord::text() const { return UpToNul(chunk, kNoteChunkBytes); }
void NoteRecord::setText(const std::string& s) { FillField(chunk, s, kNoteChunkBytes); }

std::array<std::uint8_t, kRecordBytes> Encode(const TextRecord& r) {
  std::array<std::uint8_t, kRecordBytes> b{};
  PutFloat(&b[0], r.dx);
  PutFloat(&b[4], r.dy);
  Put16(&b[8], r.nextRec);
  std::memcpy(&b[10], r.lineText.data(), kLineTextBytes);
  b[51] = static_cast<std::uint8_t>(r.lineType);
  return b;
}

std::array<std::uint8_t, kRecordBytes> Encode(const NoteRecord& r) {
  std::array<std::uint8_t, kRecordBytes> b{};
  Put16(&b[0], r.nextRec);
  std::memcpy(&b[2], r.chunk.data(), kNoteChunkBytes);
  // Written as 0 whatever the record's terminator holds; decoding ignores this byte too.
  b[51] = 0;
  return b;
}

// The caller must supply 52 readable bytes, as no length is passed or checked.
TextRecord DecodeTextRecord(const std::uint8_t* bytes) {
  TextRecord r;
  r.dx = GetFloat(bytes);
  r.dy = GetFloat(bytes + 4);
  r.nextRec = Get16(bytes + 8);
  std::memcpy(r.lineText.data(), bytes + 10, kLineTextBytes);
  r.lineType = static_cast<char>(bytes[51]);
  return r;
}

NoteRecord DecodeNoteRecord(const std::uint8_t* bytes) {
  NoteRecord r;
  r.nextRec = Get16(bytes);
  std::memcpy(r.chunk.data(), bytes + 2, kNoteChunkBytes);
  r.terminator = 0;
  return r;
}

}  // namespace model
