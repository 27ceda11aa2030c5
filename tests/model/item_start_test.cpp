#include "model/item_start.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/chart.h"
#include "model/segments.h"
#include "support/chart_builder.h"

namespace {

using model::FindItemStart;
using model::kItemStartLookup;
using model::kItemStartShow;
using model::kItemStartTrail;

struct TrailRow {
  int startColumn;
  int endColumn;
  int row;
  friend bool operator==(const TrailRow&, const TrailRow&) = default;
};

std::vector<TrailRow> Trail(const model::Chart& chart) {
  std::vector<TrailRow> rows;
  for (int i = 0; i < chart.itemTrail.size(); ++i) {
    const model::ItemTrailEntry& e = chart.itemTrail.entries[i];
    rows.push_back({e.startColumn, e.endColumn, e.row});
  }
  return rows;
}

// Item A runs along row 5 from its Label; an Alternative leaves it at column 8 for row 7,
// where a Transport stands; item B has its own Label on row 9 and rejoins row 5 at 14.
class ItemStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    labelA = b.RowElement(model::kLabel, 1, 5);
    b.Line(model::kSolidLine, 3, 5, 24, 5);
    b.Symbol(model::kHandle, 6, 5);
    b.Line(model::kAlternative, 8, 5, 9, 7);
    b.Line(model::kSolidLine, 9, 7, 16, 7);
    transport = b.Symbol(model::kTransport, 12, 7);
    b.Symbol(model::kDestroy, 16, 7);

    labelB = b.RowElement(model::kLabel, 1, 9);
    b.Line(model::kSolidLine, 3, 9, 14, 9);
    b.Line(model::kRejoin, 14, 9, 15, 5);
    b.Line(model::kRejoin, 14, 5, 15, 5);  // the stub on the row it rejoins
  }

  testing_support::ChartBuilder b;
  model::Chart& chart = b.chart();
  int labelA = 0;
  int labelB = 0;
  int transport = 0;
};

TEST_F(ItemStartTest, WalksBackAlongTheFlowToTheLabelThatStartsTheItem) {
  struct Case {
    const char* name;
    int column;
    int row;
    int start;
  };
  const std::vector<Case> cases = {
      {"a symbol on the label's own row", 6, 5, labelA},
      {"an empty cell on a line", 10, 5, labelA},
      {"a branch row", 12, 7, labelA},
      {"a Destroy is walked from the cell before it", 16, 7, labelA},
      {"the other item's row", 10, 9, labelB},
      {"past the rejoin the row's own flow counts", 20, 5, labelA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindItemStart(chart, kItemStartLookup, c.column, c.row), c.start);
    EXPECT_EQ(FindItemStart(chart, kItemStartTrail, c.column, c.row), c.start);
  }
}

TEST_F(ItemStartTest, TrailModeRecordsTheSegmentsNearestTheCellFirst) {
  chart.itemTrail.Append(1, 2, 3);  // a trail left by an earlier search is replaced
  ASSERT_EQ(FindItemStart(chart, kItemStartTrail, 12, 7), labelA);
  const model::Chart& c = chart;
  model::PathSegment branch;
  model::PathSegment main;
  ASSERT_EQ(model::FindSegment(c, 12, 7, branch), 1);
  ASSERT_EQ(model::FindSegment(c, 7, 5, main), 1);
  EXPECT_EQ(Trail(chart), (std::vector<TrailRow>{{branch.startColumn, branch.endColumn, 7},
                                                 {main.startColumn, main.endColumn, 5}}));

  // The other modes leave the trail as it was.
  FindItemStart(chart, kItemStartLookup, 10, 9);
  EXPECT_EQ(chart.itemTrail.size(), 2);
}

TEST_F(ItemStartTest, ARejoinFromAnotherRowIsPassedByTheRowsOwnStub) {
  // The segment past the rejoin starts at the line from row 9; the walk goes on along the
  // stub on row 5, not back to row 9.
  model::PathSegment past;
  ASSERT_EQ(model::FindSegment(chart, 20, 5, past), 1);
  ASSERT_EQ(past.startElement.table, 2);
  ASSERT_EQ(chart.Type2Table[past.startElement.slot].row1, 9);
  ASSERT_EQ(FindItemStart(chart, kItemStartTrail, 20, 5), labelA);
  const std::vector<TrailRow> trail = Trail(chart);
  for (const TrailRow& row : trail) EXPECT_EQ(row.row, 5);
}

TEST_F(ItemStartTest, AFlowThatStartsAtAClosingBracketEndsThere) {
  b.Line(model::kSolidLine, 3, 12, 20, 12);
  b.RowElement(model::kLabel, 1, 12);
  const int bracket = b.Bracket(model::kClosingBracket, 20, 13, 12, 14);
  b.Line(model::kSolidLine, 20, 13, 30, 13);
  b.Symbol(model::kInspect, 25, 13);
  EXPECT_EQ(FindItemStart(chart, kItemStartLookup, 25, 13), bracket);
}

TEST_F(ItemStartTest, NothingFoundGivesMinusOne) {
  EXPECT_EQ(FindItemStart(chart, kItemStartLookup, 40, 30), -1);
  EXPECT_EQ(FindItemStart(chart, kItemStartTrail, 40, 30), -1);
  EXPECT_TRUE(chart.itemTrail.empty());
  // The label trace finds nothing on an empty cell, even where the flow of an item passes.
  const int label = b.RowElement(model::kLabel, 1, 12);
  b.Symbol(model::kHandle, 8, 12);
  EXPECT_EQ(FindItemStart(chart, kItemStartLookup, 5, 12), label);
  EXPECT_EQ(FindItemStart(chart, kItemStartShow, 5, 12), -1);
  EXPECT_EQ(FindItemStart(chart, kItemStartShow, 8, 12), label);
}

TEST(ItemStartTrail, KeepsAtMostTenSegments) {
  testing_support::ChartBuilder b;
  model::Chart& chart = b.chart();
  const int label = b.RowElement(model::kLabel, 1, 1);
  b.Line(model::kSolidLine, 3, 1, 6, 1);
  // A staircase of twelve branches, each row one further down.
  for (int r = 1; r <= 12; ++r) {
    const int c = 4 + 3 * (r - 1);
    b.Line(model::kAlternative, c + 1, r, c + 2, r + 1);
    b.Line(model::kSolidLine, c + 2, r + 1, c + 5, r + 1);
  }
  EXPECT_EQ(FindItemStart(chart, kItemStartTrail, 4 + 3 * 11 + 4, 13), label);
  EXPECT_EQ(chart.itemTrail.size(), model::ItemTrail::kMaxEntries);
  EXPECT_EQ(chart.itemTrail.entries[0].row, 13);
}

}  // namespace
