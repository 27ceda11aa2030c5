#include "reports/time_figures.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/symbols.h"
#include "support/timed_chart.h"

namespace {

using reports::TimeClass;

class TimeFiguresTest : public ::testing::Test {
 protected:
  model::DataPathLine Step(int kind, int slot, int column, int row, int path = 1) {
    return {true, kind, slot, column, row, 1, path};
  }
  // The timed item of row 5 as one path, the second item's Handle as a second path.
  std::vector<model::DataPathLine> TwoPaths() {
    return {{false, model::kLabel, t.label, 1, 5, 1, 1},
            Step(model::kOriginate, t.originate, 5, 5),
            Step(model::kTransport, t.transport, 7, 5),
            Step(model::kInspect, t.inspect, 9, 5),
            Step(model::kStoreDelay, t.delay, 11, 5),
            Step(model::kDestroy, t.destroy, 13, 5),
            Step(model::kHandle, t.secondHandle, 5, 10, 2)};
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

TEST(TimeFigureParts, TheExpectedTimeWeighsEachRouteByItsProbability) {
  reports::TimeFigures f;
  f.routes.push_back({"A", 0.6, {}});
  f.routes.back().times.Add(TimeClass::Delay, 100);
  f.routes.push_back({"B", 0.4, {}});
  f.routes.back().times.Add(TimeClass::Transport, 50);
  EXPECT_DOUBLE_EQ(f.ExpectedSeconds(), 80);
}

}  // namespace
