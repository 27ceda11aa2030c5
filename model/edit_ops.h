#pragma once
// The chart editing operations that change many symbols at once: inserting and deleting rows
// and columns, opening or closing one column inside a row segment (items), deleting a row
// segment and moving part of a row to another row. Each journals itself so that one Undo
// reverses it whole and one Redo repeats it.
//
// Rows and columns are given as grid boundaries: (a, b) means the rows or columns after a up
// to b. Every operation returns 1 when it changed the chart and 0 when it refused or found
// nothing to do, and raises ModifiedCount when it changed something. An operation that would
// push a symbol past the last row or column that saving keeps refuses with message 152 and
// changes nothing.
namespace model {

struct Chart;

inline constexpr int kMsgItemDeleteOnSymbol = 112;  // 'E': item deletion on a symbol
inline constexpr int kMsgNoRoomForItem = 116;       // 'W': item insertion without room
inline constexpr int kMsgPastGridEdge = 152;        // 'W': a symbol would leave the grid

// Moves everything below row r0 down by r1 - r0 rows. Journals "IR" (r0, r1).
int InsertRows(Chart& chart, int r0, int r1);

// Deletes rows r0 + 1 to r1 with the symbols on them and moves the rows below up; brackets
// across the deleted rows shrink. Journals "DR" (r0, r1) before and after the removals and
// the bracket rows ("V3").
int DeleteRows(Chart& chart, int r0, int r1);

// Moves everything right of column c0 right by c1 - c0 columns (one when c1 = c0); lines
// that reach across c0 grow. Journals "IC" (c0, c1).
int InsertColumns(Chart& chart, int c0, int c1);

// Deletes columns c0 + 1 to c1 with the symbols in them and moves the columns right of them
// left; horizontal lines across the deleted columns shrink and get their text centred again.
// Journals "DC" (c0, c1) before and after the removals and shortened lines ("S2"), unless
// BulkEditOn is set.
int DeleteColumns(Chart& chart, int c0, int c1);

// Undo's halves of the column operations, without journal: InsertColumnsQuiet reverses a
// column deletion (the removed symbols and shortened line ends come back from the journal),
// DeleteColumnsQuiet reverses a column insertion.
int InsertColumnsQuiet(Chart& chart, int c0, int c1);
int DeleteColumnsQuiet(Chart& chart, int c0, int c1);

// Moves the part of row fromRow from column c0 to c1 to row toRow, with the lines that start
// or land there; brackets on the moved part are stretched to reach toRow. Journals a "V3" per
// stretched bracket and then "MB", or "MI" when no bracket was stretched.
int MoveSegment(Chart& chart, int fromRow, int c0, int c1, int toRow);

// Opens one column in the row segment through the cell, pushing the rest of the segment one
// column right (into the first free cell before the segment's end when the end cannot move;
// message 116 when there is none). Just left of a Label it moves the Label right instead.
// Journals "II" markers around the images of the moved records, or "IL" (column, row).
int InsertItem(Chart& chart, int column, int row);

// Closes one column of the row segment at an empty cell or one a horizontal line passes
// (message 112 on a symbol), pulling the rest of the segment one column left. Just left of a
// Label it moves the Label left instead. Journals "DF" markers around the images of the moved
// records, or "DL" (column, row).
int DeleteItem(Chart& chart, int column, int row);

// The Label form of an item insertion (delta 1) or deletion (-1): the Label at column + 1
// moves by delta, and the horizontal line leaving it starts at its new column + 2 (it is
// removed when that leaves it no length). The cell the Label moves into must be empty or
// hold a horizontal line. Journals nothing; Undo and Redo of "IL" and "DL" use it directly.
int ShiftRowLabel(Chart& chart, int column, int row, int delta);

// Removes the row segment through the cell: its symbols, the lines that start in it, the
// branch lines landing at its start, its row elements and its bracket ends. A cell outside
// any segment takes the run of occupied cells around it. Journals "ID" markers around the
// removals.
int DeleteSegment(Chart& chart, int column, int row);

// Places the first line of a Solid or Dotted Line's text centred above the line. Returns 1,
// or 0 when the slot holds no line with a text. Journals nothing.
int RecentreLineText(Chart& chart, int slot);

// Moves every line of a Type2 symbol's text down by n half rows (up for negative n). Returns
// the number of lines moved. Journals nothing.
int ShiftTextRows(Chart& chart, int slot, int n);

}  // namespace model
