#include "model/item_start.h"

#include "model/chart.h"
#include "model/kind_roles.h"
#include "model/segments.h"
#include "model/symbol_queries.h"

namespace model {
namespace {

// A Rejoin that lands on `row` from another row merges a side flow into the row's own flow;
// the item goes on along the nearest Rejoin before it in the list that leaves `row` (its
// stub). Returns that line, or `slot` when there is none.
int OwnFlowRejoin(const Chart& chart, int slot, int row) {
  for (auto [s, line] : chart.Type2Table.Before(slot))
    if (IsRejoin(line.kind) && line.row1 == row) return s;
  return slot;
}

}  // namespace

int FindItemStart(Chart& chart, int mode, int column, int row) {
  CellHit hit;
  const bool found = HitTestCell(chart, column, row, 0, 0, kPointer, hit) != 0;
  if (mode == kItemStartShow && !found) return -1;
  const bool rejoinFirstEnd = IsRejoin(hit.kind) && hit.part == 1;
  if (found && (rejoinFirstEnd || IsTerminal(hit.kind))) --column;

  const bool trail = mode == kItemStartTrail;
  if (trail) chart.itemTrail.Clear();

  // Every step lands on a line's first end at a lower column, so the walk ends; the bound
  // only guards against damaged tables.
  const int maxSteps = chart.Type2Table.capacity();
  for (int step = 0; step < maxSteps; ++step) {
    PathSegment segment;
    if (FindSegment(chart, column, row, segment) == 0) return -1;
    ElementRef start = segment.startElement;
    if (start.table == 2 && chart.Type2Table.IsRecordSlot(start.slot)) {
      const Type2Symbol& line = chart.Type2Table[start.slot];
      if (IsRejoin(line.kind) && line.row1 != row)
        start.slot = OwnFlowRejoin(chart, start.slot, row);
    }
    if (trail) chart.itemTrail.Append(segment.startColumn, segment.endColumn, row);
    if (start.table == 3) return start.slot;
    if (start.table != 2 || !chart.Type2Table.IsRecordSlot(start.slot)) return -1;
    const Type2Symbol& line = chart.Type2Table[start.slot];
    column = line.column1 - 1;
    row = line.row1;
  }
  return -1;
}

}  // namespace model
