/*
 * Gathers a chart's symbol counts and its size beside the editor's limits, and formats both as
 * aligned text. CountsListing builds its rows from the same two functions that supply the figures
 * as data.
 */
#include "reports/symbol_counts.h"

#include <cstdio>

#include "model/chart.h"
#include "model/chart_extent.h"
#include "model/kinds.h"

namespace reports {
namespace {

std::string Row(const std::string& name, int value, const std::string& limit) {
  char text[96];
  // A name shorter than 16 characters is padded to align the numbers, and a longer one pushes them
  // right. Without a limit the row ends in blanks, which are trimmed below.
  std::snprintf(text, sizeof text, "%-16s %4d  %s", name.c_str(), value, limit.c_str());
  std::string line = text;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

std::array<KindCount, kCountedKinds.size()> SymbolCounts(const model::Chart& chart) {
  std::array<KindCount, kCountedKinds.size()> counts{};
  for (std::size_t i = 0; i < kCountedKinds.size(); ++i)
    counts[i] = {kCountedKinds[i], chart.KindCounts[kCountedKinds[i]]};
  return counts;
}

ChartLimits SymbolLimits(const model::Chart& chart) {
  const model::ChartExtent extent = model::ComputeChartExtent(chart);
  ChartLimits limits;
  limits.length = extent.lastColumn;
  limits.height = extent.lastRow;
  limits.steps = model::StepCount(chart);
  // Multiplying before dividing keeps the ratio from being rounded too early: with 100 Type1 and
  // 200 Type2 symbols the result is half of kType2Capacity. The test for at least one line avoids
  // a division by zero.
  limits.symbolLimit = chart.Type2Count >= 1
                           ? chart.Type1Count * model::kType2Capacity / chart.Type2Count
                           : model::kType2Capacity;
  return limits;
}

std::vector<std::string> CountsListing(const model::Chart& chart) {
  std::vector<std::string> lines;
  for (const KindCount& c : SymbolCounts(chart))
    lines.push_back(Row(model::KindName(chart, c.kind), c.count, {}));
  const ChartLimits limits = SymbolLimits(chart);
  lines.emplace_back();
  lines.push_back(Row("Chart Length", limits.length, std::to_string(kLengthLimit)));
  lines.push_back(Row("Chart Height", limits.height, std::to_string(kHeightLimit)));
  lines.push_back(Row("Symbols", limits.steps, std::to_string(limits.symbolLimit) + "*"));
  return lines;
}

}  // namespace reports
