/*
 * Turns zoom and scroll commands into changes of a ViewState, and maps client pixels to cells and
 * back. SetZoom derives cellSize and the sizes that depend on it from the client width; the pixel
 * functions then divide by cellSize, so it has to stay above 0. Scrolling moves ViewOrigin, the
 * first shown cell, and keeps the scroll positions as percentages of the chart's extents. Nothing
 * is drawn here: functions that can change the view return a bool, while the pointer functions
 * only compute.
 */
#include "render/view_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/chart.h"

namespace render {
namespace {

// Rounds towards zero, so -0.5 gives 0 and not -1; the callers that need a cell of at least 1
// clamp the result afterwards.
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

struct ZoomLevel {
  int command;
  int columns;  // 0: computed
  std::string_view status;
};

constexpr std::array<ZoomLevel, 7> kZoomLevels{{
    {kZoomClose, 10, "Zoom - Close"},
    {kZoomNear, 20, "Zoom - Near"},
    {kZoomNormal, 30, "Zoom - Normal"},
    {kZoomFar, 40, "Zoom - Far"},
    {kZoomDistant, 60, "Zoom - Distant"},
    {kZoomUser, 0, "Zoom - User Selected"},
    {kZoomShowAll, 0, "Zoom - Show All"},
}};

constexpr int kUserZoomMin = 4;
constexpr int kUserZoomMax = 200;
constexpr int kUserZoomFallback = 40;

// Null means that the command is not a zoom; otherwise the pointer is into the constant table and
// stays valid.
const ZoomLevel* FindZoom(int command) {
  const auto it = std::find_if(kZoomLevels.begin(), kZoomLevels.end(),
                               [command](const ZoomLevel& z) { return z.command == command; });
  return it == kZoomLevels.end() ? nullptr : &*it;
}

// A chart extent used as a divisor: a damaged or empty chart may hold 0 or less.
int Extent(int value) { return std::max(value, 1); }

// The first cell counts from 1, so the origin gives 0: first 6 of an extent of 50 gives 5 * 100 /
// 50 = 10.
int PositionOf(int first, int extent) { return Trunc((first - 1) * 100.0 / Extent(extent)); }

}  // namespace

int ZoomColumns(int command, int userZoom, int scrollColumns) {
  const ZoomLevel* zoom = FindZoom(command);
  if (zoom == nullptr) return 0;
  if (command == kZoomShowAll) return scrollColumns + 1;
  if (command == kZoomUser) {
    return userZoom >= kUserZoomMin && userZoom <= kUserZoomMax ? userZoom : kUserZoomFallback;
  }
  // Just the fixed levels get here, so the 0 of the two computed levels is not mistaken for "not a
  // zoom".
  return zoom->columns;
}

std::string_view ZoomStatusText(int command) {
  const ZoomLevel* zoom = FindZoom(command);
  return zoom ? zoom->status : std::string_view{};
}

bool ApplyZoomCommand(ViewState& view, const model::Chart& chart, int command, int userZoom) {
  const int columns = ZoomColumns(command, userZoom, chart.ScrollColumns);
  if (columns == 0) return false;
  view.ColumnsAcross = columns;
  // The scroll positions keep their old values here; UpdateScrollBars derives them from the new
  // origin.
  if (command == kZoomShowAll) view.ViewOrigin = GridCell{1, 1};
  SetZoom(view, columns);
  return true;
}

bool SetZoom(ViewState& view, int columns) {
  if (columns < 1) columns = kFallbackColumns;
  const double cell = static_cast<double>(view.clientWidth) / columns;
  // Tested before the first assignment, so a window without width keeps its last usable cell size.
  // With a width of 600 and 30 columns the cell is 20.
  if (!(cell > 0)) return false;
  view.cellSize = cell;
  view.textHeight = kTextHeightFactor * cell;
  view.textWidth = kTextWidthFactor * cell;
  view.textSpacing = kTextSpacingFactor * cell;
  view.visibleColumns = columns;
  view.visibleRows = Trunc(view.clientHeight / cell);
  return true;
}

bool PointToCell(const ViewState& view, double x, double y, CellPoint& out) {
  const double c = view.cellSize;
  // Measured from cell centres, so whole numbers fall on centres and adding 0.5 before truncating
  // picks the nearest one. With a cell of 20 and origin column 1, x = 38 gives u = 2.4, column 2
  // and fx = 0.4, which counts as between columns.
  const double u = (x - 0.5 * c) / c + view.ViewOrigin.column;
  const double v = (y - 0.5 * c - view.chartTop) / c + view.ViewOrigin.row;
  CellPoint p;
  p.column = Trunc(u + 0.5);
  p.row = Trunc(v + 0.5);
  p.fx = u - p.column;
  p.fy = v - p.row;
  p.betweenColumns = p.fx > 0.3 || p.fx < -0.3;
  // The offsets are taken before this clamp, so a point left of or above the grid keeps its
  // distance from the cell it really fell in.
  p.column = std::max(p.column, 1);
  p.row = std::max(p.row, 1);
  if (p.column >= kPointerColumnLimit || p.row >= kPointerRowLimit) return false;
  out = p;
  return true;
}

bool ScrollBy(ViewState& view, const model::Chart& chart, int columns, int rows) {
  const GridCell before = view.ViewOrigin;
  // A step of 0 leaves that axis' scroll position alone, even one that ScrollToPercent set and
  // PositionOf would compute differently.
  if (columns != 0) {
    view.ViewOrigin.column = std::max(view.ViewOrigin.column + columns, 1);
    view.scrollPosH = PositionOf(view.ViewOrigin.column, chart.ScrollColumns);
  }
  if (rows != 0) {
    view.ViewOrigin.row = std::max(view.ViewOrigin.row + rows, 1);
    view.scrollPosV = PositionOf(view.ViewOrigin.row, chart.ScrollRows);
  }
  return view.ViewOrigin != before;
}

bool ScrollToPercent(ViewState& view, const model::Chart& chart, int percent, ScrollAxis axis) {
  const GridCell before = view.ViewOrigin;
  const bool horizontal = axis == ScrollAxis::Horizontal;
  const int extent = horizontal ? chart.ScrollColumns : chart.ScrollRows;
  const int first = std::max(Trunc(extent * percent * 0.01), 1);
  if (horizontal) {
    view.ViewOrigin.column = first;
    // The thumb stays where it was released instead of being recomputed: 10 percent of 50 columns
    // gives first column 5, for which PositionOf would give 8.
    view.scrollPosH = percent;
  } else {
    view.ViewOrigin.row = first;
    view.scrollPosV = percent;
  }
  return view.ViewOrigin != before;
}

void UpdateScrollBars(ViewState& view, const model::Chart& chart) {
  view.scrollPosH = PositionOf(view.ViewOrigin.column, chart.ScrollColumns);
  view.scrollPosV = PositionOf(view.ViewOrigin.row, chart.ScrollRows);
}

bool ApplyScrollAction(ViewState& view, const model::Chart& chart, ScrollAxis axis,
                       ScrollAction action, int thumbPercent) {
  if (action == ScrollAction::ThumbReleased) {
    return ScrollToPercent(view, chart, thumbPercent, axis);
  }
  const bool horizontal = axis == ScrollAxis::Horizontal;
  // One column or row less than is visible, so neighbouring pages share one: 30 visible columns
  // page by 29.
  const int page = (horizontal ? view.visibleColumns : view.visibleRows) - 1;
  int step = 0;
  switch (action) {
    case ScrollAction::LineBack: step = -1; break;
    case ScrollAction::LineForward: step = 1; break;
    case ScrollAction::PageBack: step = -page; break;
    case ScrollAction::PageForward: step = page; break;
    case ScrollAction::ThumbReleased: break;
  }
  return horizontal ? ScrollBy(view, chart, step, 0) : ScrollBy(view, chart, 0, step);
}

PixelPoint SnapToCellCentre(const ViewState& view, int x, int y) {
  const double c = view.cellSize;
  const int half = Trunc(0.5 * c);
  // With a cell of 20, x = 47 lies in the third cell from the left, which starts at 40, so the
  // result is 50. chartTop is taken off y before the division and added back after it, because
  // rows start below the band.
  return {Trunc(Trunc(x / c) * c) + half,
          Trunc(Trunc((y - view.chartTop) / c) * c) + half + view.chartTop};
}

PixelPoint PointerMoveTarget(const ViewState& view, int x, int y, int dx, int dy) {
  if (dx >= 3 && dy >= 3) return {dx, dy};
  const int step = Trunc(view.cellSize);
  return SnapToCellCentre(view, x + dx * step, y + dy * step);
}

}  // namespace render
