#include "reports/time_figures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <unistd.h>

#include "model/path_selection.h"

#include "model/symbols.h"
#include "support/route_charts.h"
#include "support/timed_chart.h"

namespace {

using reports::TimeClass;

class TimeFiguresTest : public ::testing::Test {
 protected:
  // Path numbers as dataxx.dat holds them: the first path of a selection is 0.
  model::DataPathLine Step(int kind, int slot, int column, int row, int path = 0) {
    return {true, kind, slot, column, row, 1, path};
  }
  // The timed item of row 5 as one path, the second item's Handle as a second path.
  std::vector<model::DataPathLine> TwoPaths() {
    return {{false, model::kLabel, t.label, 1, 5, 1, 0},
            Step(model::kOriginate, t.originate, 5, 5),
            Step(model::kTransport, t.transport, 7, 5),
            Step(model::kInspect, t.inspect, 9, 5),
            Step(model::kStoreDelay, t.delay, 11, 5),
            Step(model::kDestroy, t.destroy, 13, 5),
            Step(model::kHandle, t.secondHandle, 5, 10, 1)};
  }
  testing_support::TimedChart t;
};

TEST_F(TimeFiguresTest, ClassesAndSharesAddUpToEachPathsTotal) {
  const reports::TimeFigures f = reports::DataPathFigures(t.chart(), TwoPaths());
  ASSERT_EQ(f.paths.size(), 2u);
  const reports::ClassTimes& first = f.paths[0].times;
  // value-added, non-value-added, inspection, transport, delay
  EXPECT_EQ(first.seconds, (std::array<double, 5>{120, 0, 5400, 30, 14400}));
  EXPECT_DOUBLE_EQ(first.Total(), 5 * 3600 + 32 * 60 + 30);
  EXPECT_DOUBLE_EQ(first.ValueAddedShare(), 120.0 / first.Total());
  EXPECT_EQ(f.paths[0].distances, (std::vector<reports::Distance>{{"ft", 12}}));
  EXPECT_EQ(f.paths[1].times.seconds, (std::array<double, 5>{0, 600, 0, 0, 0}));
  EXPECT_TRUE(f.paths[1].distances.empty());
  EXPECT_EQ(f.paths[0].path, 1);  // numbered as the report counts them
  EXPECT_EQ(f.paths[1].path, 2);
  EXPECT_DOUBLE_EQ(f.totalSeconds, first.Total() + 600);
}

TEST_F(TimeFiguresTest, TheLongestStepsComeFirstWithTheirSharesOfTheTotal) {
  const reports::TimeFigures f = reports::DataPathFigures(t.chart(), TwoPaths());
  std::vector<int> order;
  for (const reports::LongStep& s : f.longest) order.push_back(s.slot);
  // The Destroy takes no time and is left out.
  EXPECT_EQ(order, (std::vector<int>{t.delay, t.inspect, t.secondHandle, t.originate, t.transport}));
  double shares = 0;
  for (const reports::LongStep& s : f.longest) {
    shares += s.share;
    EXPECT_DOUBLE_EQ(s.cumulative, shares);
  }
  EXPECT_DOUBLE_EQ(shares, 1.0);
  EXPECT_EQ(f.longest[0].column, 11);
  EXPECT_EQ(f.longest[0].row, 5);
  EXPECT_EQ(f.longest[0].text, "Wait for approval");
}

TEST(TimeFigureParts, DistancesAreAddedUpByUnit) {
  struct Case {
    const char* field;
    double amount;
    const char* unit;
    bool ownUnit;
  } cases[] = {{"300", 300, "ft", false},
               {"2.5 km ", 2.5, "km", true},
               {"", 0, "ft", false},
               {"12           miles", 12, "ft", false}};  // the unit is too far to count
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const reports::TransportDistance d = reports::ReadTransportDistance(c.field);
    EXPECT_DOUBLE_EQ(d.amount, c.amount);
    EXPECT_EQ(d.unit, c.unit);
    EXPECT_EQ(d.ownUnit, c.ownUnit);
  }
}

}  // namespace

namespace {

// The figures of the branch routes' group from J5 to L16.
reports::TimeFigures BranchGroupFigures(testing_support::ChartBuilder& builder) {
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("druvan_group_figures_" + std::to_string(getpid()));
  std::filesystem::create_directories(work);
  model::PathSelection selection(builder.chart(), work.string() + "/");
  selection.PickStartSegment();
  selection.Click(5, 10);
  selection.PickEndSegment();
  selection.Click(16, 12);
  reports::TimeFigures figures = reports::GroupFigures(builder.chart(), selection.group().common());
  std::filesystem::remove_all(work);
  return figures;
}

TEST(GroupFiguresTest, ARouteForEachPathWithItsProbabilityAndTheExpectedTime) {
  testing_support::ChartBuilder builder;
  testing_support::BuildBranchRoutes(builder);
  const reports::TimeFigures figures = BranchGroupFigures(builder);

  ASSERT_EQ(figures.routes.size(), 2u);
  EXPECT_EQ(figures.routes[0].name, "Path 1");
  EXPECT_DOUBLE_EQ(figures.routes[0].probability, 0.7);
  EXPECT_DOUBLE_EQ(figures.routes[1].probability, 0.3);
  EXPECT_DOUBLE_EQ(figures.routes[0].times.Total(), 17 * 60);
  EXPECT_DOUBLE_EQ(figures.routes[1].times.Total(), 27 * 60);
  // 17 Min at 70 % and 27 Min at 30 %: the report's weighted 20 Min.
  EXPECT_NEAR(figures.expectedSeconds, 20 * 60, 1e-9);
  // Each step of the group once, though both routes pass the first and the last.
  EXPECT_DOUBLE_EQ(figures.totalSeconds, (5 + 10 + 20 + 2) * 60);
  ASSERT_EQ(figures.longest.size(), 4u);
  EXPECT_DOUBLE_EQ(figures.longest[0].seconds, 20 * 60);
  EXPECT_NEAR(figures.longest.back().cumulative, 1, 1e-12);
}

TEST(GroupFiguresTest, TheExpectedTimeIsTheReportsWeightedTotalWhereTheFrequenciesMissPart) {
  // Branch frequencies of 70 % and 10 % (a user left 20 % unaccounted for): the report weighs
  // each segment once by the probability of reaching it, so the steps before the fork and after
  // the rejoin count in full: 5 + 0.7 x 10 + 0.1 x 20 + 2 = 16 Min, not 0.7 x 17 + 0.1 x 27.
  testing_support::ChartBuilder builder;
  testing_support::BuildBranchRoutes(builder);
  for (auto [slot, line] : builder.chart().Type2Table) {
    if (line.kind == model::kAlternative && line.row2 == 14)
      testing_support::SetNote(builder.chart(), 2, slot, 1, "10");
  }
  const reports::TimeFigures figures = BranchGroupFigures(builder);
  ASSERT_EQ(figures.routes.size(), 2u);
  EXPECT_DOUBLE_EQ(figures.routes[1].probability, 0.1);
  EXPECT_NEAR(figures.expectedSeconds, 16 * 60, 1e-9);
}

}  // namespace
