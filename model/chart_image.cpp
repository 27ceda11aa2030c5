/*
 * Selects the symbols that may be stored, gathers their text and note chains into two fresh
 * sections, and lays everything out as one byte image. Collect filters a symbol table and copies
 * the texts, AddNotes then does the same for the notes, and both leave the new first indexes in
 * the Written entries. The Sections object is shared by all these calls, so their order fixes
 * where a chain lands. Writing starts after the totals are known to fit, because the header holds
 * the counts and the symbol records hold the indexes.
 */
#include "model/chart_image.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "model/byte_writer.h"
#include "model/chart.h"
#include "model/chart_file_layout.h"
#include "model/kind_roles.h"
#include "model/record_bytes.h"
#include "model/record_chain.h"

namespace model {
namespace cf = chart_file;
namespace {

// Text bytes of the first-record stamp and of a "TARGET:" record's cell.
constexpr std::size_t kStampAt = 34;
// Directly follows the six stamp bytes 34 to 39, and is also the byte in which MarkTarget puts its
// letter.
constexpr std::size_t kStampKindAt = 40;
constexpr std::size_t kLongestStampedLine = kStampAt;
constexpr std::size_t kTargetCellAt = 14;
constexpr std::string_view kTargetLine = "TARGET:";
constexpr char kContinuation = 'c';
constexpr std::size_t kTerminatedContinuation = 3;  // longer continuations get a terminator

// The last row is a parameter because the tables differ: Type1 symbols stop at kLastRow, the other
// two at kMaxAddRow.
bool OnGrid(int column, int row, int lastRow) {
  return column >= 0 && column <= kLastColumn && row >= 0 && row <= lastRow;
}

bool Writes(const Type1Symbol& s) {
  const bool kind = s.kind < kPointer || IsFreeTextAnchor(s.kind) || s.kind == kInspectAddAlter;
  return kind && OnGrid(s.column, s.row, kLastRow);
}
// Only the first end is held to the grid; column2 is looked at just for horizontal lines, and row2
// not at all.
bool Writes(const Type2Symbol& s) {
  if (IsHorizontalLine(s.kind) && s.column2 == s.column1) return false;
  return s.kind < kOpeningBracket && OnGrid(s.column1, s.row1, kMaxAddRow);
}
bool Writes(const Type3Symbol& s) {
  return s.kind < kLeftBypass && OnGrid(s.column, s.row, kMaxAddRow);
}

// What the first record of a symbol's text is stamped with.
struct Anchor {
  int slot = 0;
  int kind = 0;
  int column = 0;
  int row = 0;
};
// OrderColumn and AnchorRow pick the fields for the symbol type, so one template serves all three
// tables.
template <class Symbol>
Anchor AnchorOf(int slot, const Symbol& s) {
  return {slot, s.kind, OrderColumn(s), AnchorRow(s)};
}

void Stamp(TextRecord& r, const Anchor& a) {
  // A line of exactly 34 characters still passes: the first stamp byte is 0 and lands on byte 34,
  // where it ends the line.
  if (r.text().size() > kLongestStampedLine) return;  // the stamp would cut the line
  // Slot 300, column 1234 and row 57 give 0, 1, 0, 4, 210, 57: 300 >> 8 is 1, and 1234 is 4 * 256
  // + 210. The low byte of the slot is not stored.
  const std::array<int, 6> stamp = {0, (a.slot >> 8) & 0xFF, 0, (a.column >> 8) & 0xFF,
                                    a.column & 0xFF, a.row & 0xFF};
  for (std::size_t i = 0; i < stamp.size(); ++i)
    r.lineText[kStampAt + i] = static_cast<char>(stamp[i]);
  r.lineText[kStampKindAt] = static_cast<char>(a.kind);
}

void MarkTarget(TextRecord& r, const Anchor& a) {
  // Eight characters and the terminator. Columns up to 1499 and rows up to 200 fit four places
  // each, so column 1234 and row 7 give "1234   7".
  char cell[9];
  std::snprintf(cell, sizeof cell, "%4d%4d", a.column, a.row);
  // Copies the eight characters without the terminator, to bytes 14 to 21. The seven characters of
  // "TARGET:" end before them, so the line reads the same afterwards.
  for (std::size_t i = 0; i < 8; ++i) r.lineText[kTargetCellAt + i] = cell[i];
  r.lineText[kStampKindAt] = 'T';
  r.lineType = ' ';
}

// The chain with an empty continuation record after each long continuation record that ends
// the text or is followed by another type, as long as the chain stays readable whole.
std::vector<TextRecord> WithContinuationEnds(const std::vector<TextRecord>& chain) {
  std::vector<TextRecord> out;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const TextRecord& r = chain[i];
    out.push_back(r);
    // The limit is exclusive: a continuation of exactly three characters gets no end record.
    if (r.lineType != kContinuation || r.text().size() <= kTerminatedContinuation) continue;
    const bool last = i + 1 == chain.size();
    if (!last && chain[i + 1].lineType == kContinuation) continue;
    // The records of the original chain that are still to be copied.
    const std::size_t still = chain.size() - i - 1;
    // Counts what is already out, the end record and the rest to come. With five records, no end
    // added so far and i at 1, that is 2 + 1 + 3 = 6. Dropping an end record is preferred to
    // pushing real lines beyond the chain limit.
    if (out.size() + 1 + still > static_cast<std::size_t>(kMaxTextChain)) continue;
    // Its link needs no value here, since Append numbers the whole chain anew.
    TextRecord end;
    end.dx = r.dx;
    end.dy = r.dy;
    end.lineType = kContinuation;
    out.push_back(end);
  }
  return out;
}

// The text and note sections as they are built, symbol by symbol.
class Sections {
 public:
  explicit Sections(const TextStore& store) : store_(store) {}

  // Appends the symbol's text chain; its first index, or -1 when it has none.
  int AddText(int textRef, const Anchor& anchor) {
    std::vector<TextRecord> chain;
    // The records are copied out, so the stamps and marks below change the copies and leave the
    // chart's own text alone.
    WalkChain<kMaxTextChain>(store_.texts, textRef,
                             [&](int, const TextRecord& r) { chain.push_back(r); });
    if (chain.empty()) return -1;
    Stamp(chain.front(), anchor);
    // Has to follow Stamp: when the first record is itself a "TARGET:" line, its byte 40 must end
    // up as "T" and not as the kind.
    if (anchor.kind == kConnector)
      for (TextRecord& r : chain)
        if (r.text() == kTargetLine) MarkTarget(r, anchor);
    return Append(texts, WithContinuationEnds(chain));
  }

  int AddNote(int noteRef) {
    std::vector<NoteRecord> chain;
    WalkChain<kMaxNoteChain>(store_.notes, noteRef,
                             [&](int, const NoteRecord& r) { chain.push_back(r); });
    if (chain.empty()) return -1;
    return Append(notes, chain);
  }

  std::vector<TextRecord> texts;
  std::vector<NoteRecord> notes;

 private:
  // Takes the chain by value because it rewrites the links, which still hold indexes into the
  // chart's store.
  template <class Record>
  static int Append(std::vector<Record>& section, std::vector<Record> chain) {
    const int first = static_cast<int>(section.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
      // A chain of three records appended to a section of ten gets the links 11, 12 and -1. In an
      // oversized section the cast may not hold the index, but BuildChartImage returns before
      // writing such a section.
      chain[i].nextRec =
          static_cast<std::int16_t>(i + 1 < chain.size() ? first + static_cast<int>(i) + 1 : -1);
      section.push_back(chain[i]);
    }
    return first;
  }

  // Held by reference, so the chart must outlive this object and keep its texts and notes
  // unchanged while chains are gathered.
  const TextStore& store_;
};

// A symbol to be written, with its references in the file.
template <class Symbol>
struct Written {
  // A copy of the chart's symbol that keeps its old references; AddNotes still needs the old
  // noteRef to find the chain.
  Symbol record;
  std::int16_t textRef = -1;
  std::int16_t noteRef = -1;
};

// Skipped symbols add no text, so the section holds nothing without an owner. The noteRef of the
// result stays -1 until AddNotes has run.
template <class Symbol>
std::vector<Written<Symbol>> Collect(const SymbolTable<Symbol>& table, Sections& sections) {
  std::vector<Written<Symbol>> out;
  for (auto [slot, s] : table) {
    if (!Writes(s)) continue;
    Written<Symbol> w{s};
    w.textRef = static_cast<std::int16_t>(sections.AddText(s.textRef, AnchorOf(slot, s)));
    out.push_back(w);
  }
  return out;
}

// Notes follow the same walk as the texts, after all of them.
template <class Symbol>
void AddNotes(std::vector<Written<Symbol>>& symbols, Sections& sections) {
  for (Written<Symbol>& w : symbols)
    w.noteRef = static_cast<std::int16_t>(sections.AddNote(w.record.noteRef));
}

// Sets the low four bits and keeps the high four: 0x23 becomes 0x2F.
std::uint8_t WrittenAttr(std::uint8_t attr) { return static_cast<std::uint8_t>(attr | 0x0F); }

// Kind, attr, then the fields a file stores, with the references the file gives.
template <class Symbol>
void PutRecord(ByteWriter& out, std::size_t at, const Written<Symbol>& w) {
  // Works on a copy, so the entry keeps its chart references and can be read again.
  Symbol s = w.record;
  s.attr = WrittenAttr(s.attr);
  s.textRef = w.textRef;
  s.noteRef = w.noteRef;
  PutStoredRecord(out, at, s);
}

// Returns the offset just after the last record, which is where the next section begins; with no
// symbols that is `at` itself.
template <class Symbol>
std::size_t PutSection(ByteWriter& out, std::size_t at, std::size_t recordBytes,
                       const std::vector<Written<Symbol>>& symbols) {
  for (const Written<Symbol>& w : symbols) {
    PutRecord(out, at, w);
    at += recordBytes;
  }
  return at;
}

// Serves texts and notes alike, as both take kRecordBytes per record and Encode is chosen by the
// record type.
template <class Record>
std::size_t PutRecords(ByteWriter& out, std::size_t at, const std::vector<Record>& records) {
  for (const Record& r : records) {
    out.Bytes(at, Encode(r));
    at += kRecordBytes;
  }
  return at;
}

// The smaller of the two limits applies, the same bound the loader uses when it reads the field.
void PutField(ByteWriter& out, const cf::TextField& field, const std::string& text) {
  out.Text(field.offset, text, std::min(field.size, field.maxChars));
}

// The counts come from the image and not from the chart, whose own counts may include symbols,
// texts and notes that are not written. They must be set before this call.
void PutHeader(ByteWriter& out, const Chart& chart, const ChartImage& image) {
  const ChartHeader& h = chart.header;
  out.Text(0, cf::kSignature, cf::kSignature.size());
  PutField(out, cf::kChartedBy, h.ChartedBy);
  PutField(out, cf::kChartDate, h.ChartDate);
  PutField(out, cf::kProcessName, h.ProcessName);
  PutField(out, cf::kVersionText, h.VersionText);
  out.I16(cf::kTextCountAt, static_cast<std::int16_t>(image.textCount));
  out.I16(cf::kType1CountAt, static_cast<std::int16_t>(image.type1Count));
  out.I16(cf::kType2CountAt, static_cast<std::int16_t>(image.type2Count));
  out.I16(cf::kType3CountAt, static_cast<std::int16_t>(image.type3Count));
  out.I16(cf::kNoteCountAt, static_cast<std::int16_t>(image.noteCount));
  out.I16(cf::kSpareAAt, h.spareA);
  out.I16(cf::kSpareBAt, h.spareB);
  PutField(out, cf::kProjectType, h.ProjectType);

  out.I16(cf::kColumnsAcrossAt, h.ColumnsAcross);
  out.I16(cf::kZoomCommandAt, h.zoomCommand);
  out.I16(cf::kViewOriginColumnAt, h.ViewOriginColumn);
  out.I16(cf::kViewOriginRowAt, h.ViewOriginRow);

  out.U8(cf::kSpareCAt, h.spareC);
  out.U8(cf::kSpareDAt, h.spareD);
  out.U8(cf::kApprovedFlagAt, h.ApprovedFlag);
  out.U8(cf::kLineThicknessAt, h.lineThicknessChoice);
  out.U8(cf::kSpareEAt, h.spareE);
  out.F32(cf::kPrintGridInchesAt, h.printGridInches);
  out.U8(cf::kPrintFontAt, 0);  // the viewer's own choice; the editor writes none
  out.U8(cf::kColourByTypeColourAt, h.colourByTypeColour);
  out.U8(cf::kColourByTypeSymbolAt, h.colourByTypeSymbol);
  out.U8(cf::kCurrentSymbolColourAt, h.currentSymbolColour);
  out.U8(cf::kColouringMethodAt, h.colouringMethod);
  out.U8(cf::kShowChartColoursAt, h.showChartColours);
  for (std::size_t i = 0; i < h.defaultTimeUnits.size(); ++i)
    out.U8(cf::kDefaultTimeUnitsAt + i, h.defaultTimeUnits[i]);
  out.U8(cf::kWorkingHoursAt, h.workingHoursPerDay);
  PutField(out, cf::kLastApprovedDate, h.LastApprovedDate);

  const cf::VersionRecordLayout& v = cf::kVersionRecord;
  // Entries beyond kMaxVersionRecords are left out. When fewer are written, the zero letter byte
  // after the last one ends the history for the loader, since 0 is outside its letter range.
  const std::size_t versions = std::min<std::size_t>(h.VersionHistory.size(), kMaxVersionRecords);
  for (std::size_t i = 0; i < versions; ++i) {
    const VersionRecord& r = h.VersionHistory[i];
    const std::size_t at = cf::kVersionHistoryAt + cf::kVersionRecordBytes * i;
    out.U8(at + v.letter, static_cast<std::uint8_t>(r.letter));
    out.U8(at + v.projectType, r.projectType);
    out.F32(at + v.versionNumber, r.versionNumber);
    out.I16(at + v.steps, r.steps);
    out.Text(at + v.date.offset, r.date, v.date.maxChars);
    out.Text(at + v.approver.offset, r.approver, v.approver.maxChars);
  }
  PutField(out, cf::kCreationDate, h.CreationDate);
}

}  // namespace

int BuildChartImage(const Chart& chart, ChartImage& image, int* needed) {
  Sections sections(chart.text);
  auto type1 = Collect(chart.Type1Table, sections);
  auto type2 = Collect(chart.Type2Table, sections);
  auto type3 = Collect(chart.Type3Table, sections);
  // These calls must keep the table order of the Collect calls above, because the notes are
  // appended in the order in which they are asked for.
  AddNotes(type1, sections);
  AddNotes(type2, sections);
  AddNotes(type3, sections);
  // Texts are tested first, so when both sections are too large the caller is told about the
  // texts.
  for (const auto& [records, result] : {std::pair{sections.texts.size(), kTooManyTextRecords},
                                        std::pair{sections.notes.size(), kTooManyNoteRecords}}) {
    if (records <= static_cast<std::size_t>(cf::kMaxTextOrNoteRecords)) continue;
    if (needed) *needed = static_cast<int>(records);
    return result;
  }

  // Nothing in the caller's image is touched before this point, which keeps it intact on the early
  // returns above.
  image = ChartImage{};
  image.textCount = static_cast<int>(sections.texts.size());
  image.noteCount = static_cast<int>(sections.notes.size());
  image.type1Count = static_cast<int>(type1.size());
  image.type2Count = static_cast<int>(type2.size());
  image.type3Count = static_cast<int>(type3.size());

  const int v = cf::kCurrentVersion;
  // Header bytes that PutHeader does not set stay 0.
  image.bytes.assign(cf::kHeaderBytes, 0);
  ByteWriter out(image.bytes);
  PutHeader(out, chart, image);
  std::size_t at = PutRecords(out, cf::kHeaderBytes, sections.texts);
  at = PutRecords(out, at, sections.notes);
  image.type1At = at;
  image.type2At = PutSection(out, at, cf::Type1RecordBytes(v), type1);
  image.type3At = PutSection(out, image.type2At, cf::Type2RecordBytes(v), type2);
  // The returned end is not needed, as no section follows.
  PutSection(out, image.type3At, cf::Type3RecordBytes(v), type3);
  return 1;
}

}  // namespace model
