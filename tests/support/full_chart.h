#pragma once
// A chart whose three tables are filled to capacity, for benchmarks: 66 items of 38 steps,
// four columns and three rows apart, joined by solid lines, with branches and brackets
// between neighbouring items and a Label and a Connector on each item. Every record carries
// three 30-character lines, "<words> NO. <serial>", different for every symbol.
#include <array>
#include <string>

#include "model/chart.h"

namespace testing_support {

struct FullChartOptions {
  // The lines and brackets carry texts too; without, only steps and row elements do.
  bool textsOnLines = true;
  // The words of the three lines, at most 17 characters each.
  std::array<std::string, 3> words{"RECEIVE THE ORDER", "BY: ORDER DESK", "CHECK AND FILE IT"};
  // The note of every step; none when empty.
  std::string stepNote;
};

model::Chart FullChart(const FullChartOptions& options = {});

}  // namespace testing_support
