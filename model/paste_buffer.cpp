#include "model/paste_buffer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>

#include "model/byte_reader.h"
#include "model/byte_writer.h"
#include "model/file_bytes.h"
#include "model/file_commit.h"
#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/record_bytes.h"
#include "model/record_chain.h"
#include "model/text_store.h"

namespace model {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kCountsBytes = 6;
constexpr std::size_t kExtentBytes = 24;
constexpr std::size_t kHeaderBytes = kCountsBytes + kExtentBytes;
constexpr int kExtentFieldWidth = 4;
constexpr std::uint8_t kEndKind = 99;
// A store never holds more records than a 16-bit index reaches.
constexpr std::size_t kMaxRecordFileBytes = static_cast<std::size_t>(kMaxStoreRecords) * kRecordBytes;

// The buffer is scratch: a reader must never see half a file, but nothing needs to wait for
// the disk.
class ScratchFiles final : public platform::FileService {
 public:
  bool FlushFile(std::FILE* file) override { return std::fflush(file) == 0; }
  bool FlushFolder(const std::string&) override { return true; }
};

// Each record type's bytes in paste6.icn: kind, attr and the stored fields (position, text
// and note index), and the size of the end record that closes its section.
template <class Record>
constexpr std::size_t RecordBytes() {
  return StoredRecordBytes<Record>(true);
}
template <class Record>
constexpr std::size_t EndRecordBytes() {
  return std::is_same_v<Record, Type2Symbol> ? 14 : 10;
}
// Writes a section and its end record: a kind of 99 followed by the bytes of the record
// before it. Returns the offset after the section.
template <class Record>
std::size_t PutSection(ByteWriter& out, std::size_t at, const std::vector<Record>& records) {
  Record last;
  for (const Record& r : records) {
    PutStoredRecord(out, at, r);
    at += RecordBytes<Record>();
    last = r;
  }
  std::vector<std::uint8_t> end;
  ByteWriter endOut(end);
  PutStoredRecord(endOut, 0, last);
  end.resize(EndRecordBytes<Record>());
  end[0] = kEndKind;
  out.Bytes(at, end);
  return at + EndRecordBytes<Record>();
}

// Whether a record is one its table can hold, as a copy writes it.
bool Fits(const Type1Symbol& r) { return KindTableMap(r.kind) == 1; }
bool Fits(const Type2Symbol& r) {
  if (KindTableMap(r.kind) != 2) return false;
  return !IsHorizontalLine(r.kind) || (r.row1 == r.row2 && r.column1 < r.column2);
}
bool Fits(const Type3Symbol& r) { return KindTableMap(r.kind) == 3; }

// Reads a section up to its end record into `records`. Returns the offset after the end
// record, or 0 when the section is damaged: a record cut off, a kind its table cannot hold,
// or more records than the table has slots.
template <class Record>
std::size_t GetSection(const ByteReader& in, std::size_t at, std::vector<Record>& records) {
  const int most = RecordLayout<Record>::kCapacity - 2;
  while (in.Has(at, 1)) {
    if (in.U8(at) >= kEndKind) {
      return in.Has(at, EndRecordBytes<Record>()) ? at + EndRecordBytes<Record>() : 0;
    }
    if (!in.Has(at, RecordBytes<Record>()) || static_cast<int>(records.size()) >= most) return 0;
    Record r = GetStoredRecord<Record>(in, at, true);
    if (!Fits(r)) return 0;
    r.attr = ClearedMark(r.attr);
    records.push_back(r);
    at += RecordBytes<Record>();
  }
  return 0;
}

template <class Record>
std::vector<std::uint8_t> EncodeRecords(const std::vector<Record>& records) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(records.size() * kRecordBytes);
  for (const Record& r : records) {
    const auto image = Encode(r);
    bytes.insert(bytes.end(), image.begin(), image.end());
  }
  return bytes;
}

// The whole 52-byte records of a text or note file.
template <class Record>
std::vector<Record> DecodeRecords(std::span<const std::uint8_t> bytes) {
  std::vector<Record> records;
  records.reserve(std::min(bytes.size(), kMaxRecordFileBytes) / kRecordBytes);
  for (std::size_t at = 0; at + kRecordBytes <= std::min(bytes.size(), kMaxRecordFileBytes);
       at += kRecordBytes) {
    if constexpr (std::is_same_v<Record, TextRecord>) {
      records.push_back(DecodeTextRecord(bytes.data() + at));
    } else {
      records.push_back(DecodeNoteRecord(bytes.data() + at));
    }
  }
  return records;
}

// Whether the chain from `first` lies wholly inside `records`: it ends at -1 (or the walk's
// own limits) rather than at an index outside the file.
template <int Limit, class Record>
bool ChainWhole(const std::vector<Record>& records, int first) {
  int last = first;
  const int count = WalkChain<Limit>(records, first, [&](int i, const Record&) { last = i; });
  if (count == 0) return false;
  const int next = records[static_cast<std::size_t>(last)].nextRec;
  return next <= 0 || count == Limit || next < static_cast<int>(records.size());
}

// Checks one reference of every symbol against the records read: a reference to a record
// that is not there becomes -1. True when every reference that named something still does
// wholly.
template <int Limit, class Record>
bool CheckRefs(PasteBuffer& buffer, std::int16_t Type1Symbol::*ref1,
               std::int16_t Type2Symbol::*ref2, std::int16_t Type3Symbol::*ref3,
               const std::vector<Record>& records) {
  bool whole = true;
  const auto check = [&](std::int16_t& ref) {
    if (ref < 0) {
      ref = -1;
    } else if (ref >= static_cast<int>(records.size())) {
      ref = -1;
      whole = false;
    } else if (!ChainWhole<Limit>(records, ref)) {
      whole = false;  // what can be read of it still comes along
    }
  };
  for (Type1Symbol& s : buffer.icons) check(s.*ref1);
  for (Type2Symbol& s : buffer.lines) check(s.*ref2);
  for (Type3Symbol& s : buffer.rowElements) check(s.*ref3);
  return whole;
}

int ParseExtentField(const std::string& field) {
  std::size_t i = field.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  bool negative = false;
  if (field[i] == '-' || field[i] == '+') negative = field[i++] == '-';
  int value = 0;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) value = value * 10 + (field[i] - '0');
  return negative ? -value : value;
}

}  // namespace

std::string PasteFilePath(const std::string& folder, const char* name) {
  return (fs::path(folder) / name).string();
}

bool PasteBufferExists(const std::string& folder) {
  std::error_code error;
  return fs::is_regular_file(PasteFilePath(folder, kPasteSymbolsFile), error);
}

void DeletePasteBuffer(const std::string& folder) {
  std::error_code error;
  for (const char* name : {kPasteSymbolsFile, kPasteTextsFile, kPasteNotesFile}) {
    fs::remove(PasteFilePath(folder, name), error);
  }
}

std::string FormatPasteExtent(const PasteExtent& e) {
  std::string text;
  for (int value : {e.originColumn, e.originRow, e.lowestColumn, e.lowestRow, e.highestColumn,
                    e.highestRow}) {
    char field[16];
    std::snprintf(field, sizeof field, "%4d", std::clamp(value, -999, 9999));
    text += field;
  }
  return text;
}

PasteExtent ParsePasteExtent(const std::string& text) {
  std::array<int, 6> values{};
  for (std::size_t n = 0; n < values.size(); ++n) {
    const std::size_t at = n * kExtentFieldWidth;
    if (at < text.size()) values[n] = ParseExtentField(text.substr(at, kExtentFieldWidth));
  }
  return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

int WritePasteBuffer(const std::string& folder, const PasteBuffer& buffer) {
  std::vector<std::uint8_t> symbols;
  ByteWriter out(symbols);
  out.I16(0, static_cast<std::int16_t>(buffer.icons.size()));
  out.I16(2, static_cast<std::int16_t>(buffer.lines.size()));
  out.I16(4, static_cast<std::int16_t>(buffer.rowElements.size()));
  out.Text(kCountsBytes, FormatPasteExtent(buffer.extent), kExtentBytes);
  std::size_t at = PutSection(out, kHeaderBytes, buffer.icons);
  at = PutSection(out, at, buffer.lines);
  PutSection(out, at, buffer.rowElements);

  ScratchFiles scratch;
  const auto put = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
    FileCommit file(scratch);
    return file.Open(PasteFilePath(folder, name)) == 1 && file.Write(bytes) && file.Commit() == 1;
  };
  // The symbols last: a reader that finds the new paste6.icn finds the texts it names.
  return put(kPasteTextsFile, EncodeRecords(buffer.texts)) &&
                 put(kPasteNotesFile, EncodeRecords(buffer.notes)) &&
                 put(kPasteSymbolsFile, symbols)
             ? 1
             : 0;
}

PasteRead ParsePasteBuffer(std::span<const std::uint8_t> symbolBytes,
                           const std::optional<std::span<const std::uint8_t>>& textBytes,
                           const std::optional<std::span<const std::uint8_t>>& noteBytes,
                           PasteBuffer& buffer) {
  buffer = PasteBuffer{};
  PasteRead read;
  const ByteReader in(symbolBytes);
  if (!in.Has(0, kHeaderBytes)) return read;
  PasteBuffer symbols;
  symbols.extent = ParsePasteExtent(in.Text(kCountsBytes, kExtentBytes));
  std::size_t at = GetSection(in, kHeaderBytes, symbols.icons);
  if (at != 0) at = GetSection(in, at, symbols.lines);
  if (at != 0) at = GetSection(in, at, symbols.rowElements);
  if (at == 0 || in.I16(0) != static_cast<int>(symbols.icons.size()) ||
      in.I16(2) != static_cast<int>(symbols.lines.size()) ||
      in.I16(4) != static_cast<int>(symbols.rowElements.size())) {
    return read;
  }
  buffer = std::move(symbols);
  read.symbolsRead = true;

  if (textBytes) buffer.texts = DecodeRecords<TextRecord>(*textBytes);
  if (noteBytes) buffer.notes = DecodeRecords<NoteRecord>(*noteBytes);
  read.textsLost = !CheckRefs<kMaxTextChain>(buffer, &Type1Symbol::textRef, &Type2Symbol::textRef,
                                             &Type3Symbol::textRef, buffer.texts);
  read.notesLost = !CheckRefs<kMaxNoteChain>(buffer, &Type1Symbol::noteRef, &Type2Symbol::noteRef,
                                             &Type3Symbol::noteRef, buffer.notes);
  return read;
}

PasteRead ReadPasteBuffer(const std::string& folder, PasteBuffer& buffer) {
  const std::size_t most = kHeaderBytes +
                           (kType1Capacity + 1) * RecordBytes<Type1Symbol>() +
                           (kType2Capacity + 1) * RecordBytes<Type2Symbol>() +
                           (kType3Capacity + 1) * RecordBytes<Type3Symbol>();
  std::vector<std::uint8_t> symbols, texts, notes;
  if (!ReadFileBytes(PasteFilePath(folder, kPasteSymbolsFile), most, symbols)) {
    buffer = PasteBuffer{};
    return {};
  }
  const auto optional = [](bool found, const std::vector<std::uint8_t>& bytes) {
    return found ? std::optional<std::span<const std::uint8_t>>(bytes) : std::nullopt;
  };
  const bool textsFound =
      ReadFileBytes(PasteFilePath(folder, kPasteTextsFile), kMaxRecordFileBytes, texts);
  const bool notesFound =
      ReadFileBytes(PasteFilePath(folder, kPasteNotesFile), kMaxRecordFileBytes, notes);
  return ParsePasteBuffer(symbols, optional(textsFound, texts), optional(notesFound, notes),
                          buffer);
}

PasteExtent ReadPasteExtent(const std::string& folder) {
  std::vector<std::uint8_t> bytes;
  if (!ReadFileBytes(PasteFilePath(folder, kPasteSymbolsFile), kHeaderBytes, bytes)) return {};
  const ByteReader in(bytes);
  if (!in.Has(0, kHeaderBytes)) return {};
  return ParsePasteExtent(in.Text(kCountsBytes, kExtentBytes));
}

}  // namespace model
