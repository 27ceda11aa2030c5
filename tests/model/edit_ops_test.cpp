// Row and column insertion and deletion, with their Undo and Redo.
#include "model/edit_ops.h"

#include <gtest/gtest.h>

#include "model/symbol_queries.h"
#include "model/text_store.h"
#include "tests/model/edit_ops_fixture.h"

namespace model::edit_test {
namespace {

using RowColumnTest = EditOpsTest;

// Runs row and column insertions and deletions on small charts written as layouts and compares the
// outcome with a second layout. A case goes through Given, which rebuilds the chart and empties
// the journal, and then through ExpectEdit, which also undoes and redoes the operation, or through
// ExpectRefusal, which asks for an unchanged chart. The later tests call the operations directly
// to look at the journal during a bulk edit, the place of a line's text and the slots of moved
// records.
TEST_F(RowColumnTest, RowAndColumnOperationsMoveEveryTableAndAreUndoneWhole) {
  // The first boundary is the last row or column that stays in place, and the difference is the
  // shift. InsertRows 10, 12 moves row 11 by two to 13; DeleteRows 5, 8 removes 6 to 8 and moves
  // row 9 by three to 6; DeleteColumns 10, 14 removes 11 to 14 and moves 20 to 16. A solid line
  // cut by a column deletion is shortened: from 5 to 12 becomes 5 to 10. A branch or effect line
  // with an end in a removed column goes altogether.
  const std::vector<EditCase> cases = {
      {"inserting rows 10 to 12 moves row 11 to row 13 and leaves row 10",
       {Icon(kOriginate, 5, 10), Icon(kHandle, 8, 11), Solid(8, 12, 11), Icon(kHandle, 12, 11),
        Line(kAlternative, 12, 10, 13, 11), Line(kEffect, 8, 11, 8, 14),
        Element(kLabel, 2, 11), Type3(kOpeningBracket, 20, 9, 8, 12),
        Type3(kClosingBracket, 22, 11, 11, 12)},
       [](Chart& c) { return InsertRows(c, 10, 12); },
       {Icon(kOriginate, 5, 10), Icon(kHandle, 8, 13), Solid(8, 12, 13), Icon(kHandle, 12, 13),
        Line(kAlternative, 12, 10, 13, 13), Line(kEffect, 8, 13, 8, 16),
        Type3(kLabel, 2, 13, 11, 13), Type3(kOpeningBracket, 20, 9, 8, 14),
        Type3(kClosingBracket, 22, 13, 13, 14)}},
      {"deleting rows 5 to 8 removes rows 6 to 8 and moves row 9 to row 6",
       {Icon(kHandle, 4, 5), Icon(kHandle, 4, 6), Icon(kHandle, 4, 7), Icon(kHandle, 4, 8),
        Icon(kHandle, 4, 9), Solid(4, 8, 9), Icon(kInspect, 8, 9),
        Line(kAlternative, 10, 4, 11, 7), Line(kRejoin, 12, 9, 13, 4),
        Type3(kOpeningBracket, 2, 3, 3, 12), Element(kLabel, 1, 7), Element(kConnector, 20, 10)},
       [](Chart& c) { return DeleteRows(c, 5, 8); },
       {Icon(kHandle, 4, 5), Icon(kHandle, 4, 6), Solid(4, 8, 6), Icon(kInspect, 8, 6),
        Line(kRejoin, 12, 6, 13, 4), Type3(kOpeningBracket, 2, 3, 3, 9),
        Type3(kConnector, 20, 7, 10, 7)}},
      {"inserting two columns after column 5 moves a line starting at column 6",
       {Icon(kHandle, 6, 3), Solid(6, 10, 3), Icon(kHandle, 10, 3), Icon(kHandle, 5, 4)},
       [](Chart& c) { return InsertColumns(c, 5, 7); },
       {Icon(kHandle, 8, 3), Solid(8, 12, 3), Icon(kHandle, 12, 3), Icon(kHandle, 5, 4)}},
      {"a line leaving a row element that covers column 6 stays with it",
       {Element(kLabel, 4, 3), Solid(6, 10, 3), Icon(kHandle, 10, 3)},
       [](Chart& c) { return InsertColumns(c, 5, 7); },
       {Element(kLabel, 4, 3), Solid(6, 12, 3), Icon(kHandle, 12, 3)}},
      {"one column after a Label at c0 keeps the Label's line at its edge",
       {Element(kLabel, 5, 3), Solid(7, 10, 3), Icon(kHandle, 10, 3)},
       [](Chart& c) { return InsertColumns(c, 5, 6); },
       {Element(kLabel, 5, 3), Solid(7, 11, 3), Icon(kHandle, 11, 3)}},
      {"equal boundaries insert one column",
       {Element(kLabel, 4, 3), Solid(6, 10, 3), Icon(kHandle, 10, 3)},
       [](Chart& c) { return InsertColumns(c, 5, 5); },
       {Element(kLabel, 4, 3), Solid(6, 11, 3), Icon(kHandle, 11, 3)}},
      {"a moved branch line takes the end of the line it leaves with it",
       {Icon(kHandle, 2, 3), Solid(2, 5, 3), Line(kAlternative, 5, 3, 6, 3),
        Line(kAlternative, 5, 3, 6, 7), Icon(kHandle, 6, 7)},
       [](Chart& c) { return InsertColumns(c, 5, 7); },
       {Icon(kHandle, 2, 3), Solid(2, 7, 3), Line(kAlternative, 7, 3, 8, 3),
        Line(kAlternative, 7, 3, 8, 7), Icon(kHandle, 8, 7)}},
      {"moved lines meeting at a symbol stay two lines",
       {Icon(kHandle, 8, 3), Solid(8, 10, 3), Icon(kHandle, 10, 3), Solid(10, 12, 3),
        Icon(kHandle, 12, 3), Line(kEffect, 10, 3, 10, 6), Icon(kInspect, 10, 6)},
       [](Chart& c) { return InsertColumns(c, 5, 7); },
       {Icon(kHandle, 10, 3), Solid(10, 12, 3), Icon(kHandle, 12, 3), Solid(12, 14, 3),
        Icon(kHandle, 14, 3), Line(kEffect, 12, 3, 12, 6), Icon(kInspect, 12, 6)}},
      {"row elements and brackets right of the boundary move",
       {Element(kLabel, 2, 3), Element(kStopStart, 9, 3), Type3(kClosingBracket, 9, 4, 3, 5)},
       [](Chart& c) { return InsertColumns(c, 5, 8); },
       {Element(kLabel, 2, 3), Element(kStopStart, 12, 3), Type3(kClosingBracket, 12, 4, 3, 5)}},
      {"a symbol may be pushed into the last column",
       {Icon(kHandle, 1498, 3)},
       [](Chart& c) { return InsertColumns(c, 10, 11); },
       {Icon(kHandle, 1499, 3)}},
      {"deleting columns 10 to 14 shortens a line from 2 to 30 to end at 26",
       {Solid(2, 30, 4)},
       [](Chart& c) { return DeleteColumns(c, 10, 14); },
       {Solid(2, 26, 4)}},
      {"a line wholly among the deleted columns goes with its symbols",
       {Icon(kHandle, 11, 4), Solid(11, 13, 4), Icon(kHandle, 13, 4)},
       [](Chart& c) { return DeleteColumns(c, 10, 14); },
       {}},
      {"a line from c0 to c1 goes; the next one starts at c0",
       {Icon(kHandle, 10, 4), Solid(10, 14, 4), Icon(kHandle, 14, 4), Solid(14, 20, 4),
        Icon(kHandle, 20, 4)},
       [](Chart& c) { return DeleteColumns(c, 10, 14); },
       {Icon(kHandle, 10, 4), Solid(10, 16, 4), Icon(kHandle, 16, 4)}},
      {"a line ending among the deleted columns ends at c0",
       {Icon(kHandle, 5, 4), Solid(5, 12, 4), Icon(kHandle, 12, 4), Solid(12, 20, 4),
        Icon(kHandle, 20, 4)},
       [](Chart& c) { return DeleteColumns(c, 10, 14); },
       {Icon(kHandle, 5, 4), Solid(5, 10, 4), Solid(10, 16, 4), Icon(kHandle, 16, 4)}},
      {"the line of a deleted Label comes back at the Label's edge",
       {Element(kLabel, 9, 4), Solid(11, 20, 4), Icon(kHandle, 20, 4)},
       [](Chart& c) { return DeleteColumns(c, 10, 14); },
       {Solid(10, 16, 4), Icon(kHandle, 16, 4)}},
      {"row elements reaching into the deleted columns and brackets in them go",
       {Element(kLabel, 9, 4), Element(kConnector, 8, 6), Element(kStopStart, 15, 7),
        Type3(kOpeningBracket, 12, 3, 2, 5), Type3(kClosingBracket, 16, 3, 2, 5)},
       [](Chart& c) { return DeleteColumns(c, 10, 14); },
       {Element(kConnector, 8, 6), Element(kStopStart, 11, 7),
        Type3(kClosingBracket, 12, 3, 2, 5)}},
      {"other lines with an end among the deleted columns go, those right of them move",
       {Line(kEffect, 12, 3, 12, 6), Line(kEffect, 16, 3, 16, 6),
        Line(kAlternative, 10, 3, 11, 6), Line(kRejoin, 20, 3, 21, 6)},
       [](Chart& c) { return DeleteColumns(c, 10, 14); },
       {Line(kEffect, 12, 3, 12, 6), Line(kRejoin, 16, 3, 17, 6)}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    Given(c.before);
    // A failed ASSERT in ExpectEdit leaves only that helper, so the next case still runs, and
    // Given starts it from a fresh chart whatever this one left behind.
    ExpectEdit(c.op, c.after);
  }
}

// A bracket with its rows before and after the deletion of rows 6 to 8.
struct BracketRows {
  // The tick row lies within the span: top <= row <= bottom, before and after.
  int top, row, bottom;
  int newTop, newRow, newBottom;
};

TEST_F(RowColumnTest, ABracketKeepsExactlyTheRowsOfItsSpanThatARowDeletionLeaves) {
  // Rows up to 5 stay, 6 to 8 go and later rows move up by three. A span of 4 to 7 keeps rows 4
  // and 5, so its bottom becomes 5. A span of 8 to 12 keeps 9 to 12, which become 6 to 9; a top
  // left at 8 would lie below the tick row, which moves from 10 to 7.
  const std::vector<BracketRows> cases = {
      {3, 3, 12, 3, 3, 9},    // across the deleted rows
      {4, 4, 7, 4, 4, 5},     // ending among them
      {10, 11, 12, 7, 8, 9},  // below them
      {6, 10, 12, 6, 7, 9},   // starting among them
      {8, 10, 12, 6, 7, 9},   // starting at their last row: the tick row stays inside the span
      {2, 10, 12, 2, 7, 9},   // across them, tick row below them
      {5, 5, 7, 5, 5, 5},     // tick row just above them
      {1, 2, 4, 1, 2, 4},     // above them
  };
  for (const BracketRows& b : cases) {
    SCOPED_TRACE(std::to_string(b.top) + "," + std::to_string(b.row) + "," +
                 std::to_string(b.bottom));
    for (int kind : {kOpeningBracket, kClosingBracket}) {
      // Type3 takes the tick row before the top and bottom rows, not in the order BracketRows
      // lists them.
      Given({Type3(kind, 20, b.row, b.top, b.bottom)});
      // The bracket in rows 1 to 4 does not change, yet ExpectEdit still asks for a higher
      // ModifiedCount and a journal record.
      ExpectEdit([](Chart& c) { return DeleteRows(c, 5, 8); },
                 {Type3(kind, 20, b.newRow, b.newTop, b.newBottom)});
    }
  }
}

TEST_F(RowColumnTest, AnInsertionThatWouldPushASymbolOffTheGridRefusesWithAWarning) {
  // The grid ends at row 199 and column 1499. Row 198 moved by two would be 200. The bracket has
  // its tick row above the insertion, so only its bottom row would pass the edge, and of the line
  // from 1400 to 1499 only the end would.
  const std::vector<std::pair<Layout, Operation>> cases = {
      {{Icon(kHandle, 4, 198)}, [](Chart& c) { return InsertRows(c, 100, 102); }},
      {{Solid(4, 8, 199)}, [](Chart& c) { return InsertRows(c, 100, 101); }},
      {{Type3(kOpeningBracket, 4, 150, 150, 199)}, [](Chart& c) { return InsertRows(c, 160, 161); }},
      {{Icon(kHandle, 1499, 3)}, [](Chart& c) { return InsertColumns(c, 10, 12); }},
      {{Solid(1400, 1499, 3)}, [](Chart& c) { return InsertColumns(c, 1450, 1451); }},
      {{Element(kLabel, 2, 3), Solid(4, 1499, 3), Icon(kHandle, 1499, 3)},
       [](Chart& c) { return InsertItem(c, 10, 3); }},
  };
  for (const auto& [layout, op] : cases) {
    Given(layout);
    ExpectRefusal(op, kMsgPastGridEdge);
  }
}

TEST_F(RowColumnTest, EmptyOrReversedRangesDoNothing) {
  Given({Icon(kHandle, 8, 8)});
  // Equal boundaries do nothing for rows and for column deletion, whereas InsertColumns with equal
  // boundaries inserts one column; for it only the reversed range is listed here. One Given serves
  // all four because a refusal leaves the chart as it was.
  for (const Operation& op : std::vector<Operation>{
           [](Chart& c) { return InsertRows(c, 5, 5); },
           [](Chart& c) { return DeleteRows(c, 8, 5); },
           [](Chart& c) { return DeleteColumns(c, 9, 9); },
           [](Chart& c) { return InsertColumns(c, 9, 4); }}) {
    ExpectRefusal(op, 0);
  }
}

TEST_F(RowColumnTest, AColumnDeletionInsideAnotherBulkEditJournalsNothing) {
  Given({Icon(kHandle, 12, 4), Icon(kHandle, 20, 4)});
  // Stands for an outer operation that is already running. DeleteColumns must still edit the
  // chart, but write no journal record and leave the flag on, since it did not set it.
  chart.BulkEditOn = true;
  EXPECT_EQ(DeleteColumns(chart, 10, 14), 1);
  EXPECT_TRUE(chart.BulkEditOn);
  chart.BulkEditOn = false;
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Now(), ContentsOf({Icon(kHandle, 16, 4)}));
}

TEST_F(RowColumnTest, ALineShortenedByAColumnDeletionGetsItsTextCentredAgain) {
  // The first line spans the removed columns and shrinks from 28 to 24 columns. The second lies
  // right of them and moves to 36 to 40 with its length unchanged.
  Given({Solid(2, 30, 4), Solid(40, 44, 4)});
  // These slots are used again after the deletion, which relies on records keeping their slots
  // when their columns change.
  const int shortened = FindHorizontalLineStart(chart, 2, 4);
  const int moved = FindHorizontalLineStart(chart, 40, 4);
  SetSymbolText(chart, kSolidLine, shortened, {{"conveyor", 0}}, 0);
  SetSymbolText(chart, kSolidLine, moved, {{"chute", 0}}, 0);
  const std::vector<TextRecord> movedBefore = SymbolTextLines(chart, chart.Type2Table[moved].textRef);

  ASSERT_EQ(DeleteColumns(chart, 10, 14), 1);
  const std::vector<TextRecord> text = SymbolTextLines(chart, chart.Type2Table[shortened].textRef);
  ASSERT_EQ(text.size(), 1u);
  // Half the new length less 0.29 gives 11.71; half the old length of 28 would give 13.71.
  EXPECT_FLOAT_EQ(text[0].dx, 24 / 2.0f - 2 * (0.09f + 0.055f));
  EXPECT_FLOAT_EQ(text[0].dy, -1.1f * 0.145f);
  // A line that only moved keeps its text where it was.
  const std::vector<TextRecord> movedText = SymbolTextLines(chart, chart.Type2Table[moved].textRef);
  ASSERT_EQ(movedText.size(), 1u);
  // Compared exactly, not as nearly equal floats: the offsets must be left alone, not worked out
  // again, even though the line itself has moved.
  EXPECT_EQ(movedText[0].dx, movedBefore[0].dx);
  EXPECT_EQ(movedText[0].dy, movedBefore[0].dy);
}

TEST_F(RowColumnTest, MovedRecordsKeepTheirSlots) {
  Given({Icon(kHandle, 8, 3), Solid(8, 10, 3), Icon(kHandle, 10, 3), Element(kStopStart, 12, 3)});
  std::vector<int> slots;
  for (auto [slot, s] : chart.Type1Table) slots.push_back(slot);
  const int line = FindHorizontalLineStart(chart, 8, 3);
  ASSERT_EQ(InsertColumns(chart, 5, 7), 1);
  // Column 10 holds a Handle before and after, first the second one and then the one from column
  // 8. The kind alone therefore proves little, and the slots below show which record stands there.
  EXPECT_EQ(FindType1At(chart, 10, 3), kHandle);
  int at10 = 0, at12 = 0;
  FindType1At(chart, 10, 3, &at10);
  FindType1At(chart, 12, 3, &at12);
  EXPECT_EQ((std::vector<int>{at10, at12}), slots);
  EXPECT_EQ(FindHorizontalLineStart(chart, 10, 3), line);
}

}  // namespace
}  // namespace model::edit_test
