// The row, column, item and segment operations replayed by Undo and Redo. They run with
// BulkEditOn set, so the operations journal nothing. "IL" and "DL" are only ever written by
// the Label form of an item operation, so their replay moves the Label directly.
#include "model/bulk_replay.h"

#include "model/edit_ops.h"

namespace model::replay {

void InsertRows(Chart& chart, int r0, int r1) { model::InsertRows(chart, r0, r1); }
void DeleteRows(Chart& chart, int r0, int r1) { model::DeleteRows(chart, r0, r1); }
void InsertColumns(Chart& chart, int c0, int c1) { model::InsertColumns(chart, c0, c1); }
void DeleteColumns(Chart& chart, int c0, int c1) { model::DeleteColumns(chart, c0, c1); }
void InsertColumnsQuiet(Chart& chart, int c0, int c1) {
  model::InsertColumnsQuiet(chart, c0, c1);
}
void DeleteColumnsQuiet(Chart& chart, int c0, int c1) {
  model::DeleteColumnsQuiet(chart, c0, c1);
}
void MoveSegment(Chart& chart, int fromRow, int c0, int c1, int toRow) {
  model::MoveSegment(chart, fromRow, c0, c1, toRow);
}
void InsertItem(Chart& chart, int column, int row) { ShiftRowLabel(chart, column, row, 1); }
void DeleteItem(Chart& chart, int column, int row) { ShiftRowLabel(chart, column, row, -1); }

}  // namespace model::replay
