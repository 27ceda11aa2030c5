#include "model/chart_extent.h"

#include <algorithm>

#include "model/symbol_tables.h"

namespace model {

ChartExtent ComputeChartExtent(const Chart& chart) {
  ChartExtent extent;
  int& column = extent.lastColumn;
  int& row = extent.lastRow;
  ForEachType1(chart, [&](int, const Type1Symbol& s) {
    column = std::max<int>(column, s.column);
    row = std::max<int>(row, s.row);
  });
  ForEachType2(chart, [&](int, const Type2Symbol& s) {
    column = std::max(column, s.column1 + 1);
    row = std::max<int>(row, s.row1);
    const bool horizontal = s.kind == kSolidLine || s.kind == kDottedLine;
    if (!horizontal) row = std::max<int>(row, s.row2);
  });
  ForEachType3(chart, [&](int, const Type3Symbol& s) {
    column = std::max(column, s.column + 2);
    const bool bracket = s.kind == kOpeningBracket || s.kind == kClosingBracket;
    row = std::max<int>(row, bracket ? s.bottomRow : s.row);
  });
  return extent;
}

}  // namespace model
