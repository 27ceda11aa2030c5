#pragma once
// The walk from a cell back along the flow of the chart to the element that starts the item
// whose flow reaches the cell.
namespace model {

struct Chart;

enum ItemStartMode {
  kItemStartLookup = 0,
  // The text view's label trace: the same walk; the caller shows the element it gives.
  kItemStartShow = 1,
  // Also records the row segments walked in chart.itemTrail, nearest the cell first.
  kItemStartTrail = 2,
};

// The Type3 slot of the element that starts the item whose flow reaches (column, row):
// normally a Label, a Closing Bracket or Connector where the flow starts there. -1 when no
// segment leads back to a start, and in mode 1 also when nothing is at the cell. Only mode 2
// changes the chart (its itemTrail, emptied first).
int FindItemStart(Chart& chart, int mode, int column, int row);

}  // namespace model
