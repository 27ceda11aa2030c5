#include "viewer/label_trace.h"

#include "model/kind_roles.h"
#include "model/symbol_queries.h"

namespace viewer {
namespace {

// Walking toward lower columns from the line in `slot`: the first Rejoin or Dotted Rejoin whose
// first end is on `row`; 0 when there is none.
int RejoinFromRow(const model::Chart& chart, int slot, int row) {
  for (auto [at, line] : chart.Type2Table.Before(slot)) {
    if (model::IsRejoin(line.kind) && line.row1 == row) return at;
  }
  return 0;
}

}  // namespace

TraceOutcome TraceToLabel(const model::Chart& chart, const render::CellPoint& click) {
  model::CellHit hit;
  if (model::HitTestCell(chart, click.column, click.row, static_cast<float>(click.fx),
                         static_cast<float>(click.fy), model::kNoKind, hit) == 0) {
    return {TraceResult::NoSymbol, {}};
  }
  int column = click.column;
  int row = click.row;
  if ((model::IsRejoin(hit.kind) && hit.part == 1) || model::IsTerminal(hit.kind)) --column;

  // Every step continues left of where it was, so the walk ends within the grid's columns;
  // the bound only guards against a table whose order is broken.
  for (int step = 0; step <= model::kMaxAddColumn; ++step) {
    model::PathSegment segment;
    if (model::FindSegment(chart, column, row, segment, model::kViewerSegmentRules) == 0) break;
    if (segment.startElement.table == 3) return {TraceResult::Found, segment.startElement};
    // A line feeds the segment: go on from its first end. A Rejoin from another row brings a
    // side flow back; the Rejoin that starts on this row (its stub) leads on along the row.
    int slot = segment.startElement.slot;
    if (model::IsRejoin(chart.Type2Table[slot].kind) && chart.Type2Table[slot].row1 != row) {
      if (const int along = RejoinFromRow(chart, slot, row); along != 0) slot = along;
    }
    const model::Type2Symbol& line = chart.Type2Table[slot];
    column = line.column1 - 1;
    row = line.row1;
  }
  return {TraceResult::NotFound, {}};
}

}  // namespace viewer
