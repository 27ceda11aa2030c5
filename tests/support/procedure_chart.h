#pragma once
// A small procedure for the playscript: one item's row, the Label "APPLICATION" in column 1,
// then an Originate the clerk does in the office with a two-line action, a Transport and an
// Inspect, on a Solid Line from column 4 to 12 of row 5. Its header names the process, the
// date and the file.
//
//   row 5: L1 --- O5 (BY: CLERK, WHERE: OFFICE, "Fill in the form||Sign it") --- T7 --- I9
#include <string>

#include "model/segments.h"
#include "support/chart_builder.h"

namespace testing_support {

class ProcedureChart {
 public:
  static constexpr int kRow = 5;
  static constexpr int kLabelColumn = 1;
  static constexpr int kOriginateColumn = 5;
  static constexpr int kTransportColumn = 7;
  static constexpr int kInspectColumn = 9;

  ProcedureChart() { Build(); }  // a chart of its own
  explicit ProcedureChart(model::Chart& chart) : builder_(chart) { Build(); }

  model::Chart& chart() { return builder_.chart(); }
  model::ElementRef label() const { return {3, label_}; }
  model::ElementRef originate() const { return {1, originate_}; }
  model::ElementRef transport() const { return {1, transport_}; }
  model::ElementRef inspect() const { return {1, inspect_}; }

 private:
  void Build();

  ChartBuilder builder_;
  int label_ = 0;
  int originate_ = 0;
  int transport_ = 0;
  int inspect_ = 0;
};

}  // namespace testing_support
