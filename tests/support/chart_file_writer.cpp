/*
 * Builds the bytes of a chart file in memory from a ChartFileContent and saves them.
 * ChartFileBytes has WriteHeader place the header fields at fixed offsets, then adds texts, notes
 * and the three symbol lists one after another, with a running position that starts at the end of
 * the header. The Bytes class does the placing and grows the buffer as needed. AppendText and
 * AppendNote prepare the linked records that symbols refer to by index, so they run before the
 * content is turned into bytes.
 */
#include "tests/support/chart_file_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <initializer_list>

#include "model/chart_file_layout.h"

namespace testing_support {
namespace cf = model::chart_file;
namespace {

// Writes values at absolute offsets into a vector it does not own, which has to outlive it.
// Numbers are stored low byte first whatever the machine's own order. Fields may be written in any
// order, and a later write replaces an earlier one where they overlap.
class Bytes {
 public:
  explicit Bytes(std::vector<std::uint8_t>& out) : out_(out) {}

  void U8(std::size_t at, std::uint8_t v) { Room(at, 1)[0] = v; }
  // The cast to unsigned keeps the bit pattern of negative values: -2 is 0xFFFE and is stored as
  // FE FF.
  void I16(std::size_t at, std::int16_t v) {
    std::uint8_t* p = Room(at, 2);
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>((static_cast<std::uint16_t>(v) >> 8) & 0xFF);
  }
  // The float's bit pattern is stored low byte first: 1.0f is 0x3F800000 and becomes 00 00 80 3F.
  void F32(std::size_t at, float v) {
    const auto u = std::bit_cast<std::uint32_t>(v);
    std::uint8_t* p = Room(at, 4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
  }
  // The text's bytes, at most `size` of them; the rest of the field stays as it is (zero).
  void Text(std::size_t at, std::size_t size, const std::string& text) {
    // Longer text is cut at the field size and no terminator is added, so a text that fills its
    // field runs right up to the next one.
    const std::size_t n = std::min(size, text.size());
    std::memcpy(Room(at, n), text.data(), n);
  }
  void Text(const cf::TextField& field, const std::string& text) {
    Text(field.offset, field.size, text);
  }
  template <std::size_t N>
  void Raw(std::size_t at, const std::array<std::uint8_t, N>& bytes) {
    std::memcpy(Room(at, N), bytes.data(), N);
  }

 private:
  // Grows the buffer with zeros to cover n bytes from `at`, so gaps between fields read as zero.
  // The pointer holds only until the next call, because a resize can move the storage.
  std::uint8_t* Room(std::size_t at, std::size_t n) {
    if (out_.size() < at + n) out_.resize(at + n, 0);
    return out_.data() + at;
  }
  std::vector<std::uint8_t>& out_;
};

// A given count wins even when it disagrees with the list, which is how tests get mismatched
// files. Otherwise the list size is used, and it has to be at most 32767 to fit the field.
std::int16_t CountOr(const std::optional<std::int16_t>& given, std::size_t size) {
  return given ? *given : static_cast<std::int16_t>(size);
}

// The current version and the older ones differ in record layout, record size and number of
// places, so all three are chosen together. Only the current layout has a place for projectType.
void WriteVersionHistory(Bytes& b, int version, const model::ChartHeader& h) {
  const bool current = version == cf::kCurrentVersion;
  const cf::VersionRecordLayout& layout = current ? cf::kVersionRecord : cf::kOldVersionRecord;
  const std::size_t recordBytes = current ? cf::kVersionRecordBytes : cf::kOldVersionRecordBytes;
  // Records beyond the places of the version are dropped, since writing them would run over
  // whatever follows the history. Unused places stay zero.
  const std::size_t records = std::min<std::size_t>(
      h.VersionHistory.size(), current ? model::kMaxVersionRecords : cf::kOldVersionRecords);
  for (std::size_t i = 0; i < records; ++i) {
    const model::VersionRecord& r = h.VersionHistory[i];
    const std::size_t at = cf::kVersionHistoryAt + recordBytes * i;
    b.U8(at + layout.letter, static_cast<std::uint8_t>(r.letter));
    if (current) b.U8(at + layout.projectType, r.projectType);
    b.F32(at + layout.versionNumber, r.versionNumber);
    b.I16(at + layout.steps, r.steps);
    b.Text(at + layout.date.offset, layout.date.size, r.date);
    b.Text(at + layout.approver.offset, layout.approver.size, r.approver);
  }
}

void WriteHeader(Bytes& b, const ChartFileContent& c) {
  const model::ChartHeader& h = c.header;
  const int version = c.version;
  b.Text(0, cf::kSignatureBytes, c.signature.empty() ? SignatureOf(version) : c.signature);
  b.Text(cf::kChartedBy, h.ChartedBy);
  b.Text(cf::kChartDate, h.ChartDate);
  b.Text(cf::kProcessName, h.ProcessName);
  b.Text(cf::kVersionText, h.VersionText);
  b.I16(cf::kTextCountAt, CountOr(c.textCount, c.texts.size()));
  b.I16(cf::kType1CountAt, CountOr(c.type1Count, c.type1.size()));
  b.I16(cf::kType2CountAt, CountOr(c.type2Count, c.type2.size()));
  b.I16(cf::kType3CountAt, CountOr(c.type3Count, c.type3.size()));
  if (cf::HasNotes(version)) b.I16(cf::kNoteCountAt, CountOr(c.noteCount, c.notes.size()));
  if (version == cf::kCurrentVersion) {
    b.I16(cf::kSpareAAt, h.spareA);
    b.I16(cf::kSpareBAt, h.spareB);
    b.Text(cf::kProjectType, h.ProjectType);
  }
  if (version == 4) {
    b.Text(cf::kOldTitle, h.oldTitle);
    for (int i = 0; i < cf::kOldTitlePositions; ++i) {
      // A position is two 4-byte floats, x and then y, hence the stride of 8.
      const std::size_t at = cf::kOldTitlePositionsAt + 8 * static_cast<std::size_t>(i);
      b.F32(at, h.oldTitlePositions[i][0]);
      b.F32(at + 4, h.oldTitlePositions[i][1]);
    }
  }
  // This has to come after the version 4 block: in the other order the last title position would
  // replace part of the zoom and view fields.
  if (version >= 4) {
    b.I16(cf::kColumnsAcrossAt, h.ColumnsAcross);
    b.I16(cf::kZoomCommandAt, h.zoomCommand);
    b.I16(cf::kViewOriginColumnAt, h.ViewOriginColumn);
    b.I16(cf::kViewOriginRowAt, h.ViewOriginRow);
  }
  b.U8(cf::kSpareCAt, h.spareC);
  b.U8(cf::kSpareDAt, h.spareD);
  b.U8(cf::kApprovedFlagAt, h.ApprovedFlag);
  b.U8(cf::kLineThicknessAt, h.lineThicknessChoice);
  b.U8(cf::kSpareEAt, h.spareE);
  b.F32(cf::kPrintGridInchesAt, h.printGridInches);
  b.U8(cf::kPrintFontAt, h.printFontPreselection);
  b.U8(cf::kColourByTypeColourAt, h.colourByTypeColour);
  b.U8(cf::kColourByTypeSymbolAt, h.colourByTypeSymbol);
  b.U8(cf::kCurrentSymbolColourAt, h.currentSymbolColour);
  b.U8(cf::kColouringMethodAt, h.colouringMethod);
  b.U8(cf::kShowChartColoursAt, h.showChartColours);
  for (std::size_t i = 0; i < h.defaultTimeUnits.size(); ++i)
    b.U8(cf::kDefaultTimeUnitsAt + i, h.defaultTimeUnits[i]);
  b.U8(cf::kWorkingHoursAt, h.workingHoursPerDay);
  b.Text(cf::kLastApprovedDate, h.LastApprovedDate);
  WriteVersionHistory(b, version, h);
  b.Text(cf::kCreationDate, h.CreationDate);
  b.U8(cf::kHeaderBytes - 1, 0);  // the header is always whole
}

// Writes kind, attr and the 16-bit fields of one symbol record; noteRef (the last field) only
// where the version has notes.
void WriteSymbol(Bytes& b, std::size_t& at, int version, std::uint8_t kind, std::uint8_t attr,
                 std::initializer_list<std::int16_t> fields) {
  b.U8(at + cf::kRecordKindAt, kind);
  b.U8(at + cf::kRecordAttrAt, attr);
  // Without notes the count is one less, so the loop stops before noteRef. For a Type1 symbol's
  // four fields n starts at 3: column, row and textRef are written and the fourth pass breaks.
  // With notes n starts at 4 and the list runs out first.
  std::size_t n = fields.size() - (cf::HasNotes(version) ? 0 : 1);
  std::size_t field = at + cf::kRecordFieldsAt;
  for (std::int16_t v : fields) {
    if (n-- == 0) break;
    b.I16(field, v);
    field += 2;
  }
  // Moves the caller's position to just past the fields written, so records lie back to back and
  // are two bytes shorter where the version has no notes.
  at = field;
}

}  // namespace

// Older versions differ only in the number at the end: version 4 gives "V4.0".
std::string SignatureOf(int version) {
  if (version == cf::kCurrentVersion) return std::string(cf::kSignature);
  return "Kestrowind - Work Simplification Chart V" + std::to_string(version) + ".0";
}

std::vector<std::uint8_t> ChartFileBytes(const ChartFileContent& c) {
  std::vector<std::uint8_t> out;
  Bytes b(out);
  WriteHeader(b, c);
  std::size_t at = cf::kHeaderBytes;
  for (const model::TextRecord& r : c.texts) {
    b.Raw(at, model::Encode(r));
    at += model::kRecordBytes;
  }
  // Notes are left out entirely for versions without them, even when the list is filled, so the
  // symbol records follow the texts directly.
  if (cf::HasNotes(c.version)) {
    for (const model::NoteRecord& r : c.notes) {
      b.Raw(at, model::Encode(r));
      at += model::kRecordBytes;
    }
  }
  for (const model::Type1Symbol& s : c.type1)
    WriteSymbol(b, at, c.version, s.kind, s.attr, {s.column, s.row, s.textRef, s.noteRef});
  for (const model::Type2Symbol& s : c.type2)
    WriteSymbol(b, at, c.version, s.kind, s.attr,
                {s.column1, s.row1, s.column2, s.row2, s.textRef, s.noteRef});
  for (const model::Type3Symbol& s : c.type3)
    WriteSymbol(b, at, c.version, s.kind, s.attr,
                {s.column, s.row, s.topRow, s.bottomRow, s.textRef, s.noteRef});
  return out;
}

// An existing file is replaced. If the path cannot be opened the stream is already in a failed
// state, the write does nothing and the result is false.
bool WriteChartFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

bool WriteChartFile(const std::string& path, const ChartFileContent& content) {
  return WriteChartFile(path, ChartFileBytes(content));
}

model::TextRecord TextLine(float dx, float dy, const std::string& text, char type,
                           std::int16_t nextRec) {
  model::TextRecord r;
  r.dx = dx;
  r.dy = dy;
  r.nextRec = nextRec;
  r.lineType = type;
  r.setText(text);
  return r;
}

model::NoteRecord NoteChunk(const std::string& chunk, std::int16_t nextRec) {
  model::NoteRecord r;
  r.nextRec = nextRec;
  r.setText(chunk);
  return r;
}

std::int16_t AppendNote(std::vector<model::NoteRecord>& notes, const std::string& note) {
  const auto first = static_cast<std::int16_t>(notes.size());
  // The `at == 0` test gives an empty note one empty record, so the returned index names a real
  // record. A 100-character note is cut into 49, 49 and 2.
  for (std::size_t at = 0; at == 0 || at < note.size(); at += model::kNoteChunkBytes) {
    // Using >= ends the chain exactly at a full chunk: 98 characters make two records, not two and
    // an empty third. The link is worked out before the push, so size() + 1 is the index of the
    // following record. With 5 records already present, a note of three chunks gets the links 6, 7
    // and -1.
    const bool last = at + model::kNoteChunkBytes >= note.size();
    notes.push_back(NoteChunk(note.substr(at, model::kNoteChunkBytes),
                              last ? -1 : static_cast<std::int16_t>(notes.size() + 1)));
  }
  return first;
}

// Each line is copied and its nextRec replaced, so links set by the caller are lost. Empty `lines`
// adds nothing and returns the index the next record would take, so pass at least one line.
std::int16_t AppendText(std::vector<model::TextRecord>& texts,
                        const std::vector<model::TextRecord>& lines) {
  const auto first = static_cast<std::int16_t>(texts.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    model::TextRecord r = lines[i];
    r.nextRec = i + 1 < lines.size() ? static_cast<std::int16_t>(texts.size() + 1) : -1;
    texts.push_back(r);
  }
  return first;
}

}  // namespace testing_support
