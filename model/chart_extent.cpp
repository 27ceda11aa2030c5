/*
 * Widens one extent in a single pass over the three tables, so a chart without symbols yields just
 * the starting minimums.
 */
#include "model/chart_extent.h"

#include <algorithm>

#include "model/chart.h"
#include "model/kind_roles.h"

namespace model {

ChartExtent ComputeChartExtent(const Chart& chart, int fewestColumns) {
  ChartExtent extent;
  extent.lastColumn = fewestColumns;
  int& column = extent.lastColumn;
  int& row = extent.lastRow;
  for (auto [slot, s] : chart.Type1Table) {
    column = std::max<int>(column, s.column);
    row = std::max<int>(row, s.row);
  }
  for (auto [slot, s] : chart.Type2Table) {
    // The + 1 decides when a line does not run rightward: columns 12 to 12 give 13, while 12 to 20
    // give 20.
    column = std::max({column, s.column1 + 1, static_cast<int>(s.column2)});
    row = std::max<int>(row, IsHorizontalLine(s.kind) ? s.row1 : std::max(s.row1, s.row2));
  }
  for (auto [slot, s] : chart.Type3Table) {
    column = std::max(column, s.column + 2);
    row = std::max<int>(row, IsBracket(s.kind) ? s.bottomRow : s.row);
  }
  return extent;
}

}  // namespace model
