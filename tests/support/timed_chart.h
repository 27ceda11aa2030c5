#pragma once
// A chart for the data reports, with the times in its notes. Row 5 (E) is one item, all joined:
//
//   E1 Label "Invoice", volume "12|copies"
//   E5 Originate 2M "Fill in form" (BY: Clerk, WHERE: Desk)
//   E7 Transport 30 s over 12 "To the office"
//   E9 Inspect 1.5H "Check"
//   E11 Store/Delay 0.5D "Wait for approval"
//   E13 Destroy "Shred"
//
// which at 8 hours a day takes 2 Min value-added, 30 Sec transport, 1 Hr 30 Min inspection and
// 4 Hr delay: 5 Hr 32 Min 30 Sec. Row 10 (J) is an item of its own, J1 Label "Copy" and J5
// Handle 10M "File it", unconnected to row 5.
#include <string>

#include "support/chart_builder.h"

namespace testing_support {

class TimedChart {
 public:
  TimedChart() { Build(); }
  explicit TimedChart(model::Chart& chart) : builder_(chart) { Build(); }

  model::Chart& chart() { return builder_.chart(); }

  int label = 0, originate = 0, transport = 0, inspect = 0, delay = 0, destroy = 0;
  int secondLabel = 0, secondHandle = 0;

 private:
  void Build();
  ChartBuilder builder_;
};

// Writes the fields of a symbol's note, the others empty.
void SetNote(model::Chart& chart, int table, int slot, int field, const std::string& value,
             int field2 = -1, const std::string& value2 = {});

}  // namespace testing_support
