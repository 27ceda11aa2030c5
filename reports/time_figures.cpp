/*
 * Sums step times by class for single-path and multi-path reports. DataPathFigures walks listed
 * path lines, so a step on two paths counts in both; GroupFigures works from segments, so a step
 * counts once in the total but again in each route through it. Both collect the timed steps
 * unsorted in longest and finish totalSeconds before calling KeepLongest, which divides by that
 * total.
 */
#include "reports/time_figures.h"

#include <algorithm>
#include <numeric>

#include "model/chart.h"
#include "model/kinds.h"
#include "model/notes.h"
#include "model/symbol_text_line.h"
#include "reports/multi_path_report.h"

namespace reports {
namespace {

// A class without a slot, such as None, gives the array size, which callers must test before
// indexing. ValueAdded is in the list, so ValueAddedShare indexes directly.
constexpr std::size_t ClassIndex(TimeClass timeClass) {
  for (std::size_t i = 0; i < kFigureClasses.size(); ++i) {
    if (kFigureClasses[i] == timeClass) return i;
  }
  return kFigureClasses.size();
}

// Units are compared as exact text and nothing is converted, so "km" and "m" stay separate
// entries.
void AddDistance(std::vector<Distance>& distances, const TransportDistance& d) {
  if (d.amount <= 0) return;
  const auto same = std::find_if(distances.begin(), distances.end(),
                                 [&d](const Distance& known) { return known.unit == d.unit; });
  if (same != distances.end()) {
    same->amount += d.amount;
  } else {
    distances.push_back({d.unit, d.amount});
  }
}

// The cast matters for Windows-1252 text: where char is signed, an accented letter is negative and
// would be cut off as a blank.
std::string Trimmed(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
  return text;
}

// The longest steps first, at most kMaxLongSteps, with their shares of the total; steps of equal
// time keep their order.
void KeepLongest(TimeFigures& figures) {
  std::stable_sort(figures.longest.begin(), figures.longest.end(),
                   [](const LongStep& a, const LongStep& b) { return a.seconds > b.seconds; });
  if (figures.longest.size() > kMaxLongSteps) figures.longest.resize(kMaxLongSteps);
  // With a total of 200 s, steps of 100 s and 60 s get shares 0.5 and 0.3 and cumulative values
  // 0.5 and 0.8. The last value stays below 1 when steps were cut off, since the total still
  // includes them.
  double cumulative = 0;
  for (LongStep& step : figures.longest) {
    step.share = figures.totalSeconds > 0 ? step.seconds / figures.totalSeconds : 0;
    cumulative += step.share;
    step.cumulative = cumulative;
  }
}

}  // namespace

void ClassTimes::Add(TimeClass timeClass, double value) {
  const std::size_t i = ClassIndex(timeClass);
  // Time of a class without a slot is dropped here, which lets GroupFigures pass in every step
  // unfiltered.
  if (i < seconds.size()) seconds[i] += value;
}

double ClassTimes::Total() const { return std::accumulate(seconds.begin(), seconds.end(), 0.0); }

double ClassTimes::ValueAddedShare() const {
  const double total = Total();
  return total > 0 ? seconds[ClassIndex(TimeClass::ValueAdded)] / total : 0;
}

TimeFigures DataPathFigures(const model::Chart& chart, std::span<const model::DataPathLine> path) {
  TimeFigures figures;
  for (const model::DataPathLine& line : path) {
    // Paths are numbered from 1 as the report counts them; the path file counts from 0.
    const int number = line.path + 1;
    // Runs before the kind checks, so a path without timed steps still gets its figure, with zero
    // times. Only the last entry is compared, so the lines of a path must stand together.
    if (figures.paths.empty() || figures.paths.back().path != number)
      figures.paths.push_back({.path = number});
    // StepSeconds takes a Type1 slot; a slot of another table would read an unrelated symbol.
    if (model::KindTableMap(line.kind) != 1) continue;
    const TimeClass timeClass = KindTimeClass(line.kind);
    if (timeClass == TimeClass::None) continue;
    // The reference holds for this pass only: the next push_back into paths may move the elements.
    PathFigure& figure = figures.paths.back();
    const double seconds = StepSeconds(chart, line.slot);
    figure.times.Add(timeClass, seconds);
    // Stands ahead of the test for time, so a Transport with a distance but no time still adds its
    // distance.
    if (line.kind == model::kTransport) {
      AddDistance(figure.distances, ReadTransportDistance(model::ReadNoteField(
                                        chart, 1, line.slot, kDistanceField)));
    }
    if (seconds > 0) {
      figures.longest.push_back({.kind = line.kind,
                                 .slot = line.slot,
                                 .column = line.column,
                                 .row = line.row,
                                 .path = number,
                                 .seconds = seconds,
                                 .text = Trimmed(model::SymbolTextLine(chart, line.kind, line.slot))});
    }
  }
  for (const PathFigure& figure : figures.paths) figures.totalSeconds += figure.times.Total();
  KeepLongest(figures);
  return figures;
}

TimeFigures GroupFigures(model::Chart& chart, const std::vector<model::SegmentSpan>& common) {
  TimeFigures figures;
  std::vector<SegmentValues> values;
  // values, steps and probability run parallel to common, and the numbers in routes index all of
  // them, so none may be reordered or filtered alone.
  for (const model::SegmentSpan& span : common) values.push_back(ComputeSegmentValues(chart, span));
  const std::vector<std::vector<int>> routes = GroupRoutes(chart, common);
  const std::vector<double> probability = SegmentProbabilities(routes, values);
  // A 100 s segment that is always reached and a 40 s one reached with probability 0.25 give 100 +
  // 10 = 110 s.
  for (std::size_t i = 0; i < values.size(); ++i)
    figures.expectedSeconds += probability[i] * values[i].Total();
  // The time of each step of the group, once, whichever routes pass it.
  std::vector<std::vector<int>> steps;
  for (std::size_t i = 0; i < common.size(); ++i) {
    steps.push_back(SegmentSteps(chart, common[i]));
    for (int slot : steps.back()) {
      const model::Type1Symbol& symbol = chart.Type1Table[slot];
      const double seconds = StepSeconds(chart, slot);
      figures.totalSeconds += seconds;
      if (seconds <= 0 || KindTimeClass(symbol.kind) == TimeClass::None) continue;
      // The path number stays 0, as a step of the group can lie on several routes.
      figures.longest.push_back({.kind = symbol.kind,
                                 .slot = slot,
                                 .column = symbol.column,
                                 .row = symbol.row,
                                 .seconds = seconds,
                                 .text = Trimmed(model::SymbolTextLine(chart, symbol.kind, slot))});
    }
  }
  for (std::size_t r = 0; r < routes.size(); ++r) {
    RouteFigure route{.name = "Path " + std::to_string(r + 1), .probability = 1};
    for (int i : routes[r]) {
      // Frequencies are percentages: marked segments of 50 and 20 on one route give 1 * 0.5 * 0.2
      // = 0.1. Other segments leave the product unchanged.
      if (values[i].branchMarker == 1) route.probability *= values[i].branchValue / 100;
      for (int slot : steps[i])
        route.times.Add(KindTimeClass(chart.Type1Table[slot].kind), StepSeconds(chart, slot));
    }
    figures.routes.push_back(std::move(route));
  }
  KeepLongest(figures);
  return figures;
}

}  // namespace reports
