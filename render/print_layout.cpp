/*
 * Fits a grid size to the paper and derives everything else from it: cells per page, page counts
 * and top margin. ComputeLayout writes these into the PrintLayout, and the page and overlay
 * functions only read them, so it has to run before they give useful results.
 * ComputeLayoutFromFields leads typed dialog text into the same computation. PageOrigin and
 * DrawPageOverlay use the same offset and cells per page, which keeps the boundaries on screen in
 * step with the printed pages.
 */
#include "render/print_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "render/strokes.h"

namespace render {
namespace {

// Paper between these widths is used as the narrower one: wide fanfold paper takes the
// layout of 13.4-inch wide paper.
constexpr double kNarrowedPaper = 13.4;
constexpr double kNarrowedPaperBelow = 15;

// The pages-down fitting lowers its page count by this much a step.
constexpr double kPagesDownStep = 0.01;

// Truncates, but never below 1, so the divisions by a cell count stay defined even when a cell is
// larger than the page.
int AtLeastOne(double value) { return std::max(1, static_cast<int>(std::trunc(value))); }

// The grid size that fits pagesDown pages of `rows` + 1 rows: the largest whole number of
// columns across the page whose cell makes the chart shorter than pagesDown pages. The count
// is lowered step by step until the chart fits; it never reaches 0.
double FitPagesDown(double& pagesDown, double pageWidth, double pageHeight, int rows) {
  const double span = rows + 1.0;
  double grid = pageHeight * pagesDown / span;
  // At the minimum grid the page count has to grow instead: 200 rows of span on a 10 inch page
  // asked to fit 1 page would need 0.05 inches, so the count becomes 200 * 0.1 / 10 = 2.
  if (grid < kMinGridInches) {
    grid = kMinGridInches;
    pagesDown = span * kMinGridInches / pageHeight;
  }
  // With an 8 by 10 inch page, span 40 and 1 page, the first pass gives 32 columns and 40 rows per
  // page, and 40 / 40 is not below 1. At 0.99 pages it gives 33 columns, a grid of 0.2424 and 41
  // rows, and 40 / 41 = 0.976 fits.
  for (;;) {
    grid = pageHeight * pagesDown / span;
    const int n = AtLeastOne(pageWidth / grid + 0.99999);
    grid = pageWidth / n;
    const int m = AtLeastOne(pageHeight / grid);
    if (span / m < pagesDown || pagesDown <= kPagesDownStep) return grid;
    pagesDown -= kPagesDownStep;
  }
}

}  // namespace

PrintExtent BlockPrintExtent(GridCell lowest, GridCell highest) {
  PrintExtent extent;
  extent.columns = highest.column - lowest.column + 1;
  extent.rows = highest.row - lowest.row + 1;
  // The offset lies two cells before the lowest one because pages begin one cell after it: a
  // lowest cell of (5, 7) gives offset (3, 5) and a first page at (4, 6).
  extent.offset = {std::max(0, lowest.column - 2), lowest.row - 2};
  return extent;
}

void ComputeLayout(PrintLayout& layout, const PageMeasures& page, const PrintExtent& extent,
                   FitBy by, double value) {
  layout.overlayOn = true;
  layout.overlayOffset = extent.offset;
  // NaN would pass through the range limits below; as 0 it is raised to the minimum like any value
  // that is too small.
  if (!std::isfinite(value)) value = 0;
  const int columns = std::max(extent.columns, 1);
  const int rows = std::max(extent.rows, 1);
  const double dpiX = std::max(page.dpiX, 1), dpiY = std::max(page.dpiY, 1);
  double pageWidth = std::max(page.width, 1) / dpiX;
  double pageHeight = std::max(page.height, 1) / dpiY;
  double slack = 0;
  // At most one side is narrowed: when the width is, the height keeps its full size even if it
  // lies in the same range.
  if (pageWidth > kNarrowedPaper && pageWidth < kNarrowedPaperBelow) {
    pageWidth = kNarrowedPaper;
  } else if (pageHeight > kNarrowedPaper && pageHeight < kNarrowedPaperBelow) {
    slack = pageHeight - kNarrowedPaper;
    pageHeight = kNarrowedPaper;
  }

  double grid = 0;
  switch (by) {
    case FitBy::GridSize: {
      grid = std::clamp(value, kMinGridInches, kMaxGridInches);
      // Rounds to the nearest whole number of columns: 0.3 inches on an 8 inch page gives 26.67,
      // so 27 columns of 0.2963 inches.
      grid = pageWidth / AtLeastOne(pageWidth / grid + 0.5);
      break;
    }
    case FitBy::PagesAcross: {
      const double pages = std::max(value, kMinPages);
      grid = std::clamp(pageWidth * pages / (columns + 1), kMinGridInches, kMaxGridInches);
      // Rounds the columns up, so the cell does not grow past the requested fit: 50 columns on 2
      // pages of 8 inches give 25.5, so 26 columns per page and 51 / 26 = 1.96 pages.
      grid = pageWidth / AtLeastOne(pageWidth / grid + 0.999);
      break;
    }
    case FitBy::PagesDown: {
      // The fitting lowers this local count as it goes; the layout's own page counts are worked
      // out from the grid below.
      double pages = std::max(value, kMinPages);
      grid = std::min(FitPagesDown(pages, pageWidth, pageHeight, rows), kMaxGridInches);
      break;
    }
  }
  // The grid often came from dividing the page width by a whole number, and dividing back can land
  // just under it. The small addition keeps the truncation from losing a column.
  const int n = AtLeastOne(pageWidth / grid + 1e-9);
  const int m = AtLeastOne(pageHeight / grid + 1e-9);
  const double usedWidth = n * grid, usedHeight = m * grid;
  layout.gridInches = grid;
  // Height left over by the whole rows goes above the grid: 10 inches with 32 rows of 0.3077 leave
  // 0.154 inches, or 46 dots at 300 dpi.
  layout.topMargin = static_cast<int>(std::trunc(dpiY * (slack + pageHeight - usedHeight)));
  layout.pagesAcross = (columns + 1) * grid / usedWidth;
  layout.pagesDown = (rows + 1) * grid / usedHeight;
  layout.columnsPerPage = n;
  layout.rowsPerPage = m;
  // An excess of less than about a hundredth of a page adds no page: 2.005 counts as 2, 2.02 as 3.
  layout.pageCountAcross = static_cast<int>(std::trunc(layout.pagesAcross + 0.99));
  layout.pageCountDown = static_cast<int>(std::trunc(layout.pagesDown + 0.99));
}

LayoutFields FieldsOf(const PrintLayout& layout) {
  const auto format = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%5.3f", value);
    return std::string(text);
  };
  return {format(layout.gridInches), format(layout.pagesAcross), format(layout.pagesDown)};
}

double ParseNumberField(const std::string& text, double fallback) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  // "1.5in" reads as 1.5, while an empty text, "abc" and "inf" give the fallback.
  return end == begin || !std::isfinite(value) ? fallback : value;
}

bool ComputeLayoutFromFields(PrintLayout& layout, const PageMeasures& page,
                             const PrintExtent& extent, const LayoutFields& typed) {
  // Texts are compared, not numbers, so the rounding to three decimals is not taken for an edit: a
  // grid of 0.3077 shows as "0.308" and is kept while that text stands.
  const LayoutFields shown = FieldsOf(layout);
  const struct {
    const std::string& typed;
    const std::string& shown;
    FitBy by;
  } fields[] = {{typed.grid, shown.grid, FitBy::GridSize},
                {typed.across, shown.across, FitBy::PagesAcross},
                {typed.down, shown.down, FitBy::PagesDown}};
  for (const auto& field : fields) {
    if (field.typed == field.shown) continue;
    const double value = ParseNumberField(field.typed, std::nan(""));
    // NaN can only be the fallback here, since a parsed value is finite, so it marks a field
    // without a number and the next field gets its turn.
    if (std::isnan(value)) continue;
    ComputeLayout(layout, page, extent, field.by, value);
    return true;
  }
  return false;
}

std::vector<PageIndex> SelectedPages(const PrintLayout& layout, const PageSelection& selection) {
  std::vector<PageIndex> pages;
  if (layout.pageCountAcross < 1 || layout.pageCountDown < 1) return pages;
  int s0 = 0, s1 = layout.pageCountDown, p0 = 0, p1 = layout.pageCountAcross;
  if (!selection.allPages) {
    const int strip = std::clamp(selection.strip, 1, layout.pageCountDown);
    const int toPage = std::clamp(selection.toPage, 1, layout.pageCountAcross);
    // toPage is limited first because it is the upper bound here. The early return above ensures
    // page counts of at least 1, which std::clamp needs for its bounds to be in order.
    const int fromPage = std::clamp(selection.fromPage, 1, toPage);
    s0 = strip - 1;
    s1 = strip;
    p0 = fromPage - 1;
    p1 = toPage;
  }
  for (int s = s0; s < s1; ++s) {
    for (int p = p0; p < p1; ++p) pages.push_back({s, p});
  }
  return pages;
}

GridCell PageOrigin(const PrintLayout& layout, PageIndex page) {
  return {layout.overlayOffset.column + 1 + page.page * layout.columnsPerPage,
          layout.overlayOffset.row + 1 + page.strip * layout.rowsPerPage};
}

PaintArea PageArea(const PrintLayout& layout, const PageMeasures& page, PageIndex index) {
  const double dpiX = std::max(page.dpiX, 1);
  const double a = std::max(page.dpiY, 1) / dpiX;
  // The cell is measured in horizontal dots and scaleY stretches it vertically: 300 by 600 dpi at
  // 0.3 inches gives 90 dots across and 180 down.
  const double c = dpiX * layout.gridInches;
  const GridCell origin = PageOrigin(layout, index);
  PaintArea area;
  area.cell = c;
  area.scaleY = a;
  area.top = layout.topMargin;
  area.textHeight = kTextHeightFactor * c * a;
  area.textWidth = kTextWidthFactor * c;
  area.textSpacing = kTextSpacingFactor * c;
  area.firstColumn = origin.column;
  area.firstRow = origin.row;
  // This is one column past the page's own cells: from column 1 with 26 per page it is 27, where
  // the next page begins.
  area.lastColumn = origin.column + layout.columnsPerPage;
  area.lastRow = origin.row + layout.rowsPerPage;
  return area;
}

void DrawPageOverlay(Canvas& canvas, const PrintLayout& layout, const ViewState& view) {
  if (layout.columnsPerPage < 1 || layout.rowsPerPage < 1) return;
  const platform::Pen pen = canvas.pen();
  canvas.SetPen(kPageBreakPen);
  const double c = view.cellSize;
  const int top = view.chartTop;
  const int firstColumn = view.ViewOrigin.column, firstRow = view.ViewOrigin.row;
  const GridCell offset = layout.overlayOffset;
  // The device coordinate of the boundary before the k-th page, along one axis.
  const auto x = [&](int k) {
    // The boundary falls on the left edge of the page's first column: with 26 columns per page, no
    // offset, firstColumn 1 and cells of 20, k = 1 gives 26 * 20 = 520, the edge of column 27.
    return std::trunc((k * layout.columnsPerPage - firstColumn + offset.column + 1) * c);
  };
  const auto y = [&](int k) {
    return std::trunc((k * layout.rowsPerPage - firstRow + offset.row + 1) * c) + top;
  };
  const double left = x(0), right = x(layout.pageCountAcross);
  const double upper = y(0), lower = y(layout.pageCountDown);
  for (int k = 0; k <= layout.pageCountAcross; ++k) DrawSegment(canvas, x(k), upper, x(k), lower);
  for (int k = 0; k <= layout.pageCountDown; ++k) DrawSegment(canvas, left, y(k), right, y(k));
  canvas.SetPen(pen);
}

}  // namespace render
