#pragma once
// The geometry of the overview window: how many columns its zoom shows, its cell, the part of
// the grid it shows, the main view's frame drawn in it, the magnified area's frame drawn in
// the main view, and where a dragged frame puts either view. Plain functions over the two
// views' states, so that it runs without a window.
#include "platform/surface.h"
#include "render/chart_painter.h"
#include "render/view_geometry.h"

namespace render {

inline constexpr int kOverviewZooms = 6;
inline constexpr int kShowAllOverviewZoom = 5;
inline constexpr int kDefaultOverviewZoom = 4;

// Columns across the overview for a zoom index: 10, 20, 30, 40, 60, and the whole chart
// (scrollColumns + 1) for index 5 and any index outside 0..5.
int OverviewColumns(int zoom, int scrollColumns);

// The overview as one paint sees it.
struct OverviewView {
  int columns = 40;  // across the window
  double cell = 1;   // width / columns
  int rows = 0;      // whole cells down the window
  GridCell origin;   // first column and row shown
  // More columns than the main view: an overview of it, else a magnifier.
  bool overview = false;
};

// The overview of a width x height window at `zoom`. As an overview it centres itself on the
// main view; as a magnifier it keeps `origin`, the magnified area chosen before.
OverviewView ComputeOverview(const ViewState& main, int zoom, int scrollColumns, int width,
                             int height, GridCell origin);

// Where the overview paints: its cell, the main view's text factors scaled to it, its origin.
PaintArea OverviewPaintArea(const ViewState& main, const OverviewView& overview);

// The main view's area in overview pixels.
platform::Rect MainFrame(const ViewState& main, const OverviewView& overview);
// The main view's origin after its frame was dragged by (dx, dy) overview pixels: moved by
// the nearest whole number of overview cells, at least 1.
GridCell MainOriginAfterDrag(const ViewState& main, const OverviewView& overview, int dx,
                             int dy);

// The magnified area in main-view pixels.
platform::Rect MagnifierFrame(const ViewState& main, const OverviewView& overview);
// The magnifier's origin for a frame whose top-left corner was dragged to (left, top) in
// main-view pixels: the nearest cell, at least (1, 1).
GridCell MagnifierOriginAt(const ViewState& main, int left, int top);

// A window rectangle, relative to the main window's client area.
struct WindowRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};
// The overview's first place: the lower third of the client area, all across.
WindowRect DefaultOverviewPlace(int clientWidth, int clientHeight);
// A remembered place kept on screen: a left edge off the client area goes to 0, a top edge
// above the tool bar band or within 10 pixels of the bottom to the band, and the window is at
// least 200 x 100.
WindowRect KeptOnScreen(WindowRect place, int clientWidth, int clientHeight);

}  // namespace render
