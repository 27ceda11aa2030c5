#pragma once
// Byte layout of a chart file, versions 2 to 6: the 1200-byte header, then the text records,
// the note records (versions 4 to 6), and the Type1, Type2 and Type3 records, without gaps.
// All integers are little-endian signed 16-bit unless noted, floats 32-bit IEEE.
#include <cstddef>
#include <string_view>

#include "model/symbols.h"
#include "model/text_records.h"

namespace model::chart_file {

inline constexpr int kOldestVersion = 2;
inline constexpr int kCurrentVersion = 6;

// A text field of the header: `size` bytes at `offset`, of which readers take at most
// `maxChars` characters up to the first NUL.
struct TextField {
  std::size_t offset;
  std::size_t size;
  std::size_t maxChars;
};

inline constexpr std::size_t kHeaderBytes = 1200;

// Signature: the version-6 text and its NUL fill the first 44 bytes.
inline constexpr std::string_view kSignature = "Kestrowind - Work Simplification Chart6V5.0";
inline constexpr std::size_t kSignatureBytes = 44;
inline constexpr std::string_view kMaker = "Kestrowind";  // bytes 0-9 of every chart file
inline constexpr std::size_t kVersionMarkAt = 39;          // "V2.0" .. "V6.0" at bytes 39-42
inline constexpr std::size_t kNewVersionMarkAt = 38;       // "6V5." at bytes 38-41: version 6
inline constexpr std::size_t kVersionMarkBytes = 4;
inline constexpr std::size_t kSignatureCheckBytes = 43;

inline constexpr TextField kChartedBy{80, 32, 29};
inline constexpr TextField kChartDate{112, 13, 11};
inline constexpr TextField kProcessName{125, 30, 30};
inline constexpr TextField kVersionText{155, 5, 4};

// The five counts, in this order: texts, Type1, Type2, Type3, notes (notes: versions 4 to 6).
inline constexpr std::size_t kTextCountAt = 160;
inline constexpr std::size_t kType1CountAt = 162;
inline constexpr std::size_t kType2CountAt = 164;
inline constexpr std::size_t kType3CountAt = 166;
inline constexpr std::size_t kNoteCountAt = 168;

// Version 6.
inline constexpr std::size_t kSpareAAt = 170;
inline constexpr std::size_t kSpareBAt = 172;
inline constexpr TextField kProjectType{174, 18, 15};

// Version 4 only, over the same bytes: the old title and four (x, y) float pairs.
inline constexpr TextField kOldTitle{170, 40, 40};
inline constexpr std::size_t kOldTitlePositionsAt = 210;
inline constexpr int kOldTitlePositions = 4;

// Versions 4 to 6: zoom and view.
inline constexpr std::size_t kColumnsAcrossAt = 238;
inline constexpr std::size_t kZoomCommandAt = 240;
inline constexpr std::size_t kViewOriginColumnAt = 242;
inline constexpr std::size_t kViewOriginRowAt = 244;

// Option bytes, all versions.
inline constexpr std::size_t kSpareCAt = 247;
inline constexpr std::size_t kSpareDAt = 251;
inline constexpr std::size_t kApprovedFlagAt = 252;
inline constexpr std::size_t kLineThicknessAt = 253;
inline constexpr std::size_t kSpareEAt = 254;
inline constexpr std::size_t kPrintGridInchesAt = 255;  // float
inline constexpr std::size_t kPrintFontAt = 259;
inline constexpr std::size_t kColourByTypeColourAt = 262;
inline constexpr std::size_t kColourByTypeSymbolAt = 263;
inline constexpr std::size_t kCurrentSymbolColourAt = 264;
inline constexpr std::size_t kColouringMethodAt = 265;
inline constexpr std::size_t kShowChartColoursAt = 266;
inline constexpr std::size_t kDefaultTimeUnitsAt = 267;  // four bytes, 267 to 270
inline constexpr std::size_t kWorkingHoursAt = 271;
inline constexpr std::size_t kReservedByteAt = 276;  // written as 0, ignored

inline constexpr TextField kLastApprovedDate{280, 10, 10};

// Version history at 300: version 6 up to 20 records of 40 bytes; versions 2 to 5 five
// records of 39 bytes, which lack the project type byte.
inline constexpr std::size_t kVersionHistoryAt = 300;
inline constexpr std::size_t kVersionRecordBytes = 40;
inline constexpr std::size_t kOldVersionRecordBytes = 39;
inline constexpr int kOldVersionRecords = 5;

// Offsets within one version record.
struct VersionRecordLayout {
  std::size_t letter;
  std::size_t projectType;  // 0: none (old records)
  std::size_t versionNumber;
  std::size_t steps;
  TextField date;
  TextField approver;
};
inline constexpr VersionRecordLayout kVersionRecord{0, 1, 2, 6, {8, 11, 10}, {19, 21, 20}};
inline constexpr VersionRecordLayout kOldVersionRecord{0, 0, 1, 5, {7, 11, 10}, {18, 21, 20}};

inline constexpr TextField kCreationDate{1180, 10, 10};
inline constexpr std::size_t kReservedTailAt = 1190;  // ten bytes, written as 0

// Symbol records: kind and attr bytes, then the 16-bit fields in the order of the record
// structs (Type1: column, row, textRef, noteRef; Type2: column1, row1, column2, row2,
// textRef, noteRef; Type3: column, row, topRow, bottomRow, textRef, noteRef). Versions 2 and
// 3 have no noteRef.
inline constexpr std::size_t kRecordKindAt = 0;
inline constexpr std::size_t kRecordAttrAt = 1;
inline constexpr std::size_t kRecordFieldsAt = 2;

inline constexpr bool HasNotes(int version) { return version >= 4; }
inline constexpr std::size_t Type1RecordBytes(int version) {
  return StoredRecordBytes<Type1Symbol>(HasNotes(version));
}
inline constexpr std::size_t Type2RecordBytes(int version) {
  return StoredRecordBytes<Type2Symbol>(HasNotes(version));
}
inline constexpr std::size_t Type3RecordBytes(int version) {
  return StoredRecordBytes<Type3Symbol>(HasNotes(version));
}

// Records each table can take from a file: every slot but the two sentinels.
inline constexpr int kMaxType1Records = kType1Capacity - 2;
inline constexpr int kMaxType2Records = kType2Capacity - 2;
inline constexpr int kMaxType3Records = kType3Capacity - 2;
inline constexpr int kMaxTextOrNoteRecords = 32767;  // counts are signed 16-bit

// The largest file whose every byte can matter; anything after it is never read.
inline constexpr std::size_t kMaxChartFileBytes =
    kHeaderBytes + 2 * std::size_t{kRecordBytes} * kMaxTextOrNoteRecords +
    Type1RecordBytes(kCurrentVersion) * kMaxType1Records +
    Type2RecordBytes(kCurrentVersion) * kMaxType2Records +
    Type3RecordBytes(kCurrentVersion) * kMaxType3Records;

}  // namespace model::chart_file
