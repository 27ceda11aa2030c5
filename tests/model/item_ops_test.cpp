// Item insertion and deletion inside a row segment, with their Undo and Redo.
#include <gtest/gtest.h>

#include "model/edit_ops.h"
#include "tests/model/edit_ops_fixture.h"

namespace model::edit_test {
namespace {

using ItemTest = EditOpsTest;

// Row 4: a Label at 2 and icons at `columns` joined by Solid Lines.
Layout Row(const std::vector<int>& columns) {
  Layout row = {Element(kLabel, 2, 4)};
  // A Label takes two columns, so the first line leaves it at column 4; each later line starts at
  // the icon before it.
  int from = 4;
  for (int column : columns) {
    row.push_back(Solid(from, column, 4));
    row.push_back(Icon(kHandle, column, 4));
    from = column;
  }
  return row;
}

// The first layout is taken by value, so the pieces shared between cases stay unchanged.
Layout Plus(Layout layout, const Layout& more) {
  layout.insert(layout.end(), more.begin(), more.end());
  return layout;
}

TEST_F(ItemTest, AnItemInsertionOpensAColumnAndIsUndoneWhole) {
  // A fixed end for the segment: a stub on row 4 and a branch to row 8 both leave column 30. With
  // the last icon at 28, one cell is left, and an insertion uses it up by shortening the last line
  // to 29 to 30.
  const Layout branchEnd = {Solid(28, 30, 4), Line(kAlternative, 30, 4, 31, 4),
                            Line(kAlternative, 30, 4, 31, 8)};
  const std::vector<EditCase> cases = {
      {"at a symbol of an open segment everything from it on moves right",
       Row({10, 20}),
       [](Chart& c) { return InsertItem(c, 10, 4); },
       Row({11, 21})},
      {"at an empty cell the symbols after it move right",
       Row({10, 20}),
       [](Chart& c) { return InsertItem(c, 15, 4); },
       {Element(kLabel, 2, 4), Solid(4, 10, 4), Icon(kHandle, 10, 4), Solid(10, 21, 4),
        Icon(kHandle, 21, 4)}},
      {"a segment ending at a branch line fills its last free cell",
       Plus(Row({10, 20, 28}), branchEnd),
       [](Chart& c) { return InsertItem(c, 10, 4); },
       Plus(Row({11, 21, 29}), {Solid(29, 30, 4), Line(kAlternative, 30, 4, 31, 4),
                                Line(kAlternative, 30, 4, 31, 8)})},
      {"a Left Bypass ends the segment",
       {Element(kLabel, 2, 4), Solid(4, 10, 4), Icon(kHandle, 10, 4), Solid(10, 15, 4),
        Icon(kLeftBypass, 15, 4), Solid(15, 20, 4), Icon(kHandle, 20, 4)},
       [](Chart& c) { return InsertItem(c, 10, 4); },
       {Element(kLabel, 2, 4), Solid(4, 11, 4), Icon(kHandle, 11, 4), Solid(11, 15, 4),
        Icon(kLeftBypass, 15, 4), Solid(15, 20, 4), Icon(kHandle, 20, 4)}},
      {"a symbol tied to another row by an Effect line stays",
       Plus(Row({10, 14, 20}), {Icon(kInspect, 14, 7), Line(kEffect, 14, 4, 14, 7)}),
       [](Chart& c) { return InsertItem(c, 10, 4); },
       {Element(kLabel, 2, 4), Solid(4, 11, 4), Icon(kHandle, 11, 4), Solid(11, 14, 4),
        Icon(kHandle, 14, 4), Solid(14, 20, 4), Icon(kHandle, 20, 4), Icon(kInspect, 14, 7),
        Line(kEffect, 14, 4, 14, 7)}},
      {"a Stop/Start moves with the symbols",
       {Element(kLabel, 2, 4), Solid(4, 10, 4), Icon(kHandle, 10, 4), Solid(10, 12, 4),
        Element(kStopStart, 12, 4), Solid(14, 20, 4), Icon(kHandle, 20, 4)},
       [](Chart& c) { return InsertItem(c, 10, 4); },
       {Element(kLabel, 2, 4), Solid(4, 11, 4), Icon(kHandle, 11, 4), Solid(11, 13, 4),
        Element(kStopStart, 13, 4), Solid(15, 21, 4), Icon(kHandle, 21, 4)}},
      {"just left of a Label the Label moves right with its line",
       {Element(kLabel, 10, 4), Solid(12, 20, 4), Icon(kHandle, 20, 4)},
       [](Chart& c) { return InsertItem(c, 9, 4); },
       {Element(kLabel, 11, 4), Solid(13, 20, 4), Icon(kHandle, 20, 4)}},
      {"a deletion in a segment ending at a line's end pulls the symbols before it",
       Row({11, 21}),
       [](Chart& c) { return DeleteItem(c, 10, 4); },
       {Element(kLabel, 2, 4), Solid(4, 10, 4), Icon(kHandle, 10, 4), Solid(10, 21, 4),
        Icon(kHandle, 21, 4)}},
      {"a deletion in an open segment pulls everything after the cell",
       {Element(kLabel, 2, 4), Solid(4, 10, 4), Icon(kHandle, 10, 4), Solid(10, 20, 4),
        Element(kConnector, 20, 4)},
       [](Chart& c) { return DeleteItem(c, 15, 4); },
       {Element(kLabel, 2, 4), Solid(4, 10, 4), Icon(kHandle, 10, 4), Solid(10, 19, 4),
        Element(kConnector, 19, 4)}},
      {"a deletion just left of a Label moves the Label left with its line",
       {Element(kLabel, 10, 4), Solid(12, 20, 4), Icon(kHandle, 20, 4)},
       [](Chart& c) { return DeleteItem(c, 9, 4); },
       {Element(kLabel, 9, 4), Solid(11, 20, 4), Icon(kHandle, 20, 4)}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    Given(c.before);
    ExpectEdit(c.op, c.after);
  }
}

// The icons stand at every second column from 5 to 303 and must end at 6 to 304. With 150 icons
// and as many lines in one segment, a smaller limit on how many symbols one insertion can move
// would show here.
TEST_F(ItemTest, ALongSegmentMovesWhole) {
  std::vector<int> columns, moved;
  for (int i = 0; i < 150; ++i) {
    columns.push_back(5 + 2 * i);
    moved.push_back(6 + 2 * i);
  }
  Given(Row(columns));
  ExpectEdit([](Chart& c) { return InsertItem(c, 5, 4); }, Row(moved));
}

// Icons packed from 10 to 12 before a branch line leaving at 13.
const Layout kPackedSegment = {Element(kLabel, 2, 4),          Solid(4, 10, 4),
                               Icon(kHandle, 10, 4),           Solid(10, 11, 4),
                               Icon(kHandle, 11, 4),           Solid(11, 12, 4),
                               Icon(kHandle, 12, 4),           Solid(12, 13, 4),
                               Line(kAlternative, 13, 4, 14, 4), Line(kAlternative, 13, 4, 14, 8)};

// The icons at 10, 11 and 12 leave no free cell before the branch lines at 13, which hold their
// column. The insertion is therefore refused with a warning instead of pushing the last icon onto
// the branch.
TEST_F(ItemTest, AnInsertionWithoutRoomRefusesWithMessage116) {
  Given(kPackedSegment);
  ExpectRefusal([](Chart& c) { return InsertItem(c, 10, 4); }, kMsgNoRoomForItem);
  EXPECT_EQ(messages.shown.at(0).severity, platform::Severity::Warning);
}

// With the conversion flag on, the same packed segment is widened instead of refused. The branch
// lines give way as well: both now leave at 14 instead of 13, and the end on row 8 goes from 14 to
// 15, so the branch keeps its shape.
TEST_F(ItemTest, AChartBeingConvertedGetsAColumnInsertedForRoom) {
  Given(kPackedSegment);
  chart.ConvertingOldChart = true;
  EXPECT_EQ(InsertItem(chart, 10, 4), 1);
  EXPECT_EQ(Now(), ContentsOf({Element(kLabel, 2, 4), Solid(4, 11, 4), Icon(kHandle, 11, 4),
                               Solid(11, 12, 4), Icon(kHandle, 12, 4), Solid(12, 13, 4),
                               Icon(kHandle, 13, 4), Solid(13, 14, 4),
                               Line(kAlternative, 14, 4, 15, 4),
                               Line(kAlternative, 14, 4, 15, 8)}));
  ExpectListsInOrder();
  EXPECT_TRUE(messages.shown.empty());
}

// A deletion needs an empty cell, and here an icon stands at 10. The refusal shows an error on its
// own, but is silent while a bulk edit is already open, and that edit must still be open
// afterwards because the deletion did not start it.
TEST_F(ItemTest, ADeletionOnASymbolRefusesWithMessage112OutsideOtherBulkEdits) {
  Given(Row({10, 20}));
  ExpectRefusal([](Chart& c) { return DeleteItem(c, 10, 4); }, kMsgItemDeleteOnSymbol);
  EXPECT_EQ(messages.shown.at(0).severity, platform::Severity::Error);

  // The recorder still holds the first refusal's message, which would otherwise count against the
  // second one, where none is expected.
  messages.shown.clear();
  chart.BulkEditOn = true;
  ExpectRefusal([](Chart& c) { return DeleteItem(c, 10, 4); }, 0);
  EXPECT_TRUE(chart.BulkEditOn);
}

// The only symbol is on row 8, so row 4 has no segment for either edit to work on. Both are
// refused without a message.
TEST_F(ItemTest, OutsideAnySegmentNothingChanges) {
  Given({Icon(kHandle, 30, 8)});
  ExpectRefusal([](Chart& c) { return InsertItem(c, 10, 4); }, 0);
  ExpectRefusal([](Chart& c) { return DeleteItem(c, 10, 4); }, 0);
  // A refused edit must not leave the flag on: it would silence the message of a later deletion on
  // a symbol, as the test above shows.
  EXPECT_FALSE(chart.BulkEditOn);
}

TEST_F(ItemTest, ALabelThatCannotMoveStaysAndNothingIsJournalled) {
  // The cell right of the Label holds a symbol; the one left of it is taken by a Destroy.
  Given({Element(kLabel, 10, 4), Icon(kHandle, 13, 4), Icon(kDestroy, 8, 4)});
  // A Label moved from 10 to 11 would cover 11 and 12 and come up against the icon at 13. It
  // stays, and the refusal carries no message.
  ExpectRefusal([](Chart& c) { return InsertItem(c, 9, 4); }, 0);
  Given({Element(kLabel, 10, 4), Solid(12, 20, 4), Icon(kDestroy, 9, 4)});
  // Here the Destroy stands in the very cell to be deleted, so the refusal brings the same message
  // as a deletion on an icon inside a segment.
  ExpectRefusal([](Chart& c) { return DeleteItem(c, 9, 4); }, kMsgItemDeleteOnSymbol);
}

}  // namespace
}  // namespace model::edit_test
