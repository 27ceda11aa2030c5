#pragma once
// How a chart, or a block of it, is cut into printed pages: the size of a grid cell on paper,
// how many pages across and down that makes, which cells each page shows, and where the page
// boundaries lie on the chart view. Both programs' print dialogs keep one PrintLayout for the
// run and fit it with ComputeLayout; the pages are then drawn by print_pages.h.
//
// Page indexes are 0-based: a strip is a row of pages across the chart (strip 0 at the top),
// and page p of a strip is the p-th page from the left.
#include <string>
#include <vector>

#include "render/chart_painter.h"
#include "render/view_geometry.h"

namespace render {

// The printer's page: resolution in dots per inch and the printable area in dots.
struct PageMeasures {
  int dpiX = 300;
  int dpiY = 300;
  int width = 0;
  int height = 0;
};

// Grid cells on paper are kept within these sizes, in inches.
inline constexpr double kMinGridInches = 0.1;
inline constexpr double kMaxGridInches = 2.0;
// A fitted page count is never below this.
inline constexpr double kMinPages = 0.2;

struct PrintLayout {
  double gridInches = 0.3;  // side of a grid cell on paper
  double pagesAcross = 1;   // the extent in pages, fractional, as the dialog shows it
  double pagesDown = 1;
  int columnsPerPage = 0;   // cells on one page; 0 until the first computation
  int rowsPerPage = 0;
  int pageCountAcross = 0;  // whole pages: trunc(pages + 0.99)
  int pageCountDown = 0;
  int topMargin = 0;        // device rows above the first grid row of every page
  // The cell before the first printed one, (0, 0) for the whole chart: page (s, p) begins at
  // overlayOffset + (1 + p * columnsPerPage, 1 + s * rowsPerPage).
  GridCell overlayOffset{0, 0};
  bool overlayOn = false;   // the page boundaries show on the chart view
};

// What is laid out: `columns` by `rows` cells from the cell after `offset`. The whole chart is
// PrintExtent{lastColumn, lastRow}; a block starts one cell above and left of its lowest cell.
struct PrintExtent {
  int columns = 10;
  int rows = 10;
  GridCell offset{0, 0};
};

// The extent of a block whose symbols cover the cells from `lowest` to `highest`.
PrintExtent BlockPrintExtent(GridCell lowest, GridCell highest);

// Which of the three values fits the layout: the grid size in inches, the pages across or the
// pages down.
enum class FitBy : char { GridSize = 'G', PagesAcross = 'H', PagesDown = 'V' };

// Fits the layout to the page from `value` (the grid size or a page count). The value is
// brought into range first (grid 0.1 to 2.0 inches, page counts at least 0.2); the grid is
// then adjusted so that a whole number of cells fills the page width. A printable width
// strictly between 13.4 and 15 inches is used as 13.4 inches (else the same for the height,
// whose extra room then lies above the chart). Sets overlayOn.
void ComputeLayout(PrintLayout& layout, const PageMeasures& page, const PrintExtent& extent,
                   FitBy by, double value);

// The three edit fields of a print dialog: grid size, pages across, pages down.
struct LayoutFields {
  std::string grid;
  std::string across;
  std::string down;
  friend bool operator==(const LayoutFields&, const LayoutFields&) = default;
};

// The fields as they show the layout ("%5.3f").
LayoutFields FieldsOf(const PrintLayout& layout);

// Fits the layout from the first field whose text differs from what FieldsOf shows (grid
// size, then pages across, then pages down). A field whose text does not begin with a number
// keeps its value: it counts as unchanged. False, computing nothing, when no field changed.
bool ComputeLayoutFromFields(PrintLayout& layout, const PageMeasures& page,
                             const PrintExtent& extent, const LayoutFields& typed);

// Reads a dialog's number field: the number its text begins with, or `fallback` when it does
// not begin with one.
double ParseNumberField(const std::string& text, double fallback);

// The pages to print: all of them, or pages fromPage to toPage (1-based) of one strip.
struct PageSelection {
  bool allPages = true;
  int strip = 1;
  int fromPage = 1;
  int toPage = 1;
};

struct PageIndex {
  int strip = 0;
  int page = 0;
  friend bool operator==(PageIndex, PageIndex) = default;
};

// The selected pages in printing order. A selection's strip and first page are at least 1,
// a last page below the first makes the first page the last one (a last page of 0 prints
// page 1), and the selection stays within the layout's pages.
std::vector<PageIndex> SelectedPages(const PrintLayout& layout, const PageSelection& selection);

// The first cell of a page; a block's pages never begin left of column 1.
GridCell PageOrigin(const PrintLayout& layout, PageIndex page);

// The drawing frame of a page: cells of dpiX * gridInches dots, the vertical scale dpiY / dpiX,
// the print text factors, and the page's columns and rows.
PaintArea PageArea(const PrintLayout& layout, const PageMeasures& page, PageIndex index);

// The dotted pen of page boundaries on the chart view.
inline constexpr platform::Pen kPageBreakPen{{40, 40, 255}, 1, platform::PenStyle::Dotted};

// Draws the page boundaries over the chart view: a dotted line at every page edge, across
// the pages' whole extent. Nothing while the layout has no pages.
void DrawPageOverlay(Canvas& canvas, const PrintLayout& layout, const ViewState& view);

}  // namespace render
