#pragma once
// The three kinds of symbol record and the fixed capacities of their tables.
#include <cstdint>

namespace model {

// Slot 0 of each table is the head sentinel and the last slot the tail sentinel.
inline constexpr int kType1Capacity = 2500;
inline constexpr int kType2Capacity = 3600;
inline constexpr int kType3Capacity = 1500;

inline constexpr int kMaxAddColumn = 2000;  // the add operations accept columns 0..2000
inline constexpr int kMaxAddRow = 200;      // and rows 0..200
inline constexpr int kLastColumn = 1499;    // saving keeps columns 0..1499
inline constexpr int kLastRow = 199;        // and rows 0..199

inline constexpr std::int16_t kHeadColumn = -32000;
inline constexpr std::int16_t kTailColumn = 32000;

// Attribute byte: bits 4-6 colour index, low nibble mark state.
inline constexpr std::uint8_t kUnmarked = 15;
inline constexpr std::uint8_t kMarkBlock = 0;
inline constexpr std::uint8_t kMarkPath = 1;
inline constexpr std::uint8_t kMarkExcluded = 14;

inline int ColourIndex(std::uint8_t attr) { return (attr >> 4) & 7; }
inline int MarkState(std::uint8_t attr) { return attr & 0x0F; }
inline std::uint8_t ClearedMark(std::uint8_t attr) {
  return static_cast<std::uint8_t>((attr & 0x70) | 0x0F);
}
inline std::uint8_t WithMark(std::uint8_t attr, int mark) {
  return static_cast<std::uint8_t>((attr & 0x70) | (mark & 0x0F));
}
inline std::uint8_t WithColour(std::uint8_t attr, int colour) {
  return static_cast<std::uint8_t>((attr & 0x0F) | ((colour & 7) << 4));
}

// Symbol kinds named in the code.
enum Kind : std::uint8_t {
  kLabel = 0,
  kOriginate = 1,
  kAddAlter = 2,
  kHandle = 3,
  kTransport = 4,
  kInspect = 5,
  kStoreDelay = 6,
  kStopStart = 7,
  kDestroy = 8,
  kEffect = 9,
  kAlternative = 10,
  kCorrection = 11,
  kSolidLine = 12,
  kDottedLine = 13,
  kRejoin = 14,
  kDottedRejoin = 15,
  kOpeningBracket = 16,
  kClosingBracket = 17,
  kPeriod = 18,
  kConnector = 19,
  kLeftBypass = 20,
  kRightBypass = 21,
  kDoOperation = 22,
  kPointer = 23,
  kFreeText = 46,
  kFreeTextDeletedOnPrint = 47,
  kInspectAddAlter = 49,
  kNoKind = 255,
};

struct Type1Symbol {
  std::uint8_t kind = 0;
  std::uint8_t attr = kUnmarked;
  std::int16_t column = 0;
  std::int16_t row = 0;
  std::int16_t textRef = -1;
  std::int16_t noteRef = -1;
  std::int16_t prev = 0;
  std::int16_t next = 0;  // 0 marks a free slot
  friend bool operator==(const Type1Symbol&, const Type1Symbol&) = default;
};

struct Type2Symbol {
  std::uint8_t kind = 0;
  std::uint8_t attr = kUnmarked;
  std::int16_t column1 = 0;
  std::int16_t row1 = 0;
  std::int16_t column2 = 0;
  std::int16_t row2 = 0;
  std::int16_t textRef = -1;
  std::int16_t noteRef = -1;
  std::int16_t prev = 0;
  std::int16_t next = 0;
  friend bool operator==(const Type2Symbol&, const Type2Symbol&) = default;
};

struct Type3Symbol {
  std::uint8_t kind = 0;
  std::uint8_t attr = kUnmarked;
  std::int16_t column = 0;
  std::int16_t row = 0;
  std::int16_t topRow = 0;
  std::int16_t bottomRow = 0;
  std::int16_t textRef = -1;
  std::int16_t noteRef = -1;
  std::int16_t prev = 0;
  std::int16_t next = 0;
  friend bool operator==(const Type3Symbol&, const Type3Symbol&) = default;
};

// The column a record is ordered by in its list.
inline std::int16_t OrderColumn(const Type1Symbol& s) { return s.column; }
inline std::int16_t OrderColumn(const Type2Symbol& s) { return s.column1; }
inline std::int16_t OrderColumn(const Type3Symbol& s) { return s.column; }

}  // namespace model
