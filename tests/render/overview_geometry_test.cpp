// The overview's geometry: its zoom columns, where it centres, the frames it and the main
// view draw, where a dragged frame puts the views, and a remembered place kept on screen.
#include "render/overview_geometry.h"

#include <gtest/gtest.h>

namespace {

using render::ComputeOverview;
using render::GridCell;

// A main view of `columns` across a 1000 x 700 client area from `origin`.
render::ViewState MainView(int columns, GridCell origin) {
  render::ViewState view;
  view.clientWidth = 1000;
  view.clientHeight = 700;
  view.ViewOrigin = origin;
  view.ColumnsAcross = columns;
  render::SetZoom(view, columns);
  return view;
}

TEST(OverviewGeometryTest, ZoomColumnsAndShowAll) {
  const int expected[] = {10, 20, 30, 40, 60};
  for (int zoom = 0; zoom < 5; ++zoom) EXPECT_EQ(render::OverviewColumns(zoom, 99), expected[zoom]);
  EXPECT_EQ(render::OverviewColumns(5, 99), 100);
  // A stored zoom outside the table shows the whole chart.
  EXPECT_EQ(render::OverviewColumns(9, 99), 100);
  EXPECT_EQ(render::OverviewColumns(-1, 99), 100);
}

TEST(OverviewGeometryTest, AnOverviewCentresOnTheMainViewAndFramesIt) {
  const render::ViewState main = MainView(20, {100, 30});
  const render::OverviewView o = ComputeOverview(main, 4, 500, 600, 300, {1, 1});
  ASSERT_TRUE(o.overview);
  EXPECT_DOUBLE_EQ(o.cell, 10);
  EXPECT_EQ(o.rows, 30);
  // 100 + 20/2 - 60/2; the rows centre the same way: 30 + 14/2 - 30/2.
  EXPECT_EQ(o.origin, (GridCell{80, 22}));
  EXPECT_EQ(render::MainFrame(main, o), (platform::Rect{200, 80, 400, 220}));
  // Near the chart's start the centred origin stops at (1, 1).
  EXPECT_EQ(ComputeOverview(MainView(20, {3, 2}), 4, 500, 600, 300, {7, 7}).origin,
            (GridCell{1, 1}));
}

TEST(OverviewGeometryTest, DraggingTheMainFrameMovesTheMainViewByWholeCells) {
  const render::ViewState main = MainView(20, {20, 10});
  const render::OverviewView o = ComputeOverview(main, 4, 500, 600, 300, {1, 1});
  EXPECT_EQ(render::MainOriginAfterDrag(main, o, 50, 0), (GridCell{25, 10}));
  EXPECT_EQ(render::MainOriginAfterDrag(main, o, 0, -31), (GridCell{20, 7}));
  // Past the chart's left edge the main view stops at column 1.
  EXPECT_EQ(render::MainOriginAfterDrag(main, o, -900, 0), (GridCell{1, 10}));
  // A drag that lands a hair short of a cell boundary still moves by that cell.
  const render::OverviewView uneven = ComputeOverview(main, 4, 500, 1000, 300, {1, 1});
  EXPECT_EQ(render::MainOriginAfterDrag(main, uneven, 83, 0), (GridCell{25, 10}));
}

TEST(OverviewGeometryTest, EqualZoomIsAMagnifierThatKeepsItsOrigin) {
  const render::ViewState main = MainView(30, {40, 12});
  EXPECT_FALSE(ComputeOverview(main, 2, 500, 600, 300, {5, 6}).overview);
  const render::OverviewView m = ComputeOverview(main, 0, 500, 600, 300, {45, 14});
  ASSERT_FALSE(m.overview);
  EXPECT_EQ(m.origin, (GridCell{45, 14}));
  // 10 columns of 60 pixels: 5 rows; the main cell is 1000 / 30.
  const double c = 1000.0 / 30;
  EXPECT_EQ(render::MagnifierFrame(main, m),
            (platform::Rect{static_cast<int>(5 * c), static_cast<int>(2 * c + 26),
                            static_cast<int>(15 * c), static_cast<int>(7 * c + 26)}));
  // The frame dropped with its corner near a cell chooses that cell, never before (1, 1).
  EXPECT_EQ(render::MagnifierOriginAt(main, static_cast<int>(3.4 * c),
                                      static_cast<int>(26 + 0.6 * c)),
            (GridCell{43, 13}));
  EXPECT_EQ(render::MagnifierOriginAt(main, -5000, 0), (GridCell{1, 12}));
}

TEST(OverviewGeometryTest, RememberedPlacesAreKeptOnScreen) {
  struct Case {
    render::WindowRect stored, kept;
  };
  const Case cases[] = {
      {{-40, 300, 500, 200}, {0, 300, 500, 200}},
      {{995, 300, 500, 200}, {0, 300, 500, 200}},
      {{100, 10, 500, 200}, {100, 26, 500, 200}},
      {{100, 690, 500, 200}, {100, 26, 500, 200}},
      {{100, 300, 50, 20}, {100, 300, 200, 100}},
      {{990, 689, 200, 100}, {990, 689, 200, 100}},
  };
  for (const Case& c : cases) EXPECT_EQ(render::KeptOnScreen(c.stored, 1000, 700), c.kept);
  EXPECT_EQ(render::DefaultOverviewPlace(900, 600), (render::WindowRect{0, 400, 900, 200}));
}

}  // namespace
