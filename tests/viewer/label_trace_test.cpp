// Trace to label and the text view's lines, on charts built in code.
#include <gtest/gtest.h>

#include "model/symbol_tables.h"
#include "support/chart_builder.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/text_view_content.h"

namespace {

using viewer::TraceContent;
using viewer::ViewContent;
using viewer_test::FeedChart;
using viewer_test::SetText;

render::CellPoint At(int column, int row, double fx = 0) { return {column, row, fx, 0, false}; }

// The one heading element here is the Label at column 1 of row 4, so every hit must end at D 1.
// The rework step on row 7 gets there by going back along its line to column 11 and up the
// Correction to column 10 of row 4.
TEST(TraceToLabelTest, WalksUpstreamThroughFeedingLinesToTheHeadingElement) {
  FeedChart f;
  const model::Chart& chart = f.b.chart();
  struct Case {
    const char* name;
    render::CellPoint click;
    std::string heading;
  };
  const Case cases[] = {
      {"a step on the Label's row", At(FeedChart::kTransportColumn, 4), "Label at Grids D    1"},
      {"a step fed by a Correction", At(FeedChart::kReworkColumn, 7), "Label at Grids D    1"},
      {"past the Correction's departure", At(15, 4), "Label at Grids D    1"},
      {"the Destroy ending the row", At(FeedChart::kDestroyColumn, 4), "Label at Grids D    1"},
      {"the Label itself", At(2, 4), "Label at Grids D    1"},
      {"an empty cell", At(30, 12), "Must Click on an Object"},
  };
  for (const Case& c : cases) {
    const viewer::TextViewContent content = TraceContent(chart, c.click);
    EXPECT_EQ(content.heading, c.heading) << c.name;
    // A miss has no cell, so for the empty cell the heading alone is compared.
    if (content.foundCell) {
      EXPECT_EQ(content.foundCell, (render::GridCell{1, 4})) << c.name;
      EXPECT_EQ(content.lines, (std::vector<std::string>{"Order", "intake"})) << c.name;
    }
  }
}

// The line starts at column 3 with nothing at its head and no line feeding it, so the search runs
// out there. The clicked Handle does not count as a heading.
TEST(TraceToLabelTest, ARowThatNoElementHeadsIsNotFound) {
  testing_support::ChartBuilder b;
  b.Line(model::kSolidLine, 3, 5, 12, 5);
  b.Symbol(model::kHandle, 6, 5);
  const viewer::TextViewContent content = TraceContent(b.chart(), At(6, 5));
  EXPECT_EQ(content.heading, "Label Not Found");
  EXPECT_TRUE(content.lines.empty());
  EXPECT_FALSE(content.foundCell);
}

// A side row rejoins the main row with a Rejoin and the stub on the main row. Whichever of the
// two the search meets first, the trace stays on the main row; without the stub it follows
// the Rejoin to the side row's own Label.
TEST(TraceToLabelTest, ARejoinLeadsOnAlongTheRowItsStubStartsOn) {
  struct Case {
    const char* name;
    bool stub;
    bool stubFirst;
    std::string heading;
  };
  // With the stub, two Rejoins end at column 21 of row 4, one from row 7 and one from row 4
  // itself. Going back from the Inspect at column 24, the trace must reach D 1 in both insertion
  // orders. With the row 7 Rejoin alone it goes to G 1, although the solid line of row 4 runs on
  // to its own Label.
  const Case cases[] = {
      {"stub added first", true, true, "Label at Grids D    1"},
      {"stub added last", true, false, "Label at Grids D    1"},
      {"no stub", false, false, "Label at Grids G    1"},
  };
  for (const Case& c : cases) {
    testing_support::ChartBuilder b;
    b.RowElement(model::kLabel, 1, 4);
    b.RowElement(model::kLabel, 1, 7);
    b.Line(model::kSolidLine, 3, 4, 30, 4);
    b.Line(model::kSolidLine, 3, 7, 20, 7);
    if (c.stub && c.stubFirst) b.Line(model::kRejoin, 20, 4, 21, 4);
    b.Line(model::kRejoin, 20, 7, 21, 4);
    if (c.stub && !c.stubFirst) b.Line(model::kRejoin, 20, 4, 21, 4);
    b.Symbol(model::kInspect, 24, 4);
    EXPECT_EQ(TraceContent(b.chart(), At(24, 4)).heading, c.heading) << c.name;
  }
}

// Row letters run on after Z (row 26), so row 30 is AD. Letters and column together fill six
// characters, so the gap shrinks from four spaces in "D    1" to two in "AD  10" and "C  100".
TEST(TraceToLabelTest, HeadingsNameTheElementKindAndTwoLetterRows) {
  testing_support::ChartBuilder b;
  b.Bracket(model::kClosingBracket, 10, 30, 28, 32);
  b.Line(model::kSolidLine, 10, 30, 20, 30);
  b.Symbol(model::kHandle, 14, 30);
  b.RowElement(model::kConnector, 100, 3);
  b.Line(model::kSolidLine, 102, 3, 110, 3);
  b.Symbol(model::kHandle, 105, 3);
  EXPECT_EQ(TraceContent(b.chart(), At(14, 30)).heading, "Closing Bracket at AD  10");
  EXPECT_EQ(TraceContent(b.chart(), At(105, 3)).heading, "Connector at C  100");
  // An element without texts.
  EXPECT_EQ(TraceContent(b.chart(), At(105, 3)).lines, std::vector<std::string>{"No Text Entered"});
}

// Unlike a trace, a view reports the clicked symbol itself, with its position in the heading and
// its kind in the title. A symbol without texts gives "No Text" here, where the trace says "No
// Text Entered".
TEST(ViewTextTest, ShowsTheClickedSymbolsTextsAndKind) {
  FeedChart f;
  model::Chart& chart = f.b.chart();
  viewer::TextViewContent content = ViewContent(chart, At(FeedChart::kTransportColumn, 4));
  EXPECT_EQ(content.heading, "Grids D    8");
  EXPECT_EQ(content.title, "Text View: Transport");
  EXPECT_EQ(content.lines, (std::vector<std::string>{"To dock", "BY:Clerk"}));

  content = ViewContent(chart, At(FeedChart::kReworkColumn, 7));
  EXPECT_EQ(content.title, "Text View: Inspect");
  EXPECT_EQ(content.lines, std::vector<std::string>{"No Text"});

  // A miss still yields a title, ending at the colon; a kind without a name ends in two spaces
  // instead.
  content = ViewContent(chart, At(40, 20));
  EXPECT_EQ(content.heading, "Symbol not found");
  EXPECT_EQ(content.title, "Text View:");
  EXPECT_TRUE(content.lines.empty());

  // Kinds past Do Operation have no name.
  testing_support::ChartBuilder b;
  b.Symbol(model::kFreeText, 5, 5);
  EXPECT_EQ(ViewContent(b.chart(), At(5, 5)).title, "Text View:  ");
}

}  // namespace
