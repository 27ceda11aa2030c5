/*
 * Turns the main view's state and a zoom index into an OverviewView, then converts between grid
 * cells and pixels with it. ComputeOverview has to run first, because the paint area and both
 * frames are built from its cell, origin and counts. Its overview flag tells which frame suits,
 * the main view's or the magnifier's, but the frame functions don't test it. Nothing is stored
 * here, so a new origin takes effect only when the caller puts it back.
 */
#include "render/overview_geometry.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// Holds one entry for each index below kShowAllOverviewZoom; the two must change together, or
// OverviewColumns reads past the end.
constexpr int kFixedZoomColumns[] = {10, 20, 30, 40, 60};
constexpr int kMinWidth = 200;
constexpr int kMinHeight = 100;
constexpr int kEdgeMargin = 10;

int Trunc(double v) { return static_cast<int>(v); }
int Nearest(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

int OverviewColumns(int zoom, int scrollColumns) {
  if (zoom >= 0 && zoom < kShowAllOverviewZoom) return kFixedZoomColumns[zoom];
  return std::max(scrollColumns + 1, 1);
}

OverviewView ComputeOverview(const ViewState& main, int zoom, int scrollColumns, int width,
                             int height, GridCell origin) {
  OverviewView o;
  o.columns = OverviewColumns(zoom, scrollColumns);
  // The floor keeps the cell above zero for a window of no width, since rows and the drag
  // distances are divided by it.
  o.cell = std::max(static_cast<double>(width) / o.columns, 1e-3);
  o.rows = Trunc(height / o.cell);
  o.overview = o.columns > main.ColumnsAcross;
  o.origin = origin;
  if (o.overview) {
    // With the main view at column 50, 20 across, and 60 overview columns: 50 + 10 - 30 = 30. Near
    // the chart's start the limit of 1 wins and the main view sits off centre.
    o.origin.column = std::max(main.ViewOrigin.column + main.ColumnsAcross / 2 - o.columns / 2, 1);
    o.origin.row = std::max(main.ViewOrigin.row + main.visibleRows / 2 - o.rows / 2, 1);
  }
  return o;
}

PaintArea OverviewPaintArea(const ViewState& main, const OverviewView& o) {
  const double scale = o.cell / main.cellSize;
  PaintArea area;
  area.cell = o.cell;
  area.scaleY = 1;
  area.top = 0;
  area.textHeight = main.textHeight * scale;
  area.textWidth = main.textWidth * scale;
  area.textSpacing = main.textSpacing * scale;
  area.firstColumn = o.origin.column;
  area.firstRow = o.origin.row;
  area.lastColumn = o.origin.column + o.columns;
  // rows counts whole cells only, so one more row covers the cut-off one at the bottom.
  area.lastRow = o.origin.row + o.rows + 1;
  return area;
}

platform::Rect MainFrame(const ViewState& main, const OverviewView& o) {
  const int column = main.ViewOrigin.column - o.origin.column;
  const int row = main.ViewOrigin.row - o.origin.row;
  return {Trunc(column * o.cell), Trunc(row * o.cell),
          Trunc((column + main.ColumnsAcross) * o.cell), Trunc((row + main.visibleRows) * o.cell)};
}

GridCell MainOriginAfterDrag(const ViewState& main, const OverviewView& o, int dx, int dy) {
  // With a cell of 8, a drag of 20 is 2.5 cells and moves the origin by 3; lround takes halves
  // away from zero.
  return {std::max(main.ViewOrigin.column + Nearest(dx / o.cell), 1),
          std::max(main.ViewOrigin.row + Nearest(dy / o.cell), 1)};
}

platform::Rect MagnifierFrame(const ViewState& main, const OverviewView& o) {
  const double c = main.cellSize;
  const int column = o.origin.column - main.ViewOrigin.column;
  const int row = o.origin.row - main.ViewOrigin.row;
  return {Trunc(column * c), Trunc(row * c + main.chartTop), Trunc((column + o.columns) * c),
          Trunc((row + o.rows) * c + main.chartTop)};
}

GridCell MagnifierOriginAt(const ViewState& main, int left, int top) {
  const double c = main.cellSize;
  // Takes chartTop off again, which MagnifierFrame added to the y values only.
  return {std::max(Trunc(left / c + 0.5) + main.ViewOrigin.column, 1),
          std::max(Trunc((top - main.chartTop) / c + 0.5) + main.ViewOrigin.row, 1)};
}

WindowRect DefaultOverviewPlace(int clientWidth, int clientHeight) {
  return {0, clientHeight * 2 / 3, clientWidth, clientHeight / 3};
}

WindowRect KeptOnScreen(WindowRect place, int clientWidth, int clientHeight) {
  if (place.left < 0 || place.left > clientWidth - kEdgeMargin) place.left = 0;
  if (place.top < kChartTop || place.top >= clientHeight - kEdgeMargin) place.top = kChartTop;
  place.width = std::max(place.width, kMinWidth);
  place.height = std::max(place.height, kMinHeight);
  return place;
}

}  // namespace render
