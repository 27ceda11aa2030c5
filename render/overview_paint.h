#pragma once
// One paint of the overview window: the chart at the overview's cell with the main view's
// texts scaled to it, its row and column labels in blue and, as an overview, the main view's
// frame in blue.
#include "render/canvas.h"
#include "render/chart_painter.h"
#include "render/overview_geometry.h"
#include "render/vector_font.h"

namespace render {

// `options` are the chart view's (colours, block marks, Connector texts); the overview keeps
// no link list and repaints no grid dots. Returns the frame drawn, empty for a magnifier.
platform::Rect PaintOverview(Canvas& canvas, const VectorFont& font, const model::Chart& chart,
                             const ViewState& main, const OverviewView& overview,
                             const PaintOptions& options);

// The outline of a box with the pen in force.
void DrawOutline(Canvas& canvas, const platform::Rect& box);

}  // namespace render
