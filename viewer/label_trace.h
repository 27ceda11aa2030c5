#pragma once
// Trace to label: from a clicked symbol upstream along its row's flow, segment by segment,
// through the lines that feed each segment, to the Label, Closing Bracket or Connector that
// heads it.
#include "model/chart.h"
#include "model/segments.h"
#include "render/view_geometry.h"

namespace viewer {

enum class TraceResult { NoSymbol, NotFound, Found };

struct TraceOutcome {
  TraceResult result = TraceResult::NoSymbol;
  model::ElementRef element;  // a Type3 element when found
};

// Traces from the symbol the click designates (the cell and the pointer's offsets in it).
// The walk starts one column left of a Rejoin hit at its first end, a Period or a Destroy,
// so that it finds the segment leading into them.
TraceOutcome TraceToLabel(const model::Chart& chart, const render::CellPoint& click);

}  // namespace viewer
