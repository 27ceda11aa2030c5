#pragma once
// The figures of the time reports: where a path's time goes by class and how much of it adds
// value, which steps take most of it (a Pareto list), how far its transports carry, and, for
// several routes, each route's time with its probability and the expected time. Computed here
// from the same paths and notes as the report lines; render/time_figures_drawing draws them for
// the report window, the printed report and the command line alike.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/path_files.h"
#include "reports/time_classes.h"

namespace model {
struct Chart;
}

namespace reports {

// The classes a step's time counts in, in the order the figures show them.
inline constexpr std::array<TimeClass, 5> kFigureClasses = {
    TimeClass::ValueAdded, TimeClass::NonValueAdded, TimeClass::Inspection, TimeClass::Transport,
    TimeClass::Delay};

// Seconds by figure class (kFigureClasses order).
struct ClassTimes {
  std::array<double, kFigureClasses.size()> seconds{};
  void Add(TimeClass timeClass, double value);
  double Total() const;
  // The share of the value-added class in the total, 0 to 1; 0 for no time.
  double ValueAddedShare() const;
};

// A distance unit and the distance the transports of a path carry in it ("ft", 300).
struct Distance {
  std::string unit;  // Windows-1252
  double amount = 0;
  friend bool operator==(const Distance&, const Distance&) = default;
};

struct PathFigure {
  int path = 0;  // the path's number in the selection, from 1
  ClassTimes times;
  std::vector<Distance> distances;  // in the order the units first appear
};

// A step among the longest: where it is, its time and its share of all the paths' time.
struct LongStep {
  int kind = 0;
  int slot = 0;
  int column = 0;
  int row = 0;
  int path = 0;
  double seconds = 0;
  double share = 0;       // of the total, 0 to 1
  double cumulative = 0;  // this step's share and those of the longer ones
  std::string text;       // the step's report line (SymbolTextLine), Windows-1252
};

// One route of a multi-path report.
struct RouteFigure {
  std::string name;          // Windows-1252
  double probability = 0;    // 0 to 1
  ClassTimes times;
};

struct TimeFigures {
  std::vector<PathFigure> paths;
  std::vector<LongStep> longest;    // longest first, at most kMaxLongSteps
  std::vector<RouteFigure> routes;  // a multi-path report's routes; empty otherwise
  double totalSeconds = 0;          // every path together
  // A multi-path report's weighted total time, as its lines give it: each segment of the group
  // once, weighted by the probability of reaching it. Where the branch frequencies add up to
  // 100 % this is the routes' times weighted by their probabilities.
  double expectedSeconds = 0;
};

inline constexpr std::size_t kMaxLongSteps = 10;

// The figures of the data path lines (model::ReadDataPath) of a single-path report.
TimeFigures DataPathFigures(const model::Chart& chart, std::span<const model::DataPathLine> path);

// The figures of a multi-path report over a segment group's common segments: a route for each
// of its paths with the product of the branch frequencies on the way, and the longest steps of
// the group, each once.
TimeFigures GroupFigures(model::Chart& chart, const std::vector<model::SegmentSpan>& common);

}  // namespace reports
