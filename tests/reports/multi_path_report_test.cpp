// The multi-path data report over a segment group picked as a user picks it: the routes with
// their branch frequencies, the probability-weighted totals of the group, the credit of parallel
// branches, and its refusals.
#include "reports/multi_path_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/path_selection.h"
#include "support/route_charts.h"
#include "support/timed_chart.h"
#include "support/scripted_ui.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;

// Picks segment groups by clicks on ready-made route charts and checks the report lines made from
// them. The fixture holds the chart, the opened language table and the latest selection; Group
// plays the clicks and Report turns the spans of the group into lines. The first test also goes
// through the stages by hand, from routes to segment values to probabilities, before it reads the
// report. The refusal test instead runs the call that writes the report file and gathers its
// messages. Lines are matched whole, so blanks at the end and inside count.
bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class MultiPathReportTest : public ::testing::Test {
 protected:
  // The folder name carries the process id, so test processes running side by side do not share
  // one. The language file is checked with EXPECT because a fatal assertion cannot return from a
  // constructor.
  MultiPathReportTest()
      : work_(fs::temp_directory_path() / ("druvan_multi_path_" + std::to_string(getpid()))) {
    fs::create_directories(work_);
    EXPECT_EQ(lang_.Open((testing_support::ShippedFilesFolder() / "lang6.xxx").string()), 1);
  }
  ~MultiPathReportTest() override { fs::remove_all(work_); }

  // The group from the start to the end cell, as the clicks pick it.
  const model::SegmentGroup& Group(int startColumn, int startRow, int endColumn, int endRow) {
    // emplace destroys the selection before it, so a group returned by an earlier call is no
    // longer valid once this runs again.
    selection_.emplace(builder_.chart(), work_.string() + "/");
    selection_->PickStartSegment();
    selection_->Click(startColumn, startRow);
    // The end is asked for after the start click, and the call must give false here before the
    // second click is made.
    EXPECT_FALSE(selection_->PickEndSegment());
    selection_->Click(endColumn, endRow);
    return selection_->group();
  }
  std::vector<std::string> Report(const model::SegmentGroup& group) {
    return reports::MakeMultiPathReport(builder_.chart(), lang_, group.common(), 0);
  }

  fs::path work_;
  platform::LangTable lang_;
  testing_support::ChartBuilder builder_;
  // Declared after builder_ and so destroyed before it, while the chart it was made from still
  // exists.
  std::optional<model::PathSelection> selection_;
  testing_support::RecordingMessages messages_;
};

TEST_F(MultiPathReportTest, BranchesMakeRoutesWeightedByTheirFrequencies) {
  testing_support::BuildBranchRoutes(builder_);
  const model::SegmentGroup& group = Group(5, 10, 16, 12);
  ASSERT_EQ(group.common().size(), 4u);
  // A route is a list of indexes into group.common(), in flow order: segment 0, then branch 1 or
  // 2, then 3.
  const std::vector<std::vector<int>> routes = reports::GroupRoutes(builder_.chart(), group.common());
  ASSERT_EQ(routes.size(), 2u);
  EXPECT_EQ(routes[0], (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(routes[1], (std::vector<int>{0, 2, 3}));

  // One entry for each span in the same order, so the indexes in the routes fit this list too.
  std::vector<reports::SegmentValues> values;
  for (const model::SegmentSpan& span : group.common())
    values.push_back(reports::ComputeSegmentValues(builder_.chart(), span));
  // A segment's probability sums the routes that pass it: the shared segments 0 and 3 get 0.7 +
  // 0.3 = 1.
  EXPECT_EQ(reports::SegmentProbabilities(routes, values),
            (std::vector<double>{1, 0.7, 0.3, 1}));

  const std::vector<std::string> report = Report(group);
  EXPECT_EQ(report[0], "Multi-Path Data Report ()");
  EXPECT_EQ(report[3], "Number of paths: 2");
  // 5 + 0.7 x 10 + 2 minutes of handling, 0.3 x 20 minutes of transport.
  EXPECT_TRUE(Holds(report, "Time:      20 Min ")) << ::testing::PrintToString(report);
  EXPECT_TRUE(Holds(report, "Non-Value-Added Operation Time: 14 Min "));
  EXPECT_TRUE(Holds(report, "Transport Time: 6 Min "));
  EXPECT_TRUE(Holds(report, "Path 1"));
  EXPECT_TRUE(Holds(report, "     Alternative (Frequency 70.00 % )  "));
  // The path totals are not weighted: 5 + 10 + 2 = 17 and 5 + 20 + 2 = 27. Weighted together they
  // give the group's time, 0.7 x 17 + 0.3 x 27 = 20.
  EXPECT_TRUE(Holds(report, "Total Time 17 Min  (Frequency 70.00 %)"));
  EXPECT_TRUE(Holds(report, "Total Time 27 Min  (Frequency 30.00 %)"));
  EXPECT_EQ(report.back(), "Total Time 27 Min  (Frequency 30.00 %)");
}

TEST_F(MultiPathReportTest, ParallelBranchesCountTheLongestTowardTheElapsedTime) {
  testing_support::BuildParallelRoutes(builder_);
  const model::SegmentGroup& group = Group(5, 5, 17, 5);
  ASSERT_EQ(group.common().size(), 4u);
  const std::vector<std::string> report = Report(group);
  // Four segments make a single route, because parallel branches are all taken and are no choice
  // between paths.
  EXPECT_TRUE(Holds(report, "Number of paths: 1")) << ::testing::PrintToString(report);
  EXPECT_TRUE(Holds(report, "Time: 35 Min "));        // elapsed: 5 + the longer of 10 and 30
  // This line and the elapsed time differ in the blanks after the colon as well as in the number:
  // 5 + 10 + 30 = 45.
  EXPECT_TRUE(Holds(report, "Time:      45 Min "));   // the work: every branch in full
  EXPECT_TRUE(Holds(report, "Work Times by Class:"));
  EXPECT_TRUE(Holds(report, " Paint"));
  EXPECT_TRUE(Holds(report, " Dry"));
  // A lone route shows no frequency, and the work time follows as the last line.
  EXPECT_TRUE(Holds(report, "Total Time 35 Min "));
  EXPECT_EQ(report.back(), "Work Time 45 Min  ");
}

TEST_F(MultiPathReportTest, CombinedFrequenciesOfOneRoute) {
  testing_support::BuildBranchRoutes(builder_);
  // A further branch of 50 % from the 70 % row: the route through both is at 35 %.
  model::Chart& chart = builder_.chart();
  // Line returns the slot of the new Alternative, and the note has to go to that slot in table 2,
  // the table of lines.
  testing_support::SetNote(chart, 2, builder_.Line(model::kAlternative, 13, 12, 14, 16), 1, "50");
  builder_.Line(model::kSolidLine, 14, 16, 16, 16);
  builder_.Symbol(model::kDestroy, 16, 16);
  const model::SegmentGroup& group = Group(5, 10, 15, 16);
  const std::vector<std::string> report = Report(group);
  // The 15 minutes are the 5 of the first segment and the 10 of the 70 % row; the 2 minutes after
  // the rejoin are not on this route.
  EXPECT_TRUE(Holds(report, "Total Time 15 Min  (Combined Frequency: 70.00 % x50.00 % = 35.00 %)"))
      << ::testing::PrintToString(report);
}

TEST_F(MultiPathReportTest, AGroupWithoutItsStartOrEndIsRefused) {
  testing_support::BuildBranchRoutes(builder_);
  // A selection of its own, since Group would pick both start and end at once.
  model::PathSelection selection(builder_.chart(), work_.string() + "/");
  const std::string workDir = work_.string() + "/";
  EXPECT_EQ(reports::BuildMultiPathReport(builder_.chart(), lang_, selection.group(), workDir,
                                          messages_),
            0);
  selection.PickStartSegment();
  selection.Click(5, 10);
  EXPECT_EQ(reports::BuildMultiPathReport(builder_.chart(), lang_, selection.group(), workDir,
                                          messages_),
            0);
  // One message for each refusal: 24 without a start and 140 with a start but no end. Neither may
  // leave a file behind.
  EXPECT_EQ(messages_.numbers(), (std::vector<int>{24, 140}));
  EXPECT_FALSE(fs::exists(work_ / reports::kMultiPathReportFile));
  // The same selection goes on from its start, so only the end was lacking.
  selection.PickEndSegment();
  selection.Click(16, 12);
  EXPECT_EQ(reports::BuildMultiPathReport(builder_.chart(), lang_, selection.group(), workDir,
                                          messages_),
            1);
  EXPECT_TRUE(fs::exists(work_ / reports::kMultiPathReportFile));
}

}  // namespace
