#pragma once
// Charts for the editing operation tests, written as lists of records, and the check that an
// operation gives the expected chart, that one Undo gives back the chart before it and one
// Redo the chart after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/edit_ops.h"
#include "model/symbol_tables.h"
#include "model/undo_journal.h"
#include "support/chart_builder.h"
#include "support/chart_compare.h"
#include "support/scripted_ui.h"

namespace model::edit_test {

// One record: table 1, 2 or 3, its kind and its coordinates in table order.
struct Rec {
  int table;
  int kind;
  int a, b, c = 0, d = 0;
};
inline Rec Icon(int kind, int column, int row) { return {1, kind, column, row}; }
inline Rec Line(int kind, int c1, int r1, int c2, int r2) { return {2, kind, c1, r1, c2, r2}; }
inline Rec Solid(int c1, int c2, int row) { return Line(kSolidLine, c1, row, c2, row); }
// A row element whose unused rows are its own row, as the builder stores it.
inline Rec Element(int kind, int column, int row) { return {3, kind, column, row, row, row}; }
// A row element or bracket with every row given.
inline Rec Type3(int kind, int column, int row, int topRow, int bottomRow) {
  return {3, kind, column, row, topRow, bottomRow};
}
using Layout = std::vector<Rec>;

inline void Build(testing_support::ChartBuilder& builder, const Layout& layout) {
  for (const Rec& r : layout) {
    int slot = 0;
    if (r.table == 1) slot = builder.Symbol(r.kind, r.a, r.b);
    if (r.table == 2) slot = builder.Line(r.kind, r.a, r.b, r.c, r.d);
    if (r.table == 3) slot = builder.Bracket(r.kind, r.a, r.b, r.c, r.d);
    EXPECT_NE(slot, 0) << "record of table " << r.table << " at " << r.a << "," << r.b;
  }
}

inline std::vector<std::string> ContentsOf(const Layout& layout) {
  testing_support::ChartBuilder builder;
  Build(builder, layout);
  return testing_support::ChartContents(builder.chart());
}

using Operation = std::function<int(Chart&)>;

class EditOpsTest : public ::testing::Test {
 protected:
  EditOpsTest() : chart(builder.chart()) { chart.messages = messages; }

  // Starts over with the chart of `layout` and an empty journal.
  void Given(const Layout& layout) {
    ResetChart(chart);
    Build(builder, layout);
    ClearJournal(chart);
    messages.shown.clear();
  }

  std::vector<std::string> Now() const { return testing_support::ChartContents(chart); }
  int Count() const { return chart.journal.JournalCount; }

  // Every table's list runs in column order from head to tail and holds its count.
  void ExpectListsInOrder() const {
    EXPECT_EQ(testing_support::TablesOutOfOrder(chart), std::vector<std::string>{});
  }

  // `op` turns the chart into `expected` and journals itself so that one Undo gives back the
  // chart before it and one Redo the chart after it.
  void ExpectEdit(const Operation& op, const Layout& expected) {
    const std::vector<std::string> before = Now();
    const int countBefore = Count();
    const int modified = chart.ModifiedCount;
    ASSERT_EQ(op(chart), 1);
    EXPECT_EQ(Now(), ContentsOf(expected));
    EXPECT_GT(chart.ModifiedCount, modified);
    ExpectListsInOrder();
    const std::vector<std::string> after = Now();
    const int countAfter = Count();
    ASSERT_GT(countAfter, countBefore);

    EXPECT_EQ(UndoOnce(chart), 1);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Count(), countBefore);
    ExpectListsInOrder();
    EXPECT_EQ(RedoOnce(chart), 1);
    EXPECT_EQ(Now(), after);
    EXPECT_EQ(Count(), countAfter);
    ExpectListsInOrder();
    EXPECT_EQ(RedoOnce(chart), kNothingToRedo);
    EXPECT_EQ(messages.numbers(), std::vector<int>{});
  }

  // `op` refuses: result 0, message `message` (0: none), no change and no journal record.
  void ExpectRefusal(const Operation& op, int message) {
    const std::vector<std::string> before = Now();
    const int countBefore = Count();
    EXPECT_EQ(op(chart), 0);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Count(), countBefore);
    EXPECT_EQ(messages.numbers(), message ? std::vector<int>{message} : std::vector<int>{});
  }

  testing_support::RecordingMessages messages;
  testing_support::ChartBuilder builder;
  Chart& chart;
};

// A named case of a table: the chart before, the operation and the chart after.
struct EditCase {
  std::string name;
  Layout before;
  Operation op;
  Layout after;
};

}  // namespace model::edit_test
