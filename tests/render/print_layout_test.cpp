/*
 * Checks how a chart's extent and a page's measures become a grid size, cells per page, page
 * counts and margins, starting from a grid size, a number of pages across or a number of pages
 * down. The resulting layout then feeds the later steps: reading edited fields, choosing pages,
 * finding the first cell of a page and drawing page edges over the chart. Expected values are
 * worked out from page inches divided by cell inches, mostly on one letter-sized page.
 */
#include "render/print_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "canvas_fixture.h"

namespace {

using render::FitBy;
using render::PageIndex;
using render::PrintLayout;
using testing::ElementsAre;

// A page of 8 x 10.5 printable inches at 300 dots per inch.
constexpr render::PageMeasures kLetter{300, 300, 2400, 3150};

render::PageMeasures Inches(double width, double height) {
  // Rounded rather than truncated, so 13.4 inches gives 1340 dots even if the product falls just
  // below it.
  return {100, 100, static_cast<int>(std::lround(width * 100)),
          static_cast<int>(std::lround(height * 100))};
}

PrintLayout Fit(FitBy by, double value, const render::PageMeasures& page = kLetter,
                render::PrintExtent extent = {40, 30}) {
  PrintLayout layout;
  render::ComputeLayout(layout, page, extent, by, value);
  return layout;
}

TEST(PrintLayoutTest, GridSizeIsKeptInRangeAndFillsThePageWidth) {
  // The asked size is limited to 0.1 through 2 inches, then adjusted so that a whole number of
  // columns fills the 8-inch width. Asking 0.3 gives 8 / 0.3 = 26.7, hence 27 columns of 8/27
  // inch; asking 1.1 gives 7.27, hence 7 columns.
  struct Case {
    double asked;
    double grid;
    int columns;
  } cases[] = {
      {0.05, 0.1, 80}, {3.0, 2.0, 4}, {0.3, 8.0 / 27, 27}, {0.5, 0.5, 16}, {1.1, 8.0 / 7, 7},
  };
  for (const Case& c : cases) {
    const PrintLayout layout = Fit(FitBy::GridSize, c.asked);
    EXPECT_NEAR(layout.gridInches, c.grid, 1e-9) << c.asked;
    EXPECT_EQ(layout.columnsPerPage, c.columns) << c.asked;
    // The small addend keeps a quotient meant to be whole, such as 10.5 / 0.1, from truncating to
    // one row less.
    EXPECT_EQ(layout.rowsPerPage, static_cast<int>(10.5 / c.grid + 1e-9)) << c.asked;
    EXPECT_TRUE(layout.overlayOn);
  }
}

TEST(PrintLayoutTest, PageCountsFollowTheExtent) {
  // 41 columns and 31 rows of half-inch cells: 20.5 by 15.5 inches.
  const PrintLayout layout = Fit(FitBy::GridSize, 0.5);
  // 20.5 / 8 is about 2.56 and 15.5 / 10.5 about 1.48; the page counts round these up.
  EXPECT_NEAR(layout.pagesAcross, 41 * 0.5 / 8, 1e-9);
  EXPECT_NEAR(layout.pagesDown, 31 * 0.5 / 10.5, 1e-9);
  EXPECT_EQ(layout.pageCountAcross, 3);
  EXPECT_EQ(layout.pageCountDown, 2);
  // 21 rows of half an inch leave 0 of 10.5 inches; 0.3 leaves 10.5 - 35 * 0.3 = 0.
  EXPECT_EQ(layout.topMargin, 0);
  // 26 rows of 0.4 inch take 10.4 inches, leaving about 0.1 inch, or close to 30 dots, above the
  // chart.
  EXPECT_EQ(Fit(FitBy::GridSize, 0.4).topMargin, static_cast<int>(300 * (10.5 - 26 * 0.4)));
}

TEST(PrintLayoutTest, PagesAcrossFitsTheColumnsAndIsRaisedToAFifth) {
  PrintLayout layout = Fit(FitBy::PagesAcross, 2);
  EXPECT_LE(layout.pagesAcross, 2.0);
  EXPECT_EQ(layout.pageCountAcross, 2);
  EXPECT_NEAR(layout.gridInches * layout.columnsPerPage, 8, 1e-9);

  // Three columns on a fifth of a page mean 15 columns per page, on a tenth 30. Both give grid
  // sizes within the limits, so equal results show that the page count itself was raised.
  const PrintLayout tiny = Fit(FitBy::PagesAcross, 0.1, kLetter, {2, 2});
  const PrintLayout fifth = Fit(FitBy::PagesAcross, 0.2, kLetter, {2, 2});
  EXPECT_DOUBLE_EQ(tiny.gridInches, fifth.gridInches);
}

TEST(PrintLayoutTest, PagesDownFitsTheRows) {
  for (double asked : {1.0, 2.0, 3.0}) {
    const PrintLayout layout = Fit(FitBy::PagesDown, asked, kLetter, {40, 60});
    EXPECT_LE(layout.pagesDown, asked) << asked;
    // The lower bound rejects a fit that shrinks the grid far more than the rows require.
    EXPECT_GT(layout.pagesDown, asked - 0.5) << asked;
  }
}

// The pages-down fitting lowers its count until the rows fit; it must end for every count a
// user can type, down to the smallest, whatever the chart's height.
TEST(PrintLayoutTest, PagesDownFittingAlwaysEnds) {
  for (int rows : {1, 5, 10, 15, 50, 120, 199, 200, 201}) {
    for (double asked = 0.0; asked <= 6.0; asked += 0.05) {
      for (const render::PageMeasures& page :
           {kLetter, Inches(13.4, 8), Inches(16, 10), Inches(10.5, 14)}) {
        const PrintLayout layout = Fit(FitBy::PagesDown, asked, page, {150, rows});
        EXPECT_GE(layout.columnsPerPage, 1);
        EXPECT_GE(layout.rowsPerPage, 1);
        EXPECT_GE(layout.pageCountDown, 1);
        EXPECT_GT(layout.gridInches, 0);
      }
    }
  }
  // 201 rows in a fifth of 10.5 inches would need cells near 0.01 inch, far below the smallest
  // grid size, so the fitting has to stop without reaching the asked count.
  const PrintLayout smallest = Fit(FitBy::PagesDown, 0.2, kLetter, {40, 200});
  EXPECT_GE(smallest.pageCountDown, 1);
}

TEST(PrintLayoutTest, PaperJustNarrowerThanFifteenInchesIsUsedAsThirteenPointFour) {
  EXPECT_EQ(Fit(FitBy::GridSize, 0.2, Inches(14, 8.5)).columnsPerPage, 67);  // 13.4 / 0.2
  EXPECT_EQ(Fit(FitBy::GridSize, 0.2, Inches(13.4, 8.5)).columnsPerPage, 67);
  EXPECT_EQ(Fit(FitBy::GridSize, 0.2, Inches(15, 8.5)).columnsPerPage, 75);
  // A tall page of that height keeps its extra height above the chart.
  const PrintLayout tall = Fit(FitBy::GridSize, 0.2, Inches(8, 14));
  // The height is limited like the width: 13.4 / 0.2 = 67 rows, not the 70 that 14 inches would
  // hold.
  EXPECT_EQ(tall.rowsPerPage, 67);
  EXPECT_NEAR(tall.topMargin, 60, 1);  // 0.6 inches to spare
}

TEST(PrintLayoutTest, FieldsDecideByTheFirstChangedOneAndKeepWhatDoesNotParse) {
  PrintLayout layout = Fit(FitBy::GridSize, 0.5);
  const render::LayoutFields shown = render::FieldsOf(layout);
  EXPECT_EQ(shown.grid, "0.500");
  EXPECT_FALSE(render::ComputeLayoutFromFields(layout, kLetter, {40, 30}, shown));

  render::LayoutFields typed = shown;
  typed.grid = "abc";
  EXPECT_FALSE(render::ComputeLayoutFromFields(layout, kLetter, {40, 30}, typed));
  EXPECT_DOUBLE_EQ(layout.gridInches, 0.5);

  typed.across = "1";  // the grid field does not parse: the pages across decide
  typed.down = "5";
  EXPECT_TRUE(render::ComputeLayoutFromFields(layout, kLetter, {40, 30}, typed));
  EXPECT_EQ(layout.pageCountAcross, 1);

  // Read again because the layout has changed; the grid and across fields now match it, which
  // leaves the down field to decide.
  typed = render::FieldsOf(layout);
  typed.down = "3.000 pages";
  EXPECT_TRUE(render::ComputeLayoutFromFields(layout, kLetter, {40, 30}, typed));
  EXPECT_LE(layout.pagesDown, 3.0);
  EXPECT_DOUBLE_EQ(render::ParseNumberField("  7x", 1), 7);
  EXPECT_DOUBLE_EQ(render::ParseNumberField("", 1), 1);
}

TEST(PrintLayoutTest, SelectedPages) {
  PrintLayout layout = Fit(FitBy::GridSize, 0.5);  // 3 pages across, 2 down
  const auto all = render::SelectedPages(layout, {});
  EXPECT_EQ(all.size(), static_cast<std::size_t>(layout.pageCountAcross * layout.pageCountDown));
  EXPECT_EQ(all.front(), (PageIndex{0, 0}));
  // PageIndex puts the position down before the position across, so the last of 3 by 2 pages is
  // {1, 2}.
  EXPECT_EQ(all.back(), (PageIndex{1, 2}));

  // Strip and page numbers count from 1, while the resulting indices count from 0: strip 2, page 1
  // is {1, 0}.
  struct Case {
    render::PageSelection selection;
    std::vector<PageIndex> pages;
  } cases[] = {
      {{false, 1, 5, 3}, {{0, 2}}},          // from page 5 to page 3: page 3 only
      {{false, 2, 1, 0}, {{1, 0}}},          // to page 0: page 1
      {{false, 0, 0, 2}, {{0, 0}, {0, 1}}},  // strip and first page at least 1
      {{false, 9, 2, 9}, {{1, 1}, {1, 2}}},  // within the layout's pages
  };
  for (const Case& c : cases) {
    EXPECT_EQ(render::SelectedPages(layout, c.selection), c.pages)
        << c.selection.strip << " " << c.selection.fromPage << " " << c.selection.toPage;
  }
}

TEST(PrintLayoutTest, BlockPagesBeginBeforeTheBlock) {
  PrintLayout layout;
  render::ComputeLayout(layout, kLetter, render::BlockPrintExtent({12, 30}, {20, 40}),
                        FitBy::GridSize, 0.5);
  EXPECT_EQ(layout.overlayOffset, (render::GridCell{10, 28}));
  // The offset lies two cells before the block in both directions, and a page starts one past it,
  // so one cell of context precedes the block. Page {1, 1} adds 16 columns and 21 rows: 11 + 16 =
  // 27 and 29 + 21 = 50.
  EXPECT_EQ(render::PageOrigin(layout, {0, 0}), (render::GridCell{11, 29}));
  EXPECT_EQ(render::PageOrigin(layout, {1, 1}), (render::GridCell{27, 50}));
  // A block at the left edge starts at column 1.
  EXPECT_EQ(render::BlockPrintExtent({1, 5}, {3, 6}).offset, (render::GridCell{0, 3}));

  const render::PaintArea area = render::PageArea(layout, kLetter, {1, 1});
  EXPECT_DOUBLE_EQ(area.cell, 150);
  EXPECT_EQ(area.firstColumn, 27);
  // One past the page's own 16 columns, 27 to 42.
  EXPECT_EQ(area.lastColumn, 27 + 16);
  EXPECT_EQ(area.firstRow, 50);
  EXPECT_NEAR(area.textHeight, 0.145 * 150, 1e-9);
}

TEST(PrintLayoutTest, OverlayDrawsDottedLinesAtThePageEdges) {
  PrintLayout layout = Fit(FitBy::GridSize, 0.5);  // 16 x 21 cells a page, 3 x 2 pages
  render::ViewState view;
  view.cellSize = 10;
  view.ViewOrigin = {1, 1};
  render_test::CanvasFixture f;
  f.Run([&](render::Canvas& canvas) { render::DrawPageOverlay(canvas, layout, view); });
  const auto lines = f.surface.All<testing_support::LineOp>();
  // Vertical edges come first, at x = 0, 160, 320 and 480, then the horizontal ones at y = 26, 236
  // and 446. Cells are 10 pixels, so two pages of 21 rows span 420.
  ASSERT_EQ(lines.size(), 4u + 3u);
  for (const auto& op : lines) EXPECT_EQ(op.pen, render::kPageBreakPen);
  using render_test::L;
  EXPECT_EQ(lines[0].line, L(0, 26, 0, 26 + 420));
  EXPECT_EQ(lines[3].line, L(480, 26, 480, 26 + 420));
  EXPECT_EQ(lines[4].line, L(0, 26, 480, 26));
  EXPECT_EQ(lines[6].line, L(0, 26 + 420, 480, 26 + 420));

  view.ViewOrigin = {17, 2};  // the second page's first column at the window's left edge
  f.surface.Clear();
  f.Run([&](render::Canvas& canvas) { render::DrawPageOverlay(canvas, layout, view); });
  // Scrolling by 16 columns moves the edge from x = 160 to 0, and one row lifts the top from 26 to
  // 16. Index 1 expects the first page's left edge, now outside the window, to be recorded still.
  EXPECT_EQ(f.surface.All<testing_support::LineOp>()[1].line, L(0, 16, 0, 16 + 420));

  // A layout that was not computed has no page edges to draw.
  PrintLayout none;
  f.surface.Clear();
  f.Run([&](render::Canvas& canvas) { render::DrawPageOverlay(canvas, none, view); });
  EXPECT_TRUE(f.surface.ops.empty());
}

}  // namespace
