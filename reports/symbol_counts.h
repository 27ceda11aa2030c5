#pragma once
// The symbol counts (how many symbols of fifteen kinds the chart holds) and the chart beside
// the editor's limits: its length, height and number of steps, and the number of symbols at
// which its line table would be full.
#include <array>
#include <string>
#include <vector>

#include "model/symbols.h"

namespace model {
struct Chart;
}

namespace reports {

// The kinds counted, in the order they are shown: three columns of five, row by row.
inline constexpr std::array<int, 15> kCountedKinds = {
    model::kDoOperation, model::kOriginate, model::kAddAlter,     model::kHandle,
    model::kInspect,     model::kTransport, model::kStoreDelay,   model::kDestroy,
    model::kPeriod,      model::kAlternative, model::kCorrection, model::kEffect,
    model::kLabel,       model::kConnector, model::kStopStart};

struct KindCount {
  int kind = 0;
  int count = 0;
};

// The KindCounts of the counted kinds, in their order.
std::array<KindCount, kCountedKinds.size()> SymbolCounts(const model::Chart& chart);

// The chart's length and height the editor can hold, in grid cells.
inline constexpr int kLengthLimit = 2000;
inline constexpr int kHeightLimit = 200;

struct ChartLimits {
  int length = 0;  // the chart's last column
  int height = 0;  // its last row
  int steps = 0;   // its process symbols (model::StepCount)
  // Type1 symbols at which the line table would be full if the chart kept its present ratio
  // of symbols to lines; the line table's size for a chart without lines.
  int symbolLimit = 0;
};
ChartLimits SymbolLimits(const model::Chart& chart);

// Both as text lines, for the command line: a line per counted kind, its name and count,
// then after a blank line the length, height and steps each beside its limit.
std::vector<std::string> CountsListing(const model::Chart& chart);

}  // namespace reports
