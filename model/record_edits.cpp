#include "model/record_edits.h"

#include <algorithm>

#include "model/chart.h"
#include "model/edit_ops.h"

namespace model {
namespace {

// A coordinate may change freely inside the part of the grid that saving keeps; one already
// beyond it may move on as far as the add operations reach.
bool CoordinateStays(int before, int after, int last, int addLimit) {
  if (after == before) return true;
  if (after < 0) return false;
  return after <= last || (before > last && after <= addLimit);
}
bool ColumnStays(int before, int after) {
  return CoordinateStays(before, after, kLastColumn, kMaxAddColumn);
}
bool RowStays(int before, int after) { return CoordinateStays(before, after, kLastRow, kMaxAddRow); }

bool Stays(const Type1Symbol& old, const Type1Symbol& now) {
  return ColumnStays(old.column, now.column) && RowStays(old.row, now.row);
}
bool Stays(const Type2Symbol& old, const Type2Symbol& now) {
  return ColumnStays(old.column1, now.column1) && ColumnStays(old.column2, now.column2) &&
         RowStays(old.row1, now.row1) && RowStays(old.row2, now.row2);
}
bool Stays(const Type3Symbol& old, const Type3Symbol& now) {
  return ColumnStays(old.column, now.column) && RowStays(old.row, now.row) &&
         RowStays(old.topRow, now.topRow) && RowStays(old.bottomRow, now.bottomRow);
}

template <class Symbol>
bool AllStay(const SymbolTable<Symbol>& table, const std::vector<std::pair<int, Symbol>>& edits) {
  return std::all_of(edits.begin(), edits.end(),
                     [&](const auto& edit) { return Stays(table[edit.first], edit.second); });
}

int RightmostColumn(const Type1Symbol& s) { return s.column; }
int RightmostColumn(const Type2Symbol& s) { return std::max(s.column1, s.column2); }
int RightmostColumn(const Type3Symbol& s) { return s.column; }

// Records whose list column stays are changed where they are; the others are all taken out
// first, so that the list left is in order, and then linked in again one by one.
template <class Symbol>
void ApplyTo(Chart& chart, SymbolTable<Symbol>& table,
             const std::vector<std::pair<int, Symbol>>& edits) {
  std::vector<int> relink;
  for (const auto& [slot, fields] : edits) {
    if (!table.InUse(slot)) continue;
    Symbol& record = table[slot];
    const bool reorders = OrderColumn(fields) != OrderColumn(record);
    const std::int16_t prev = record.prev;
    const std::int16_t next = record.next;
    if (reorders) table.Unlink(slot);
    record = fields;
    record.prev = prev;
    record.next = reorders ? 0 : next;
    if (reorders) relink.push_back(slot);
    if (RightmostColumn(record) > chart.ScrollColumns - 10) {
      chart.ScrollColumns = RightmostColumn(record) + 10;
    }
    ++chart.ModifiedCount;
  }
  for (int slot : relink) table.LinkInOrder(slot);
}

}  // namespace

bool EditsStayOnGrid(Chart& chart, const RecordEdits& edits) {
  // Undo and Redo only give records coordinates the chart held before; refusing one of their
  // steps would leave the rest of the group applied to a chart it does not fit.
  if (chart.journal.replaying) return true;
  if (AllStay(chart.Type1Table, edits.type1) && AllStay(chart.Type2Table, edits.type2) &&
      AllStay(chart.Type3Table, edits.type3)) {
    return true;
  }
  chart.messages->ShowMessage(kMsgPastGridEdge, platform::Severity::Warning);
  return false;
}

void ApplyRecordEdits(Chart& chart, const RecordEdits& edits) {
  ApplyTo(chart, chart.Type1Table, edits.type1);
  ApplyTo(chart, chart.Type2Table, edits.type2);
  ApplyTo(chart, chart.Type3Table, edits.type3);
}

}  // namespace model
