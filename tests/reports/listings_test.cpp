// The listings over a chart: the table of contents, the symbol counts and limits, and the
// summary chart with the column test it squeezes columns by.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/column_contents.h"
#include "model/kinds.h"
#include "model/symbol_tables.h"
#include "model/text_store.h"
#include "model/undo_journal.h"
#include "reports/summary_chart.h"
#include "reports/symbol_counts.h"
#include "reports/table_of_contents.h"
#include "support/chart_builder.h"
#include "support/chart_compare.h"
#include "support/listing_chart.h"

namespace {

using testing_support::ChartBuilder;
using testing_support::ChartContents;

// Charts are built in memory and the listings made from them are compared with fixed text and
// numbers. The Label tests go from the lines of one Label through the sorted table of contents to
// its padded display lines and the saved report. The count tests hold the listed numbers against
// the chart's own KindCounts. The summary tests change the chart in place, so each one builds its
// own and reads back what is left as sorted text. The last of them runs the change back and forth
// through the undo journal.
model::TextRecord Line(const std::string& text, char type = 0) {
  model::TextRecord r;
  r.setText(text);
  r.lineType = type;
  return r;
}

// Returns the slot of the new Label. An empty name skips SetSymbolText, so the Label stands on the
// chart without any text, which is the case the table of contents lists as a single blank.
int NamedLabel(ChartBuilder& b, const std::string& name, int column, int row) {
  const int slot = b.RowElement(model::kLabel, column, row);
  if (!name.empty()) model::SetSymbolText(b.chart(), model::kLabel, slot, {{name, 0}}, 1);
  return slot;
}

TEST(TableOfContentsTest, ALabelIsNamedByItsLines) {
  // A '&' line gives what stands between its brackets, so "A[Main]chart.dv6" becomes "Main"; a 'c'
  // line gives nothing; a "::" line is joined on with a dash. With no closing bracket the text
  // after "[" is cut: 40 x's come out as 33.
  struct Case {
    const char* what;
    std::vector<model::TextRecord> lines;
    std::string name;
  } cases[] = {
      {"plain lines", {Line("Receiving"), Line("::Inbound")}, "Receiving - Inbound"},
      {"a first :: line", {Line("::Inbound")}, " -Inbound"},
      {"link, ::, plain",
       {Line("A[Main]chart.dv6", '&'), Line("::Sub"), Line("North")},
       "Main - Sub North"},
      {"continuation lines give nothing", {Line("Dock"), Line("7", 'c'), Line("East")},
       "Dock East"},
      {"a link without ]", {Line("B[" + std::string(40, 'x'), '&')}, std::string(33, 'x')},
      {"no text", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(reports::LabelName(c.lines), c.name);
  }
}

TEST(TableOfContentsTest, ListsEveryLabelByNameWithoutRegardToCase) {
  ChartBuilder b;
  NamedLabel(b, "order copy", 30, 8);
  NamedLabel(b, "Order", 2, 3);
  NamedLabel(b, "Invoice", 2, 5);
  b.RowElement(model::kConnector, 40, 3);  // not a Label
  // A position is the row as a letter and then the column number: column 2, row 5 reads "E2".
  // Names come back with a closing blank, and a name that begins another, as Order does with order
  // copy, goes first.
  const std::vector<reports::TocEntry> toc = reports::TableOfContents(b.chart());
  EXPECT_EQ(reports::TocDisplayLines(toc),
            (std::vector<std::string>{"E2        Invoice ", "C2        Order ",
                                      "H30      order copy "}));
  // The checks below index the list, so a wrong size has to end the test here. An entry keeps its
  // cell as numbers beside the position text.
  ASSERT_EQ(toc.size(), 3u);
  EXPECT_EQ(toc[2].column, 30);
  EXPECT_EQ(toc[2].row, 8);
}

TEST(TableOfContentsTest, EqualNamesKeepColumnOrderAndNoLabelIsLeftOut) {
  ChartBuilder b;
  // Names differ in case alone, and the rows start over after 26 while the columns run on by 4, so
  // no two Labels share a position.
  for (int i = 0; i < 250; ++i) NamedLabel(b, i % 2 ? "Step" : "step", 10 + 4 * i, 1 + i % 26);
  NamedLabel(b, "", 6, 7);
  const std::vector<reports::TocEntry> toc = reports::TableOfContents(b.chart());
  ASSERT_EQ(toc.size(), 251u);
  // Added last, the nameless Label still comes first, because a blank sorts below the letters.
  EXPECT_EQ(toc[0].name, " ");  // no text: an empty name
  EXPECT_EQ(toc[0].position, "G6");
  // Names equal but for case sort by position text, and so on in column order when the
  // positions read alike.
  for (std::size_t i = 2; i < toc.size(); ++i) {
    // The loop starts at 2, so the nameless entry at 0 stays out of the comparison.
    const std::string a = toc[i - 1].position, b2 = toc[i].position;
    // Name and position make one key that is compared as text, not by column number: B118 (i = 27)
    // goes before B14 (i = 1), since '1' is below '4'.
    std::string fa = toc[i - 1].name + "##" + a, fb = toc[i].name + "##" + b2;
    // tolower is undefined for a negative value other than EOF, so the character passes through
    // unsigned char first.
    for (char& c : fa) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : fb) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_LE(fa, fb) << i;
  }
}

TEST(TableOfContentsTest, PositionsArePaddedToLineUpTheNames) {
  // The padding depends on the characters and not just on their number: C12 gets 6 blanks and J40
  // gets 7. The positions of six characters or more get none, and the name follows at once.
  struct Case {
    std::string position;
    int blanks;
  } cases[] = {{"C12", 6}, {"I5", 9}, {"J40", 7}, {"F7", 9}, {"W100", 3}, {"GQ1499", 0},
               {"AB1234", 0}, {"WW12345", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(reports::TocDisplayLine({"Receiving ", c.position, 1, 0, 0}),
              c.position + std::string(c.blanks, ' ') + "Receiving ");
  }
  // The name is cut to 80 characters, here from 90; the position and its padding do not count
  // toward that.
  EXPECT_EQ(reports::TocDisplayLine({std::string(90, 'n'), "A1", 1, 0, 0}),
            "A1        " + std::string(80, 'n'));
}

TEST(TableOfContentsTest, TheSavedReportHasAHeadingThenTheLines) {
  // The lines are written in the order they are handed over. Order stands before Invoice here, so
  // the report does not sort them again.
  EXPECT_EQ(reports::TocReportText({"C2        Order ", "E2        Invoice "}, "plant.dv6",
                                   "01/03/2027"),
            "Table of Contents(plant.dv6)\n Printed 01/03/2027\n\n"
            "C2        Order \nE2        Invoice \n");
}

TEST(SymbolCountsTest, CountsAreTheChartsKindCountsInTheDialogsOrder) {
  ChartBuilder b;
  b.Symbol(model::kOriginate, 10, 5);
  b.Symbol(model::kTransport, 12, 5);
  b.Symbol(model::kTransport, 14, 5);
  b.Symbol(model::kInspectAddAlter, 16, 5);  // counts as Inspect and as Add/Alter
  b.Line(model::kSolidLine, 10, 5, 16, 5);
  b.RowElement(model::kLabel, 6, 5);
  b.RowElement(model::kStopStart, 18, 5);
  const auto counts = reports::SymbolCounts(b.chart());
  ASSERT_EQ(counts.size(), 15u);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    EXPECT_EQ(counts[i].kind, reports::kCountedKinds[i]);
    EXPECT_EQ(counts[i].count, b.chart().KindCounts[counts[i].kind]) << counts[i].kind;
  }
  // The loop above takes its order from kCountedKinds, so these fixed indexes are what pins the
  // order itself.
  EXPECT_EQ(counts[0].kind, model::kDoOperation);
  EXPECT_EQ(counts[5].kind, model::kTransport);
  EXPECT_EQ(counts[5].count, 2);
  EXPECT_EQ(counts[4].count, 1);  // Inspect, from Inspect with Add/Alter
  EXPECT_EQ(counts[14].kind, model::kStopStart);
  EXPECT_EQ(counts[14].count, 1);
}

TEST(SymbolCountsTest, LimitsGiveTheExtentTheStepsAndTheApproximateLimit) {
  ChartBuilder b;
  // An empty chart still has an extent, 10 columns by 5 rows, so the limits need no symbol to work
  // from.
  EXPECT_EQ(reports::SymbolLimits(b.chart()).symbolLimit, 3600);  // no lines
  EXPECT_EQ(reports::SymbolLimits(b.chart()).length, 10);
  EXPECT_EQ(reports::SymbolLimits(b.chart()).height, 5);
  for (int i = 0; i < 50; ++i) b.Symbol(model::kHandle, 10 + 2 * i, 20);
  for (int i = 0; i < 100; ++i) b.Line(model::kAlternative, 10 + i, 30, 11 + i, 31);
  const reports::ChartLimits limits = reports::SymbolLimits(b.chart());
  EXPECT_EQ(limits.symbolLimit, 1800);
  EXPECT_EQ(limits.steps, 50);
  EXPECT_EQ(limits.steps, model::StepCount(b.chart()));
  // The extent comes from the lines here: the last one (i = 99) ends at column 11 + 99 = 110 on
  // row 31, past the last Handle at column 108. The 50 steps are the Handles, as lines are not
  // steps.
  EXPECT_EQ(limits.length, 110);
  EXPECT_EQ(limits.height, 31);
  const std::vector<std::string> listing = reports::CountsListing(b.chart());
  // The listing has the 15 kinds and four lines more; the symbol total with its limit comes last.
  ASSERT_EQ(listing.size(), 19u);
  EXPECT_EQ(listing[3], "Handle             50");
  EXPECT_EQ(listing[18], "Symbols            50  1800*");
}

TEST(ColumnContentsTest, CountsWhatReachesIntoTheColumns) {
  // The range leaves out its first column and takes in its last, so 19 to 20 means column 20. An
  // Alternative drawn from 19 to 20 counts and an Effect drawn the same way does not. A horizontal
  // line from 15 to 30 does not count either, so it cannot keep a column from being squeezed.
  struct Case {
    const char* what;
    int kind;
    int column;
    bool counted;  // in the columns after 19 up to 20
  } cases[] = {
      {"icon in the column", model::kHandle, 20, true},
      {"icon left of it", model::kHandle, 19, false},
      {"Alternative from the boundary", model::kAlternative, 19, true},
      {"Alternative before it", model::kAlternative, 18, false},
      {"Effect from the boundary", model::kEffect, 19, false},
      {"Effect in the column", model::kEffect, 20, true},
      {"horizontal line across", model::kSolidLine, 15, false},
      {"Label reaching in", model::kLabel, 18, true},
      {"Label ending before", model::kLabel, 17, false},
      {"bracket in the column", model::kOpeningBracket, 20, true},
      {"bracket at the boundary", model::kClosingBracket, 19, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChartBuilder b;
    switch (model::KindTableMap(c.kind)) {
      case 1: b.Symbol(c.kind, c.column, 10); break;
      case 2:
        // A solid line runs level on row 10 to column 30; the other line kinds drop two rows to
        // the next column.
        b.Line(c.kind, c.column, 10, c.kind == model::kSolidLine ? 30 : c.column + 1,
               c.kind == model::kSolidLine ? 10 : 12);
        break;
      default:
        // Brackets share table 3 with the row elements but need a top and a bottom row, here 8 and
        // 12.
        if (model::KindTableMap(c.kind) == 3 && (c.kind == 16 || c.kind == 17)) {
          b.Bracket(c.kind, c.column, 10, 8, 12);
        } else {
          b.RowElement(c.kind, c.column, 10);
        }
    }
    // The chart holds one symbol, so the count is 1 or 0, and the empty test must give the
    // opposite answer.
    EXPECT_EQ(model::CountColumnSymbols(b.chart(), 19, 20), c.counted ? 1 : 0);
    EXPECT_EQ(model::CheckColumnsEmpty(b.chart(), 19, 20), !c.counted);
  }
}

// Takes its own copy, so expected and actual lists can both be sorted and compared without regard
// to slot order.
std::vector<std::string> Sorted(std::vector<std::string> cells) {
  std::sort(cells.begin(), cells.end());
  return cells;
}

// Each symbol as kind@cell (icons), kind:columns,row/attr (lines) or kind#cell (row elements
// and brackets), sorted.
std::vector<std::string> Cells(const model::Chart& chart) {
  std::vector<std::string> cells;
  for (auto [slot, s] : chart.Type1Table)
    cells.push_back(std::to_string(s.kind) + "@" + std::to_string(s.column) + "," + std::to_string(s.row));
  // Of the two rows only row1 is written, which is enough to place a level line.
  for (auto [slot, s] : chart.Type2Table)
    cells.push_back(std::to_string(s.kind) + ":" + std::to_string(s.column1) + "-" +
                    std::to_string(s.column2) + "," + std::to_string(s.row1) + "/" +
                    std::to_string(s.attr));
  for (auto [slot, s] : chart.Type3Table)
    cells.push_back(std::to_string(s.kind) + "#" + std::to_string(s.column) + "," + std::to_string(s.row));
  return Sorted(cells);
}

// An empty list leaves keptKinds with nothing set, the same as no box ticked.
reports::SummaryChoice Keeping(std::initializer_list<int> kinds, bool compress) {
  reports::SummaryChoice choice;
  for (int kind : kinds) choice.keptKinds.set(kind);
  choice.compress = compress;
  return choice;
}

TEST(SummaryChartTest, KeepingTransportAndInspectBridgesTheGaps) {
  ChartBuilder b;
  testing_support::AddSummaryRows(b);
  reports::BuildSummaryChart(b.chart(), Keeping({model::kTransport, model::kInspect}, false));
  // The Transport is joined to the Label and the Inspect to the Transport; the old lines are
  // carried back to what is left of their ends; the Connector keeps its line.
  EXPECT_EQ(Cells(b.chart()),
            Sorted({"4@14,10", "46@20,14", "5@22,10", "12:8-14,20/15",
                                      "12:8-24,16/15", "12:8-14,10/15", "12:14-22,10/15",
                                      "12:22-26,10/15", "0#6,20", "0#6,16", "0#6,10",
                                      "19#24,16"}));
}

TEST(SummaryChartTest, CompressingSqueezesOutTheEmptyColumns) {
  ChartBuilder b;
  testing_support::AddSummaryRows(b);
  // The result is the number of columns taken out: the right end of row 10 moves from 26 to 14,
  // which is 12.
  EXPECT_EQ(
      reports::BuildSummaryChart(b.chart(), Keeping({model::kTransport, model::kInspect}, true)),
      12);
  // A Label at column 6 reaches to 8, so the Transport moves from 14 to 9, the first column after
  // it. The Free Text on row 14 keeps a column of its own, 20 becoming 10, because a column must
  // be empty on all rows to go.
  EXPECT_EQ(Cells(b.chart()),
            Sorted({"4@9,10", "46@10,14", "5@11,10", "12:8-9,20/15",
                                      "12:8-12,16/15", "12:8-9,10/15", "12:9-11,10/15",
                                      "12:11-14,10/15", "0#6,20", "0#6,16", "0#6,10",
                                      "19#12,16"}));
  // Moving symbols changes the columns their tables are ordered by, so the order is checked after
  // the squeeze.
  EXPECT_TRUE(testing_support::TablesOutOfOrder(b.chart()).empty());
}

TEST(SummaryChartTest, WithNoBoxTickedOnlyFreeTextsStayOfTheIcons) {
  ChartBuilder b;
  testing_support::AddSummaryRows(b);
  b.Bracket(model::kOpeningBracket, 4, 12, 10, 16);
  reports::BuildSummaryChart(b.chart(), Keeping({}, false));
  std::vector<int> icons, elements;
  for (auto [slot, s] : b.chart().Type1Table) icons.push_back(s.kind);
  // Read in table order: the bracket at column 4, though added last, comes ahead of the Labels at
  // column 6.
  for (auto [slot, s] : b.chart().Type3Table) elements.push_back(s.kind);
  EXPECT_EQ(icons, std::vector<int>{model::kFreeText});
  EXPECT_EQ(elements, (std::vector<int>{model::kOpeningBracket, model::kLabel, model::kLabel,
                                        model::kLabel, model::kConnector}));
}

TEST(SummaryChartTest, ColumnsOneToFiveAreNeverSqueezed) {
  ChartBuilder b;
  b.Symbol(model::kTransport, 8, 10);
  b.Symbol(model::kFreeText, 3, 10);
  // Columns 6 and 7 are empty and go, so the Transport moves from 8 to 6. Columns 1, 2, 4 and 5
  // are just as empty but stay, and the Free Text keeps column 3.
  reports::BuildSummaryChart(b.chart(), Keeping({model::kTransport}, true));
  EXPECT_EQ(Cells(b.chart()), Sorted({"46@3,10", "4@6,10"}));
}

TEST(SummaryChartTest, OneUndoGivesTheChartBack) {
  ChartBuilder b;
  testing_support::AddSummaryRows(b);
  model::Chart& chart = b.chart();
  // Building the chart may have filled the journal; clearing it leaves the summary as the one
  // change to undo.
  model::ClearJournal(chart);
  const std::vector<std::string> before = ChartContents(chart);
  reports::BuildSummaryChart(chart, Keeping({model::kInspect}, true));
  const std::vector<std::string> summary = ChartContents(chart);
  // Without this check a build that did nothing would pass the comparison after the undo.
  ASSERT_NE(summary, before);
  EXPECT_EQ(model::UndoOnce(chart), 1);
  EXPECT_EQ(ChartContents(chart), before);
  EXPECT_EQ(model::UndoOnce(chart), 0);  // nothing left: the build was one change
  EXPECT_EQ(model::RedoOnce(chart), 1);
  EXPECT_EQ(ChartContents(chart), summary);
}

}  // namespace
