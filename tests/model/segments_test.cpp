/*
 * Checks how the stretch of a row around a cell is found, and how the elements along it are
 * collected, marked and cleared. SampleChart builds one chart from many small rows and gives its
 * elements names, so the case tables need no slot numbers. The tests of a traced path follow a
 * fixed order: FindSegment supplies the columns, HighlightSegment adds keys to a shared list, and
 * RehighlightElementList works from that list. Marks live in the attr fields of the chart's
 * records, so they last from one call to the next until they are cleared.
 */
#include "model/segments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/path_marks.h"
#include "model/symbol_tables.h"
#include "support/chart_builder.h"

namespace {

using model::ElementRef;
using model::PathSegment;
using testing_support::ChartBuilder;

// One chart with a row (or a few rows) per arrangement; elements are named for the cases.
class SampleChart {
 public:
  // The columns used here are the numbers that kSegmentCases expects, so moving an element means
  // working out the cases of its row again. A new arrangement needs rows of its own, since an
  // extra element on a used row can change where its segments end.
  SampleChart() {
    // Row 2: an open row whose line reaches past its last symbol.
    Label("L2", 1, 2);
    // The line runs to column 12 though the last symbol stands at 8, so the segment has to end at
    // 12.
    Line("line2", model::kSolidLine, 4, 2, 12, 2);
    Symbol("O2", model::kOriginate, 5, 2);
    Symbol("T2", model::kTransport, 8, 2);
    // Row 4: closed by a Destroy, with a stray symbol beyond it.
    Label("L4", 1, 4);
    // The line stops at the Destroy in column 8. The Inspect at 11 is left with nothing leading to
    // it, and a search from column 10 must find no segment.
    Line("line4", model::kSolidLine, 4, 4, 8, 4);
    Symbol("H4", model::kHandle, 5, 4);
    Symbol("D4", model::kDestroy, 8, 4);
    Symbol("I4", model::kInspect, 11, 4);
    // Row 6: a Stop/Start inside the row and a Connector with no line leaving it at the end.
    Label("L6", 1, 6);
    // The line ends at column 14 and the Connector stands at 15. The expected end is 17, since a
    // Connector takes up two more columns to the right of its own.
    Line("line6", model::kSolidLine, 4, 6, 14, 6);
    Symbol("H6", model::kHandle, 5, 6);
    Element("S6", model::kStopStart, 8, 6);
    Symbol("I6", model::kInspect, 12, 6);
    Element("C6", model::kConnector, 15, 6);
    // Row 8: a Connector starts the row, a Period closes it.
    Element("C8", model::kConnector, 1, 8);
    // The line begins at column 3, the last column of the Connector that starts at 1. The row
    // therefore needs no Label to lead it.
    Line("line8", model::kSolidLine, 3, 8, 9, 8);
    Symbol("H8", model::kHandle, 5, 8);
    Symbol("P8", model::kPeriod, 9, 8);
    // Row 10: the row's line runs through a Connector.
    Label("L10", 1, 10);
    // The line covers columns 4 to 20 and so also leaves the Connector at 9, which therefore does
    // not end the row.
    Line("line10", model::kSolidLine, 4, 10, 20, 10);
    Symbol("H10", model::kHandle, 5, 10);
    Element("C10", model::kConnector, 9, 10);
    Symbol("I10", model::kInspect, 14, 10);
    Symbol("T10", model::kTransport, 17, 10);
    // Row 12: a Stop/Start at the end of a short row.
    Label("L12", 1, 12);
    // The line ends at 6, but the Stop/Start at 8 reaches to 10, and that is where the segment
    // ends.
    Line("line12", model::kSolidLine, 4, 12, 6, 12);
    Symbol("H12", model::kHandle, 5, 12);
    Element("S12", model::kStopStart, 8, 12);
    // Rows 14 and 16: an Alternative leaves row 14 and lands on row 16, closed by a Period.
    Label("L14", 1, 14);
    Line("line14", model::kSolidLine, 4, 14, 12, 14);
    Symbol("H14", model::kHandle, 5, 14);
    Symbol("I14", model::kInspect, 8, 14);
    Symbol("T14", model::kTransport, 11, 14);
    // Leaves row 14 at column 9, between the Inspect at 8 and the Transport at 11, and lands at
    // column 10 of row 16, where that row's line begins.
    Line("alt", model::kAlternative, 9, 14, 10, 16);
    Line("line16", model::kSolidLine, 10, 16, 13, 16);
    Symbol("H16", model::kHandle, 11, 16);
    Symbol("P16", model::kPeriod, 13, 16);
    // Rows 18 and 20: row 20 rejoins row 18.
    Label("L18", 1, 18);
    Line("line18", model::kSolidLine, 4, 18, 16, 18);
    Symbol("H18", model::kHandle, 5, 18);
    Symbol("I18", model::kInspect, 9, 18);
    Symbol("T18", model::kTransport, 15, 18);
    Label("L20", 1, 20);
    Line("line20", model::kSolidLine, 4, 20, 11, 20);
    Symbol("O20", model::kOriginate, 6, 20);
    // Lands at column 12 of row 18, between the Inspect at 9 and the Transport at 15. Row 18 is
    // thereby cut into columns 1 to 11 and 12 to 16.
    Line("rejoin18", model::kRejoin, 11, 20, 12, 18);
    // Rows 22 and 24: a Correction leaves row 22 and a Rejoin brings row 24 back.
    Label("L22", 1, 22);
    Line("line22", model::kSolidLine, 4, 22, 17, 22);
    Symbol("H22", model::kHandle, 5, 22);
    Symbol("I22", model::kInspect, 10, 22);
    Symbol("T22", model::kTransport, 16, 22);
    // The Correction leaves from the Inspect's own column, so row 22 ends at 10 and starts again
    // at 14, where the Rejoin lands.
    Line("corr", model::kCorrection, 10, 22, 11, 24);
    Line("line24", model::kSolidLine, 11, 24, 13, 24);
    Symbol("H24", model::kHandle, 12, 24);
    Line("rejoin22", model::kRejoin, 13, 24, 14, 22);
    // Rows 26 to 30: row 28 splits into rows 26 and 30, which join and go on along row 26;
    // row 29 passes under both brackets by Left Bypasses.
    Label("L28", 1, 28);
    Line("line28", model::kSolidLine, 4, 28, 8, 28);
    Symbol("H28", model::kHandle, 5, 28);
    // The bracket stands on row 28 and spans rows 26 to 30. It also crosses row 29, which has to
    // get past it.
    Bracket("split", model::kOpeningBracket, 8, 28, 26, 30);
    Label("L26", 9, 26);
    Line("line26", model::kSolidLine, 12, 26, 17, 26);
    Symbol("I26", model::kInspect, 13, 26);
    Label("L30", 9, 30);
    Line("line30", model::kSolidLine, 12, 30, 16, 30);
    Symbol("T30", model::kTransport, 14, 30);
    // The join stands on row 26 at column 17. Row 26's line reaches that column, while row 30's
    // line ends one column before it, so the two rows end at 17 and 16.
    Bracket("join", model::kClosingBracket, 17, 26, 26, 30);
    Line("line26b", model::kSolidLine, 17, 26, 22, 26);
    Symbol("H26", model::kHandle, 20, 26);
    Label("L29", 1, 29);
    Line("line29", model::kSolidLine, 4, 29, 24, 29);
    Symbol("H29", model::kHandle, 5, 29);
    // One column before the split at 8. The next bypass, at 15, is two columns before the join at
    // 17, and both distances must let the row pass.
    Symbol("B29a", model::kLeftBypass, 7, 29);
    Symbol("B29b", model::kLeftBypass, 15, 29);
    Symbol("I29", model::kInspect, 22, 29);
    // Row 34: only an item start.
    Label("L34", 3, 34);
    // Row 36: a line running past the last column, as only a chart file can hold it.
    Label("L36", 1990, 36);
    Line("line36", model::kSolidLine, 1993, 36, 2000, 36);
    // The end column is written into the record directly, after the builder has placed the line
    // with an end at 2000. The name must already be registered, since names_ would otherwise
    // create an empty entry.
    chart().Type2Table[names_["line36"].slot].column2 = 2005;
    // Row 38: a second item starts on the same row.
    Label("L38", 1, 38);
    Line("line38", model::kSolidLine, 4, 38, 8, 38);
    Symbol("H38", model::kHandle, 5, 38);
    Label("L38b", 9, 38);
    // Row 40 is empty. Row 42: a free text after the last step.
    Label("L42", 1, 42);
    Line("line42", model::kSolidLine, 4, 42, 6, 42);
    Symbol("H42", model::kHandle, 5, 42);
    Symbol("F42", model::kFreeText, 9, 42);
    // Rows 44 and 45: row 45 rejoins row 44 where a Label stands.
    Label("L44", 7, 44);
    Label("L45", 1, 45);
    Line("line45", model::kSolidLine, 4, 45, 6, 45);
    Symbol("H45", model::kHandle, 5, 45);
    // Lands on column 7 of row 44, the very cell of the Label there. The case expects the Rejoin,
    // not the Label, as the start element.
    Line("rejoin44", model::kRejoin, 6, 45, 7, 44);
    // Row 46: the line ends at the last symbol.
    Label("L46", 1, 46);
    Line("line46", model::kSolidLine, 4, 46, 7, 46);
    Symbol("H46", model::kHandle, 5, 46);
    Symbol("I46", model::kInspect, 7, 46);
    // A bracket far below in the join's column.
    Bracket("far", model::kOpeningBracket, 17, 51, 50, 52);
  }

  model::Chart& chart() { return builder_.chart(); }

  // The named element; "" is no element.
  ElementRef operator[](const std::string& name) const {
    // Cases without a start or end element leave the name empty, and the result then compares
    // equal to a segment that has none.
    if (name.empty()) return {};
    // Looked up with find so that a misspelt name fails the test and does not quietly add an
    // entry.
    auto it = names_.find(name);
    EXPECT_NE(it, names_.end()) << name;
    return it == names_.end() ? ElementRef{} : it->second;
  }

  // Every record whose mark state is not "unmarked".
  std::set<ElementRef> Marked() {
    std::set<ElementRef> marked;
    // The lambda takes records of three different types, which is why its parameter is auto; they
    // need only an attr. An excluded element is counted too, because its state is also other than
    // unmarked.
    auto note = [&](int table, const auto& records) {
      for (auto [slot, record] : records)
        if (model::MarkState(record.attr) != model::kUnmarked) marked.insert({table, slot});
    };
    note(1, chart().Type1Table);
    note(2, chart().Type2Table);
    note(3, chart().Type3Table);
    return marked;
  }

 private:
  // Registers a placed element. A slot of 0 or less means the builder did not place it; the name
  // is then left out and a later lookup fails too. The ASSERT sits here because it needs a
  // function returning void, which a constructor is not.
  void Name(const std::string& name, int table, int slot) {
    ASSERT_GT(slot, 0) << name;
    names_[name] = {table, slot};
  }
  // The table number stored with the name has to match the builder call: 1 for symbols, 2 for
  // lines and 3 for row elements and brackets. With a wrong number the slot would be read from
  // another table.
  void Symbol(const std::string& name, int kind, int column, int row) {
    Name(name, 1, builder_.Symbol(kind, column, row));
  }
  void Line(const std::string& name, int kind, int c1, int r1, int c2, int r2) {
    Name(name, 2, builder_.Line(kind, c1, r1, c2, r2));
  }
  // A Label is a row element like the Connector and the Stop/Start, so it goes through Element
  // with its kind filled in.
  void Label(const std::string& name, int column, int row) {
    Element(name, model::kLabel, column, row);
  }
  void Element(const std::string& name, int kind, int column, int row) {
    Name(name, 3, builder_.RowElement(kind, column, row));
  }
  void Bracket(const std::string& name, int kind, int column, int row, int top, int bottom) {
    Name(name, 3, builder_.Bracket(kind, column, row, top, bottom));
  }

  ChartBuilder builder_;
  // Maps a name to its table and slot. A name used twice would keep only the later element.
  std::map<std::string, ElementRef> names_;
};

// One search and its expected result. The defaults from start on serve the cases where nothing is
// found; those values are not read then.
struct SegmentCase {
  const char* what;
  int column;
  int row;
  bool viewer;
  int found;
  int start = -1;
  int end = -1;
  const char* startElement = "";
  const char* endElement = "";
  bool endsOnLine = false;
};

// Clicking column 6 or column 14 of row 2 gives the same columns 1 to 12. Only the first click
// lies on the line, so only it has endsOnLine true. The viewer rules can cut the same row
// differently: from column 11 of row 14 the editor goes back to the Label at 1, while the viewer
// starts at 9, where the Alternative leaves.
const SegmentCase kSegmentCases[] = {
    {"open row ending on its line", 6, 2, false, 1, 1, 12, "L2", "", true},
    {"click inside the item start", 2, 2, false, 1, 1, 12, "L2", "", true},
    {"right of the row trims back to its line", 14, 2, false, 1, 1, 12, "L2", "", false},
    {"left of the item start", 0, 2, false, 0},
    {"a Destroy closes the row", 6, 4, false, 1, 1, 8, "L4", "D4", true},
    {"beyond a Destroy", 10, 4, false, 0},
    {"a Connector with no line leaving it ends the row", 5, 6, false, 1, 1, 17, "L6", "C6", false},
    {"a Connector starts the row, a Period closes it", 5, 8, false, 1, 1, 9, "C8", "P8", true},
    {"inside the starting Connector", 2, 8, false, 1, 1, 9, "C8", "P8", true},
    {"the line runs through a Connector", 15, 10, false, 1, 1, 20, "L10", "", true},
    {"on the Connector the line runs through", 10, 10, false, 1, 1, 20, "L10", "", true},
    {"a Stop/Start reaches two columns on", 5, 12, false, 1, 1, 10, "L12", "", false},
    {"an Alternative leaving the row bounds it", 6, 14, false, 1, 1, 9, "L14", "alt", false},
    {"the row goes on past the Alternative", 11, 14, false, 1, 1, 12, "L14", "", true},
    {"viewer: the Alternative starts the rest of the row", 11, 14, true, 1, 9, 12, "alt", "", true},
    {"the branch starts where the Alternative lands", 12, 16, false, 1, 10, 13, "alt", "P16", true},
    {"a Rejoin landing ahead bounds the row", 6, 18, false, 1, 1, 11, "L18", "rejoin18", false},
    {"the row goes on from the Rejoin's landing", 14, 18, false, 1, 12, 16, "rejoin18", "", true},
    {"a Rejoin leaving the row bounds it", 8, 20, false, 1, 1, 11, "L20", "rejoin18", true},
    {"right of a Rejoin the row is trimmed back", 14, 20, false, 1, 1, 11, "L20", "", false},
    {"viewer: right of a Rejoin nothing leads in", 14, 20, true, 0},
    {"a Correction leaving the row bounds it", 6, 22, false, 1, 1, 10, "L22", "corr", false},
    {"the corrected row runs to its Rejoin", 12, 24, false, 1, 11, 13, "corr", "rejoin22", true},
    {"the row goes on where the Rejoin lands", 16, 22, false, 1, 14, 17, "rejoin22", "", true},
    {"a split bounds the row it leads", 5, 28, false, 1, 1, 8, "L28", "split", true},
    {"viewer: a split bounds its own row", 5, 28, true, 1, 1, 8, "L28", "split", true},
    {"a join bounds a joined row", 14, 30, false, 1, 9, 16, "L30", "join", true},
    {"a join bounds its own row at its column", 14, 26, false, 1, 9, 17, "L26", "join", true},
    {"viewer: a join bounds its own row before it", 14, 26, true, 1, 9, 16, "L26", "join", false},
    {"a join starts the row it continues", 20, 26, false, 1, 17, 22, "join", "", true},
    {"a Left Bypass lets the row pass the split", 5, 29, false, 1, 1, 24, "L29", "", true},
    {"a Left Bypass two columns before the join", 12, 29, false, 1, 1, 24, "L29", "", true},
    {"the next item start bounds the row", 5, 38, false, 1, 1, 8, "L38", "L38b", true},
    {"a row of only an item start", 3, 34, false, 1, 3, 3, "L34", "", false},
    {"a row running past the last column", 1995, 36, false, 0},
    {"an empty row", 5, 40, false, 0},
    {"a line landing where a Label stands starts the row", 8, 44, false, 1, 7, 8, "rejoin44", "",
     false},
    {"a line ending at the last symbol is no line end", 5, 46, false, 1, 1, 7, "L46", "", false},
    {"a free text is not the row's last symbol", 5, 42, false, 1, 1, 6, "L42", "", true},
    {"viewer: a free text is the row's last symbol", 5, 42, true, 1, 1, 9, "L42", "", false},
};

TEST(FindSegmentTest, FindsStartEndAndEndElementFromTheCell) {
  SampleChart sample;
  for (const SegmentCase& c : kSegmentCases) {
    SCOPED_TRACE(c.what);
    // A new segment for each case, so nothing from the previous search can make a case pass.
    PathSegment segment;
    const auto& rules = c.viewer ? model::kViewerSegmentRules : model::kEditorSegmentRules;
    // An unexpected result ends the whole test, with the case named by the trace, and later cases
    // are not run.
    ASSERT_EQ(model::FindSegment(sample.chart(), c.column, c.row, segment, rules), c.found);
    if (!c.found) {
      // When nothing is found, the start element must stay empty; the other fields are not
      // checked.
      EXPECT_TRUE(segment.startElement.IsNone());
      continue;
    }
    EXPECT_EQ(segment.row, c.row);
    EXPECT_EQ(segment.startColumn, c.start);
    EXPECT_EQ(segment.endColumn, c.end);
    // The names are resolved here, so an empty name in the table demands that the segment has no
    // such element.
    EXPECT_EQ(segment.startElement, sample[c.startElement]);
    EXPECT_EQ(segment.endElement, sample[c.endElement]);
    EXPECT_EQ(segment.endsOnLine, c.endsOnLine);
  }
}

TEST(FindSegmentTest, SurvivesLinksThatLoop) {
  SampleChart sample;
  model::Chart& chart = sample.chart();
  const int slot = sample["H14"].slot;
  // The Handle's two links now point at itself, so a walk that only follows next or prev from it
  // would not end. The search must come back with a result all the same.
  chart.Type1Table[slot].next = static_cast<std::int16_t>(slot);
  chart.Type1Table[slot].prev = static_cast<std::int16_t>(slot);
  PathSegment segment;
  EXPECT_EQ(model::FindSegment(chart, 6, 14, segment), 1);
}

// One arrangement on row 5 and whether the span is taken. The content is a function because each
// case builds into a chart of its own.
struct SpanCase {
  const char* what;
  std::function<void(ChartBuilder&)> content;  // on row 5
  bool endsOnLine;
  bool occupied;
};

// The segment to move covers columns 10 to 14.
const std::vector<SpanCase> kSpanCases = {
    {"an empty row", [](ChartBuilder&) {}, false, false},
    {"a symbol at the first column", [](ChartBuilder& b) { b.Symbol(model::kHandle, 10, 5); },
     false, true},
    {"a symbol at the last column", [](ChartBuilder& b) { b.Symbol(model::kHandle, 14, 5); }, false,
     true},
    {"a symbol at the last column of a segment ending on a line",
     [](ChartBuilder& b) { b.Symbol(model::kHandle, 14, 5); }, true, false},
    {"a symbol beyond the span", [](ChartBuilder& b) { b.Symbol(model::kHandle, 15, 5); }, false,
     false},
    {"a symbol on another row", [](ChartBuilder& b) { b.Symbol(model::kHandle, 12, 6); }, false,
     false},
    {"a line passing right through",
     [](ChartBuilder& b) { b.Line(model::kSolidLine, 8, 5, 16, 5); }, false, true},
    {"a line covering exactly the span",
     [](ChartBuilder& b) { b.Line(model::kDottedLine, 10, 5, 14, 5); }, false, true},
    {"a line ending at the first column",
     [](ChartBuilder& b) { b.Line(model::kSolidLine, 6, 5, 10, 5); }, false, false},
    {"a line starting at the last column",
     [](ChartBuilder& b) { b.Line(model::kSolidLine, 14, 5, 18, 5); }, false, false},
    {"a line ending inside", [](ChartBuilder& b) { b.Line(model::kSolidLine, 6, 5, 12, 5); }, false,
     true},
    {"a connection line leaving within",
     [](ChartBuilder& b) { b.Line(model::kAlternative, 12, 5, 13, 7); }, false, true},
    {"a connection line landing within",
     [](ChartBuilder& b) { b.Line(model::kRejoin, 11, 7, 12, 5); }, false, true},
    {"a connection line landing beyond",
     [](ChartBuilder& b) { b.Line(model::kRejoin, 14, 7, 15, 5); }, false, false},
    {"a Label reaching into the first column",
     [](ChartBuilder& b) { b.RowElement(model::kLabel, 8, 5); }, false, true},
    {"a Label ending before the first column",
     [](ChartBuilder& b) { b.RowElement(model::kLabel, 7, 5); }, false, false},
    {"a bracket on its own row",
     [](ChartBuilder& b) { b.Bracket(model::kClosingBracket, 12, 5, 3, 7); }, false, true},
    {"a bracket spanning the row",
     [](ChartBuilder& b) { b.Bracket(model::kOpeningBracket, 12, 3, 3, 7); }, false, true},
    {"a bracket spanning other rows",
     [](ChartBuilder& b) { b.Bracket(model::kOpeningBracket, 12, 8, 7, 9); }, false, false},
};

// The segment comes from row 2 and is tested against row 5. A Label at column 8 reaches to 10 and
// blocks the span, while one at 7 ends at 9 and does not. A symbol at column 14 counts only when
// the segment does not end on a line.
TEST(IsRowSpanOccupiedTest, ChecksTheSegmentsColumnsOnTheTargetRow) {
  for (const SpanCase& c : kSpanCases) {
    SCOPED_TRACE(c.what);
    ChartBuilder b;
    c.content(b);
    // Filled in by hand, without a search: the check needs only the columns and endsOnLine, and
    // the start and end elements stay empty.
    PathSegment segment;
    segment.row = 2;
    segment.startColumn = 10;
    segment.endColumn = 14;
    segment.endsOnLine = c.endsOnLine;
    EXPECT_EQ(model::IsRowSpanOccupied(b.chart(), 5, segment), c.occupied);
  }
}

TEST(IsRowSpanOccupiedTest, UsesTheSegmentItIsGivenNotTheLastSearch) {
  SampleChart sample;
  model::Chart& chart = sample.chart();
  PathSegment onLine, offLine;
  ASSERT_EQ(model::FindSegment(chart, 6, 2, onLine), 1);    // 1..12, ends on its line
  ASSERT_EQ(model::FindSegment(chart, 14, 2, offLine), 1);  // 1..12, does not
  ASSERT_TRUE(onLine.endsOnLine);
  ASSERT_FALSE(offLine.endsOnLine);
  // SampleChart keeps row 40 empty, so the Handle added next is the only thing on it.
  const int freeRow = 40;
  // Column 12 is the last column of both segments, the one place where endsOnLine decides the
  // answer.
  model::AddType1Symbol(chart, model::kHandle, model::kUnmarked, 12, freeRow, -1, -1);
  // The last search gave endsOnLine false. If that were remembered between calls, the first check
  // would come out as occupied.
  EXPECT_FALSE(model::IsRowSpanOccupied(chart, freeRow, onLine));
  EXPECT_TRUE(model::IsRowSpanOccupied(chart, freeRow, offLine));
}

TEST(ElementKeyTest, SortsByColumnThenTableThenSlot) {
  // Four places for the column, one for the table and four for the slot, padded with blanks: "
  // 12", "1" and "  37".
  EXPECT_EQ(model::ElementKey(12, {1, 37}), "  121  37");
  // The blanks in front make plain text order agree with number order: "   9" comes before "  12",
  // and that before " 100". The keys with column 12 are then ordered by table, and by slot within
  // table 1.
  model::SegmentElementList list = {model::ElementKey(100, {1, 1}), model::ElementKey(12, {3, 5}),
                                    model::ElementKey(9, {2, 100}), model::ElementKey(12, {1, 37}),
                                    model::ElementKey(12, {1, 4})};
  model::SortElementList(list);
  std::vector<std::pair<int, ElementRef>> read;
  for (const std::string& key : list) {
    int column = 0;
    ElementRef element;
    // Each key is read back into numbers, so the test covers writing and reading together. A key
    // that cannot be read stops the test before its values are used.
    ASSERT_EQ(model::ParseElementKey(key, column, element), 1) << key;
    read.push_back({column, element});
  }
  const std::vector<std::pair<int, ElementRef>> expected = {
      {9, {2, 100}}, {12, {1, 4}}, {12, {1, 37}}, {12, {3, 5}}, {100, {1, 1}}};
  EXPECT_EQ(read, expected);
}

TEST(ElementKeyTest, ReadsBlanksAsZerosAndRefusesOtherText) {
  int column = -1;
  ElementRef element;
  // The first four places are blank and give column 0, then come table 3 and slot 7. What follows
  // the nine places is ignored.
  EXPECT_EQ(model::ParseElementKey("    3   7 tail", column, element), 1);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(element, (ElementRef{3, 7}));
  // A letter in the column field is refused, and so is the next key, which has only eight of the
  // nine places.
  EXPECT_EQ(model::ParseElementKey("  1x1  37", column, element), 0);
  EXPECT_EQ(model::ParseElementKey("  121  3", column, element), 0);
}

// The path of row 14 into its branch on row 16, collected and marked as selection does.
class TracedPathTest : public ::testing::Test {
 protected:
  // Searches both rows, which gives columns 1 to 9 on row 14 and 10 to 13 on row 16. Both are
  // collected into the one list, and the marking is then repeated from it. The list is not emptied
  // here, so a second trace adds to the first.
  void Trace() {
    model::Chart& chart = sample.chart();
    PathSegment first, second;
    ASSERT_EQ(model::FindSegment(chart, 6, 14, first), 1);
    ASSERT_EQ(model::FindSegment(chart, 12, 16, second), 1);
    firstDrawn = model::HighlightSegment(chart, 14, first.startColumn, first.endColumn, &list);
    model::HighlightSegment(chart, 16, second.startColumn, second.endColumn, &list);
    marked = model::RehighlightElementList(chart, list);
  }
  // Gives the mark state of a named element, so the tests need not handle slots.
  int Mark(const char* name) { return model::PathMarkOf(sample.chart(), sample[name]); }

  SampleChart sample;
  model::SegmentElementList list;
  std::vector<ElementRef> firstDrawn;
  std::vector<ElementRef> marked;
};

TEST_F(TracedPathTest, MarksTheStepsOfThePathAndNothingElse) {
  model::Chart& chart = sample.chart();
  auto& inspect = chart.Type1Table[sample["I14"].slot];
  // The colour is set before the trace because it shares attr with the mark; the check at the end
  // shows that marking leaves the colour alone.
  inspect.attr = model::WithColour(inspect.attr, 5);
  Trace();

  // The order is part of the check: symbols first, then lines, then row elements. The Transport at
  // column 11 is missing because the segment ends at 9.
  const std::vector<ElementRef> drawn = {sample["H14"], sample["I14"], sample["line14"],
                                         sample["alt"], sample["L14"]};
  EXPECT_EQ(firstDrawn, drawn);
  std::set<ElementRef> expected;
  for (const char* name : {"L14", "H14", "I14", "line14", "alt", "line16", "H16", "P16"}) {
    expected.insert(sample[name]);
  }
  EXPECT_EQ(sample.Marked(), expected);
  EXPECT_EQ(Mark("I14"), model::kMarkPath);
  EXPECT_EQ(model::ColourIndex(inspect.attr), 5);

  // The list holds the collected elements in key order; the Alternative belongs to both
  // segments, the rows' lines to neither.
  std::vector<std::string> keys;
  // The Alternative appears twice, as it leaves within the first segment and lands within the
  // second. The row lines are marked but have no key in the list.
  for (const char* name : {"L14", "H14", "I14", "alt", "alt", "H16", "P16"}) {
    const ElementRef e = sample[name];
    // A line is keyed by its first column, so both entries of the Alternative carry 9, even though
    // it lands at 10.
    const int column = e.table == 1   ? chart.Type1Table[e.slot].column
                       : e.table == 2 ? chart.Type2Table[e.slot].column1
                                      : chart.Type3Table[e.slot].column;
    keys.push_back(model::ElementKey(column, e));
  }
  std::sort(keys.begin(), keys.end());
  // Sorting the expected keys as text gives key order. The list must already be in that order, as
  // this test does not sort it.
  EXPECT_EQ(list, keys);
  // The repeated marking returns one entry for each key, with the Alternative counted twice.
  EXPECT_EQ(marked.size(), keys.size());
}

// A cell to clear from, the elements that must come back from the call in that order, and those
// that must keep their marks.
struct ClearCase {
  int column;
  int row;
  std::vector<const char*> cleared;  // in table and list order
  std::vector<const char*> kept;
};

TEST_F(TracedPathTest, ClearingARowUnmarksOnlyRightOfTheColumn) {
  // From column 5, line14 keeps its mark because it begins at 4, though it runs on past the
  // column. From column 9, line16 loses its mark because it begins at 10.
  const ClearCase cases[] = {
      // The Alternative leaves row 14 right of the column.
      {5, 14, {"I14", "T14", "alt"}, {"L14", "H14", "line14", "H16", "P16", "line16"}},
      // The Alternative lands on row 16 right of the column.
      {9, 16, {"H16", "P16", "alt", "line16"}, {"L14", "H14", "I14", "line14"}},
  };
  for (const ClearCase& c : cases) {
    SCOPED_TRACE(c.row);
    // The trace of the previous case is still in the chart and in the list, so both are emptied
    // before tracing again.
    model::ClearMarks(sample.chart());
    list.clear();
    Trace();
    std::vector<ElementRef> expected;
    for (const char* name : c.cleared) expected.push_back(sample[name]);
    // The Transport of row 14 was not on the path, yet it is returned with the first case: the
    // call lists what stands right of the column, marked or not.
    EXPECT_EQ(model::ClearRowHighlight(sample.chart(), c.column, c.row), expected);
    for (const char* name : c.cleared) EXPECT_EQ(Mark(name), model::kUnmarked) << name;
    for (const char* name : c.kept) EXPECT_EQ(Mark(name), model::kMarkPath) << name;
  }
}

TEST_F(TracedPathTest, ExclusionSwitchesBetweenPathAndExcluded) {
  model::Chart& chart = sample.chart();
  auto& handle = chart.Type1Table[sample["H14"].slot];
  // Given a colour ahead of the trace, to show that neither toggle disturbs it.
  handle.attr = model::WithColour(handle.attr, 3);
  Trace();
  // The call returns the new state, so the first toggle gives excluded and the second gives path
  // again.
  EXPECT_EQ(model::ToggleExclusion(chart, sample["H14"]), model::kMarkExcluded);
  EXPECT_EQ(Mark("H14"), model::kMarkExcluded);
  EXPECT_EQ(model::ToggleExclusion(chart, sample["H14"]), model::kMarkPath);
  EXPECT_EQ(Mark("H14"), model::kMarkPath);
  EXPECT_EQ(model::ColourIndex(handle.attr), 3);
  EXPECT_EQ(model::ToggleExclusion(chart, sample["T14"]), 0);  // not on the path
  EXPECT_EQ(Mark("T14"), model::kUnmarked);
  EXPECT_EQ(model::ToggleExclusion(chart, {1, 0}), 0);  // the head sentinel
}

TEST(PathMarksTest, CollectsTheKeptItemStartAndOnlyTheBracketOfTheRow) {
  SampleChart sample;
  model::Chart& chart = sample.chart();
  model::SegmentElementList list;
  // The join's row, which the bracket in the same column further down does not touch; the
  // item start of row 28 is kept though it lies on another row.
  model::HighlightSegment(chart, 26, 17, 22, &list, sample["L28"].slot);
  // The keys are compared in sorted order, so the order in which elements were collected does not
  // matter to this test.
  model::SortElementList(list);
  // The Label of row 28 is keyed by its own column 1, outside the searched columns 17 to 22.
  const model::SegmentElementList expected = {model::ElementKey(1, sample["L28"]),
                                              model::ElementKey(17, sample["join"]),
                                              model::ElementKey(20, sample["H26"])};
  EXPECT_EQ(list, expected);
  // The row's line has no key in the list above, yet it is marked by the highlighting itself.
  EXPECT_EQ(model::PathMarkOf(chart, sample["line26b"]), model::kMarkPath);
  EXPECT_EQ(model::PathMarkOf(chart, sample["far"]), model::kUnmarked);
}

TEST(PathMarksTest, AnEffectLineMarksTheSymbolAtItsFarEnd) {
  ChartBuilder b;
  const int from = b.Symbol(model::kHandle, 5, 44);
  const int to = b.Symbol(model::kInspect, 5, 46);
  const int effect = b.Line(model::kEffect, 5, 44, 5, 46);
  // The list names only the effect line. The symbol below it has no entry, so its mark can only
  // come from following the line.
  model::SegmentElementList list = {model::ElementKey(5, {2, effect})};
  const std::vector<ElementRef> marked = model::RehighlightElementList(b.chart(), list);
  // The line comes first and then the Inspect at its lower end, row 46. The Handle on row 44,
  // where the line starts, stays unmarked.
  const std::vector<ElementRef> expected = {{2, effect}, {1, to}};
  EXPECT_EQ(marked, expected);
  EXPECT_EQ(model::PathMarkOf(b.chart(), {1, from}), model::kUnmarked);
}

TEST(PathMarksTest, EntriesThatNameNoRecordArePassedOver) {
  ChartBuilder b;
  const int kept = b.Symbol(model::kHandle, 5, 3);
  const int removed = b.Symbol(model::kInspect, 6, 3);
  // Removed before the list is built, so the list holds a well-formed key whose slot is no longer
  // in use.
  model::RemoveType1Symbol(b.chart(), removed);
  // The bad entries are text that is no key, a removed symbol, the table number 4, a slot of 9999
  // and the unused last slot of table 1. The good one is put at the end, so stopping at a bad
  // entry would lose it.
  model::SegmentElementList list = {"not a key",
                                    model::ElementKey(6, {1, removed}),
                                    model::ElementKey(5, {4, kept}),
                                    model::ElementKey(5, {1, 9999}),
                                    model::ElementKey(5, {1, model::kType1Capacity - 1}),
                                    model::ElementKey(5, {1, kept})};
  const std::vector<ElementRef> marked = model::RehighlightElementList(b.chart(), list);
  const std::vector<ElementRef> expected = {{1, kept}};
  EXPECT_EQ(marked, expected);
  // For a slot without a live record the answer is -1, which differs from kUnmarked for a symbol
  // that exists but has no mark.
  EXPECT_EQ(model::PathMarkOf(b.chart(), {1, removed}), -1);
}

}  // namespace
