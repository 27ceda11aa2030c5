/*
 * Turns a segment group into a text report of its times, as a whole and route by route.
 * MakeMultiPathReport first computes a SegmentValues for each common segment, then has RouteWalk
 * list the routes and SegmentProbabilities weight the segments from those routes. Values,
 * probabilities and the walk's shapes are all indexed by position in the common list, and routes
 * hold such positions, so the list's order must stay the same throughout. ParallelCredit then
 * corrects the sums for branches that run side by side. BuildMultiPathReport checks the group,
 * joins the lines and writes the file.
 */
#include "reports/multi_path_report.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "model/chart.h"
#include "model/item_start.h"
#include "model/kind_roles.h"
#include "model/notes.h"
#include "model/segment_group.h"
#include "model/segments.h"
#include "model/symbol_queries.h"
#include "model/symbol_refs.h"
#include "model/text_files.h"
#include "model/text_store.h"
#include "platform/codepage.h"
#include "reports/calendar_text.h"
#include "reports/data_report.h"
#include "reports/durations.h"
#include "reports/time_classes.h"

namespace reports {
namespace {

// LangTable records of the report's texts.
constexpr int kLangPath = 113;
constexpr int kLangHeading = 477;
constexpr int kLangRouteCount = 478;
constexpr int kLangTimesByClass = 479;
constexpr int kLangValueAdded = 480;
constexpr int kLangNonValueAdded = 481;
constexpr int kLangTransport = 482;
constexpr int kLangDelay = 483;
constexpr int kLangTime = 484;
constexpr int kLangRoutesHeading = 485;
constexpr int kLangWork = 487;
constexpr int kLangHoursPerDay = 576;
constexpr int kLangTotalTime = 579;
constexpr int kLangWeighted = 580;
constexpr int kLangWorkTime = 582;
constexpr int kLangParallel = 583;

constexpr int kBranchMarker = 1;
constexpr int kRejoinMarker = 2;

struct Cell {
  int column = -1;
  int row = -1;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The split (Opening Bracket) a route is inside.
struct Split {
  int column = -1;
  int top = 0;
  int bottom = 0;
  // The column test keeps a default Split from holding row 0, which its zero top and bottom would
  // otherwise admit.
  bool Holds(int row) const { return column >= 0 && row >= top && row <= bottom; }
};

// The segment of the chart the group names, as the walk reads it.
model::PathSegment SegmentOf(const model::Chart& chart, const model::SegmentSpan& span) {
  model::PathSegment segment;
  // The lookup column is one past the span's start but never past its end: a span from 4 to 9 is
  // looked up at column 5, one from 4 to 4 at column 4.
  model::FindSegment(chart, std::min(span.start + 1, span.end), span.row, segment);
  return segment;
}

const model::Type2Symbol* LineOf(const model::Chart& chart, model::ElementRef e) {
  return e.table == 2 ? chart.Type2Table.Find(e.slot) : nullptr;
}
const model::Type3Symbol* RowElementOf(const model::Chart& chart, model::ElementRef e) {
  return e.table == 3 ? chart.Type3Table.Find(e.slot) : nullptr;
}
bool IsKind(const model::Type3Symbol* element, int kind) {
  return element != nullptr && element->kind == kind;
}

// A name line of an element: its text lines but continuation lines, each after a blank; a link
// line by its caption, a line that goes on the one before ("::") after " - ".
std::string NameLine(const model::Chart& chart, int kind, int slot) {
  std::string name;
  for (const model::TextRecord& r :
       model::SymbolTextLines(chart, model::TextRefOfKind(chart, kind, slot))) {
    if (r.lineType == 'c') continue;
    const std::string text = r.text();
    // A link line has '[' as its second character, and its caption runs up to the first ']' or,
    // without one, to the end of the line.
    if (text.size() >= 2 && text[1] == '[') {
      const std::size_t close = text.find(']', 2);
      name += " " + text.substr(2, close == std::string::npos ? std::string::npos : close - 2);
    } else if (text.starts_with("::")) {
      name += " - " + text.substr(2);
    } else {
      name += " " + text;
    }
  }
  // The pieces are joined in the chart's code page and converted once, so the tests above work on
  // single bytes.
  return platform::Cp1252ToUtf8(name);
}

class RouteWalk {
 public:
  // Keeps references to the chart and the list, which must both outlive the walk. shapes_[i] is
  // the segment found for common[i].
  RouteWalk(const model::Chart& chart, const std::vector<model::SegmentSpan>& common)
      : chart_(chart), common_(common) {
    for (const model::SegmentSpan& span : common) shapes_.push_back(SegmentOf(chart, span));
  }

  std::vector<std::vector<int>> Routes() {
    std::vector<std::vector<int>> routes;
    if (common_.empty()) return routes;
    starts_.push_back({0, {}, {}, -1});
    firsts_.insert(0);
    // Walk appends to starts_ when it finds a fork, so this loop also reaches routes found on the
    // way. It goes by index, and Walk takes its Start by value, because an append may move the
    // vector's elements.
    for (std::size_t r = 0; r < starts_.size(); ++r) routes.push_back(Walk(starts_[r]));
    return routes;
  }

 private:
  struct Start {
    int first = 0;
    std::vector<int> inherited;  // the parent's segments up to the fork
    Split split;
    int pending = -1;
  };
  // Where branch lines leave a row, and the segment that ends there.
  struct Departure {
    Cell cell;
    int segment = -1;
    bool taken = false;  // a branch from here is on the route already
  };

  // A parallel branch starts at a Label one column right of the split's bracket, on a row the
  // bracket spans.
  bool IsParallelBranch(int i, const Split& split) const {
    const model::Type3Symbol* start = RowElementOf(chart_, shapes_[i].startElement);
    return IsKind(start, model::kLabel) && start->column == split.column + 1 &&
           split.Holds(start->row);
  }

  // Follows one route through the segments in list order, beginning with the inherited ones and
  // start.first. A later segment joins the route as a parallel branch of the current split, as the
  // continuation after a closing bracket, as the first branch taken from a departure, or as the
  // rejoin at the cell where the route last landed. Others are passed over, and a further branch
  // from a departure becomes the start of another route through fork.
  std::vector<int> Walk(Start start) {
    const int n = static_cast<int>(common_.size());
    std::vector<int> taken = start.inherited;
    std::vector<bool> inRoute(common_.size());
    for (int i : taken) inRoute[i] = true;
    Split split = start.split;
    int pending = start.pending;
    Departure current;
    Departure previous;
    std::optional<Cell> landing;
    int lastParallelRow = -1;

    // Adds a segment once and updates the walk's state from the element it ends at: a branch line
    // opens a departure, a rejoin sets the landing, an opening bracket sets the split. The
    // segments that follow are matched against that state.
    const auto take = [&](int i) {
      if (inRoute[i]) return;
      inRoute[i] = true;
      taken.push_back(i);
      const model::PathSegment& s = shapes_[i];
      if (const model::Type2Symbol* line = LineOf(chart_, s.endElement)) {
        if (model::IsBranchLine(line->kind)) {
          // The last two departures are kept, so that a further branch from the earlier one can
          // still fork after the route has reached a new one.
          previous = current;
          current = {{line->column1, line->row1}, i, false};
        } else if (model::IsRejoin(line->kind)) {
          landing = Cell{line->column2, line->row2};
        }
      } else if (const model::Type3Symbol* end = RowElementOf(chart_, s.endElement);
                 IsKind(end, model::kOpeningBracket)) {
        split = {end->column, end->topRow, end->bottomRow};
      }
    };
    // Queues a route that begins at segment i and inherits this route up to and including `after`.
    // With 0, 1, 3 taken, a fork at 4 after 1 inherits 0, 1. Nothing is queued at the route limit,
    // when i already begins a route, or when `after` is not on this one.
    const auto fork = [&](int i, int after) {
      if (static_cast<int>(starts_.size()) >= kMaxRoutes || firsts_.contains(i)) return;
      const auto through = std::find(taken.begin(), taken.end(), after);
      if (through == taken.end()) return;
      firsts_.insert(i);
      starts_.push_back({i, std::vector<int>(taken.begin(), through + 1), split, pending});
    };

    // A jump back to a pending branch walks some segments twice; the walk stays bounded.
    int steps = 0;
    for (int i = start.first; i < n && steps <= 4 * n; ++i, ++steps) {
      if (i == start.first) {
        take(i);
        continue;
      }
      if (inRoute[i]) continue;
      const model::PathSegment& s = shapes_[i];
      const model::Type3Symbol* element = RowElementOf(chart_, s.startElement);
      const model::Type2Symbol* line = LineOf(chart_, s.startElement);
      if (IsParallelBranch(i, split)) {
        take(i);
        lastParallelRow = common_[i].row;
        // A branch that ends at the join itself has no further segments to follow first, so the
        // next branch can be taken directly.
        const bool endsAtJoin = IsKind(RowElementOf(chart_, s.endElement), model::kClosingBracket);
        if (!endsAtJoin && pending < 0 && i + 1 < n && IsParallelBranch(i + 1, split)) {
          // This increment and the loop's own step over the waiting branch. With branches at 3 and
          // 4, segment 3 is taken, 4 waits, and the walk goes on at 5.
          pending = ++i;  // the next branch waits for the join
        }
      } else if (IsKind(element, model::kClosingBracket) && lastParallelRow >= element->topRow &&
                 lastParallelRow <= element->bottomRow && lastParallelRow >= 0) {
        // At the join, a waiting branch is walked before the segment behind the join is taken.
        // With 4 waiting, i becomes 3 and the loop's increment makes it 4; the second time the
        // join is reached nothing waits and the route goes on.
        if (pending >= 0) {
          i = pending - 1;
          pending = -1;
        } else {
          take(i);
        }
      } else if (line != nullptr && model::IsBranchLine(line->kind)) {
        const Cell from{line->column1, line->row1};
        // The first branch from the current departure continues this route, and the next ones from
        // the same cell fork.
        if (from == current.cell && current.segment >= 0) {
          if (current.taken) {
            fork(i, current.segment);
          } else {
            // Marked before take, which may itself open a new departure in `current`; marking
            // afterwards would flag the new one and send its first branch to a fork.
            current.taken = true;
            take(i);
          }
        } else if (from == previous.cell && previous.segment >= 0) {
          fork(i, previous.segment);
        }
      } else if (line != nullptr && model::IsRejoin(line->kind) && landing &&
                 *landing == Cell{line->column2, line->row2}) {
        // A rejoin continues the route only from the cell where the last taken rejoin ended, so
        // one that leads elsewhere is left out.
        take(i);
      }
    }
    return taken;
  }

  const model::Chart& chart_;
  const std::vector<model::SegmentSpan>& common_;
  std::vector<model::PathSegment> shapes_;
  std::vector<Start> starts_;
  std::set<int> firsts_;  // no two routes begin at one segment
};

// What parallel branches save: for each split with two or more branches among the segments,
// the longest branch counts in place of all of them. 0 or negative.
double ParallelCredit(const model::Chart& chart, const std::vector<int>& segments,
                      const std::vector<SegmentValues>& values, const std::vector<double>* weights) {
  std::map<std::pair<int, int>, double> branches;  // item start cell -> the branch's time
  for (int i : segments) {
    const SegmentValues& v = values[i];
    // Cell 0, 0 means that the item does not start at a Label, so the segment belongs to no
    // parallel branch.
    if (v.itemColumn <= 0 || v.itemRow <= 0) continue;
    branches[{v.itemColumn, v.itemRow}] += (weights ? (*weights)[i] : 1.0) * v.Total();
  }
  std::map<int, std::vector<double>> splits;  // split slot -> its branches' times
  for (const auto& [cell, total] : branches) {
    int slot = 0;
    // The Label's left neighbour must be an opening bracket. Its slot is the key under which the
    // branches of one split come together.
    if (model::FindType3At(chart, cell.first - 1, cell.second, &slot) == model::kOpeningBracket)
      splits[slot].push_back(total);
  }
  double credit = 0;
  for (const auto& [slot, totals] : splits) {
    if (totals.size() < 2) continue;
    double sum = 0;
    for (double t : totals) sum += t;
    // Branches of 60, 90 and 30 seconds give 90 - 180 = -90. Added to the summed time of 180, this
    // leaves the 90 of the longest branch.
    credit += *std::max_element(totals.begin(), totals.end()) - sum;
  }
  return credit;
}

}  // namespace

// Steps on the segment's row come first, then those reached by Effect lines.
std::vector<int> SegmentSteps(const model::Chart& chart, const model::SegmentSpan& span) {
  std::vector<int> steps;
  const auto within = [&span](int column) { return column >= span.start && column <= span.end; };
  for (const auto [slot, s] : chart.Type1Table)
    if (s.row == span.row && within(s.column)) steps.push_back(slot);
  // The steps an Effect line from the segment reaches on another row count with it.
  for (const auto [slot, l] : chart.Type2Table) {
    // A line that ends on the segment's own row is skipped, since a step there is found by the
    // first loop.
    if (l.kind != model::kEffect || l.row1 != span.row || l.row2 == span.row || !within(l.column1))
      continue;
    // Slot 0 stands for no step found, so a line without a step at its far end adds nothing.
    int far = 0;
    model::FindType1At(chart, l.column1, l.row2, &far);
    if (far != 0) steps.push_back(far);
  }
  return steps;
}

SegmentValues ComputeSegmentValues(model::Chart& chart, const model::SegmentSpan& span) {
  SegmentValues v;
  for (int slot : SegmentSteps(chart, span)) {
    const double seconds = StepSeconds(chart, slot);
    switch (KindTimeClass(chart.Type1Table[slot].kind)) {
      case TimeClass::ValueAdded: v.valueAdded += seconds; break;
      case TimeClass::NonValueAdded: v.nonValueAdded += seconds; break;
      case TimeClass::Inspection:
        // An inspection counts as non-value-added time and is also kept apart. Total() leaves out
        // the separate figure, so the time is not added twice.
        v.nonValueAdded += seconds;
        v.inspection += seconds;
        break;
      case TimeClass::Transport: v.transport += seconds; break;
      case TimeClass::Delay: v.delay += seconds; break;
      case TimeClass::None: break;
    }
  }
  const model::PathSegment segment = SegmentOf(chart, span);
  if (const model::Type2Symbol* line = LineOf(chart, segment.startElement)) {
    if (model::IsBranchLine(line->kind)) {
      const std::string frequency =
          model::ReadNoteField(chart, 2, segment.startElement.slot, kFrequencyField);
      v.branchValue = ParseTimeText(frequency, chart.header.workingHoursPerDay);
      v.branchMarker = kBranchMarker;
    } else if (model::IsRejoin(line->kind)) {
      v.branchValue = 1;
      v.branchMarker = kRejoinMarker;
    }
  }
  // The item may begin on an earlier segment, so segments further along a branch get the same
  // Label cell as its first. ParallelCredit relies on this to add up a whole branch.
  const int item = model::FindItemStart(chart, model::kItemStartLookup, span.start, span.row);
  if (const model::Type3Symbol* start = chart.Type3Table.Find(item); IsKind(start, model::kLabel)) {
    v.itemColumn = start->column;
    v.itemRow = start->row;
  }
  return v;
}

std::vector<std::vector<int>> GroupRoutes(const model::Chart& chart,
                                          const std::vector<model::SegmentSpan>& common) {
  return RouteWalk(chart, common).Routes();
}

std::vector<double> SegmentProbabilities(const std::vector<std::vector<int>>& routes,
                                         const std::vector<SegmentValues>& values) {
  // Segments that no route reaches keep 0 and so drop out of the weighted times.
  std::vector<double> probability(values.size(), 0);
  if (!probability.empty()) probability[0] = 1;
  for (const std::vector<int>& route : routes) {
    double factors[kMaxRouteFactors];
    int depth = 0;
    for (int i : route) {
      const SegmentValues& v = values[i];
      if (v.branchMarker == kBranchMarker) {
        // The factors form a stack: a branch pushes its fraction and a rejoin removes the latest.
        // Branches of 40 and 50 percent give 0.4 * 0.5 = 0.2, and 0.4 again after one rejoin.
        if (depth < kMaxRouteFactors) factors[depth++] = v.branchValue / 100;
      } else if (v.branchMarker == kRejoinMarker && depth > 0) {
        --depth;
      }
      // A value under a thousandth is taken as not yet set, so a segment shared by several routes
      // keeps the figure of the first. The first segment keeps its 1 for the same reason.
      if (probability[i] < 0.001) {
        double p = 1;
        for (int d = 0; d < depth; ++d) p *= factors[d];
        probability[i] = p;
      }
    }
  }
  return probability;
}

std::vector<std::string> MakeMultiPathReport(model::Chart& chart, const platform::LangTable& lang,
                                             const std::vector<model::SegmentSpan>& common,
                                             std::time_t reportTime) {
  const auto L = [&lang](int record) { return lang.LangTextUtf8(record); };
  const int hoursPerDay = chart.header.workingHoursPerDay;
  const auto time = [hoursPerDay](double seconds) {
    return FormatDuration(seconds, hoursPerDay).display;
  };
  std::vector<SegmentValues> values;
  for (const model::SegmentSpan& span : common) values.push_back(ComputeSegmentValues(chart, span));
  const std::vector<std::vector<int>> routes = GroupRoutes(chart, common);
  const std::vector<double> probability = SegmentProbabilities(routes, values);

  const std::string file = std::filesystem::path(chart.path).filename().string();
  std::string text = L(kLangHeading) + " (" + file + ")\n" + CalendarText(reportTime) + "\n" +
                     std::to_string(hoursPerDay) + " " + L(kLangHoursPerDay) + "\n" +
                     L(kLangRouteCount) + " " + std::to_string(routes.size()) + "\n";

  // The group: each segment once, weighted by the probability of reaching it.
  double weighted[4] = {};
  std::vector<int> all;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const SegmentValues& v = values[i];
    weighted[0] += probability[i] * v.valueAdded;
    weighted[1] += probability[i] * v.nonValueAdded;
    weighted[2] += probability[i] * v.transport;
    weighted[3] += probability[i] * v.delay;
    all.push_back(static_cast<int>(i));
  }
  const double total = weighted[0] + weighted[1] + weighted[2] + weighted[3];
  // The credit takes the same weights as the total, so the two can be added.
  const double credit = ParallelCredit(chart, all, values, &probability);
  text += "\n" + L(kLangTotalTime) + " " + L(kLangWeighted) + " \n";
  // With a credit the elapsed time comes first and the uncorrected total follows as work time;
  // without one the two are equal and a single time is shown.
  if (credit != 0) {
    text += L(kLangTime) + " " + time(total + credit) + "\n\n";
    text += L(kLangWorkTime) + " " + L(kLangParallel) + "\n";
  }
  text += L(kLangTime) + "      " + time(total) + "\n\n";
  if (credit != 0) text += L(kLangWork) + " ";
  text += L(kLangTimesByClass) + "\n";
  const int classRecords[4] = {kLangValueAdded, kLangNonValueAdded, kLangTransport, kLangDelay};
  for (int k = 0; k < 4; ++k) text += L(classRecords[k]) + " " + time(weighted[k]) + "\n";
  text += "\n" + L(kLangRoutesHeading) + "\n";

  for (std::size_t r = 0; r < routes.size(); ++r) {
    text += "\n\n" + L(kLangPath) + " " + std::to_string(r + 1) + "\n";
    std::vector<double> factors;
    double routeTotal = 0;
    for (int i : routes[r]) {
      const model::PathSegment segment = SegmentOf(chart, common[i]);
      const model::ElementRef start = segment.startElement;
      if (IsKind(RowElementOf(chart, start), model::kLabel)) {
        text += NameLine(chart, model::kLabel, start.slot) + "\n";
      } else if (const model::Type2Symbol* line = LineOf(chart, start);
                 line != nullptr && model::IsBranchLine(line->kind)) {
        const double frequency =
            LeadingNumber(model::ReadNoteField(chart, 2, start.slot, kFrequencyField));
        text += "     " + platform::Cp1252ToUtf8(model::KindName(chart, line->kind)) +
                " (Frequency " + FixedText(frequency, 4, 2) + " % ) " +
                NameLine(chart, line->kind, start.slot) + " \n";
        // Kept in percent here, unlike the fractions in SegmentProbabilities. Branches past the
        // limit are still listed but do not enter the combined frequency.
        if (static_cast<int>(factors.size()) < kMaxRouteFactors) factors.push_back(frequency);
      }
      routeTotal += values[i].Total();
    }
    // A route is one way through: its branches count in full, not weighted.
    const double routeCredit = ParallelCredit(chart, routes[r], values, nullptr);
    if (routeCredit != 0) {
      text += "\n" + L(kLangTotalTime) + " " + time(routeTotal + routeCredit) + "\n";
      text += L(kLangWorkTime) + " " + time(routeTotal) + " ";
    } else {
      text += L(kLangTotalTime) + " " + time(routeTotal) + " ";
    }
    if (factors.empty()) {
      text += "\n";
    } else if (factors.size() == 1) {
      text += "(Frequency " + FixedText(factors[0], 4, 2) + " %)\n";
    } else {
      std::string each;
      // Starts at 100 so that the product stays in percent: 40 and 50 give 100, 40, 20.
      double combined = 100;
      for (double f : factors) {
        each += FixedText(f, 4, 2) + " % x";
        combined *= 0.01 * f;
      }
      // Cuts the " x" after the last factor, leaving "40.00 % x50.00 %".
      each.resize(each.size() - 2);
      text += "(Combined Frequency: " + each + " = " + FixedText(combined, 4, 2) + " %)\n";
    }
  }

  std::vector<std::string> lines;
  std::size_t from = 0;
  // Blank lines inside the text are kept as empty strings, while the line break at its very end
  // opens no further line.
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? end : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return lines;
}

int BuildMultiPathReport(model::Chart& chart, const platform::LangTable& lang,
                         const model::SegmentGroup& group, const std::string& workDir,
                         platform::Messages& messages) {
  // A missing start is reported ahead of a missing end, so the user sees one message even when
  // neither is chosen.
  if (!group.startChosen() || !group.endChosen()) {
    messages.ShowMessage(group.startChosen() ? kMsgNoGroupEnd : kMsgNoGroupStart,
                         platform::Severity::Error);
    return 0;
  }
  std::string text;
  for (const std::string& line : MakeMultiPathReport(chart, lang, group.common(), std::time(nullptr)))
    text += line + "\n";
  // The whole text is built before the file is touched, so a group refused above leaves an earlier
  // report in place.
  if (!model::ReplaceTextFile(workDir + std::string(kMultiPathReportFile), text)) {
    messages.ShowMessage(kMsgReportFileFailed, platform::Severity::Error);
    return 0;
  }
  return 1;
}

}  // namespace reports
