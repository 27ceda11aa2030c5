/*
 * Places the view's origin around a clicked cell or at the chart's end; only the click changes the
 * zoom.
 */
#include "viewer/viewer_zoom.h"

#include <algorithm>
#include <cmath>

#include "model/chart_extent.h"

namespace viewer {

int ZoomLevelColumns(int command) {
  if (command < render::kZoomClose || command > render::kZoomDistant) return 0;
  return render::ZoomColumns(command, 0, 0);
}

void ZoomAtCell(render::ViewState& view, int columns, int column, int row) {
  view.ColumnsAcross = columns;
  view.ViewOrigin.column = std::max(column - columns / 2, 1);
  // The cast drops the fraction: 40 columns clicked at row 30 give 30 - 12 = 18.
  view.ViewOrigin.row = std::max(row - static_cast<int>(0.32 * columns), 1);
  render::SetZoom(view, columns);
}

void ShowFarEnd(render::ViewState& view, const model::Chart& chart) {
  const model::ChartExtent extent = model::ComputeChartExtent(chart, 0);
  // The + 1 counts the last column itself: 40 across ending at 100 starts at 61.
  view.ViewOrigin.column = std::max(extent.lastColumn - view.ColumnsAcross + 1, 1);
  view.ViewOrigin.row =
      std::max(static_cast<int>(std::trunc(extent.lastRow - 0.7 * view.ColumnsAcross)), 1);
}

}  // namespace viewer
