#pragma once
// The three kinds of symbol record, their fields and the fixed capacities of their tables.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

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

// One 16-bit field of a record, by name.
template <class Record>
struct RecordField {
  std::string_view name;
  std::int16_t Record::*member;
};

// Each record type's table, that table's slots, and its 16-bit fields after the kind and attr bytes, in the order
// chart files and journal images hold them: the position (its first field is the column the
// list is ordered by, the first two the cell the symbol's text is anchored at), textRef and
// noteRef, then prev and next, which only journal images keep.
template <class Record>
struct RecordLayout;

template <>
struct RecordLayout<Type1Symbol> {
  using R = Type1Symbol;
  static constexpr int kTable = 1;
  static constexpr int kCapacity = kType1Capacity;
  static constexpr std::array<RecordField<R>, 6> kFields{{{"column", &R::column},
                                                          {"row", &R::row},
                                                          {"textRef", &R::textRef},
                                                          {"noteRef", &R::noteRef},
                                                          {"prev", &R::prev},
                                                          {"next", &R::next}}};
};

template <>
struct RecordLayout<Type2Symbol> {
  using R = Type2Symbol;
  static constexpr int kTable = 2;
  static constexpr int kCapacity = kType2Capacity;
  static constexpr std::array<RecordField<R>, 8> kFields{{{"column1", &R::column1},
                                                          {"row1", &R::row1},
                                                          {"column2", &R::column2},
                                                          {"row2", &R::row2},
                                                          {"textRef", &R::textRef},
                                                          {"noteRef", &R::noteRef},
                                                          {"prev", &R::prev},
                                                          {"next", &R::next}}};
};

template <>
struct RecordLayout<Type3Symbol> {
  using R = Type3Symbol;
  static constexpr int kTable = 3;
  static constexpr int kCapacity = kType3Capacity;
  static constexpr std::array<RecordField<R>, 8> kFields{{{"column", &R::column},
                                                          {"row", &R::row},
                                                          {"topRow", &R::topRow},
                                                          {"bottomRow", &R::bottomRow},
                                                          {"textRef", &R::textRef},
                                                          {"noteRef", &R::noteRef},
                                                          {"prev", &R::prev},
                                                          {"next", &R::next}}};
};

// The field groups of a record type, as spans of its field list.
template <class Record>
constexpr std::span<const RecordField<Record>> AllFields() {
  return RecordLayout<Record>::kFields;
}
template <class Record>
constexpr std::span<const RecordField<Record>> PositionFields() {
  return AllFields<Record>().first(AllFields<Record>().size() - 4);
}
// The fields a chart file stores, noteRef only from version 4 on.
template <class Record>
constexpr std::span<const RecordField<Record>> StoredFields(bool withNote) {
  return AllFields<Record>().first(AllFields<Record>().size() - (withNote ? 2 : 3));
}

// The bytes of a stored record: the kind and attr bytes and the stored fields.
template <class Record>
constexpr std::size_t StoredRecordBytes(bool withNote) {
  return 2 + 2 * StoredFields<Record>(withNote).size();
}

// Every field is listed once: the kind and attr bytes and the list make up the record.
static_assert(sizeof(Type1Symbol) == 2 + 2 * RecordLayout<Type1Symbol>::kFields.size());
static_assert(sizeof(Type2Symbol) == 2 + 2 * RecordLayout<Type2Symbol>::kFields.size());
static_assert(sizeof(Type3Symbol) == 2 + 2 * RecordLayout<Type3Symbol>::kFields.size());

// The column a record is ordered by in its list (column1 for Type2).
template <class Record>
auto& OrderColumn(Record& record) {
  return record.*AllFields<std::remove_const_t<Record>>().front().member;
}
// The row of the cell the record is anchored at (row1 for Type2).
template <class Record>
auto& AnchorRow(Record& record) {
  return record.*AllFields<std::remove_const_t<Record>>()[1].member;
}

}  // namespace model
