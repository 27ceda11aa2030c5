/*
 * Checks the chart queries that find, remove and hit-test symbols by cell, against one fixed chart
 * in which several records share or border the same cells. Case tables name the expected record
 * with a pointer to a Layout member, and the slot number is read from the layout when the case
 * runs. Slot 0 stands for no record, and output slots start at -1, so a query that leaves its
 * output unwritten fails. Lookup tests read the fixture's chart, while the two removal tests build
 * a new chart for each case because the call changes it.
 */
#include "model/symbol_queries.h"

#include <gtest/gtest.h>

#include <string>

#include "model/grid_pos.h"
#include "model/symbol_tables.h"
#include "support/chart_builder.h"

namespace model {
namespace {

using testing_support::ChartBuilder;

// A small chart with every kind of record the queries tell apart, and their slots.
//
//   row 3:  Label 1-3, Solid Line 3-8, Dotted Line 8-12, Handle and (newer) Inspect at 5,
//           Alternative 15 -> (16, 5), Correction 17 -> (18, 1), Stop/Start 20-22
//   row 4:  Transport at 9 with an Effect up to row 1
//   rows 3-9: Effect down column 5, ending at an Originate at (5, 9)
//   row 5:  Rejoin 24 -> (25, 3); brackets at 30 (rows 2-8) and 32 (rows 4-6, 10-12)
//   row 6:  Connector 12-14;  row 7: Solid Line 10-15
//   column 40: Effect from row 2 to row 6;  row 12: Solid Line 40-46 with a Rejoin
//           (43, 10) -> (44, 12) landing inside it
struct Layout {
  int handle, inspect, transport, originate;
  int label, stopStart, connector, opening, closing, closing2;
  int solid3, dotted3, solid7, solid12, effect5, effect9, effect40, alternative, correction,
      rejoin24, rejoin43;
};

// Creation order matters at (5, 3): Inspect is added after Handle, and the tests expect the newer
// of the two there. Swapping those calls would break the icon lookup and the hit test at that
// cell.
Layout Build(ChartBuilder& b) {
  // Zeroed first, so a member that is never assigned stays at 0 and LayoutIsComplete reports it.
  Layout l{};
  l.handle = b.Symbol(kHandle, 5, 3);
  l.inspect = b.Symbol(kInspect, 5, 3);
  l.transport = b.Symbol(kTransport, 9, 4);
  l.originate = b.Symbol(kOriginate, 5, 9);
  l.label = b.RowElement(kLabel, 1, 3);
  l.stopStart = b.RowElement(kStopStart, 20, 3);
  l.connector = b.RowElement(kConnector, 12, 6);
  l.opening = b.Bracket(kOpeningBracket, 30, 5, 2, 8);
  l.closing = b.Bracket(kClosingBracket, 32, 5, 4, 6);
  l.closing2 = b.Bracket(kClosingBracket, 32, 11, 10, 12);
  // Ends in column 8, where the next line starts, so that one cell separates queries that prefer a
  // line's start from those that prefer its end.
  l.solid3 = b.Line(kSolidLine, 3, 3, 8, 3);
  l.dotted3 = b.Line(kDottedLine, 8, 3, 12, 3);
  l.solid7 = b.Line(kSolidLine, 10, 7, 15, 7);
  l.solid12 = b.Line(kSolidLine, 40, 12, 46, 12);
  l.effect5 = b.Line(kEffect, 5, 3, 5, 9);
  // Runs upward, from row 4 to row 1, so start and end cannot be told apart by taking the smaller
  // row as the start.
  l.effect9 = b.Line(kEffect, 9, 4, 9, 1);
  l.effect40 = b.Line(kEffect, 40, 2, 40, 6);
  l.alternative = b.Line(kAlternative, 15, 3, 16, 5);
  l.correction = b.Line(kCorrection, 17, 3, 18, 1);
  l.rejoin24 = b.Line(kRejoin, 24, 5, 25, 3);
  l.rejoin43 = b.Line(kRejoin, 43, 10, 44, 12);
  return l;
}

class SymbolQueriesTest : public ::testing::Test {
 protected:
  // Relies on the declaration order of the members below: the builder must exist before Build
  // fills it. The chart is a reference obtained from the builder, so the builder has to live as
  // long as the chart is used.
  SymbolQueriesTest() : layout(Build(builder)), chart(builder.chart()) {}

  // A null member pointer becomes slot 0, the value the queries give when nothing is found.
  int Slot(int Layout::*member) const { return member ? layout.*member : 0; }

  ChartBuilder builder;
  Layout layout;
  Chart& chart;
};

// Guards the other tests: a record with slot 0 would look the same as an expected miss, so a
// failed build could let wrong results pass.
TEST_F(SymbolQueriesTest, LayoutIsComplete) {
  for (int Layout::*slot :
       {&Layout::handle, &Layout::inspect, &Layout::transport, &Layout::originate, &Layout::label,
        &Layout::stopStart, &Layout::connector, &Layout::opening, &Layout::closing,
        &Layout::closing2, &Layout::solid3, &Layout::dotted3, &Layout::solid7, &Layout::solid12,
        &Layout::effect5, &Layout::effect9, &Layout::effect40, &Layout::alternative,
        &Layout::correction, &Layout::rejoin24, &Layout::rejoin43}) {
    EXPECT_GT(layout.*slot, 0);
  }
}

// A query at a cell giving a kind (or other value) and a slot.
struct CellCase {
  int column, row;
  // Holds whatever the query returns: a kind, a 0 or 1 answer, or a row. Tests that compare only
  // the slot leave it at 0.
  int value;
  int Layout::*slot = nullptr;
};

std::string FormatCase(const CellCase& c) { return FormatCell(c.column, c.row); }

TEST_F(SymbolQueriesTest, FindType1AtGivesTheNewestIconAtTheCell) {
  for (const CellCase& c : {CellCase{5, 3, kInspect, &Layout::inspect},
                            CellCase{9, 4, kTransport, &Layout::transport},
                            CellCase{5, 9, kOriginate, &Layout::originate},
                            CellCase{5, 4, 0, nullptr}, CellCase{6, 3, 0, nullptr},
                            CellCase{4, 3, 0, nullptr}}) {
    SCOPED_TRACE(FormatCase(c));
    int slot = -1;
    EXPECT_EQ(FindType1At(chart, c.column, c.row, &slot), c.value);
    EXPECT_EQ(slot, Slot(c.slot));
  }
}

// A miss returns 255 here, not 0 as in the icon lookup, though the slot is still 0. The Label
// starting at column 1 is found at 1 and 3 but not at 0 or 4. The bracket in column 30 is found at
// rows 2 and 8 but not at 9, and row 8 in column 32 falls in the gap between two brackets.
TEST_F(SymbolQueriesTest, FindType3AtCoversThreeColumnsOrABracketsRows) {
  const CellCase cases[] = {
      {1, 3, kLabel, &Layout::label},         {3, 3, kLabel, &Layout::label},
      {4, 3, 255, nullptr},                   {0, 3, 255, nullptr},
      {1, 4, 255, nullptr},                   {22, 3, kStopStart, &Layout::stopStart},
      {14, 6, kConnector, &Layout::connector}, {30, 2, kOpeningBracket, &Layout::opening},
      {30, 8, kOpeningBracket, &Layout::opening}, {30, 9, 255, nullptr},
      {31, 5, 255, nullptr},                  {32, 5, kClosingBracket, &Layout::closing},
      {32, 12, kClosingBracket, &Layout::closing2}, {32, 8, 255, nullptr},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(FormatCase(c));
    int slot = -1;
    EXPECT_EQ(FindType3At(chart, c.column, c.row, &slot), c.value);
    EXPECT_EQ(slot, Slot(c.slot));
  }
}

TEST_F(SymbolQueriesTest, FindClosingBracketAtTakesOnlyClosingBrackets) {
  for (const CellCase& c :
       {CellCase{32, 4, 0, &Layout::closing}, CellCase{32, 6, 0, &Layout::closing},
        CellCase{32, 7, 0, nullptr}, CellCase{32, 10, 0, &Layout::closing2},
        CellCase{30, 5, 0, nullptr}, CellCase{33, 5, 0, nullptr}}) {
    SCOPED_TRACE(FormatCase(c));
    EXPECT_EQ(FindClosingBracketAt(chart, c.column, c.row), Slot(c.slot));
  }
}

// A line query by column and two rows.
struct LineCase {
  int column, row1, row2;
  int value;
  int Layout::*slot = nullptr;
};

TEST_F(SymbolQueriesTest, LineQueriesByStartColumnAndRows) {
  // Column and both rows must match the line as drawn: (15, 3, 4) misses the Alternative that ends
  // in row 5, and column 16 misses because it is that line's end. The Solid Line starting at (3,
  // 3) is not reported even though its rows match.
  for (const LineCase& c : {LineCase{5, 3, 9, kEffect, &Layout::effect5},
                            LineCase{15, 3, 5, kAlternative, &Layout::alternative},
                            LineCase{24, 5, 3, kRejoin, &Layout::rejoin24},
                            LineCase{3, 3, 3, 0, nullptr}, LineCase{15, 3, 4, 0, nullptr},
                            LineCase{16, 3, 5, 0, nullptr}}) {
    SCOPED_TRACE(c.column);
    int slot = -1;
    EXPECT_EQ(FindType2At(chart, c.column, c.row1, c.row2, &slot), c.value);
    EXPECT_EQ(slot, Slot(c.slot));
  }
  // Here 1 means free. Only the Alternative and Correction cases count as taken; the Rejoin at 24
  // and the Effect at 5 leave their places free, and so does a different end row, as in (15, 3,
  // 3).
  for (const LineCase& c : {LineCase{15, 3, 5, 0}, LineCase{17, 3, 1, 0}, LineCase{15, 3, 3, 1},
                            LineCase{24, 5, 3, 1}, LineCase{5, 3, 9, 1}, LineCase{16, 5, 5, 1}}) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(IsBranchLineFree(chart, c.column, c.row1, c.row2), c.value);
  }
  // The start cell counts but the end does not: (15, 3) gives 1 and (16, 5) gives 0. A Rejoin
  // start, as at (24, 5), gives 0.
  for (const CellCase& c : {CellCase{15, 3, 1}, CellCase{17, 3, 1}, CellCase{16, 5, 0},
                            CellCase{24, 5, 0}, CellCase{15, 4, 0}}) {
    SCOPED_TRACE(FormatCase(c));
    EXPECT_EQ(HasBranchLineAt(chart, c.column, c.row), c.value);
  }
}

TEST_F(SymbolQueriesTest, HorizontalLineQueries) {
  // Both ends are included. In the shared column 8 the line ending there is expected, so the
  // dotted line is first reported at column 9.
  for (const CellCase& c : {CellCase{3, 3, 0, &Layout::solid3}, CellCase{8, 3, 0, &Layout::solid3},
                            CellCase{9, 3, 0, &Layout::dotted3}, CellCase{12, 3, 0, &Layout::dotted3},
                            CellCase{13, 3, 0, nullptr}, CellCase{2, 3, 0, nullptr},
                            CellCase{15, 7, 0, &Layout::solid7}, CellCase{5, 4, 0, nullptr}}) {
    SCOPED_TRACE(FormatCase(c));
    EXPECT_EQ(FindHorizontalLineCovering(chart, c.column, c.row), Slot(c.slot));
  }
  // The same shared cell (8, 3) now gives the dotted line, because only a line's first column
  // matches.
  for (const CellCase& c : {CellCase{3, 3, 0, &Layout::solid3}, CellCase{8, 3, 0, &Layout::dotted3},
                            CellCase{5, 3, 0, nullptr}, CellCase{10, 7, 0, &Layout::solid7},
                            CellCase{10, 3, 0, nullptr}}) {
    SCOPED_TRACE(FormatCase(c));
    EXPECT_EQ(FindHorizontalLineStart(chart, c.column, c.row), Slot(c.slot));
  }
  // Right ends give 1, while starts and inner cells such as (12, 7) give 0.
  for (const CellCase& c : {CellCase{8, 3, 1}, CellCase{12, 3, 1}, CellCase{15, 7, 1},
                            CellCase{3, 3, 0}, CellCase{10, 7, 0}, CellCase{12, 7, 0}}) {
    SCOPED_TRACE(FormatCase(c));
    EXPECT_EQ(HorizontalLineEndsAt(chart, c.column, c.row), c.value);
  }
}

TEST_F(SymbolQueriesTest, EffectLineQueries) {
  struct EndCase {
    int column, row, row1;
    int Layout::*slot;
  };
  // One matching row is enough: (5, 9, 0) matches through end row 9, and (5, 0, 3) through start
  // row 3. The Alternative ending at (16, 5) is ignored because it is not an Effect.
  for (const EndCase& c : {EndCase{5, 9, 0, &Layout::effect5}, EndCase{5, 0, 3, &Layout::effect5},
                           EndCase{9, 1, 0, &Layout::effect9}, EndCase{5, 4, 4, nullptr},
                           EndCase{6, 9, 3, nullptr}, EndCase{16, 5, 3, nullptr}}) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(FindEffectLineEndingAt(chart, c.column, c.row, c.row1), Slot(c.slot));
  }
  // The lookup goes from the end cell back to the start row: (5, 9) gives 3, and the upward line
  // at (9, 1) gives 4. Asking at the start, (5, 3), gives 0.
  for (const CellCase& c : {CellCase{5, 9, 3, &Layout::effect5}, CellCase{9, 1, 4, &Layout::effect9},
                            CellCase{5, 3, 0, nullptr}, CellCase{15, 5, 0, nullptr}}) {
    SCOPED_TRACE(FormatCase(c));
    int slot = -1;
    EXPECT_EQ(FindEffectLineFrom(chart, c.column, c.row, &slot), c.value);
    EXPECT_EQ(slot, Slot(c.slot));
  }
  struct PairCase {
    int column, row, row1, result;
  };
  // A line with matching rows does not suffice: the Effects in columns 9 and 40 both exist with
  // these rows, yet give 0. Of the three, the one in column 5 is the only one with an icon at its
  // end.
  for (const PairCase& c : {PairCase{5, 9, 3, 1}, PairCase{5, 9, 4, 0}, PairCase{9, 1, 4, 0},
                            PairCase{40, 6, 2, 0}}) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(HasEffectLinePair(chart, c.column, c.row, c.row1), c.result);
  }
}

TEST_F(SymbolQueriesTest, RemoveHorizontalLineAtRemovesOnlyALineOfTheGivenKind) {
  struct Case {
    int column, row, kind;
    int result;
    int Layout::*removed;
  };
  // Results are 1 for removed, 2 for a line of another kind, 3 for a row element in the way and 0
  // for nothing. A line counts from its start up to the column before its end, so column 8 belongs
  // to the dotted line and column 12 to none. An element blocks in its first two columns only: 21
  // gives 3, but 22 gives 0, and column 3 still removes the solid line under the Label's last
  // column.
  const Case cases[] = {
      {5, 3, kSolidLine, 1, &Layout::solid3},   {5, 3, kDottedLine, 2, nullptr},
      {3, 3, kSolidLine, 1, &Layout::solid3},   {8, 3, kSolidLine, 2, nullptr},
      {8, 3, kDottedLine, 1, &Layout::dotted3}, {12, 3, kDottedLine, 0, nullptr},
      {1, 3, kSolidLine, 3, nullptr},           {2, 3, kDottedLine, 3, nullptr},
      {21, 3, kSolidLine, 3, nullptr},          {22, 3, kSolidLine, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.kind));
    // Removal changes the chart, so a shared one would let an earlier case affect the count and
    // the slots of a later one.
    ChartBuilder fresh;
    const Layout l = Build(fresh);
    Chart& ch = fresh.chart();
    const int lines = ch.Type2Count;
    int slot = -1;
    EXPECT_EQ(RemoveHorizontalLineAt(ch, c.column, c.row, c.kind, &slot), c.result);
    const int removed = c.removed ? l.*c.removed : 0;
    EXPECT_EQ(slot, removed);
    EXPECT_EQ(ch.Type2Count, lines - (removed ? 1 : 0));
    if (removed) {
      // A removed record must also have its link cleared, not just be left out of the count.
      EXPECT_EQ(ch.Type2Table[removed].next, 0);
    }
  }
}

TEST_F(SymbolQueriesTest, RemoveEffectLineAtMatchesEitherRow) {
  struct Case {
    int column, row;
    int Layout::*removed;
  };
  // Either end of the line will do, but an inner row such as (5, 4) will not. The Alternative
  // start at (15, 3) and the Rejoin end at (25, 3) must survive, since they are not Effects.
  for (const Case& c : {Case{5, 3, &Layout::effect5}, Case{5, 9, &Layout::effect5},
                        Case{9, 1, &Layout::effect9}, Case{5, 4, nullptr},
                        Case{15, 3, nullptr}, Case{25, 3, nullptr}}) {
    SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
    ChartBuilder fresh;
    const Layout l = Build(fresh);
    Chart& ch = fresh.chart();
    const int lines = ch.Type2Count;
    EXPECT_EQ(RemoveEffectLineAt(ch, c.column, c.row), c.removed ? 1 : 0);
    EXPECT_EQ(ch.Type2Count, lines - (c.removed ? 1 : 0));
    if (c.removed) {
      EXPECT_EQ(ch.Type2Table[l.*c.removed].next, 0);
    }
  }
}

TEST_F(SymbolQueriesTest, IsPlacementBlockedByElementsIconsAndLineEnds) {
  struct Case {
    const char* name;
    int column, row, kind;
    int result;
    int Layout::*sameKind;
    std::array<int Layout::*, 3> lines;
  };
  // The new element covers its column and the next two: at 18 it reaches the Stop/Start at 20, and
  // at 13 the Alternative start at 15. Overlap with its own kind gives 2 and outranks other
  // obstacles: a Label at 3 also covers the icons at 5, yet the result is 2. Horizontal lines do
  // not block; they are listed per column, so 11 gives the dotted line for 11 and 12 and 0 for 13.
  const Case cases[] = {
      {"own kind overlaps", 1, 3, kLabel, 2, &Layout::label, {}},
      {"own kind two columns left", 3, 3, kLabel, 2, &Layout::label, {}},
      {"other element", 1, 3, kConnector, 1, nullptr, {}},
      {"element two columns right", 18, 3, kConnector, 1, nullptr, {}},
      {"own kind to the right", 18, 3, kStopStart, 2, &Layout::stopStart, {}},
      {"icon", 4, 3, kLabel, 1, nullptr, {}},
      {"on a line", 6, 3, kLabel, 0, nullptr, {&Layout::solid3, &Layout::solid3, &Layout::solid3}},
      {"on the next line", 9, 3, kStopStart, 0, nullptr,
       {&Layout::dotted3, &Layout::dotted3, &Layout::dotted3}},
      {"line ending inside", 11, 3, kLabel, 0, nullptr, {&Layout::dotted3, &Layout::dotted3, nullptr}},
      {"branch start", 13, 3, kLabel, 1, nullptr, {}},
      {"rejoin landing", 23, 3, kLabel, 1, nullptr, {}},
      {"bracket span", 28, 5, kLabel, 1, nullptr, {}},
      {"below the bracket", 28, 9, kLabel, 0, nullptr, {}},
      {"free cells", 50, 50, kLabel, 0, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlacementCheck check;
    check.lineSlots = {-1, -1, -1};
    EXPECT_EQ(IsPlacementBlocked(chart, c.column, c.row, c.kind, &check), c.result);
    EXPECT_EQ(check.sameKindSlot, Slot(c.sameKind));
    // The line slots are compared only for a free placement; a blocked one makes no promise about
    // them here.
    if (c.result == 0) {
      EXPECT_EQ(check.lineSlots,
                (std::array<int, 3>{Slot(c.lines[0]), Slot(c.lines[1]), Slot(c.lines[2])}));
    }
  }
}

TEST_F(SymbolQueriesTest, HitTestCellFindsWhatThePointerDesignates) {
  struct Case {
    const char* name;
    int column, row;
    // Offsets of the pointer from the cell centre, as fractions of a cell, which decide between
    // symbols meeting in one cell.
    float fx, fy;
    int tool;
    bool alternative;
    int kind;
    int Layout::*slot;
    // For lines, 0 is the stretch between the ends, 1 the start and 2 the end. Other symbols give
    // 0 or 1 depending on their kind.
    int part;
  };
  // At (8, 3) an offset of -0.35 picks the end of the solid line and 0.35 the start of the dotted
  // one. An Effect's end needs a vertical offset: (40, 6) finds nothing at the centre but part 2
  // at -0.3. At (44, 12) the pointer tool takes the Rejoin's end over the solid line through it,
  // while the Label tool takes the solid line.
  const Case cases[] = {
      {"effect end below centre", 5, 9, 0.0f, 0.3f, kPointer, false, kEffect, &Layout::effect5, 2},
      {"icon at effect end", 5, 9, 0.0f, 0.0f, kPointer, false, kOriginate, &Layout::originate, 1},
      {"alternative mode skips the end", 5, 9, 0.0f, 0.3f, kPointer, true, kOriginate,
       &Layout::originate, 1},
      {"between columns on a line", 6, 3, 0.35f, 0.0f, kPointer, false, kSolidLine,
       &Layout::solid3, 0},
      {"left of a line's start", 3, 3, -0.35f, 0.0f, kPointer, false, kLabel, &Layout::label, 0},
      {"right of a line's start", 3, 3, 0.35f, 0.0f, kPointer, false, kSolidLine,
       &Layout::solid3, 1},
      {"right of a line's end", 8, 3, 0.35f, 0.0f, kPointer, false, kDottedLine,
       &Layout::dotted3, 1},
      {"left of a line's end", 8, 3, -0.35f, 0.0f, kPointer, false, kSolidLine,
       &Layout::solid3, 2},
      {"newest icon", 5, 3, 0.0f, 0.0f, kPointer, false, kInspect, &Layout::inspect, 1},
      {"stop/start", 21, 3, 0.0f, 0.0f, kPointer, false, kStopStart, &Layout::stopStart, 1},
      {"label", 2, 3, 0.0f, 0.0f, kPointer, false, kLabel, &Layout::label, 0},
      {"connector", 14, 6, 0.0f, 0.0f, kPointer, false, kConnector, &Layout::connector, 1},
      {"bracket", 30, 4, 0.0f, 0.0f, kPointer, false, kOpeningBracket, &Layout::opening, 0},
      {"branch start", 15, 3, 0.0f, 0.0f, kPointer, false, kAlternative, &Layout::alternative, 1},
      {"branch end", 16, 5, 0.0f, 0.0f, kPointer, false, kAlternative, &Layout::alternative, 2},
      {"effect start", 40, 2, 0.0f, 0.0f, kPointer, false, kEffect, &Layout::effect40, 1},
      {"effect start between columns", 40, 2, 0.35f, 0.0f, kPointer, false, kEffect,
       &Layout::effect40, 1},
      {"effect end at centre", 40, 6, 0.0f, 0.0f, kPointer, false, kNoKind, nullptr, 0},
      {"effect end below", 40, 6, 0.0f, -0.3f, kPointer, false, kEffect, &Layout::effect40, 2},
      {"through a line, alternative mode", 10, 3, 0.35f, 0.0f, kPointer, true, kDottedLine,
       &Layout::dotted3, 0},
      {"line end beats the line through", 44, 12, -0.35f, 0.0f, kPointer, true, kRejoin,
       &Layout::rejoin43, 2},
      {"row element tool takes the line through", 44, 12, -0.35f, 0.0f, kLabel, true,
       kSolidLine, &Layout::solid12, 0},
      {"nothing", 50, 50, 0.0f, 0.0f, kPointer, false, kNoKind, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from -1 shows that a miss also resets the hit, to kNoKind with slot and part 0.
    CellHit hit{-1, -1, -1};
    const int found = HitTestCell(chart, c.column, c.row, c.fx, c.fy, c.tool, hit, c.alternative);
    EXPECT_EQ(found, c.slot ? 1 : 0);
    EXPECT_EQ(hit.kind, c.kind);
    EXPECT_EQ(hit.slot, Slot(c.slot));
    EXPECT_EQ(hit.part, c.part);
  }
}

}  // namespace
}  // namespace model
