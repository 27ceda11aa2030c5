#pragma once
// How far the chart reaches: its last column and last row, for the End key, printing and the
// summary chart.

namespace model {

struct Chart;

struct ChartExtent {
  int lastColumn = 10;
  int lastRow = 5;
};

inline constexpr int kFewestExtentColumns = 10;

// The last column is the greatest of the icons' columns, of each line's first column + 1 and
// its second column, and of the row elements' and brackets' columns + 2, at least
// fewestColumns: a line that reaches further right than it starts counts where it ends. The
// last row the greatest row of the icons, of both rows of every line (only the first of a
// horizontal line), of every row element and of every bracket's bottom row, at least 5. The
// viewer measures its charts with no column minimum (0).
ChartExtent ComputeChartExtent(const Chart& chart, int fewestColumns = kFewestExtentColumns);

}  // namespace model
