#pragma once
// The row, column, item and segment operations as Undo and Redo replay them for the records
// "IR", "DR", "IC", "DC", "MI", "MB", "IL" and "DL". They run with BulkEditOn set, so they
// journal nothing; the journal walking around them (markers, enclosed images, "V3" and "S2"
// records) is the journal's own.
namespace model {

struct Chart;

namespace replay {

void InsertRows(Chart& chart, int r0, int r1);
void DeleteRows(Chart& chart, int r0, int r1);
void InsertColumns(Chart& chart, int c0, int c1);
void DeleteColumns(Chart& chart, int c0, int c1);
// Without journal and with the line rules of an undone deletion or insertion.
void InsertColumnsQuiet(Chart& chart, int c0, int c1);
void DeleteColumnsQuiet(Chart& chart, int c0, int c1);
void MoveSegment(Chart& chart, int fromRow, int c0, int c1, int toRow);
void InsertItem(Chart& chart, int column, int row);
void DeleteItem(Chart& chart, int column, int row);

}  // namespace replay
}  // namespace model
