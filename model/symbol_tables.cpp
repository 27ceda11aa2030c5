/*
 * Changes the three symbol tables of a chart and keeps list order, counters, text and note counts
 * and the journal in step with them. An add checks its ranges, takes a free slot and ends in
 * PlaceRecord; a remove ends in TakeOutRecord, which leaves the record's fields in the freed slot.
 * A pending move relies on those leftovers, since the next Type1 or Type3 add reads them back
 * through LiftedRecord. Switches in the chart such as BulkEditOn, JournalOff and LineMergeOff
 * suppress single steps, so they must be set before the call.
 */
#include "model/symbol_tables.h"

#include <algorithm>
#include <utility>

#include "model/kind_roles.h"
#include "model/today.h"
#include "model/undo_journal.h"

namespace model {
namespace {

constexpr int kMessageOutOfRange = 80;
constexpr int kMessageTableFull = 63;

void Warn(Chart& chart, int message) {
  chart.messages->ShowMessage(message, platform::Severity::Warning);
}

bool InAddRange(int column, int row) {
  return column >= 0 && column <= kMaxAddColumn && row >= 0 && row <= kMaxAddRow;
}

// Values outside 0 to 127 become kUnmarked, which is also colour 0: 53 is kept as it is, while -1
// and 200 both give 15.
std::uint8_t AddedAttr(int attr) {
  return attr >= 128 || attr < 0 ? kUnmarked : static_cast<std::uint8_t>(attr);
}


void ResetHeader(ChartHeader& h, const ModelTexts& texts) {
  h.ChartedBy.clear();
  h.ProcessName.clear();
  h.VersionText.clear();
  h.oldTitle.clear();
  h.oldTitlePositions = {};
  h.LastApprovedDate.clear();
  h.spareA = 0;
  h.spareC = 0;
  h.VersionHistory.clear();
  h.versionCount = 0;
  h.currentVersion = 0;
  h.ChartDate = TodayDate();
  // Copied rather than read again, so both dates of a new chart are the same.
  h.CreationDate = h.ChartDate;
  h.ProjectType = texts.newProjectType;
  h.defaultTimeUnits = {1, 1, 2, 2};
  h.workingHoursPerDay = 8;
  h.showChartColours = 1;
}

// The first free slot of the table, or 0 with message 63. Undo and Redo may take any record
// slot: they put records back where a load placed them, slot 1 of Type3Table included.
template <class Symbol>
int TakeFreeSlot(Chart& chart, SymbolTable<Symbol>& table) {
  const int slot = table.TakeFreeSlot(chart.journal.replaying);
  if (slot == 0) Warn(chart, kMessageTableFull);
  return slot;
}

// A kind outside the array is skipped without a message, which keeps the index within KindCounts.
void CountOwnKind(Chart& chart, int kind, int delta) {
  if (kind >= 0 && kind < static_cast<int>(chart.KindCounts.size())) chart.KindCounts[kind] += delta;
}

void CountRefs(Chart& chart, int textRef, int noteRef, int delta) {
  AdjustTextRefs(chart, textRef, delta);
  AdjustNoteRefs(chart, noteRef, delta);
}

// Whether an add or remove in the table writes its journal record.
bool Journals(const Chart& chart, int table) {
  return !chart.JournalOff && !chart.BulkEditOn && !(table == 2 && chart.Type2JournalOff);
}

// "A1" ... "R3": the action letter and the table digit.
void JournalRecord(Chart& chart, char action, int table, int slot) {
  const char code[2] = {action, static_cast<char>('0' + table)};
  // The two characters have no terminating null, so the length is passed along.
  WriteJournal(chart, std::string_view(code, 2), slot);
}

// The steps every add shares once its slot and record are settled: the record goes in the
// slot and into the list in column order, and is counted, journalled and referenced.
template <class Symbol>
int PlaceRecord(Chart& chart, SymbolTable<Symbol>& table, std::int16_t& tableCount, int slot,
                const Symbol& record) {
  constexpr int kTable = RecordLayout<Symbol>::kTable;
  // This comes before linking because LinkInOrder reads the column from the slot. The new record
  // has prev and next at 0, so it stays out of the list until it is linked.
  table[slot] = record;
  table.LinkInOrder(slot);
  CountKind(chart, kTable, record.kind, +1);
  // Written after linking, so the slot already holds the complete record with its links when
  // WriteJournal gets it.
  if (Journals(chart, kTable)) JournalRecord(chart, 'A', kTable, slot);
  ++tableCount;
  if (!chart.RefCountOff) CountRefs(chart, record.textRef, record.noteRef, +1);
  ++chart.ModifiedCount;
  return slot;
}

// The steps every remove shares: 1, or 0 when the slot holds no record.
template <class Symbol>
int TakeOutRecord(Chart& chart, SymbolTable<Symbol>& table, std::int16_t& tableCount, int slot) {
  constexpr int kTable = RecordLayout<Symbol>::kTable;
  // Unlink sets next to 0, so a second remove of the same slot stops here and lowers no counter
  // twice.
  if (!table.InUse(slot)) return 0;
  // Only the slot's next is cleared, so the references and the kind can still be read from it
  // below.
  table.Unlink(slot);
  --tableCount;
  CountRefs(chart, table[slot].textRef, table[slot].noteRef, -1);
  // Keeps free slots from being passed over. With the search at 40, freeing slot 12 moves it back
  // to 12, while freeing slot 60 leaves it at 40.
  table.FreeScanStart = std::min(table.FreeScanStart, slot);
  ++chart.ModifiedCount;
  CountKind(chart, kTable, table[slot].kind, -1);
  if (Journals(chart, kTable)) JournalRecord(chart, 'R', kTable, slot);
  return 1;
}

// The move of a symbol lifted from `table` in mode `mode`: its record, or null when no such
// move is pending. Bulk edits never take part in moves.
template <class Symbol>
const Symbol* LiftedRecord(const Chart& chart, const SymbolTable<Symbol>& table, int mode) {
  const PendingMoveState& move = chart.PendingMove;
  // The test is IsRecordSlot and not InUse, because a lifted record that has been removed lies in
  // a free slot.
  if (move.mode != mode || chart.BulkEditOn || !table.IsRecordSlot(move.slot)) return nullptr;
  return &table[move.slot];
}

// A Solid or Dotted Line absorbs the lines of those kinds on its row that lie wholly within
// its span; returns the text reference the new line should carry.
int AbsorbCoveredLines(Chart& chart, int column1, int row, int column2, int textRef) {
  const bool takesText = textRef == -1;
  // Each round removes one line and then walks the list anew, because the removed record's next is
  // 0 and the walk could not go on from it. The loop ends once no covered line is left.
  for (bool first = true;; first = false) {
    int covered = 0;
    for (auto [slot, line] : chart.Type2Table) {
      // The list ascends by column1, so no later line can start within the span.
      if (line.column1 > column2) break;
      if (IsHorizontalLine(line.kind) && line.row1 == row && column1 <= line.column1 &&
          line.column2 <= column2 && column1 < line.column2) {
        covered = slot;
        break;
      }
    }
    if (covered == 0) return textRef;
    // Only the first line absorbed can hand over its text, even if its reference is -1. The
    // removal uncounts that text, and PlaceRecord counts it again for the new line unless
    // RefCountOff is set.
    if (takesText && first) textRef = chart.Type2Table[covered].textRef;
    RemoveType2Symbol(chart, covered);
  }
}

}  // namespace

// The texts and the journal are left as they are; ResetHeader takes the new project type from
// those texts.
void ResetChart(Chart& chart, bool keepName) {
  chart.Type1Table.Reset();
  chart.Type2Table.Reset();
  chart.Type3Table.Reset();
  chart.KindCounts = {};
  chart.Type1Count = chart.Type2Count = chart.Type3Count = 0;
  chart.TextRecordCount = chart.NoteRecordCount = 0;
  chart.ModifiedCount = 0;
  chart.ScrollColumns = chart.ScrollRows = 100;
  chart.PendingMove = {};
  chart.movedColourIndex = 0;
  ResetHeader(chart.header, chart.texts);
  chart.ActorNames.clear();
  chart.LocationNames.clear();
  OpenTextStore(chart);
  if (!keepName) chart.path.clear();
}

int AddType1Symbol(Chart& chart, int kind, int attr, int column, int row, int textRef,
                   int noteRef) {
  // Checked before a slot is taken, so a refused add changes no table. The limits also make the
  // later narrowing of kind, column and row lossless.
  if (!InAddRange(column, row) || kind < 0 || kind > kInspectAddAlter) {
    Warn(chart, kMessageOutOfRange);
    return 0;
  }
  std::uint8_t recordAttr = AddedAttr(attr);
  auto& table = chart.Type1Table;
  const int slot = TakeFreeSlot(chart, table);
  if (slot == 0) return 0;
  // Widens the scroll area with ten columns to spare: at 100, column 100 changes nothing and
  // column 105 makes it 115.
  if (column > chart.ScrollColumns) chart.ScrollColumns = column + 10;

  // The free slot may be the lifted record's own, so its values are copied out before PlaceRecord
  // overwrites the slot. They replace the text, note and attribute the caller passed.
  if (const Type1Symbol* lifted = LiftedRecord(chart, table, 1)) {
    textRef = lifted->textRef;
    noteRef = lifted->noteRef;
    recordAttr = lifted->attr;
    // Only a kind that IsFreeTextAnchor accepts gives way to the lifted kind; other kinds are
    // stored as asked.
    if (IsFreeTextAnchor(kind)) kind = lifted->kind;
    // Ends the move, so that the next add does not take the same texts again.
    chart.PendingMove.mode = 0;
  }

  return PlaceRecord(chart, table, chart.Type1Count, slot,
                     Type1Symbol{.kind = static_cast<std::uint8_t>(kind),
                                 .attr = recordAttr,
                                 .column = static_cast<std::int16_t>(column),
                                 .row = static_cast<std::int16_t>(row),
                                 .textRef = static_cast<std::int16_t>(textRef),
                                 .noteRef = static_cast<std::int16_t>(noteRef)});
}

int AddType2Symbol(Chart& chart, int kind, int attr, int column1, int row1, int column2,
                   int row2, int textRef, int noteRef) {
  if (!InAddRange(column1, row1) || !InAddRange(column2, row2) || kind < kEffect ||
      kind > kDottedRejoin) {
    Warn(chart, kMessageOutOfRange);
    return 0;
  }
  const std::uint8_t recordAttr = AddedAttr(attr);
  // Adding any other Type2 kind drops a pending move, even if the table then proves full; a
  // horizontal line leaves it pending.
  if (!IsHorizontalLine(kind)) chart.PendingMove.mode = 0;
  if (column2 > chart.ScrollColumns - 10) chart.ScrollColumns = column2 + 10;

  if (IsHorizontalLine(kind) && !chart.LineMergeOff) {
    if (column1 == column2) return 0;
    // Puts the ends left to right, which the cover test relies on: 30 to 10 becomes 10 to 30.
    if (column2 < column1) std::swap(column1, column2);
    row2 = row1;
    // Runs before the slot search, so the slots of absorbed lines can be used again for the new
    // one.
    textRef = AbsorbCoveredLines(chart, column1, row1, column2, textRef);
  }

  auto& table = chart.Type2Table;
  const int slot = TakeFreeSlot(chart, table);
  if (slot == 0) return 0;
  PlaceRecord(chart, table, chart.Type2Count, slot,
              Type2Symbol{.kind = static_cast<std::uint8_t>(kind),
                          .attr = recordAttr,
                          .column1 = static_cast<std::int16_t>(column1),
                          .row1 = static_cast<std::int16_t>(row1),
                          .column2 = static_cast<std::int16_t>(column2),
                          .row2 = static_cast<std::int16_t>(row2),
                          .textRef = static_cast<std::int16_t>(textRef),
                          .noteRef = static_cast<std::int16_t>(noteRef)});
  return 1;
}

int AddType3Symbol(Chart& chart, int kind, int attr, int column, int row, int topRow,
                   int bottomRow, int textRef, int noteRef) {
  if (!InAddRange(column, row) || !(IsRowElement(kind) || IsBracket(kind))) {
    Warn(chart, kMessageOutOfRange);
    return 0;
  }
  if (IsBracket(kind)) {
    if (bottomRow < topRow) std::swap(topRow, bottomRow);
    if (row > bottomRow) std::swap(row, bottomRow);
  }
  std::uint8_t recordAttr = AddedAttr(attr);
  auto& table = chart.Type3Table;
  const int slot = TakeFreeSlot(chart, table);
  if (slot == 0) return 0;
  // Here the margin is kept ahead of the edge: with ScrollColumns at 100, column 90 changes
  // nothing and column 95 makes it 105.
  if (column > chart.ScrollColumns - 10) chart.ScrollColumns = column + 10;

  if (const Type3Symbol* lifted = LiftedRecord(chart, table, 3)) {
    textRef = lifted->textRef;
    noteRef = lifted->noteRef;
    recordAttr = lifted->attr;
    // Keeps the colour of the moved record in the chart; an attribute of 0x3F gives 3.
    chart.movedColourIndex = ColourIndex(lifted->attr);
    chart.PendingMove.mode = 0;
  }

  return PlaceRecord(chart, table, chart.Type3Count, slot,
                     Type3Symbol{.kind = static_cast<std::uint8_t>(kind),
                                 .attr = recordAttr,
                                 .column = static_cast<std::int16_t>(column),
                                 .row = static_cast<std::int16_t>(row),
                                 .topRow = static_cast<std::int16_t>(topRow),
                                 .bottomRow = static_cast<std::int16_t>(bottomRow),
                                 .textRef = static_cast<std::int16_t>(textRef),
                                 .noteRef = static_cast<std::int16_t>(noteRef)});
}

int RemoveType1Symbol(Chart& chart, int slot) {
  return TakeOutRecord(chart, chart.Type1Table, chart.Type1Count, slot);
}

int RemoveType2Symbol(Chart& chart, int slot) {
  return TakeOutRecord(chart, chart.Type2Table, chart.Type2Count, slot);
}

int RemoveType3Symbol(Chart& chart, int slot) {
  return TakeOutRecord(chart, chart.Type3Table, chart.Type3Count, slot);
}

// The combined kind is tested first because its value, 49, is above the limit for Type1 kinds. It
// changes the counts of kinds 5 and 2, while a Type1 record of kind 46 changes none.
void CountKind(Chart& chart, int table, int kind, int delta) {
  if (table == 1 && kind == kInspectAddAlter) {
    CountOwnKind(chart, kInspect, delta);
    CountOwnKind(chart, kAddAlter, delta);
  } else if (table != 1 || kind < kPointer) {
    CountOwnKind(chart, kind, delta);
  }
}

// The chain is measured at the time of the call, so a remove must come here while the chain is
// still whole. A chain of three records with delta -1 lowers the count by three.
void AdjustTextRefs(Chart& chart, int textRef, int delta) {
  if (textRef < 0) return;
  chart.TextRecordCount =
      static_cast<std::int16_t>(chart.TextRecordCount + delta * CountTextChain(chart, textRef));
  ++chart.ModifiedCount;
}

void AdjustNoteRefs(Chart& chart, int noteRef, int delta) {
  if (noteRef < 0) return;
  chart.NoteRecordCount =
      static_cast<std::int16_t>(chart.NoteRecordCount + delta * CountNoteChain(chart, noteRef));
  ++chart.ModifiedCount;
}

void ClearMarks(Chart& chart) {
  ForEachTable(chart, [](auto& table) {
    // Goes through the slots instead of the links, so it does not depend on the list order. An
    // attribute of 0x21 becomes 0x2F, still colour 2.
    for (int slot = 1; slot < table.tail(); ++slot)
      if (table.InUse(slot)) table[slot].attr = ClearedMark(table[slot].attr);
  });
}

}  // namespace model
