// The row, column, item and segment operations replayed by Undo and Redo.
//
// TO COMPLETE with the editing operations: each function below becomes a call of the
// operation of the same name (InsertRows, DeleteRows, InsertColumns, DeleteColumns,
// InsertColumnsQuiet, DeleteColumnsQuiet, MoveSegment, InsertItem, DeleteItem). Until those
// operations exist nothing writes the records that lead here.
#include "model/bulk_replay.h"

namespace model::replay {

void InsertRows(Chart&, int, int) {}
void DeleteRows(Chart&, int, int) {}
void InsertColumns(Chart&, int, int) {}
void DeleteColumns(Chart&, int, int) {}
void InsertColumnsQuiet(Chart&, int, int) {}
void DeleteColumnsQuiet(Chart&, int, int) {}
void MoveSegment(Chart&, int, int, int, int) {}
void InsertItem(Chart&, int, int) {}
void DeleteItem(Chart&, int, int) {}

}  // namespace model::replay
