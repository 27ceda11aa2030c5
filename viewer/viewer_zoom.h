#pragma once
// The viewer's zoom and its far-end jump. A zoom level is chosen from the menu and takes
// effect at the next click, which it centres on; Show All and End act at once.
#include "model/chart.h"
#include "render/view_geometry.h"

namespace viewer {

// Columns across of the zoom commands Close to Distant (10, 20, 30, 40, 60); 0 for others.
int ZoomLevelColumns(int command);

// A pending zoom of `columns` across clicked at (column, row): the view shows that many
// columns from half of them left of the column and 0.32 of them above the row, not before
// column and row 1.
void ZoomAtCell(render::ViewState& view, int columns, int column, int row);

// The chart's far end (End key): its last column at the right edge and its last row 0.7 of
// the columns across below the top, not before column and row 1. The chart's extent here has
// no column minimum.
void ShowFarEnd(render::ViewState& view, const model::Chart& chart);

}  // namespace viewer
