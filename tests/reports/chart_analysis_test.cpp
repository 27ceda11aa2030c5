/*
 * Builds small charts and compares the complete list of findings that AnalyzeChart gives for them,
 * so a missing, extra or misplaced line fails a test. The fixture's helpers place steps and labels
 * and draw the lines that join them, and Analyze then runs over that chart with the language table
 * opened in SetUp. Each expected line carries its text and the column and row it points at. In the
 * text the row is a letter, so row 4 appears as D, followed by the column.
 */
#include "reports/chart_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/notes.h"
#include "model/symbol_tables.h"
#include "model/symbols.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "platform/lang_table.h"
#include "support/chart_builder.h"
#include "support/chart_compare.h"
#include "support/shipped_files.h"

namespace reports {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnalysisLine. It makes a failed comparison show text and position.
void PrintTo(const AnalysisLine& line, std::ostream* os) {
  *os << '"' << line.text << "\" at " << line.column << "," << line.row;
}
}  // namespace reports

namespace {

using reports::AnalysisLine;
using Lines = std::vector<AnalysisLine>;

class ChartAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no chart is analysed without
    // the table.
    ASSERT_EQ(lang.Open((testing_support::ShippedFilesFolder() / "lang6.xxx").string()), 1);
  }

  // An empty list leaves the step without text, which is a finding in itself, so the default gives
  // it one line.
  int Step(int kind, int column, int row, std::vector<model::TypedLine> lines = {{"Step"}}) {
    const int slot = b.Symbol(kind, column, row);
    if (!lines.empty()) model::SetSymbolText(chart, kind, slot, lines, model::kPlaceLeftBelow);
    return slot;
  }
  int Label(int row, const std::string& text = "ORDER") {
    const int slot = b.RowElement(model::kLabel, 1, row);
    if (!text.empty())
      model::SetSymbolText(chart, model::kLabel, slot, {{text}}, model::kPlaceLeftBelow);
    return slot;
  }
  // The row's line pieces between consecutive columns.
  void Joined(int row, std::vector<int> columns) {
    // Each piece runs from one column to the next: {3, 5, 8} draws 3 to 5 and 5 to 8.
    for (std::size_t i = 1; i < columns.size(); ++i)
      b.Line(model::kSolidLine, columns[i - 1], row, columns[i], row);
  }
  // A first step that names its actor and location.
  int FirstStep(int kind, int column, int row) {
    // The first step of an item is expected to name both. A plain Step in that place would add two
    // findings to tests that are about something else.
    return Step(kind, column, row, {{"Take the order"}, {"BY: Clerk"}, {"WHERE: Desk"}});
  }

  Lines Analyze() { return reports::AnalyzeChart(chart, lang); }

  platform::LangTable lang;
  testing_support::ChartBuilder b;
  model::Chart& chart = b.chart();
};

TEST_F(ChartAnalysisTest, AWellFormedChartListsNothingAndIsLeftAsItWas) {
  Label(4);
  FirstStep(model::kHandle, 5, 4);
  Step(model::kDestroy, 8, 4);
  Joined(4, {3, 5, 8});
  // The mark is set before the contents are taken, so a run that cleared or altered it would be
  // noticed.
  chart.Type1Table[1].attr = model::WithMark(chart.Type1Table[1].attr, model::kMarkBlock);
  const std::vector<std::string> before = testing_support::ChartContents(chart);
  const std::uint8_t attr = chart.Type1Table[1].attr;

  EXPECT_EQ(Analyze(), Lines{});
  EXPECT_EQ(testing_support::ChartContents(chart), before);
  EXPECT_EQ(chart.Type1Table[1].attr, attr);  // a block selection stays selected
}

TEST_F(ChartAnalysisTest, ALoneHandleIsListedAsBelongingToNoSegment) {
  Step(model::kHandle, 5, 10);
  // J is the tenth letter, for row 10. The heading belongs to no single place and therefore points
  // at 0,0.
  EXPECT_EQ(Analyze(),
            (Lines{{"Elements that belong to no segment:", 0, 0}, {"   Handle at J 5", 5, 10}}));
}

TEST_F(ChartAnalysisTest, ASecondOriginateOnAnItemIsFoundTwiceWithTheLabelOfTheRow) {
  Label(4);
  FirstStep(model::kOriginate, 5, 4);
  Step(model::kOriginate, 8, 4);
  Step(model::kDestroy, 11, 4);
  Joined(4, {3, 5, 8, 11});
  // The same fault is reported from two sides: within the segment at the second Originate, column
  // 8, and for the item at its Label, column 1.
  EXPECT_EQ(Analyze(), (Lines{{"Segment D 1 - 11", 1, 4},
                              {" D8  2 Originate symbols in one segment ", 8, 4},
                              {"Item starts reached by more than one Originate:", 0, 0},
                              {"   2 Originates reach Label at D 1", 1, 4}}));
}

TEST_F(ChartAnalysisTest, FindingsOfOneSegmentComeInColumnOrderUnderItsHeading) {
  Label(4, "");
  Step(model::kHandle, 5, 4, {});  // no text, and a first step without names
  Step(model::kInspect, 8, 4);
  Step(model::kHandle, 11, 4);  // after the Inspect, and not joined to it
  // The lines stop at column 8. The Handle at 11 still counts as part of the segment, whose
  // heading runs to 11, but is reported as not joined.
  Joined(4, {3, 5, 8});
  // The missing Correction is reported at column 11, the step found after the Inspect, and not at
  // the Inspect's own column 8.
  EXPECT_EQ(Analyze(), (Lines{{"Segment D 1 - 11", 1, 4},
                              {" D1  Label has no text ", 1, 4},
                              {" D5  Handle has no text", 5, 4},
                              {" D5  Handle names no actor (first step of the item)", 5, 4},
                              {" D5  Handle names no location (first step of the item)", 5, 4},
                              {" D11  The flow ends without a terminal symbol (Handle).", 11, 4},
                              {" D11  Two elements are not joined by a line.", 11, 4},
                              {" D11  An Inspect is not followed by a Correction.", 11, 4}}));
}

TEST_F(ChartAnalysisTest, BranchFrequenciesAtASegmentEndMustAddUpTo100) {
  // The sum is compared with 100: 60 and 30 give the 90.00 in the text, while 60.5 and 39.5 show
  // that decimals count. Two empty frequencies are not taken as a sum of 0.
  struct Case {
    const char* first;
    const char* second;
    Lines expected;
  } cases[] = {
      {"60", "30", {{" D8  Branch frequencies add up to  90.00 - vs 100.0", 8, 4}}},
      {"60", "40", {}},
      {"60.5", "39.5", {}},
      {"", "", {}},  // no frequencies given: nothing to add up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " + " + c.second);
    // All cases use the fixture's one chart, so the elements of the previous case must go first.
    model::ResetChart(chart);
    Label(4);
    FirstStep(model::kHandle, 5, 4);
    Joined(4, {3, 5, 8});
    // Both branches leave from column 8 of row 4, where the joined line ends, so they are added up
    // together at that point.
    const int up = b.Line(model::kAlternative, 8, 4, 9, 6);
    const int down = b.Line(model::kAlternative, 8, 4, 9, 8);
    model::NoteFields fields;
    // Field 1 holds the frequency of a branch. The same fields object serves both notes, with only
    // this entry changed.
    fields[1] = c.first;
    model::WriteNoteFields(chart, 2, up, fields);
    fields[1] = c.second;
    model::WriteNoteFields(chart, 2, down, fields);
    EXPECT_EQ(Analyze(), c.expected);
  }
}

TEST_F(ChartAnalysisTest, ASegmentReachedTwiceListsItsFindingsOnceUnderTheLongerHeading) {
  // Seen from the Handle the segment ends at the split; seen from the delay beyond it, it
  // runs from the Label to the delay and holds the split's findings again.
  Label(4);
  FirstStep(model::kHandle, 5, 4);
  Step(model::kInspect, 8, 4);
  // The bracket comes after an Inspect, which gives two findings at column 11: no Correction
  // follows the Inspect, and no Handle precedes the bracket.
  b.Bracket(model::kOpeningBracket, 11, 4, 4, 6);
  // Nothing follows the delay, so the finding at column 14 appears only in the longer segment.
  Step(model::kStoreDelay, 14, 4);
  Joined(4, {3, 5, 8, 11, 14});
  EXPECT_EQ(Analyze(),
            (Lines{{"Segment D 1 - 14", 1, 4},
                   {" D11  An Inspect is not followed by a Correction.", 11, 4},
                   {" D11  An Opening Bracket does not follow a Handle.", 11, 4},
                   {" D14  The flow ends without a terminal symbol (Store/Delay).", 14, 4}}));
}

TEST_F(ChartAnalysisTest, TheReportHoldsEveryLineFollowedByANewLine) {
  Step(model::kHandle, 5, 10);
  // Only the texts go into the report, without their positions, and the last line ends with a
  // newline too.
  EXPECT_EQ(reports::AnalysisReportText(Analyze()),
            "Elements that belong to no segment:\n   Handle at J 5\n");
}

}  // namespace
