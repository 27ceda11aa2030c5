#pragma once
// Changing the span of a Solid or Dotted Line through the model's remove and add operations,
// so that each change is journalled and reversed by Undo.
namespace model {

struct Chart;

// Gives the horizontal line in the slot the span column1..column2 on its row: it is removed
// and, when the span has a length, added again with its kind and colour, and with its text
// and note when keepText is set. Returns 1 when the line was added again, 0 when it was only
// removed, -1 when the slot holds no horizontal line.
int RespanLine(Chart& chart, int slot, int column1, int column2, bool keepText = true);

// Ends the line at the column, or makes it start there.
int EndLineAt(Chart& chart, int slot, int column);
int StartLineAt(Chart& chart, int slot, int column);

// Removes the horizontal line covering the cell, if any; the slot it held, or 0.
int EraseLineCovering(Chart& chart, int column, int row);

// True when the slot holds a Solid or Dotted Line in use whose span covers the cell.
bool LineCoversCell(const Chart& chart, int slot, int column, int row);

}  // namespace model
