#pragma once
// Where a paste would collide with what the chart holds: the records of a paste buffer that
// would land on a taken cell, for the preview that shows them red and refuses the drop.
#include <vector>

#include "model/chart.h"
#include "model/paste_buffer.h"

namespace model {

// Each record's flag, in the buffer's order, and how many collide.
struct PasteCollisions {
  std::vector<bool> icons;
  std::vector<bool> lines;
  std::vector<bool> rowElements;
  int count = 0;
};

// The collisions of the buffer pasted with its origin at (column, row). A cell is taken when
// the hit test finds a symbol there, when it lies in the title-block corner (columns 1 to 5
// of rows 1 to 6), and when it lies outside the grid. A record collides when any cell it
// covers lies outside the grid, or when a cell it is tested at is taken:
//  - an icon or an Effect line: its (first) cell;
//  - a Label, Stop/Start or Connector: each of its three columns;
//  - an Alternative, Correction, Rejoin or Dotted Rejoin: its first end and the cell after it
//    on its second row;
//  - a Solid or Dotted Line: every column strictly between its ends;
//  - a bracket: its column on every row of its span.
PasteCollisions FindPasteCollisions(const Chart& chart, const PasteBuffer& buffer, int column,
                                    int row);

}  // namespace model
