#pragma once
// Builds a chart in code for tests through the model's own add operations, so that the lists,
// slots and counters are exactly what editing would leave. Each add returns the record's slot
// (0 when the model refused it).
#include "model/chart.h"

namespace testing_support {

class ChartBuilder {
 public:
  ChartBuilder();  // an empty chart of its own
  // Adds to `chart`, which must outlive the builder (a window's chart, say).
  explicit ChartBuilder(model::Chart& chart) : chart_(chart) {}
  ChartBuilder(const ChartBuilder&) = delete;
  ChartBuilder& operator=(const ChartBuilder&) = delete;

  model::Chart& chart() { return chart_; }

  int Symbol(int kind, int column, int row);                         // table 1
  int Line(int kind, int column1, int row1, int column2, int row2);  // table 2
  int RowElement(int kind, int column, int row);                     // table 3: 0, 7, 19
  int Bracket(int kind, int column, int row, int topRow, int bottomRow);

 private:
  model::Chart own_;
  model::Chart& chart_;
};

}  // namespace testing_support
