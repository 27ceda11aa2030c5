#pragma once
// The geometry of the chart view: which part of the grid the window shows, how large a cell
// is, the zoom levels, the scroll-bar positions and the mapping between client pixels and
// cells. Plain data and free functions, so that each program's state can own a ViewState.
#include <string_view>

namespace model {
struct Chart;
}

namespace render {

inline constexpr int kChartTop = 26;        // the chart area begins below the tool bar band
inline constexpr int kFallbackColumns = 10;  // a zoom below 1 column shows this many
inline constexpr double kInitialCellSize = 20;  // until the first sized paint
inline constexpr int kPointerColumnLimit = 1500;  // PointToCell refuses cells from here on
inline constexpr int kPointerRowLimit = 200;

// Screen text factors per cell size.
inline constexpr double kTextHeightFactor = 0.145;
inline constexpr double kTextWidthFactor = 0.09;
inline constexpr double kTextSpacingFactor = 0.055;

struct GridCell {
  int column = 1;
  int row = 1;
  friend bool operator==(GridCell, GridCell) = default;
};

struct ViewState {
  int ColumnsAcross = 30;  // zoom: columns across the window
  GridCell ViewOrigin;     // first shown column and row, each at least 1
  int clientWidth = 0;     // the client area, tool bar band included
  int clientHeight = 0;
  int chartTop = kChartTop;  // 0 where there is no tool bar band
  double cellSize = kInitialCellSize;  // always above 0
  double textHeight = kTextHeightFactor * kInitialCellSize;
  double textWidth = kTextWidthFactor * kInitialCellSize;
  double textSpacing = kTextSpacingFactor * kInitialCellSize;
  int visibleColumns = 30;
  int visibleRows = 0;
  int scrollPosH = 0;  // scroll-bar positions, 0..100
  int scrollPosV = 0;
};

// Zoom commands.
inline constexpr int kZoomClose = 111;
inline constexpr int kZoomNear = 112;
inline constexpr int kZoomNormal = 113;
inline constexpr int kZoomFar = 114;
inline constexpr int kZoomDistant = 115;
inline constexpr int kZoomShowAll = 116;
inline constexpr int kZoomUser = 118;

// Columns across for a zoom command: the fixed levels, the user zoom (4..200, else 40) or
// Show All (scrollColumns + 1). 0 for a command that is not a zoom.
int ZoomColumns(int command, int userZoom, int scrollColumns);
// The status text of a zoom command; empty for one that is not a zoom.
std::string_view ZoomStatusText(int command);
// Sets ColumnsAcross for the command (Show All also moves the origin to (1, 1)) and the
// geometry with SetZoom. False for a command that is not a zoom.
bool ApplyZoomCommand(ViewState& view, const model::Chart& chart, int command, int userZoom);

// Cell size, text factors and visible columns and rows for `columns` across the client
// width (below 1: kFallbackColumns). False, changing nothing, when the client area has no
// width.
bool SetZoom(ViewState& view, int columns);

// The cell under a client point, with the point's offsets from the cell centre in cells.
struct CellPoint {
  int column = 1;
  int row = 1;
  double fx = 0;
  double fy = 0;
  bool betweenColumns = false;  // |fx| above 0.3
};
// The cell under (x, y); cells left of or above the grid count as column or row 1. False for
// a column of kPointerColumnLimit or more or a row of kPointerRowLimit or more, when `out` is
// left alone.
bool PointToCell(const ViewState& view, double x, double y, CellPoint& out);

// Moves the origin by whole columns and rows, not below 1, and updates the moved axis'
// scroll position. True when the origin changed.
bool ScrollBy(ViewState& view, const model::Chart& chart, int columns, int rows);
enum class ScrollAxis { Horizontal, Vertical };

// Moves the origin to `percent` of the chart's scroll extent along the axis, and puts that
// axis' scroll position there. True when the origin changed.
bool ScrollToPercent(ViewState& view, const model::Chart& chart, int percent, ScrollAxis axis);
// Both scroll positions from the origin.
void UpdateScrollBars(ViewState& view, const model::Chart& chart);

enum class ScrollAction { LineBack, LineForward, PageBack, PageForward, ThumbReleased };
// A scroll-bar action along the axis: a line is one column or row, a page the visible
// columns or rows less one; a released thumb goes to its percent. True when the view moved.
bool ApplyScrollAction(ViewState& view, const model::Chart& chart, ScrollAxis axis,
                       ScrollAction action, int thumbPercent = 0);

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(PixelPoint, PixelPoint) = default;
};
// The centre of the cell under a client point.
PixelPoint SnapToCellCentre(const ViewState& view, int x, int y);
// Where a keyboard pointer move from (x, y) lands: (dx, dy) itself when both are at least 3
// (an absolute client point), otherwise dx columns and dy rows further, at the cell centre.
PixelPoint PointerMoveTarget(const ViewState& view, int x, int y, int dx, int dy);

}  // namespace render
