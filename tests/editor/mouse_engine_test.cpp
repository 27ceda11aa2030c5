// The mouse engine on charts built in code: a table of presses with the chart before and
// after and the messages shown; after each case, undoing every journalled change gives the
// chart before back.
#include "editor/mouse/mouse_engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "editor/mouse/edit_operation.h"
#include "editor/mouse/text_moving.h"
#include "model/text_store.h"
#include "tests/editor/mouse_fixture.h"
#include "tests/support/chart_compare.h"

namespace {

using namespace testing_support;
using editor::ClickCell;
using editor::PointerPress;

// fx and fy shift the press from the middle of the cell, in parts of a cell: 0.2 down is nearer
// the lower boundary, and -0.4 across is in the left quarter.
struct Press {
  char button;  // 'L' or 'R'
  int column;
  int row;
  float fx = 0;
  float fy = 0;
};

// Only the first five members are needed in a row of the table; the rest default to no messages,
// no edit operation, no check of the tool and no answers.
struct Case {
  const char* name;
  // Records are separated by semicolons, each a table letter with a kind number and then
  // column,row. "S4 14,8" is an icon, "L12 10,8 20,8" a line from column 10 to 20 in row 8, and
  // "E0 7,8" a row element. "B16 12,8 6,11" is a bracket in column 12 joined at row 8 and running
  // from row 6 to 11. A number after # sets the attribute.
  const char* before;
  int tool;
  std::vector<Press> presses;
  // The full chart expected, with the lines that were cut or joined. An icon put at column 15 into
  // "L12 10,8 20,8" gives two lines, 10 to 15 and 15 to 20, and the icon.
  const char* after;
  // The numbers in the order shown; the empty default means that no message at all may appear.
  std::vector<int> messages = {};
  // 0 starts none. In the table 1 inserts rows, 2 inserts columns, 3 deletes rows, 4 deletes
  // columns and 5 moves a segment.
  int editOperation = 0;
  // Left empty where the tool does not matter. The bypass tools swap after each placement, so 20
  // is followed by 21 and 21 by 20.
  std::optional<int> toolAfter = std::nullopt;
  // Queued before the presses, because a deletion asks its question in the middle of a press.
  std::vector<platform::Answer> answers = {};
};

// gtest finds this overload by its argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MouseEngineTest : public ::testing::Test {
 protected:
  MouseEngineTest() : engine_(shell_, display_) {}

  model::Chart& chart() { return shell_.chart(); }

  void Build(const std::string& records) {
    AddRecords(chart(), records);
    // Building is journalled as well; with the journal emptied, undoing stops at the chart as
    // built and does not take it apart.
    model::ClearJournal(chart());
  }

  // The cell and the window position both come from ClickInCell with the current view, so they
  // agree even after the view has moved.
  PointerPress At(int column, int row, float fx = 0, float fy = 0) {
    const ClickCell click = editor::ClickInCell(shell_.state().view, column, row, fx, fy);
    return {click.x, click.y, click};
  }

  void Run(const Press& p) {
    const PointerPress press = At(p.column, p.row, p.fx, p.fy);
    if (p.button == 'L') {
      engine_.LeftButtonDown(press);
    } else {
      engine_.RightButtonDown(press);
    }
  }

  // The expected records go through the same builder and the same listing as the real chart, so
  // both sides are compared in one form.
  std::vector<std::string> Contents(const std::string& records) {
    model::Chart expected;
    AddRecords(expected, records);
    return ChartContents(expected);
  }

  void StartOperation(int number) { editor::StartEditOperation(shell_, display_, number); }
  // Null when another mode or none is active, which is also how a test sees that an operation has
  // ended.
  const editor::EditOperationMode* Operation() {
    return shell_.state().mode.As<editor::EditOperationMode>();
  }

  RecordingShell shell_;
  RecordingDisplay display_;
  // Members are constructed in the order declared, so the shell and the display exist before the
  // engine that is given them.
  editor::MouseEngine engine_;
};

// clang-format off
const Case kCases[] = {
    // Icons
    {"IconOnEmptyCell", "", 1, {{'L', 10, 8}}, "S1 10,8"},
    {"TitleBlockCornerTakesNothing", "", 1, {{'L', 5, 6}}, ""},
    {"IconRightOfLabelIsJoined", "E0 7,8", 4, {{'L', 14, 8}}, "E0 7,8; L12 9,8 14,8; S4 14,8"},
    {"IconRightOfIconIsJoined", "S1 8,8", 4, {{'L', 14, 8}}, "S1 8,8; L12 8,8 14,8; S4 14,8"},
    {"IconRightOfDottedFlowGetsDottedLine", "S1 8,8; L13 8,8 10,8; S3 10,8", 4, {{'L', 14, 8}},
     "S1 8,8; L13 8,8 10,8; S3 10,8; L13 10,8 14,8; S4 14,8"},
    {"NoJoinAfterPeriod", "S18 8,8", 4, {{'L', 14, 8}}, "S18 8,8; S4 14,8"},
    {"NoJoinAfterFreeText", "S46 8,8", 4, {{'L', 14, 8}}, "S46 8,8; S4 14,8"},
    {"NoJoinAfterDestroyAndWarningWhenClose", "S8 10,8", 4, {{'L', 12, 8}}, "S8 10,8; S4 12,8",
     {29}},
    {"IconSplitsSolidLine", "L12 10,8 20,8", 4, {{'L', 15, 8}},
     "L12 10,8 15,8; L12 15,8 20,8; S4 15,8"},
    {"DestroyKeepsOnlyLeftPartOfLine", "L12 10,8 20,8", 8, {{'L', 15, 8}},
     "L12 10,8 15,8; S8 15,8"},
    {"IconSplitsLineAfterBranchStart", "L10 10,5 11,8; L12 10,5 20,5", 4, {{'L', 15, 5}},
     "L10 10,5 11,8; L10 10,5 11,5; L12 11,5 15,5; L12 15,5 20,5; S4 15,5"},
    {"ClickOnOtherIconJoinsItAndPlacesNothing", "E0 10,8; S3 16,8", 1, {{'L', 16, 8}},
     "E0 10,8; S3 16,8; L12 12,8 16,8"},
    {"SameKindIsLiftedAndPlacedAgain", "S1 10,8", 1, {{'L', 10, 8}, {'L', 14, 8}}, "S1 14,8"},
    {"PlacingRightOfBranchStartIsRefused", "L10 10,5 11,8", 4, {{'L', 11, 5}}, "L10 10,5 11,8",
     {100}},
    {"LeftBypassSwitchesToRightBypass", "", 20, {{'L', 10, 8}}, "S20 10,8", {}, 0, 21},
    {"RightBypassSwitchesBack", "", 21, {{'L', 10, 8}}, "S21 10,8", {}, 0, 20},
    {"RightBypassRemovesLineReachingIt", "L12 10,8 20,8", 21, {{'L', 15, 8}},
     "L12 15,8 20,8; S21 15,8", {}, 0, 20},
    {"IconAfterBranchLeavingRowGetsRowStub", "L10 10,5 11,8", 4, {{'L', 15, 5}},
     "L10 10,5 11,8; L10 10,5 11,5; L12 11,5 15,5; S4 15,5"},
    {"IconAfterBranchLandingIsJoined", "L10 10,5 11,8", 4, {{'L', 15, 8}},
     "L10 10,5 11,8; L12 11,8 15,8; S4 15,8"},
    {"IconAfterCorrectionLandingGetsDottedLine", "L11 10,5 11,8", 4, {{'L', 15, 8}},
     "L11 10,5 11,8; L13 11,8 15,8; S4 15,8"},
    {"LeftBypassNearestEndsTheFlow", "S1 6,8; S20 10,8", 4, {{'L', 15, 8}},
     "S1 6,8; S20 10,8; S4 15,8"},

    // Row elements
    {"LabelOnLineKeepsOnlyPartRightOfIt", "L12 10,8 20,8", 0, {{'L', 12, 8}},
     "L12 14,8 20,8; E0 12,8"},
    {"ConnectorOnLineEndsLineThere", "L12 10,8 20,8", 19, {{'L', 14, 8}},
     "L12 10,8 14,8; E19 14,8"},
    {"StopStartInterruptsLine", "L12 10,8 20,8", 7, {{'L', 14, 8}},
     "L12 10,8 14,8; L12 16,8 20,8; E7 14,8"},
    {"ConnectorIsJoinedToIconOnItsLeft", "S4 8,8", 19, {{'L', 12, 8}},
     "S4 8,8; L12 8,8 12,8; E19 12,8"},
    {"RowElementOfSameKindIsLifted", "E0 10,8", 0, {{'L', 11, 8}}, ""},
    {"RowElementBlockedByIcon", "S4 11,8", 0, {{'L', 10, 8}}, "S4 11,8"},

    // Lines
    {"SolidLineWithTwoClicks", "", 12, {{'L', 10, 8}, {'L', 15, 8}}, "L12 10,8 15,8"},
    {"SolidLineLeftQuarterStartsInColumnToTheLeft", "", 12, {{'L', 10, 8, -0.4f, 0}, {'L', 15, 8}},
     "L12 9,8 15,8"},
    {"DottedLineStartsInClickedColumn", "", 13, {{'L', 10, 8, -0.4f, 0}, {'L', 15, 8}},
     "L13 10,8 15,8"},
    {"SolidLineStaysOnStartRow", "", 12, {{'L', 10, 8}, {'L', 15, 11}}, "L12 10,8 15,8"},
    {"SolidLineBlockedByIcon", "S4 12,8", 12, {{'L', 10, 8}, {'L', 15, 8}}, "S4 12,8"},
    {"SolidLineMeetsRejoinOnTheWay", "L14 11,5 12,8", 12, {{'L', 8, 8}, {'L', 16, 8}},
     "L14 11,5 12,8; L12 8,8 11,8; L14 11,8 12,8; L12 12,8 16,8"},
    {"ClickOnSolidLineWithSolidToolDeletesIt", "L12 10,8 20,8", 12, {{'L', 14, 8}}, ""},
    {"ClickOnSolidLineWithDottedToolDoesNothing", "L12 10,8 20,8", 13, {{'L', 14, 8}},
     "L12 10,8 20,8"},
    {"DottedLineBlockedEvenByLine", "L12 11,8 14,8", 13, {{'L', 10, 8}, {'L', 15, 8}},
     "L12 11,8 14,8"},
    {"EffectStaysInStartColumn", "", 9, {{'L', 10, 5}, {'L', 14, 9}}, "L9 10,5 10,9"},
    {"EffectOnLineCutsIt", "L12 6,5 14,5", 9, {{'L', 10, 5}, {'L', 10, 9}},
     "L12 6,5 10,5; L12 10,5 14,5; L9 10,5 10,9"},
    {"EffectIsJoinedToIconOnItsLeft", "S4 6,5", 9, {{'L', 10, 5}, {'L', 10, 9}},
     "S4 6,5; L9 10,5 10,9; L12 6,5 10,5"},
    {"EffectEndsOnAnIcon", "S4 10,9", 9, {{'L', 10, 5}, {'L', 10, 9}}, "S4 10,9; L9 10,5 10,9"},
    {"EffectClickedAgainIsDeleted", "L9 10,5 10,9", 9, {{'L', 10, 5}}, ""},
    {"AlternativeDownwards", "", 10, {{'L', 10, 5}, {'L', 20, 8}}, "L10 10,5 11,8"},
    {"AlternativeFromLineEndsLineAtBranch", "L12 5,5 15,5", 10, {{'L', 10, 5}, {'L', 10, 8}},
     "L12 5,5 10,5; L10 10,5 11,8"},
    {"AlternativeIntoTakenCellIsRefused", "S4 11,5", 10, {{'L', 10, 5}}, "S4 11,5", {100}},
    {"AlternativeClickedAtItsEndIsDeleted", "L10 10,5 11,8", 10, {{'L', 11, 8}}, ""},
    {"CorrectionUpwards", "", 11, {{'L', 10, 8}, {'L', 10, 5}}, "L11 10,8 11,5"},
    {"RejoinIsJoinedAtItsStart", "S4 6,5", 14, {{'L', 10, 5}, {'L', 10, 8}},
     "S4 6,5; L14 10,5 11,8; L12 6,5 10,5"},
    {"DottedRejoinJoinsWithDottedLine", "S4 6,5", 15, {{'L', 10, 5}, {'L', 10, 8}},
     "S4 6,5; L15 10,5 11,8; L13 6,5 10,5"},
    {"RejoinClickedAgainIsDeleted", "L14 10,5 11,8", 14, {{'L', 10, 5}}, ""},
    {"RejoinIntoLineCutsAndBridgesIt", "L12 5,8 20,8", 14, {{'L', 10, 5}, {'L', 10, 8}},
     "L14 10,5 11,8; L12 5,8 10,8; L12 11,8 20,8; L14 10,8 11,8"},

    // Brackets
    {"OpeningBracketWithThreeClicks", "", 16, {{'L', 12, 8}, {'L', 12, 6}, {'L', 12, 11}},
     "B16 12,8 6,11"},
    {"ClosingBracketWithThreeClicks", "", 17, {{'L', 12, 8}, {'L', 12, 11}, {'L', 12, 6}},
     "B17 12,8 6,11"},
    {"OpeningBracketIsJoinedToIconOnItsLeft", "S4 8,8", 16,
     {{'L', 12, 8}, {'L', 12, 6}, {'L', 12, 11}}, "S4 8,8; B16 12,8 6,11; L12 8,8 12,8"},
    {"BracketAcrossLineIsAbandoned", "L12 5,10 20,10", 16,
     {{'L', 12, 8}, {'L', 12, 12}, {'L', 12, 6}}, "L12 5,10 20,10", {27}},
    {"BracketAcrossIconIsAbandoned", "S4 12,10", 16, {{'L', 12, 8}, {'L', 12, 12}}, "S4 12,10"},
    {"ClosingBracketCutsLine", "L12 5,8 20,8", 17, {{'L', 12, 8}, {'L', 12, 6}, {'L', 12, 11}},
     "L12 5,8 12,8; L12 12,8 20,8; B17 12,8 6,11"},
    {"DeletedBracketGivesItsColourToTheNext", "B16 12,8 6,11#63", 16,
     {{'L', 12, 8}, {'L', 14, 8}, {'L', 14, 6}, {'L', 14, 11}}, "B16 14,8 6,11#63"},

    // Right button
    {"RightButtonPicksUpKind", "S4 10,8", 1, {{'R', 10, 8}, {'L', 14, 8}},
     "S4 10,8; L12 10,8 14,8; S4 14,8", {}, 0, 4},
    {"RightButtonOnOwnKindSwitchesToPointer", "S4 10,8", 4, {{'R', 10, 8}, {'L', 14, 8}}, "S4 10,8",
     {}, 0, 23},
    {"RightButtonAbandonsPendingLine", "", 12, {{'L', 10, 8}, {'R', 12, 8}, {'L', 15, 8}}, ""},
    {"RightButtonEndsEditOperation", "S4 10,8", 4, {{'R', 10, 10}, {'L', 10, 7}},
     "S4 10,8; S4 10,7", {}, 1, 4},

    // Edit operations
    {"InsertRowsBetweenTwoBoundaries", "S4 10,8; S4 10,5", 4,
     {{'L', 10, 5, 0, 0.2f}, {'L', 12, 8, 0, -0.2f}}, "S4 10,10; S4 10,5", {}, 1, 4},
    {"InsertColumns", "S4 10,8", 4, {{'L', 7, 5, 0.2f, 0}, {'L', 8, 5, 0.2f, 0}}, "S4 11,8", {}, 2},
    {"DeleteRowsAsksAndDeletes", "S4 10,7; S4 10,9", 4,
     {{'L', 10, 6, 0, 0.2f}, {'L', 10, 7, 0, 0.2f}}, "S4 10,8", {}, 3, 4, {platform::Answer::Ok}},
    {"DeleteRowsCancelledDeletesNothing", "S4 10,7; S4 10,9", 4,
     {{'L', 10, 6, 0, 0.2f}, {'L', 10, 7, 0, 0.2f}}, "S4 10,7; S4 10,9", {}, 3, 4,
     {platform::Answer::Cancel}},
    {"DeleteRowsIntoTitleBlockIsRefused", "S4 3,7", 4,
     {{'L', 10, 2, 0, 0.2f}, {'L', 10, 4, 0, 0.2f}}, "S4 3,7", {28}, 3},
    {"DeleteColumnsIntoTitleBlockIsRefused", "S4 7,3", 4,
     {{'L', 2, 10, 0.2f, 0}, {'L', 4, 10, 0.2f, 0}}, "S4 7,3", {28}, 4},
    {"DeleteColumnsAsksAndDeletes", "S4 10,8; S4 14,8", 4,
     {{'L', 10, 10, -0.2f, 0}, {'L', 12, 10, 0.2f, 0}}, "S4 11,8", {}, 4, 4,
     {platform::Answer::Ok}},
    {"DeleteColumnsCancelledDeletesNothing", "S4 10,8; S4 14,8", 4,
     {{'L', 10, 10, -0.2f, 0}, {'L', 12, 10, 0.2f, 0}}, "S4 10,8; S4 14,8", {}, 4, 4,
     {platform::Answer::Cancel}},
    {"DeleteEmptyColumnsAsksNothing", "S4 10,8; L12 10,8 14,8; S4 14,8", 4,
     {{'L', 11, 10, -0.2f, 0}, {'L', 12, 10, 0.2f, 0}},
     "S4 10,8; L12 10,8 12,8; S4 12,8", {}, 4, 4},
    // A moved row element keeps the fields it does not use.
    {"MoveSegmentToFreeRow", "E0 7,8; L12 9,8 14,8; S4 14,8", 4, {{'L', 14, 8}, {'L', 14, 12}},
     "E0 7,12 9,8; L12 9,12 14,12; S4 14,12", {}, 5},
    {"MoveSegmentOntoTakenRowKeepsItPicked", "E0 7,8; L12 9,8 14,8; S4 14,8; S1 12,12", 4,
     {{'L', 14, 8}, {'L', 14, 12}, {'L', 14, 13}},
     "E0 7,13 9,8; L12 9,13 14,13; S4 14,13; S1 12,12", {}, 5},
};
// clang-format on

class MouseEngineCases : public MouseEngineTest, public ::testing::WithParamInterface<Case> {};

// The steps keep a fixed order: build the chart, note its contents, choose the tool, start the
// edit operation if there is one, queue the answers, then press.
TEST_P(MouseEngineCases, ChangesTheChartAndUndoRestoresIt) {
  const Case& c = GetParam();
  Build(c.before);
  const std::vector<std::string> before = ChartContents(chart());
  // The tool is chosen before the operation starts, because it is the one expected back when the
  // operation ends.
  shell_.SelectTool(c.tool);
  if (c.editOperation != 0) StartOperation(c.editOperation);
  for (platform::Answer a : c.answers) shell_.ui_.answers.push_back(a);

  for (const Press& p : c.presses) Run(p);

  EXPECT_EQ(ChartContents(chart()), Contents(c.after));
  EXPECT_EQ(shell_.messages_.numbers(), c.messages);
  if (c.toolAfter) {
    EXPECT_EQ(shell_.state().currentTool, *c.toolAfter);
  }
  // Every case must be fully undoable, also those where nothing changed or where a cancelled
  // operation left the chart alone.
  UndoAll(chart());
  EXPECT_EQ(ChartContents(chart()), before) << "after undoing every change";
}

// The case's name becomes part of the test's name, so it must be unique in the table and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Presses, MouseEngineCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Returns 0 when the cell holds no icon, which the tests below use to see that one has been
// lifted.
int SlotOfIcon(const model::Chart& chart, int column, int row) {
  int slot = 0;
  model::FindType1At(chart, column, row, &slot);
  return slot;
}

// A symbol without text has no lines, so the list is checked before its first entry is read.
std::string FirstTextLine(const model::Chart& chart, int textRef) {
  const auto lines = model::SymbolTextLines(chart, textRef);
  return lines.empty() ? std::string() : lines.front().text();
}

// A press past the last usable column or row acts on no cell, not even the last one pressed.
TEST_F(MouseEngineTest, PressOutsideTheGridDoesNothing) {
  Build("S4 12,8");
  const auto before = ChartContents(chart());
  shell_.SelectTool(model::kSolidLine);
  Run({'L', 10, 8});  // a line is pending from (10, 8)
  // The position lies beyond the grid and the cell is empty, so nothing may fall back on column
  // 10, row 8 from the press before.
  engine_.LeftButtonDown({5000, 300, std::nullopt});
  EXPECT_EQ(ChartContents(chart()), before);
  EXPECT_EQ(shell_.state().placement.step, 1) << "the pending line waits for a cell";
  EXPECT_EQ(shell_.status, "text 96");

  shell_.SelectTool(model::kTransport);
  engine_.RightButtonDown({5000, 300, std::nullopt});
  EXPECT_EQ(shell_.state().currentTool, model::kTransport) << "no kind is picked up";
  // Two presses would set both boundaries of an insertion if they counted; the first must still be
  // waited for afterwards.
  StartOperation(1);
  engine_.LeftButtonDown({5000, 300, std::nullopt});
  engine_.LeftButtonDown({5000, 300, std::nullopt});
  EXPECT_EQ(ChartContents(chart()), before);
  // Has to be fatal, as the next line reads through the pointer.
  ASSERT_NE(Operation(), nullptr);
  EXPECT_FALSE(Operation()->operation().firstClickDone);
}

TEST_F(MouseEngineTest, LiftedIconComesBackWithItsTextNoteAndColour) {
  Build("S1 10,8#47");  // colour 2
  const int slot = SlotOfIcon(chart(), 10, 8);
  ASSERT_EQ(model::SetSymbolText(chart(), model::kOriginate, slot, {{"Order form", 0}}, 0), 1);
  // Setting the text was journalled too; if it stayed there, undoing everything would also take
  // the text away and miss the chart noted below.
  model::ClearJournal(chart());
  const auto before = ChartContents(chart());
  shell_.SelectTool(model::kOriginate);

  // The tool is of the icon's own kind, so this press lifts it; the next one puts it down.
  Run({'L', 10, 8});
  EXPECT_EQ(SlotOfIcon(chart(), 10, 8), 0);
  Run({'L', 14, 8});
  const int moved = SlotOfIcon(chart(), 14, 8);
  // Slot 0 would mean that nothing was placed, and the table must not be read with it.
  ASSERT_NE(moved, 0);
  const model::Type1Symbol& icon = chart().Type1Table[moved];
  EXPECT_EQ(icon.attr, 47);
  EXPECT_EQ(FirstTextLine(chart(), icon.textRef), "Order form");
  // Once the symbol is down no move may stay pending, or a later placement could take over its
  // text.
  EXPECT_EQ(chart().PendingMove.mode, 0);
  UndoAll(chart());
  EXPECT_EQ(ChartContents(chart()), before);
}

// A click is one change: one Undo takes back a placement with the lines it cut or joined.
// A move is one too: one Undo puts the lifted symbol back where it was, and one Redo moves it
// again. So for an icon put down on an empty cell or into a line, and for a row element.
TEST_F(MouseEngineTest, AClickAndAMoveAreOneUndoEach) {
  Build("S1 8,8; L12 8,8 20,8");
  const auto unplaced = ChartContents(chart());
  shell_.SelectTool(model::kHandle);
  // The line from 8 to 20 becomes 8 to 12 and 12 to 20; together with the icon that is several
  // changes to the tables but one step to undo.
  Run({'L', 12, 8});  // cuts the line in two
  const auto placed = ChartContents(chart());
  EXPECT_EQ(model::UndoOnce(chart()), 1);
  EXPECT_EQ(ChartContents(chart()), unplaced);
  EXPECT_EQ(model::RedoOnce(chart()), 1);
  EXPECT_EQ(ChartContents(chart()), placed);

  // The lift is the first press and the place the second, both with the tool of the symbol's own
  // kind.
  struct MoveCase {
    const char* name;
    const char* before;
    int tool;
    Press lift, place;
  };
  const MoveCase cases[] = {
      {"icon to an empty cell", "S1 8,8; S3 12,8; L12 8,8 12,8", model::kHandle, {'L', 12, 8},
       {'L', 16, 8}},
      {"icon into a line", "S1 8,8; S3 12,8; L12 8,8 12,8; L12 12,8 20,8", model::kHandle,
       {'L', 12, 8}, {'L', 16, 8}},
      {"row element", "E0 7,8; S3 14,8; L12 9,8 14,8", model::kLabel, {'L', 7, 8},
       {'L', 7, 12}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Records are added to whatever the chart holds, so it is emptied between cases.
    model::ResetChart(chart());
    Build(c.before);
    const auto before = ChartContents(chart());
    shell_.SelectTool(c.tool);
    Run(c.lift);
    Run(c.place);
    const auto moved = ChartContents(chart());
    // Without this check a move that did nothing would pass, since undoing it gives the same
    // chart.
    ASSERT_NE(moved, before);
    EXPECT_EQ(model::UndoOnce(chart()), 1);
    EXPECT_EQ(ChartContents(chart()), before);
    // Nothing may be left to undo: the lift and the placement together are the single step just
    // taken back.
    EXPECT_EQ(chart().journal.JournalCount, 0);
    EXPECT_EQ(model::RedoOnce(chart()), 1);
    EXPECT_EQ(ChartContents(chart()), moved);
  }
}

// Only the placement of the lifted symbol takes over its texts: another kind, a second lift,
// and a bulk operation in between all leave them where they were.
TEST_F(MouseEngineTest, LiftedTextsGoToNoOtherSymbol) {
  // Two icons of one kind, of which only the one in row 8 gets a text, so a text that lands on the
  // wrong symbol can be seen.
  Build("S1 10,8; S1 10,9");
  const int slot = SlotOfIcon(chart(), 10, 8);
  ASSERT_EQ(model::SetSymbolText(chart(), model::kOriginate, slot, {{"Order form", 0}}, 0), 1);

  shell_.SelectTool(model::kOriginate);
  Run({'L', 10, 8});
  // Changing the tool between lift and placement makes the next symbol a different kind, which
  // must not inherit the text.
  shell_.SelectTool(model::kTransport);
  Run({'L', 14, 8});
  // A textRef of -1 means that the symbol has no text.
  EXPECT_EQ(chart().Type1Table[SlotOfIcon(chart(), 14, 8)].textRef, -1);
  EXPECT_EQ(chart().PendingMove.mode, 0);

  // Back to the first kind: a lift that was only set aside and not ended would now hand its text
  // to the next Originate.
  shell_.SelectTool(model::kOriginate);
  Run({'L', 14, 8});  // the Transport is in the way: nothing
  Run({'L', 10, 9});  // lifting the textless Originate replaces the lift
  Run({'L', 16, 12});
  EXPECT_EQ(chart().Type1Table[SlotOfIcon(chart(), 16, 12)].textRef, -1);

  Run({'L', 16, 12});  // lifted again, then rows are inserted before it is placed
  StartOperation(1);
  // A press 0.2 below the middle of row 2 means the boundary under row 2, and the next one the
  // boundary under row 3, so one row is inserted.
  Run({'L', 20, 2, 0, 0.2f});
  Run({'L', 20, 3, 0, 0.2f});
  EXPECT_EQ(chart().PendingMove.mode, 0);
}

// A cell that holds an icon takes no second one, however far from its centre the press: a
// press off the centre lands where the line through the cell is found between columns. The
// icon's own tool lifts it, another tool places nothing, and the pointer names the icon.
TEST_F(MouseEngineTest, AnOffCentrePressInAnIconsCellMeansTheIcon) {
  // The Handle comes last and lands between the other two, so it cuts the line that joined columns
  // 10 and 16.
  for (const auto& [tool, column] : {std::pair{model::kOriginate, 10},
                                     std::pair{model::kTransport, 16},
                                     std::pair{model::kHandle, 13}}) {
    shell_.SelectTool(tool);
    Run({'L', column, 8});
  }
  const auto placed = ChartContents(chart());
  ASSERT_EQ(placed, Contents("S1 10,8; S4 16,8; S3 13,8; L12 10,8 13,8; L12 13,8 16,8"));
  const int handle = SlotOfIcon(chart(), 13, 8);

  // Both sides are tried, since a press left of the centre and one right of it fall between
  // different pairs of columns.
  for (const float fx : {-0.4f, 0.4f}) {
    // A kind other than the Handle in the cell, so the press may neither lift it nor place
    // anything.
    shell_.SelectTool(model::kDoOperation);
    Run({'L', 13, 8, fx});
    EXPECT_EQ(ChartContents(chart()), placed) << fx;
  }

  std::optional<model::CellHit> opened;
  // The handler only records what it is given, which shows what the pointer takes the press to
  // mean.
  engine_.SetToolPress(editor::kToolPointer,
                       [&](const std::optional<model::CellHit>& hit, const ClickCell&) {
                         opened = hit;
                       });
  shell_.state().currentTool = editor::kToolPointer;
  Run({'L', 13, 8, -0.4f});
  // Fatal, because the hit is read through the optional on the next lines.
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->kind, model::kHandle);
  EXPECT_EQ(opened->slot, handle);

  shell_.SelectTool(model::kHandle);
  Run({'L', 13, 8, 0.4f});  // lifted
  EXPECT_EQ(SlotOfIcon(chart(), 13, 8), 0);
  // The chart must come out exactly as before, with the line cut at column 13 again and not beside
  // it.
  Run({'L', 13, 8, 0.4f});  // and put back into the line
  EXPECT_EQ(ChartContents(chart()), placed);
}

// Presses anywhere in their cells with icon and line tools, in a seeded random order, never
// leave two icons in one cell.
TEST_F(MouseEngineTest, RandomPressesNeverStackIcons) {
  // Icon kinds that join and cut lines, the line tool itself, and Destroy, which drops the part of
  // a line to its right.
  static constexpr int kTools[] = {model::kOriginate, model::kAddAlter,    model::kHandle,
                                   model::kTransport, model::kDoOperation, model::kInspect,
                                   model::kSolidLine, model::kDestroy,     model::kStoreDelay};
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    model::ResetChart(chart());
    unsigned state = seed;
    // A small generator of its own with a fixed formula, so a failing seed gives the same presses
    // on every run. Unsigned overflow wraps by definition, and the upper bits are used for the
    // result.
    const auto next = [&state](unsigned n) {
      state = state * 1103515245u + 12345u;
      return (state >> 16) % n;
    };
    for (int press = 0; press < 300; ++press) {
      shell_.SelectTool(kTools[next(std::size(kTools))]);
      // next(91) gives 0 to 90, so the shift runs from -0.45 to 0.45 and the press stays inside
      // its cell.
      const float fx = (static_cast<float>(next(91)) - 45) / 100;
      const float fy = (static_cast<float>(next(91)) - 45) / 100;
      // Columns 8 to 14 and rows 7 to 9 are only 21 cells for 300 presses, so presses keep falling
      // on or next to earlier symbols.
      Run({'L', 8 + static_cast<int>(next(7)), 7 + static_cast<int>(next(3)), fx, fy});
      // Checked after each press and built anew, so the first press that stacks two icons is the
      // one named.
      std::set<std::pair<int, int>> cells;
      for (const auto [slot, icon] : chart().Type1Table) {
        // insert reports false in second when the pair of column and row is already in the set.
        ASSERT_TRUE(cells.insert({icon.column, icon.row}).second)
            << "two icons at " << icon.column << "," << icon.row << " after press " << press;
      }
    }
  }
}

TEST_F(MouseEngineTest, FullTableLeavesNoHalfPlacement) {
  Build("L12 10,8 20,8; E0 30,8");
  // Adds the same line until the table takes no more and the call returns 0; the work is all in
  // the condition.
  for (int n = 0; model::AddType2Symbol(chart(), model::kEffect, 15, 2, 20, 2, 21, -1, -1); ++n) {
  }
  model::ClearJournal(chart());
  // Filling the table runs into its limit, and a message from that must not be counted with those
  // of the presses.
  shell_.messages_.shown.clear();
  const auto before = ChartContents(chart());

  shell_.SelectTool(model::kTransport);
  // An icon in the line would turn one line into two, and there is no free place for the second.
  Run({'L', 15, 8});  // cutting the line needs one more line than it frees
  Run({'L', 40, 8});  // the icon would need its joining line from the Label
  EXPECT_EQ(ChartContents(chart()), before);
  // One message for each press, and neither the icon nor a part of its lines may stay behind.
  EXPECT_EQ(shell_.messages_.numbers(), (std::vector<int>{63, 63}));
}

TEST_F(MouseEngineTest, RowDeletionBoxCountsTheSymbolsGoing) {
  // The L12 and one S4 lie wholly in row 7; the L10 only starts there and reaches row 9. The box
  // counts two symbols, not three.
  Build("S4 10,7; L10 12,7 13,9; L12 3,7 9,7; S4 10,9");
  StartOperation(3);
  shell_.ui_.answers.push_back(platform::Answer::Ok);
  // Below the middle of row 6 and below the middle of row 7 are the two boundaries around row 7,
  // so that is the one row to go.
  Run({'L', 10, 6, 0, 0.2f});
  Run({'L', 10, 7, 0, 0.2f});
  ASSERT_EQ(shell_.ui_.boxes.size(), 1u);
  EXPECT_EQ(shell_.ui_.boxes[0].caption, "Delete Rows");
  EXPECT_EQ(shell_.ui_.boxes[0].text, "  2 symbols will be deleted");
  EXPECT_EQ(shell_.ui_.boxes[0].buttons, platform::Buttons::OkCancel);
  // With the deletion done, the operation has ended and its mode is gone.
  EXPECT_EQ(Operation(), nullptr);
  EXPECT_EQ(display_.previews.size(), 2u) << "a guide line at each boundary";
}

TEST_F(MouseEngineTest, ContextMenuOverAnEmptyCellRunsTheCommandChosen) {
  shell_.SelectTool(model::kTransport);
  // The menu is not shown for real: the display notes where it was asked for and returns this
  // command.
  display_.contextMenuAnswer = 184;  // help on the context menu
  const PointerPress press = At(12, 8);
  engine_.RightButtonDown(press);
  ASSERT_EQ(display_.contextMenus.size(), 1u);
  // The menu must open where the button was pressed, not at the middle or corner of the cell.
  EXPECT_EQ(display_.contextMenus[0], std::make_pair(press.x, press.y));
  EXPECT_EQ(shell_.ui_.helpContexts, (std::vector<int>{392}));

  // The step is set by hand, standing for a first click already made; the right button then only
  // drops it.
  shell_.state().placement.step = 1;  // with a placement pending there is no menu
  engine_.RightButtonDown(press);
  EXPECT_EQ(display_.contextMenus.size(), 1u);
  EXPECT_EQ(shell_.state().placement.step, 0);
}

TEST_F(MouseEngineTest, PointerToolOpensTextsAndRightButtonStartsTextMoving) {
  Build("S4 10,8; E19 16,8");
  std::vector<std::pair<int, int>> opened;
  engine_.SetToolPress(editor::kToolPointer,
                       [&](const std::optional<model::CellHit>& hit, const ClickCell&) {
                         // The handler is called with an empty hit as well, so only presses that
                         // found a symbol are noted.
                         if (hit) opened.emplace_back(hit->kind, hit->slot);
                       });
  shell_.state().currentTool = editor::kToolPointer;
  Run({'L', 10, 8});
  // An empty cell, so the list keeps only the Transport from the press before.
  Run({'L', 12, 8});
  EXPECT_EQ(opened,
            (std::vector<std::pair<int, int>>{{model::kTransport, SlotOfIcon(chart(), 10, 8)}}));

  // With the pointer tool the right button on an empty cell changes to text moving and does not
  // pick up a kind.
  Run({'R', 12, 8});
  EXPECT_NE(shell_.state().mode.As<editor::TextMovingMode>(), nullptr);
  EXPECT_EQ(shell_.state().currentTool, editor::kToolTextMoving);
  EXPECT_EQ(shell_.status, "text 325");
  // A Connector's texts stay where they are; nothing else changes until the mover is there.
  const auto before = ChartContents(chart());
  // Kept next to the contents, because a change that is made and taken back would leave the
  // contents equal but not the count.
  const int modified = chart().ModifiedCount;
  Run({'L', 16, 8});
  Run({'L', 10, 8});
  EXPECT_EQ(shell_.messages_.numbers(), (std::vector<int>{32}));
  EXPECT_EQ(ChartContents(chart()), before);
  EXPECT_EQ(chart().ModifiedCount, modified);
  // The same button ends text moving and brings the pointer tool back.
  Run({'R', 12, 8});
  EXPECT_FALSE(shell_.state().mode);
  EXPECT_EQ(shell_.state().currentTool, editor::kToolPointer);
}

TEST_F(MouseEngineTest, FirstClicksDrawStartFigures) {
  shell_.SelectTool(model::kAlternative);
  Run({'L', 10, 8});
  // One click draws two figures, and the start dot is in the second.
  ASSERT_EQ(display_.previews.size(), 2u);
  EXPECT_TRUE(display_.previews[1].dot.has_value()) << "the start dot";

  shell_.SelectTool(model::kOpeningBracket);
  // Drops the Alternative still waiting for its second click, so that the next press is the
  // bracket's first.
  shell_.state().placement.step = 0;
  Run({'L', 12, 8});
  Run({'L', 12, 11});
  ASSERT_EQ(display_.previews.size(), 4u);
  // Two previews came from the Alternative and one from the bracket's first click, which puts the
  // vertical run at index 3.
  const editor::Preview& run = display_.previews[3];
  ASSERT_EQ(run.strokes.size(), 2u);  // the vertical run and its tick to the right
  EXPECT_DOUBLE_EQ(run.strokes[0].from.x, run.strokes[0].to.x);
  EXPECT_GT(run.strokes[1].to.x, run.strokes[1].from.x);
  // A bracket takes three clicks, so after two it is still pending.
  EXPECT_EQ(shell_.state().placement.step, 2);
}

TEST_F(MouseEngineTest, ScrollingAbandonsOrKeepsThePendingPlacement) {
  shell_.SelectTool(model::kSolidLine);
  Run({'L', 10, 8});
  // A solid line stays in its start row. Scrolling up or down keeps it pending and only notes that
  // the view moved, while scrolling sideways gives it up.
  engine_.ViewScrolled(render::ScrollAxis::Vertical);
  EXPECT_EQ(shell_.state().placement.step, 1);
  EXPECT_TRUE(shell_.state().placement.scrolled);
  engine_.ViewScrolled(render::ScrollAxis::Horizontal);
  EXPECT_EQ(shell_.state().placement.step, 0);

  // An edit operation, unlike the pending line, does not outlast even vertical scrolling, and the
  // tool chosen before it comes back.
  StartOperation(6);
  engine_.ViewScrolled(render::ScrollAxis::Vertical);
  EXPECT_FALSE(shell_.state().mode);
  EXPECT_EQ(shell_.state().currentTool, model::kSolidLine);
}

}  // namespace
