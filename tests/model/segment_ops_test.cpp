// Moving part of a row to another row and deleting a row segment, with their Undo and Redo.
#include <gtest/gtest.h>

#include "model/edit_ops.h"
#include "model/symbol_queries.h"
#include "model/text_store.h"
#include "tests/model/edit_ops_fixture.h"

namespace model::edit_test {
namespace {

using SegmentOpsTest = EditOpsTest;

// Runs the move and checks the code of the journal's last record.
Operation MoveJournalling(int fromRow, int c0, int c1, int toRow, const char* code) {
  // The arguments are captured by copy because the operation runs later, when this call has long
  // returned. Only the pointer `code` is copied, so it must point to text that lives on, such as a
  // literal.
  return [=](Chart& c) {
    const int result = MoveSegment(c, fromRow, c0, c1, toRow);
    // The last record has the index JournalCount - 1. It is read straight after the move, inside
    // the operation, before anything else can add to the journal. EXPECT lets the move's own
    // result go back to the caller even when the code differs.
    EXPECT_TRUE(ReadJournal(c, c.journal.JournalCount - 1).Is(code)) << code;
    return result;
  };
}

TEST_F(SegmentOpsTest, SegmentMovesAndDeletionsAreUndoneWhole) {
  // Each case gives a name, the chart before, the operation and the chart after. In the first, the
  // bracket of row 4 spans rows 2 to 5; on row 9 its span becomes 2 to 9, and the Handle at column
  // 22 stays since the part ends at 20. In the second, the span 2 to 9 already holds row 7, so
  // only the row changes. In the third, the Alternative at column 10, the part's first column, and
  // the Rejoin landing at column 21 both keep their ends.
  const std::vector<EditCase> cases = {
      {"moving row 4, columns 10 to 20, to row 9 stretches a bracket there",
       {Icon(kHandle, 12, 4), Solid(12, 18, 4), Icon(kHandle, 18, 4),
        Type3(kOpeningBracket, 15, 4, 2, 5), Icon(kHandle, 22, 4)},
       MoveJournalling(4, 10, 20, 9, "MB"),
       {Icon(kHandle, 12, 9), Solid(12, 18, 9), Icon(kHandle, 18, 9),
        Type3(kOpeningBracket, 15, 9, 2, 9), Icon(kHandle, 22, 4)}},
      {"a bracket whose span holds the new row only gets its row",
       {Icon(kHandle, 12, 4), Type3(kClosingBracket, 15, 4, 2, 9)},
       MoveJournalling(4, 10, 20, 7, "MI"),
       {Icon(kHandle, 12, 7), Type3(kClosingBracket, 15, 7, 2, 9)}},
      {"lines leaving or landing inside the part move their end with it",
       {Icon(kHandle, 12, 4), Line(kAlternative, 16, 4, 17, 2), Line(kAlternative, 10, 4, 11, 2),
        Line(kRejoin, 12, 2, 13, 4), Line(kRejoin, 20, 2, 21, 4), Element(kStopStart, 14, 4),
        Element(kLabel, 14, 5)},
       MoveJournalling(4, 10, 20, 9, "MI"),
       {Icon(kHandle, 12, 9), Line(kAlternative, 16, 9, 17, 2), Line(kAlternative, 10, 4, 11, 2),
        Line(kRejoin, 12, 2, 13, 9), Line(kRejoin, 20, 2, 21, 4),
        Type3(kStopStart, 14, 9, 4, 4), Element(kLabel, 14, 5)}},
      {"deleting a segment removes its symbols, lines and row elements",
       {Element(kLabel, 2, 4), Solid(4, 8, 4), Icon(kHandle, 8, 4), Solid(8, 12, 4),
        Icon(kDestroy, 12, 4), Icon(kHandle, 8, 5), Element(kLabel, 20, 4), Solid(22, 25, 4),
        Icon(kHandle, 25, 4)},
       [](Chart& c) { return DeleteSegment(c, 8, 4); },
       {Icon(kHandle, 8, 5), Element(kLabel, 20, 4), Solid(22, 25, 4), Icon(kHandle, 25, 4)}},
      {"the branch line landing at its start and a split at its end go with it",
       {Icon(kHandle, 5, 2), Line(kAlternative, 5, 2, 6, 4), Solid(6, 10, 4),
        Icon(kHandle, 10, 4), Solid(10, 12, 4), Type3(kOpeningBracket, 12, 4, 3, 6)},
       [](Chart& c) { return DeleteSegment(c, 8, 4); },
       {Icon(kHandle, 5, 2)}},
      {"a join starting the segment goes with it",
       {Type3(kClosingBracket, 5, 4, 3, 6), Solid(5, 9, 4), Icon(kHandle, 9, 4)},
       [](Chart& c) { return DeleteSegment(c, 9, 4); },
       {}},
      {"outside any segment the run of occupied cells around the cell goes",
       {Icon(kHandle, 20, 4), Icon(kHandle, 21, 4), Icon(kHandle, 23, 4)},
       [](Chart& c) { return DeleteSegment(c, 20, 4); },
       {Icon(kHandle, 23, 4)}},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A case's after list names only its own elements, so each case has to start from its own
    // before list and not from what the last one left.
    Given(c.before);
    ExpectEdit(c.op, c.after);
  }
}

TEST_F(SegmentOpsTest, AnEffectLineMovedByOneEndTakesItsTextHalfTheWay) {
  Given({Icon(kHandle, 14, 4), Icon(kInspect, 14, 7), Line(kEffect, 14, 4, 14, 7)});
  int effect = 0;
  // The slot is looked up by the line's column and its two rows, because Given returns no slots.
  FindType2At(chart, 14, 4, 7, &effect);
  SetSymbolText(chart, kEffect, effect, {{"checked", 0}, {"twice", 0}}, 0);
  // Copies of the records as they are before the move, to measure the shift against.
  const std::vector<TextRecord> before = SymbolTextLines(chart, chart.Type2Table[effect].textRef);
  // Dropping what came before leaves the move as the only edit that UndoOnce below can take back.
  ClearJournal(chart);

  // Row 4 goes to row 9 but the Inspect on row 7 stays, so only the upper end of the effect line
  // moves. It goes from 4 to 9 and the middle of the line from 5.5 to 8, which is the 2.5 expected
  // below.
  ASSERT_EQ(MoveSegment(chart, 4, 10, 20, 9), 1);
  EXPECT_EQ(chart.Type2Table[effect].row1, 9);
  const std::vector<TextRecord> after = SymbolTextLines(chart, chart.Type2Table[effect].textRef);
  // Guards the indexing in the loop, which reads two records.
  ASSERT_EQ(after.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FLOAT_EQ(after[i].dy, before[i].dy - 2.5f);
    EXPECT_EQ(after[i].dx, before[i].dx);
  }
  // One undo must bring back both the line's end and the place of its text.
  ASSERT_EQ(UndoOnce(chart), 1);
  const std::vector<TextRecord> undone = SymbolTextLines(chart, chart.Type2Table[effect].textRef);
  EXPECT_FLOAT_EQ(undone[0].dy, before[0].dy);
  EXPECT_EQ(chart.Type2Table[effect].row1, 4);
}

TEST_F(SegmentOpsTest, RefusalsChangeNothing) {
  Given({Icon(kHandle, 12, 4), Element(kLabel, 2, 4)});
  ExpectRefusal([](Chart& c) { return MoveSegment(c, 4, 10, 20, 200); }, kMsgPastGridEdge);
  // The refusal before this one showed a message. It is cleared so that the next calls, which
  // expect none, do not find it.
  messages.shown.clear();
  // These three are refused without a message: a move onto the same row, a move from row 6, which
  // holds nothing, and a deletion at an empty cell.
  ExpectRefusal([](Chart& c) { return MoveSegment(c, 4, 10, 20, 4); }, 0);
  ExpectRefusal([](Chart& c) { return MoveSegment(c, 6, 10, 20, 8); }, 0);
  ExpectRefusal([](Chart& c) { return DeleteSegment(c, 30, 9); }, 0);
}

}  // namespace
}  // namespace model::edit_test
