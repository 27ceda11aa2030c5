/*
 * Checks the arithmetic that ties a window's pixels to chart cells: zoom gives a cell size, cell
 * size and origin turn a point into a cell, and scrolling moves the origin. Tests that need a
 * sized window start from SizedView, because the later calls read the geometry that SetZoom leaves
 * in the ViewState. Origins count from 1, and scroll bar positions are percentages of the chart's
 * ScrollColumns and ScrollRows. Calculations with many inputs are tables run through one
 * parameterised test; refusals and limits have tests of their own.
 */
#include "render/view_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/chart.h"
#include "support/chart_builder.h"

namespace {

using render::CellPoint;
using render::GridCell;
using render::ViewState;
using Axis = render::ScrollAxis;

// The client size has to be set before SetZoom, which derives the cell from it and returns false
// without a width. The check is an EXPECT because a fatal ASSERT cannot be used in a function that
// returns a value.
ViewState SizedView(int width, int height, int columns) {
  ViewState view;
  view.clientWidth = width;
  view.clientHeight = height;
  view.ColumnsAcross = columns;
  EXPECT_TRUE(render::SetZoom(view, columns));
  return view;
}

// One window and requested column count with the geometry expected from it. The cell is the width
// divided by the columns, and the visible rows are the height divided by the cell, rounded down:
// 1080 / 64 = 16.875 gives 16. The rows are counted over the whole client height, without taking
// off the band at the top.
struct ZoomCase {
  int width, height, columns;
  double cell;
  int visibleColumns, visibleRows;
};

class SetZoomTest : public testing::TestWithParam<ZoomCase> {};

TEST_P(SetZoomTest, DerivesCellTextFactorsAndVisibleCells) {
  const ZoomCase& c = GetParam();
  const ViewState view = SizedView(c.width, c.height, c.columns);
  EXPECT_DOUBLE_EQ(view.cellSize, c.cell);
  EXPECT_DOUBLE_EQ(view.textHeight, 0.145 * c.cell);
  EXPECT_DOUBLE_EQ(view.textWidth, 0.09 * c.cell);
  EXPECT_DOUBLE_EQ(view.textSpacing, 0.055 * c.cell);
  EXPECT_EQ(view.visibleColumns, c.visibleColumns);
  EXPECT_EQ(view.visibleRows, c.visibleRows);
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, SetZoomTest,
    testing::Values(ZoomCase{1000, 800, 10, 100, 10, 8},     // Close: text 14.5 pixels high
                    ZoomCase{1920, 1080, 30, 64, 30, 16},    // Normal
                    ZoomCase{1200, 700, 60, 20, 60, 35},     // Distant
                    ZoomCase{1000, 800, 0, 100, 10, 8},      // below 1 column: 10
                    ZoomCase{1000, 800, -5, 100, 10, 8},
                    ZoomCase{1610, 900, 161, 10, 161, 90}));  // Show All of 160 columns

// A refused zoom must leave the old geometry whole, so that a window without width can still be
// drawn and hit-tested later with the 100-pixel cells it had.
TEST(SetZoomTest, AWindowWithoutWidthKeepsThePreviousGeometry) {
  ViewState view = SizedView(1000, 800, 10);
  const ViewState before = view;
  view.clientWidth = 0;
  EXPECT_FALSE(render::SetZoom(view, 30));
  EXPECT_DOUBLE_EQ(view.cellSize, before.cellSize);
  EXPECT_EQ(view.visibleColumns, before.visibleColumns);
  EXPECT_EQ(view.visibleRows, before.visibleRows);
}

// A default ViewState already has a positive cell size. Without it PointToCell would divide by
// zero here, and the offsets would come out infinite or not a number.
TEST(SetZoomTest, TheCellHasASizeBeforeTheFirstSizedPaint) {
  ViewState view;
  EXPECT_FALSE(render::SetZoom(view, 30));
  EXPECT_GT(view.cellSize, 0);
  CellPoint cell;
  ASSERT_TRUE(render::PointToCell(view, 100, 100, cell));
  EXPECT_TRUE(std::isfinite(cell.fx) && std::isfinite(cell.fy));
  // The snapped x is a window pixel: moving the origin to column 5 does not shift it.
  view.ViewOrigin = {5, 5};
  EXPECT_EQ(render::SnapToCellCentre(view, 30, 50).x, 30);
}

// The third argument of ZoomColumns is 160 in each case, which matters for command 116 alone: it
// gives one column more, 161. Command 118 takes userZoom from 4 to 200 and falls back to 40
// outside that range. Commands 117 and 119 are not zooms and give 0 columns with an empty text.
struct ZoomCommandCase {
  int command;
  int userZoom;
  int columns;
  std::string status;
};

class ZoomCommandTest : public testing::TestWithParam<ZoomCommandCase> {};

TEST_P(ZoomCommandTest, GivesColumnsAndStatusText) {
  const ZoomCommandCase& c = GetParam();
  EXPECT_EQ(render::ZoomColumns(c.command, c.userZoom, 160), c.columns);
  EXPECT_EQ(render::ZoomStatusText(c.command), c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ZoomCommandTest,
    testing::Values(ZoomCommandCase{111, 40, 10, "Zoom - Close"},
                    ZoomCommandCase{112, 40, 20, "Zoom - Near"},
                    ZoomCommandCase{113, 40, 30, "Zoom - Normal"},
                    ZoomCommandCase{114, 40, 40, "Zoom - Far"},
                    ZoomCommandCase{115, 40, 60, "Zoom - Distant"},
                    ZoomCommandCase{116, 40, 161, "Zoom - Show All"},
                    ZoomCommandCase{118, 4, 4, "Zoom - User Selected"},
                    ZoomCommandCase{118, 200, 200, "Zoom - User Selected"},
                    ZoomCommandCase{118, 3, 40, "Zoom - User Selected"},
                    ZoomCommandCase{118, 201, 40, "Zoom - User Selected"},
                    ZoomCommandCase{117, 40, 0, ""},
                    ZoomCommandCase{119, 40, 0, ""}));

// The symbol at column 150 brings ScrollColumns to 160, so Show All asks for 161 columns and 1610
// / 161 gives cells of 10 pixels. The origin has to return to the first cell, or the columns left
// of 40 would stay out of view.
TEST(ApplyZoomCommandTest, ShowAllFitsTheWidestColumnFromTheFirstCell) {
  testing_support::ChartBuilder chart;
  ASSERT_GT(chart.Symbol(model::kHandle, 150, 20), 0);
  ASSERT_EQ(chart.chart().ScrollColumns, 160);
  ViewState view = SizedView(1610, 900, 30);
  view.ViewOrigin = {40, 30};
  ASSERT_TRUE(render::ApplyZoomCommand(view, chart.chart(), render::kZoomShowAll, 40));
  EXPECT_EQ(view.ColumnsAcross, 161);
  EXPECT_EQ(view.ViewOrigin, (GridCell{1, 1}));
  EXPECT_DOUBLE_EQ(view.cellSize, 10);
}

TEST(ApplyZoomCommandTest, OtherZoomsKeepTheOriginAndOtherCommandsChangeNothing) {
  const model::Chart chart;
  ViewState view = SizedView(1000, 800, 30);
  view.ViewOrigin = {40, 30};
  ASSERT_TRUE(render::ApplyZoomCommand(view, chart, render::kZoomClose, 40));
  EXPECT_EQ(view.ColumnsAcross, 10);
  EXPECT_DOUBLE_EQ(view.cellSize, 100);
  EXPECT_EQ(view.ViewOrigin, (GridCell{40, 30}));
  // The false result tells the caller that the command was not a zoom, and the view keeps the 10
  // columns of the Close zoom before it.
  EXPECT_FALSE(render::ApplyZoomCommand(view, chart, 117, 40));
  EXPECT_EQ(view.ColumnsAcross, 10);
}

// A point and the cell expected for it. fx and fy are offsets from the cell's centre in parts of a
// cell, from -0.5 to 0.5 in these cases; between is set where fx is 0.4 or more in size and clear
// at 0.25 and less.
struct PointCase {
  GridCell origin;
  double x, y;
  int column, row;
  double fx, fy;
  bool between;
};

class PointToCellTest : public testing::TestWithParam<PointCase> {};

// Cells of 20 pixels below the 26-pixel band: the centre of the first shown cell is (10, 36).
TEST_P(PointToCellTest, FindsTheNearestCellAndTheOffsets) {
  const PointCase& c = GetParam();
  ViewState view = SizedView(600, 400, 30);
  view.ViewOrigin = c.origin;
  CellPoint cell;
  ASSERT_TRUE(render::PointToCell(view, c.x, c.y, cell));
  EXPECT_EQ(cell.column, c.column);
  EXPECT_EQ(cell.row, c.row);
  EXPECT_NEAR(cell.fx, c.fx, 1e-9);
  EXPECT_NEAR(cell.fy, c.fy, 1e-9);
  EXPECT_EQ(cell.betweenColumns, c.between);
}

// The column is the origin plus the rounded distance from the first centre. For x = 22 that is (22
// - 10) / 20 = 0.6, which rounds to 1: column 2 with fx = 0.6 - 1 = -0.4. For y = 95, (95 - 36) /
// 20 = 2.95 rounds to 3: row 4 with fy = -0.05.
INSTANTIATE_TEST_SUITE_P(
    Points, PointToCellTest,
    testing::Values(PointCase{{1, 1}, 10, 36, 1, 1, 0, 0, false},
                    PointCase{{1, 1}, 14, 40, 1, 1, 0.2, 0.2, false},
                    PointCase{{1, 1}, 18, 36, 1, 1, 0.4, 0, true},
                    PointCase{{1, 1}, 22, 30, 2, 1, -0.4, -0.3, true},
                    PointCase{{1, 1}, 35, 95, 2, 4, 0.25, -0.05, false},
                    PointCase{{5, 7}, 10, 36, 5, 7, 0, 0, false},
                    PointCase{{5, 7}, 109, 237, 10, 17, -0.05, 0.05, false},
                    // Left of and above the grid: the first column and row.
                    PointCase{{1, 1}, 0, 26, 1, 1, -0.5, -0.5, true},
                    PointCase{{1495, 195}, 90, 116, 1499, 199, 0, 0, false}));

// Column 1499 and row 199 are the last accepted ones. From origin column 1496, x = 90 lies (90 -
// 10) / 20 = 4 cells further, at 1500, and is refused. The cell starts with recognisable values to
// show that a refusal does not write to it.
TEST(PointToCellTest, RefusesCellsPastTheLastUsableColumnOrRow) {
  ViewState view = SizedView(600, 400, 30);
  CellPoint cell{7, 8, 0.1, 0.1, false};
  view.ViewOrigin = {1496, 1};
  EXPECT_FALSE(render::PointToCell(view, 90, 36, cell));  // column 1500
  view.ViewOrigin = {1, 196};
  EXPECT_FALSE(render::PointToCell(view, 10, 116, cell));  // row 200
  EXPECT_EQ(cell.column, 7);
  EXPECT_EQ(cell.row, 8);
}

// With chartTop at 0 the first row's centre is half a cell from the top, at y = 10 instead of 36.
TEST(PointToCellTest, AViewWithoutBandCountsRowsFromTheTop) {
  ViewState view = SizedView(600, 400, 30);
  view.chartTop = 0;
  CellPoint cell;
  ASSERT_TRUE(render::PointToCell(view, 10, 10, cell));
  EXPECT_EQ(cell.row, 1);
  EXPECT_NEAR(cell.fy, 0, 1e-9);
}

// Sets a chart extent of 160 by 100 cells. The two differ so that a position computed from the
// wrong axis shows up in the expected percentages.
struct ScrollFixture : testing::Test {
  ScrollFixture() {
    chart.ScrollColumns = 160;
    chart.ScrollRows = 100;
    view = SizedView(600, 400, 30);  // 30 columns and 20 rows visible
  }
  model::Chart chart;
  ViewState view;
};

// A position is (origin - 1) * 100 / extent, so column 81 gives 80 * 100 / 160 = 50. Moving back
// by 100 stops at column 1. The result says whether the origin moved, hence false for a step back
// from column 1 and for a move of 0.
TEST_F(ScrollFixture, ScrollByMovesTheOriginNotBelowTheFirstCell) {
  EXPECT_TRUE(render::ScrollBy(view, chart, 80, 50));
  EXPECT_EQ(view.ViewOrigin, (GridCell{81, 51}));
  EXPECT_EQ(view.scrollPosH, 50);  // 80 of 160 columns
  EXPECT_EQ(view.scrollPosV, 50);  // from ScrollRows: row 51 is half way
  EXPECT_TRUE(render::ScrollBy(view, chart, -100, 0));
  EXPECT_EQ(view.ViewOrigin, (GridCell{1, 51}));
  EXPECT_EQ(view.scrollPosH, 0);
  EXPECT_EQ(view.scrollPosV, 50);
  EXPECT_FALSE(render::ScrollBy(view, chart, -1, 0));
  EXPECT_FALSE(render::ScrollBy(view, chart, 0, 0));
}

TEST_F(ScrollFixture, ScrollByUpdatesOnlyTheMovedAxis) {
  // 77 does not match the row 1 origin; it survives only if a horizontal scroll leaves the
  // vertical position alone.
  view.scrollPosV = 77;
  EXPECT_TRUE(render::ScrollBy(view, chart, 16, 0));
  EXPECT_EQ(view.scrollPosH, 10);
  EXPECT_EQ(view.scrollPosV, 77);
}

// The origin becomes the percentage of the extent, 160 * 50 / 100 = 80, and at least 1. The
// position keeps the requested percentage: recomputed from row 33 it would be 32, and the thumb
// would jump back after its release.
TEST_F(ScrollFixture, ScrollToPercentTakesTheChartsExtent) {
  EXPECT_TRUE(render::ScrollToPercent(view, chart, 50, Axis::Horizontal));
  EXPECT_EQ(view.ViewOrigin.column, 80);
  EXPECT_EQ(view.scrollPosH, 50);
  EXPECT_TRUE(render::ScrollToPercent(view, chart, 33, Axis::Vertical));
  EXPECT_EQ(view.ViewOrigin.row, 33);
  EXPECT_EQ(view.scrollPosV, 33);
  EXPECT_TRUE(render::ScrollToPercent(view, chart, 0, Axis::Vertical));
  EXPECT_EQ(view.ViewOrigin.row, 1);
  EXPECT_EQ(view.scrollPosV, 0);
}

TEST_F(ScrollFixture, UpdateScrollBarsRecomputesBothPositions) {
  view.ViewOrigin = {41, 21};
  render::UpdateScrollBars(view, chart);
  EXPECT_EQ(view.scrollPosH, 25);
  EXPECT_EQ(view.scrollPosV, 20);
}

// An extent of zero or less counts as 1 in the division, so a move of 2 columns gives 2 * 100 / 1
// = 200. The position is not capped at 100, and UpdateScrollBars does not touch the origin.
TEST_F(ScrollFixture, AnEmptyExtentDoesNotDivideByZero) {
  chart.ScrollColumns = 0;
  chart.ScrollRows = -3;
  EXPECT_TRUE(render::ScrollBy(view, chart, 2, 2));
  EXPECT_EQ(view.scrollPosH, 200);
  render::UpdateScrollBars(view, chart);
  EXPECT_EQ(view.ViewOrigin, (GridCell{3, 3}));
}

// Each case starts from origin {41, 21}. The thumb is a percentage that matters for ThumbReleased
// alone, and moved is the result that tells whether the origin changed.
struct ScrollActionCase {
  Axis axis;
  render::ScrollAction action;
  int thumb;
  GridCell expected;
  bool moved;
};

class ScrollActionTest : public testing::TestWithParam<ScrollActionCase> {};

TEST_P(ScrollActionTest, MapsScrollBarActions) {
  const ScrollActionCase& c = GetParam();
  model::Chart chart;
  chart.ScrollColumns = 200;
  ViewState view = SizedView(600, 400, 30);
  view.ViewOrigin = {41, 21};
  EXPECT_EQ(render::ApplyScrollAction(view, chart, c.axis, c.action, c.thumb), c.moved);
  EXPECT_EQ(view.ViewOrigin, c.expected);
}

using SA = render::ScrollAction;
// A page is one cell less than the visible count, which keeps one column or row in view: 41 - 29 =
// 12 across and 21 + 19 = 40 down. The last case releases the thumb where the origin already is,
// so nothing moves and the result is false.
INSTANTIATE_TEST_SUITE_P(
    Actions, ScrollActionTest,
    testing::Values(ScrollActionCase{Axis::Horizontal, SA::LineBack, 0, {40, 21}, true},
                    ScrollActionCase{Axis::Horizontal, SA::LineForward, 0, {42, 21}, true},
                    ScrollActionCase{Axis::Horizontal, SA::PageBack, 0, {12, 21}, true},
                    ScrollActionCase{Axis::Horizontal, SA::PageForward, 0, {70, 21}, true},
                    ScrollActionCase{Axis::Vertical, SA::LineBack, 0, {41, 20}, true},
                    ScrollActionCase{Axis::Vertical, SA::PageBack, 0, {41, 2}, true},
                    ScrollActionCase{Axis::Vertical, SA::PageForward, 0, {41, 40}, true},
                    ScrollActionCase{Axis::Horizontal, SA::ThumbReleased, 50, {100, 21}, true},
                    ScrollActionCase{Axis::Vertical, SA::ThumbReleased, 21, {41, 21}, false}));

TEST(ScrollActionTest, LineUpAtTheFirstRowDoesNothing) {
  const model::Chart chart;
  ViewState view = SizedView(600, 400, 30);
  EXPECT_FALSE(render::ApplyScrollAction(view, chart, Axis::Vertical, SA::LineBack));
  EXPECT_EQ(view.ViewOrigin, (GridCell{1, 1}));
}

// The point picks a cell and the result is that cell's centre. For x = 39 the cell from 20 to 40
// holds it, giving 30; y = 45 is still in the first row below the band, giving 36.
TEST(PointerTest, SnapsToTheCentreOfTheCellUnderThePoint) {
  const ViewState view = SizedView(600, 400, 30);
  EXPECT_EQ(render::SnapToCellCentre(view, 27, 50), (render::PixelPoint{30, 56}));
  EXPECT_EQ(render::SnapToCellCentre(view, 0, 26), (render::PixelPoint{10, 36}));
  EXPECT_EQ(render::SnapToCellCentre(view, 39, 45), (render::PixelPoint{30, 36}));
}

// Small values are steps in cells, added to the current point: 31 + 3 * 21 = 94 and 57 + 2 * 21 =
// 99. Large ones such as 300 and 200 are taken as the target itself. These cases do not fix the
// limit between the two.
TEST(PointerTest, MovesByCellsOrToAnAbsolutePoint) {
  const ViewState view = SizedView(630, 400, 30);  // cells of 21 pixels
  EXPECT_EQ(render::PointerMoveTarget(view, 31, 57, 1, 0), (render::PixelPoint{52, 57}));
  EXPECT_EQ(render::PointerMoveTarget(view, 31, 57, -1, -1), (render::PixelPoint{10, 36}));
  EXPECT_EQ(render::PointerMoveTarget(view, 31, 57, 3, 2), (render::PixelPoint{94, 99}));
  EXPECT_EQ(render::PointerMoveTarget(view, 31, 57, 300, 200), (render::PixelPoint{300, 200}));
}

}  // namespace
