// Moving part of a row to another row, and deleting a row segment.
#include <utility>
#include <vector>

#include "model/chart.h"
#include "model/edit_journal.h"
#include "model/edit_ops.h"
#include "model/kind_roles.h"
#include "model/record_edits.h"
#include "model/segments.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"

namespace model {
namespace {

// The row fields are 16 bits wide, so the cast silently narrows; MoveSegment runs EditsStayOnGrid
// on the collected edits before applying them.
void SetRow(std::int16_t& field, int row) { field = static_cast<std::int16_t>(row); }

// The columns of the segment through the cell, or of the run of occupied cells around it when
// no segment passes through it. False when there is neither.
bool SegmentColumns(const Chart& chart, int column, int row, int& first, int& last) {
  PathSegment segment;
  if (FindSegment(chart, column, row, segment) == 1) {
    first = segment.startColumn;
    last = segment.endColumn;
    return true;
  }
  // The column limits make both loops below stop at the edges of the grid.
  auto occupied = [&](int c) {
    CellHit hit;
    return c >= 0 && c <= kMaxAddColumn && HitTestCell(chart, c, row, 0, 0, kPointer, hit) == 1;
  };
  if (!occupied(column)) return false;
  first = last = column;
  while (occupied(first - 1)) --first;
  while (occupied(last + 1)) ++last;
  return true;
}

}  // namespace

// Works in two phases: new rows are collected in `edits` first, and the journal and chart are
// written only once the whole set passes the grid check.
int MoveSegment(Chart& chart, int fromRow, int c0, int c1, int toRow) {
  if (fromRow == toRow || c1 < c0) return 0;
  auto inSpan = [&](int column) { return c0 <= column && column <= c1; };

  RecordEdits edits;
  std::vector<std::pair<int, int>> textShifts;  // Effect line slot, half rows
  CollectEdits(chart.Type1Table, edits.type1, [&](int, Type1Symbol& s) {
    if (s.row == fromRow && inSpan(s.column)) SetRow(s.row, toRow);
  });
  CollectEdits(chart.Type2Table, edits.type2, [&](int slot, Type2Symbol& l) {
    if (!inSpan(l.column1)) return;
    if (IsHorizontalLine(l.kind)) {
      if (l.row1 == fromRow) SetRow(l.row1, toRow);
      l.row2 = l.row1;
    } else if (l.kind == kEffect) {
      // The text stays between the line's ends.
      if (l.row1 == fromRow) {
        SetRow(l.row1, toRow);
        // With row1 going from 2 to 5, the line's midpoint measured from row1 changes by 2 - 5 =
        // -3 half rows; with row2 making that move it changes by +3.
        textShifts.emplace_back(slot, fromRow - toRow);
      } else if (l.row2 == fromRow) {
        SetRow(l.row2, toRow);
        textShifts.emplace_back(slot, toRow - fromRow);
      }
    } else if (IsBranchLine(l.kind)) {
      // The strict test leaves the first end of a branch at c0 in place. With c0 = 4, a line from
      // column 4 of another row that lands at column 5 still has its second end moved.
      if (l.row1 == fromRow && c0 < l.column1) {
        SetRow(l.row1, toRow);
      } else if (l.row2 == fromRow && inSpan(l.column2)) {
        SetRow(l.row2, toRow);
      }
    } else if (IsConnectionLine(l.kind)) {
      // Here a first end at c0 moves too. The second end is judged by column1 + 1, so a line
      // starting at c1 keeps it.
      if (l.row1 == fromRow) {
        SetRow(l.row1, toRow);
      } else if (l.row2 == fromRow && inSpan(l.column1 + 1)) {
        SetRow(l.row2, toRow);
      }
    }
  });
  std::vector<int> stretched;
  CollectEdits(chart.Type3Table, edits.type3, [&](int slot, Type3Symbol& s) {
    if (s.row != fromRow || !inSpan(s.column)) return;
    if (IsBracket(s.kind) && (toRow < s.topRow || toRow > s.bottomRow)) {
      stretched.push_back(slot);
      // A span grows but does not shrink: rows 2 to 4 with toRow 6 become 2 to 6, and a toRow
      // inside the span changes only the bracket's own row.
      SetRow(toRow < s.topRow ? s.topRow : s.bottomRow, toRow);
    }
    SetRow(s.row, toRow);
  });
  if (edits.empty() || !EditsStayOnGrid(chart, edits)) return 0;

  // The old rows are read from the chart, so this must precede ApplyRecordEdits. Moving the
  // segment back would not shrink a stretched bracket, hence the saved span.
  for (int slot : stretched) {
    const Type3Symbol& b = chart.Type3Table[slot];
    JournalEdit(chart, "V3", slot, b.row, b.topRow, b.bottomRow);
  }
  JournalEdit(chart, stretched.empty() ? "MI" : "MB", fromRow, c0, c1, toRow);
  ApplyRecordEdits(chart, edits);
  for (const auto& [slot, halfRows] : textShifts) ShiftTextRows(chart, slot, halfRows);
  ++chart.ModifiedCount;
  return 1;
}

int DeleteSegment(Chart& chart, int column, int row) {
  int first = 0;
  int last = 0;
  if (!SegmentColumns(chart, column, row, first, last)) return 0;
  auto inSegment = [&](int c) { return first <= c && c <= last; };

  // All three slot lists are complete before the first removal, so the tests see the segment
  // whole. The removals rely on the remaining slots keeping their numbers.
  const std::vector<int> symbols = SlotsWhere(chart.Type1Table, [&](const Type1Symbol& s) {
    return s.row == row && inSegment(s.column);
  });
  // Branch lines belong to the segment they land on: the ones that land at its start.
  const std::vector<int> lines = SlotsWhere(chart.Type2Table, [&](const Type2Symbol& l) {
    // With first = 5, a branch from column 4 landing on this row goes, while one leaving the
    // segment for another row stays.
    return IsBranchLine(l.kind) ? l.row2 == row && l.column1 == first - 1
                                : l.row1 == row && inSegment(l.column1);
  });
  const std::vector<int> elements = SlotsWhere(chart.Type3Table, [&](const Type3Symbol& s) {
    if (s.row != row) return false;
    if (IsRowElement(s.kind)) return inSegment(s.column);
    return (s.kind == kClosingBracket && s.column == first) ||
           (s.kind == kOpeningBracket && s.column == last);
  });

  // Read before the opening ID entry, so the closing one can point back to where the group starts
  // in the journal.
  const int start = chart.journal.JournalCount;
  JournalEdit(chart, "ID", 0);
  for (int slot : symbols) RemoveType1Symbol(chart, slot);
  for (int slot : lines) RemoveType2Symbol(chart, slot);
  for (int slot : elements) RemoveType3Symbol(chart, slot);
  JournalEdit(chart, "ID", 1, start);
  ++chart.ModifiedCount;
  return 1;
}

}  // namespace model
