/*
 * Scans the three symbol tables once each and keeps the largest column and row that a symbol
 * reaches, starting from ChartExtent's own initial values.
 */
#include "editor/chart_extent.h"

#include <algorithm>

#include "model/symbol_tables.h"

namespace editor {

ChartExtent ComputeChartExtent(const model::Chart& chart) {
  ChartExtent extent;
  int& column = extent.lastColumn;
  int& row = extent.lastRow;
  model::ForEachType1(chart, [&](int, const model::Type1Symbol& s) {
    column = std::max<int>(column, s.column);
    row = std::max<int>(row, s.row);
  });
  model::ForEachType2(chart, [&](int, const model::Type2Symbol& s) {
    column = std::max(column, s.column1 + 1);
    row = std::max<int>(row, s.row1);
    // A solid or dotted line counts by row1 alone; the other kinds count row2 as well.
    const bool horizontal = s.kind == model::kSolidLine || s.kind == model::kDottedLine;
    if (!horizontal) row = std::max<int>(row, s.row2);
  });
  model::ForEachType3(chart, [&](int, const model::Type3Symbol& s) {
    // A bracket at column 3 with bottomRow 9 makes the extent at least column 5 and row 9.
    column = std::max(column, s.column + 2);
    const bool bracket = s.kind == model::kOpeningBracket || s.kind == model::kClosingBracket;
    row = std::max<int>(row, bracket ? s.bottomRow : s.row);
  });
  return extent;
}

}  // namespace editor
