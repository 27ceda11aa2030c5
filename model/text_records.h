#pragma once
// The 52-byte text and note records, as the text store and the chart file hold them.
#include <array>
#include <cstdint>
#include <string>

namespace model {

inline constexpr int kRecordBytes = 52;
inline constexpr int kLineTextBytes = 41;  // 40 characters and a NUL
inline constexpr int kNoteChunkBytes = 49;

struct TextRecord {
  float dx = 0;
  float dy = 0;
  std::int16_t nextRec = -1;
  // The line, NUL-terminated; for a link line byte 40 repeats the link letter.
  std::array<char, kLineTextBytes> lineText{};
  char lineType = 0;

  std::string text() const;  // up to the first NUL, at most 40 characters
  void setText(const std::string& s);  // cut at 40 characters
  friend bool operator==(const TextRecord&, const TextRecord&) = default;
};

struct NoteRecord {
  std::int16_t nextRec = -1;
  std::array<char, kNoteChunkBytes> chunk{};
  char terminator = 0;

  std::string text() const;  // up to the first NUL, at most 49 characters
  void setText(const std::string& s);
  friend bool operator==(const NoteRecord&, const NoteRecord&) = default;
};

// Little-endian 52-byte images, as the files hold them.
std::array<std::uint8_t, kRecordBytes> Encode(const TextRecord& r);
std::array<std::uint8_t, kRecordBytes> Encode(const NoteRecord& r);
TextRecord DecodeTextRecord(const std::uint8_t* bytes);
NoteRecord DecodeNoteRecord(const std::uint8_t* bytes);

}  // namespace model
