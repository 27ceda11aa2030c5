#pragma once
// Blocks of symbols: marking the symbols of a rectangle, copying the marked ones into a paste
// buffer (paste_buffer.h), removing them for a cut, and pasting a buffer into a chart. A
// symbol is in the block while its mark state is kMarkBlock.
#include "model/chart.h"
#include "model/paste_buffer.h"

namespace model {

// Messages a paste shows.
inline constexpr int kMsgPasteTooLarge = 64;     // 'E': tables or text store would overflow
inline constexpr int kMsgPasteFailed = 96;       // 'W': an add failed; the paste was undone
inline constexpr int kMsgPasteOutsideGrid = 152;  // 'W': cells would land past the grid

// Unmarks every symbol, then marks those of the rectangle from (c1, r1) to (c2, r2) (either
// corner first): icons in it, lines with both ends in it, row elements on one of its rows
// whose first or last column lies in its columns, brackets whose tick row and column lie in
// it. Returns the number marked.
int SelectBlockContents(Chart& chart, int c1, int r1, int c2, int r2);

// Marks the symbol in `slot` of the kind's table, or unmarks it when it is marked. Returns
// +1 (now marked), -1 (now unmarked) or 0 when the slot holds no symbol.
int ToggleBlockMark(Chart& chart, int kind, int slot);

// The number of marked symbols.
int CountBlockMarks(const Chart& chart);

// The marked symbols with their texts and notes, positions relative to the origin cell, and
// their extent in the chart's cells. The chart is not changed.
PasteBuffer CopyBlock(const Chart& chart, int originColumn, int originRow);

// Removes the marked symbols as one change ("BC" markers, one Undo), and clears every mark.
// Returns the number removed.
int RemoveBlock(Chart& chart);

// Whether every record lands inside the grid (columns 1 to 1499, rows 1 to 199) with the
// buffer's origin at (column, row).
bool LandsInsideGrid(const PasteBuffer& buffer, int column, int row);

// Adds the buffer's symbols with its origin at (column, row), each with a new copy of its text
// and note, as one change ("BP" markers, one Undo). Nothing is joined or split; horizontal
// lines still absorb the lines of their row that they cover. Refused, with nothing changed,
// when the tables or the text store lack room (message 64) or a cell would land outside the
// grid (message 152); when an add fails all the same, the chart is put back as it was
// (message 96). Returns 1 when pasted, else 0.
int PasteBlock(Chart& chart, const PasteBuffer& buffer, int column, int row);

// A chart holding just the buffer's symbols at the cells they were copied from (with its
// origin at the extent's origin), for a block print. Journals nothing.
Chart BlockChart(const PasteBuffer& buffer);

}  // namespace model
