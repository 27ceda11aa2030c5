#pragma once
// The multi-path data report over a segment group (the segments between a chosen start and end
// segment): the group split into its routes, each segment weighted by the probability of
// reaching it through the branch frequencies on the way, parallel branches of a split credited
// so that only the longest counts toward the elapsed time, and the times of the group and of
// each route. Its text goes to mrpt.xxx in WorkDir (UTF-8).
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "model/path_files.h"
#include "platform/lang_table.h"
#include "platform/messages.h"

namespace model {
struct Chart;
class SegmentGroup;
}  // namespace model

namespace reports {

inline constexpr std::string_view kMultiPathReportFile = "mrpt.xxx";

// Message numbers: no start segment chosen, a start without an end segment.
inline constexpr int kMsgNoGroupStart = 24;
inline constexpr int kMsgNoGroupEnd = 140;

// Limits of the route walk: routes, and branch frequencies multiplied along one route.
inline constexpr int kMaxRoutes = 110;
inline constexpr int kMaxRouteFactors = 10;

// The times on one segment of the group, its branch and its item.
struct SegmentValues {
  double valueAdded = 0;
  double nonValueAdded = 0;  // inspections included
  double inspection = 0;     // the inspections' part of it
  double transport = 0;
  double delay = 0;
  // Entered over a branch line: its frequency in percent (marker 1); over a rejoin: marker 2.
  double branchValue = 0;
  int branchMarker = 0;
  // The Label that starts the segment's item; 0 and 0 when the item starts elsewhere.
  int itemColumn = 0;
  int itemRow = 0;
  double Total() const { return valueAdded + nonValueAdded + transport + delay; }
};

SegmentValues ComputeSegmentValues(model::Chart& chart, const model::SegmentSpan& segment);
// The Type1 slots of the segment's steps: those on its row within its columns, and those that
// Effect lines from it reach on other rows.
std::vector<int> SegmentSteps(const model::Chart& chart, const model::SegmentSpan& segment);

// The routes through the group: each a list of indexes into `common` in the order walked. Route 0
// starts at the first segment; a second branch from where a route forks starts a further route,
// which shares the segments of its parent up to the fork. No segment is in a route twice.
std::vector<std::vector<int>> GroupRoutes(const model::Chart& chart,
                                          const std::vector<model::SegmentSpan>& common);

// The probability of reaching each segment: the product of the branch frequencies (in percent)
// along the first route that reaches it; 1 for the first segment.
std::vector<double> SegmentProbabilities(const std::vector<std::vector<int>>& routes,
                                         const std::vector<SegmentValues>& values);

// The report's lines over a group's common segments, headed with the chart's file name and the
// report time.
std::vector<std::string> MakeMultiPathReport(model::Chart& chart, const platform::LangTable& lang,
                                             const std::vector<model::SegmentSpan>& common,
                                             std::time_t reportTime);

// Writes the report of the group into `workDir` (ending in "/"). 1 when written; 0 after message
// 24 without a start segment, 140 with a start but no end segment, or 72 when the file cannot be
// written.
int BuildMultiPathReport(model::Chart& chart, const platform::LangTable& lang,
                         const model::SegmentGroup& group, const std::string& workDir,
                         platform::Messages& messages);

}  // namespace reports
