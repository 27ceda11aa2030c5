/*
 * Paints small charts into a recording surface and checks the recorded lines, ellipses, texts and
 * fills. PainterFixture covers render::PaintChart: tests fill the chart through the builder,
 * adjust area, options or state, call Paint and read back the surface or the link list. The view
 * and label tests further down do the same for grid dots, labels and the full repaint by
 * PaintChartView. Recorded operations pile up over several paints, so a test that paints twice
 * clears the surface in between unless it looks only at the link list.
 */
#include "render/chart_painter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "model/symbol_tables.h"
#include "render/chart_view.h"
#include "render/pens.h"
#include "support/chart_builder.h"
#include "support/chart_file_writer.h"

namespace {

using platform::PointF;
using render::PaintMode;
using testing::ElementsAre;
using testing::Pair;
using testing_support::EllipseOp;
using testing_support::LineOp;
using testing_support::TextLine;
using testing_support::TextOp;

constexpr double kCell = 20;
constexpr double kQuarter = 5;

// A chart painted into a recording surface with cells of 20 units below a 26-unit band,
// showing columns 101 to 131 from row 51 on.
struct PainterFixture : testing::Test {
  // The text sizes are fractions of a cell, here 2.9 high, 1.8 wide and 1.1 apart. The options
  // keep a pointer to links, so a Paint with these options writes its link texts where the tests
  // read them. The last row stays at its default until a test sets it.
  PainterFixture() {
    area.cell = kCell;
    area.top = 26;
    area.textHeight = 0.145 * kCell;
    area.textWidth = 0.09 * kCell;
    area.textSpacing = 0.055 * kCell;
    area.firstColumn = 101;
    area.firstRow = 51;
    area.lastColumn = 131;
    options.linkList = &links;
  }

  model::Chart& chart() { return builder.chart(); }

  // A new canvas is made for each call, while surface and state live on in the fixture. Whatever a
  // test changed in state, such as printing, therefore still holds at the next call.
  void Paint(PaintMode mode = PaintMode::Screen) {
    render::Canvas canvas(surface, state);
    EXPECT_EQ(render::PaintChart(canvas, font, chart(), mode, area, options), 1);
  }
  // Paints with the platform font of a print job, so that texts are recorded as strings.
  void PaintTexts() {
    // Both settings are needed: a platform font choice is ignored while not printing, and the
    // empty vector font would then leave no trace of the text. They stay set after the call.
    state.printing = true;
    state.fontChoice = render::kFontSans;
    Paint(PaintMode::Print);
  }

  // Appends the lines to the chart's text table and returns the reference that a symbol, line or
  // element stores in its textRef.
  std::int16_t Text(const std::vector<model::TextRecord>& lines) {
    return testing_support::AppendText(chart().text.texts, lines);
  }
  // Adds a symbol and links its text lines, if there are some. Slot numbers of placed symbols are
  // positive, so 0 or less means that the chart did not take the symbol.
  int Symbol(int kind, int column, int row, const std::vector<model::TextRecord>& lines = {}) {
    const int slot = builder.Symbol(kind, column, row);
    EXPECT_GT(slot, 0);
    if (!lines.empty()) chart().Type1Table[slot].textRef = Text(lines);
    return slot;
  }

  // Gives the x of a column's centre, fractions allowed: column 105 is (105 - 101 + 0.5) * 20 =
  // 90.
  double X(double column) const { return (column - area.firstColumn + 0.5) * kCell; }
  // The vertical scale stretches the rows but not the band above them. Row 60 lies at 9.5 * 20 +
  // 26 = 216, and with a scale of 2 at 9.5 * 40 + 26 = 406.
  double Y(double row) const { return (row - area.firstRow + 0.5) * kCell * area.scaleY + area.top; }

  // The cells of the ellipses drawn (Handle circles), from their centres.
  std::vector<std::pair<int, int>> EllipseCells() const {
    // Undoes X and Y for a vertical scale of 1. A centre of (90, 216) gives 4 + 101 = 105 and 9 +
    // 51 = 60. Floor matters left of the view: column 99 has its centre at -30, which is -1.5
    // cells, and truncation would report column 100.
    std::vector<std::pair<int, int>> cells;
    for (const EllipseOp& e : surface.All<EllipseOp>()) {
      const double cx = (e.box.left + e.box.right) / 2.0, cy = (e.box.top + e.box.bottom) / 2.0;
      cells.emplace_back(static_cast<int>(std::floor(cx / kCell)) + area.firstColumn,
                         static_cast<int>(std::floor((cy - area.top) / kCell)) + area.firstRow);
    }
    // Sorted so that the expectations do not depend on the drawing order.
    std::sort(cells.begin(), cells.end());
    return cells;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const TextOp& t : surface.All<TextOp>()) out.push_back(t.text);
    return out;
  }

  testing_support::ChartBuilder builder;
  render::PaintArea area;
  render::PaintOptions options;
  std::vector<model::TextRecord> links;
  testing_support::RecordingSurface surface;
  render::RenderState state;
  render::VectorFont font;  // empty: screen texts draw no strokes
};

// --- Culling -------------------------------------------------------------------------------

TEST_F(PainterFixture, Type1SymbolsAreKeptFromTwoColumnsLeftToTwoRightAndARowAbove) {
  // The values sit on both sides of each limit. With columns 101 to 131 shown, 99 and 133 are the
  // outermost that are kept; with row 51 on top, row 50 is kept and row 49 is not.
  for (int column : {98, 99, 115, 133, 134}) Symbol(model::kHandle, column, 60);
  for (int row : {49, 50}) Symbol(model::kHandle, 110, row);
  Paint();
  EXPECT_THAT(EllipseCells(),
              ElementsAre(Pair(99, 60), Pair(110, 50), Pair(115, 60), Pair(133, 60)));
}

TEST_F(PainterFixture, FreeTextAnchorsAreKeptUntilFourteenColumnsLeft) {
  // Column 88 is 13 left of the view and is kept, column 87 is 14 left and is dropped. An offset
  // of 12.5 puts the text of anchor 88 at 100.5, which is x = 0, the left edge.
  for (int column : {87, 88, 91}) {
    // Moved far right of its anchor: the text of an anchor 13 columns left starts in view.
    Symbol(model::kFreeText, column, 60,
           {TextLine(12.5f, 0, "H[note " + std::to_string(column) + "]", '~')});
  }
  Paint();
  // The link list tells which anchors were walked, as the empty font draws no strokes for their
  // texts on screen.
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].text(), "H[note 88]");
  EXPECT_EQ(links[1].text(), "H[note 91]");
}

// One line between two grid cells in chart coordinates, and whether painting it should leave a
// trace.
struct LineCase {
  int kind, column1, row1, column2, row2;
  bool drawn;
};

class Type2CullingTest : public PainterFixture, public testing::WithParamInterface<LineCase> {};

TEST_P(Type2CullingTest, DrawsOnlyLinesThatCanShow) {
  const LineCase& c = GetParam();
  // Without this check a line that the chart refused would pass as a culled one.
  ASSERT_GT(builder.Line(c.kind, c.column1, c.row1, c.column2, c.row2), 0);
  Paint();
  // The chart holds nothing but this line, so an empty recording means that it was left out.
  EXPECT_EQ(!surface.ops.empty(), c.drawn);
}

// The cases come in pairs around a limit. An Alternative ending in column 99 is drawn and one
// ending in 98 is not; an Effect that ends in row 49 is drawn, while one ending in row 48 needs
// its first row in view. The Rejoins show the same for row 51 against row 50.
INSTANTIATE_TEST_SUITE_P(
    Lines, Type2CullingTest,
    testing::Values(
        LineCase{model::kSolidLine, 105, 10, 110, 10, true},  // horizontal lines always
        LineCase{model::kSolidLine, 80, 60, 98, 60, false},   // but not wholly left
        LineCase{model::kDottedLine, 132, 60, 140, 60, true},
        LineCase{model::kSolidLine, 133, 60, 140, 60, false},  // the walk has ended
        LineCase{model::kEffect, 101, 48, 101, 49, true},      // row2 within two rows
        LineCase{model::kEffect, 101, 51, 101, 40, true},      // row1 shown
        LineCase{model::kEffect, 101, 40, 101, 48, false},
        LineCase{model::kEffect, 100, 60, 100, 58, false},     // left of the first column
        LineCase{model::kAlternative, 98, 60, 99, 62, true},
        LineCase{model::kAlternative, 97, 60, 98, 62, false},
        LineCase{model::kRejoin, 110, 40, 111, 51, true},
        LineCase{model::kDottedRejoin, 110, 40, 111, 50, false},  // both rows above
        LineCase{model::kCorrection, 132, 60, 133, 62, true},
        LineCase{model::kCorrection, 133, 60, 134, 62, false}));

TEST_F(PainterFixture, ALineFarLeftOfTheViewIsClampedToTwoColumnsLeftOfIt) {
  // The view is moved far right so that clamping shows: unclamped, the first line would start near
  // x = -9985.
  area.firstColumn = 601;
  area.lastColumn = 631;
  ASSERT_GT(builder.Line(model::kSolidLine, 101, 60, 606, 60), 0);
  ASSERT_GT(builder.Line(model::kSolidLine, 610, 61, 700, 61), 0);
  Paint();
  // Ends are drawn a quarter cell inside the cell centres. Column 101 is clamped to 599, whose
  // centre is -1.5 * 20 = -30, so the line starts at -25; column 606 gives 110 - 5 = 105. The
  // second line is clamped on the right as well: 700 becomes 633, and 32.5 * 20 - 5 = 645.
  EXPECT_THAT(surface.Lines(), ElementsAre(render_test::L(-25, 216, 105, 216),
                                           render_test::L(195, 236, 645, 236)));
}

// The top and bottom rows matter for brackets; for the row elements the cases simply repeat the
// element's row.
struct ElementCase {
  int kind, column, row, topRow, bottomRow;
  bool drawn;
};

class Type3CullingTest : public PainterFixture, public testing::WithParamInterface<ElementCase> {};

TEST_P(Type3CullingTest, DrawsRowElementsAndBracketsThatCanShow) {
  const ElementCase& c = GetParam();
  // Calls the model directly, so that row elements and brackets go through the same call with
  // their own row spans.
  ASSERT_GT(model::AddType3Symbol(chart(), c.kind, model::kUnmarked, c.column, c.row, c.topRow,
                                  c.bottomRow, -1, -1),
            0);
  Paint();
  EXPECT_EQ(!surface.ops.empty(), c.drawn);
}

// A Label is kept three columns left of the view, at 98, but not at 97. Brackets are judged by
// their bottom row: one ending in row 51 is drawn although its own row is 48, one ending in row 50
// is not. Column 100 drops a bracket even when its rows are in view.
INSTANTIATE_TEST_SUITE_P(
    Elements, Type3CullingTest,
    testing::Values(ElementCase{model::kLabel, 98, 51, 51, 51, true},
                    ElementCase{model::kLabel, 97, 51, 51, 51, false},
                    ElementCase{model::kConnector, 110, 50, 50, 50, false},
                    ElementCase{model::kStopStart, 132, 70, 70, 70, true},
                    ElementCase{model::kStopStart, 133, 70, 70, 70, false},
                    ElementCase{model::kOpeningBracket, 101, 48, 45, 51, true},
                    ElementCase{model::kClosingBracket, 101, 48, 45, 50, false},
                    ElementCase{model::kOpeningBracket, 100, 60, 55, 65, false}));

// --- Colours -------------------------------------------------------------------------------

struct MarkCase {
  // The mark and colour stored in a symbol, the two options that affect them, and the resulting
  // colour of both outline and fill.
  int mark, colour;
  bool showColours, blockInProgress;
  platform::Rgb expected;
};

class Type1ColourTest : public PainterFixture, public testing::WithParamInterface<MarkCase> {};

TEST_P(Type1ColourTest, SelectsPenAndFillByMarkAndColour) {
  const MarkCase& c = GetParam();
  const int slot = Symbol(model::kDoOperation, 110, 60);
  // Mark and colour share one attribute, so the second call has to build on the result of the
  // first.
  chart().Type1Table[slot].attr =
      model::WithMark(model::WithColour(model::kUnmarked, c.colour), c.mark);
  options.showColours = c.showColours;
  options.blockInProgress = c.blockInProgress;
  Paint();
  const auto ellipses = surface.All<EllipseOp>();
  ASSERT_EQ(ellipses.size(), 1u);
  // A symbol's fill follows its outline, unlike the start dot of a line, which is tested below.
  EXPECT_EQ(ellipses[0].pen.colour, c.expected);
  EXPECT_EQ(ellipses[0].brush.colour, c.expected);
}

constexpr platform::Rgb kBlue{0, 0, 255};
constexpr platform::Rgb kRed{255, 0, 0};
constexpr platform::Rgb kBlack{0, 0, 0};

// Mark 1 gives blue whether or not colours are shown and whatever the colour is. Mark 0 gives blue
// only while a block is being selected. Colour 3 appears as red only with colours shown and no
// such mark on the symbol.
INSTANTIATE_TEST_SUITE_P(
    Marks, Type1ColourTest,
    testing::Values(MarkCase{15, 0, true, false, kBlack},
                    MarkCase{1, 0, false, false, kBlue},    // on a selected path
                    MarkCase{1, 3, true, false, kBlue},     // the path wins over the colour
                    MarkCase{0, 0, false, true, kBlue},     // in a block being selected
                    MarkCase{0, 0, false, false, kBlack},
                    MarkCase{10, 0, false, false, kBlack},  // a line mark only
                    MarkCase{15, 3, true, false, kRed},
                    MarkCase{15, 3, false, false, kBlack}));

TEST_F(PainterFixture, LinesShowSegmentEndMarksBlueAndKeepTheirFillForMarks) {
  const int branch = builder.Line(model::kAlternative, 110, 60, 111, 62);
  const int line = builder.Line(model::kSolidLine, 112, 70, 115, 70);
  ASSERT_GT(branch, 0);
  ASSERT_GT(line, 0);
  // Both lines carry colour 5, but this one also has mark 10, so the test can see which of the two
  // decides.
  chart().Type2Table[branch].attr = model::WithMark(model::WithColour(model::kUnmarked, 5), 10);
  chart().Type2Table[line].attr = model::WithColour(model::kUnmarked, 5);
  options.showColours = true;
  Paint();
  const auto dots = surface.All<EllipseOp>();  // the Alternative's start dot
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0].pen.colour, kBlue);
  // The mark recolours the pen alone. Neither its blue nor the magenta of colour 5 reaches the
  // fill of the dot.
  EXPECT_EQ(dots[0].brush.colour, kBlack);
  for (const LineOp& op : surface.All<LineOp>()) {
    // The two lines are told apart by height: the solid line lies at Y(70) = 416, the Alternative
    // between rows 60 and 62.
    const bool solidLine = op.line.from.y == Y(70);
    EXPECT_EQ(op.pen.colour, (solidLine ? platform::Rgb{255, 0, 255} : kBlue));
  }
}

// --- Texts ---------------------------------------------------------------------------------

TEST_F(PainterFixture, PlacesTextsFromTheAnchorCellAndSkipsThoseAboveTheView) {
  // Offsets are in cells from the anchor's centre. At the scale of 2 set below, -0.25 lands at
  // 0.25 * 40 + 26 = 36, inside the view, while -0.625 lands at 21, above the band's lower edge at
  // 26, and is skipped.
  Symbol(model::kHandle, 105, 51,
         {TextLine(0.5f, 0.25f, "BELOW"), TextLine(0, -0.25f, "JUST IN"),
          TextLine(0, -0.625f, "ABOVE")});
  const int line = builder.Line(model::kAlternative, 110, 58, 111, 60);
  ASSERT_GT(line, 0);
  // The text of an Alternative hangs on its end cell, so the offsets count from column 111 and row
  // 60.
  chart().Type2Table[line].textRef = Text({TextLine(0.25f, 0.375f, "BRANCH")});
  // A bracket's text hangs on its top row: 53 + 0.5 gives 53.5, not 55.5.
  const int bracket = builder.Bracket(model::kOpeningBracket, 120, 55, 53, 57);
  chart().Type3Table[bracket].textRef = Text({TextLine(-1, 0.5f, "GROUP")});
  area.scaleY = 2;
  PaintTexts();
  std::vector<std::tuple<std::string, double, double>> drawn;
  for (const TextOp& t : surface.All<TextOp>()) drawn.emplace_back(t.text, t.x, t.y);
  // The offsets are multiples of an eighth, which floats hold exactly, so the positions can be
  // compared for equality.
  EXPECT_THAT(drawn, testing::UnorderedElementsAre(
                         std::make_tuple("BELOW", X(105.5), Y(51.25)),
                         std::make_tuple("JUST IN", X(105), Y(50.75)),
                         std::make_tuple("BRANCH", X(111.25), Y(60.375)),
                         std::make_tuple("GROUP", X(119), Y(53.5))));
}

TEST_F(PainterFixture, ShowsAConnectorsFirstLineInTheInterfaceLanguage) {
  const int slot = builder.RowElement(model::kConnector, 110, 60);
  // The second line repeats the word on purpose: only the first line of a connector is translated,
  // so this one must come out unchanged.
  chart().Type3Table[slot].textRef =
      Text({TextLine(0, 0, "TARGET:"), TextLine(0, 0.2f, "TARGET:")});
  const int other = builder.RowElement(model::kConnector, 120, 60);
  chart().Type3Table[other].textRef = Text({TextLine(0, 0, "GOTO:")});
  const render::ConnectorTexts translated{"ZIEL:", "GEHE:"};
  options.connectorTexts = &translated;
  PaintTexts();
  EXPECT_THAT(Texts(), ElementsAre("ZIEL:", "TARGET:", "GEHE:"));
  surface.Clear();
  // Without a table of translations the stored words are drawn as they are.
  options.connectorTexts = nullptr;
  PaintTexts();
  EXPECT_THAT(Texts(), ElementsAre("TARGET:", "TARGET:", "GOTO:"));
}

// A font whose every glyph is one vertical stroke of the full glyph height.
render::VectorFont BarFont() {
  render::VectorFont font;
  for (int g = 0; g < render::VectorFont::kGlyphs; ++g) {
    // Start indices count from 1 while the point arrays count from 0. Glyph 0 starts at 1 and owns
    // points 0 and 1, glyph 1 starts at 3 and owns points 2 and 3.
    font.GlyphStart[g] = static_cast<std::uint16_t>(2 * g + 1);
    font.Advance[g] = 40;
  }
  // Fills the points pairwise: the first stays a move to the foot, the second draws up to 100, the
  // full glyph height.
  for (int p = 0; p + 1 < 2 * render::VectorFont::kGlyphs; p += 2) {
    font.PointY[p] = 0;
    font.PointY[p + 1] = 100;
    font.PointPen[p + 1] = render::VectorFont::kPenDraw;
  }
  font.loaded = true;
  return font;
}

// Returns the height of the tallest stroke in one colour, or 0 if that colour was not used.
// Horizontal lines count as 0, so a chart line in the same colour does not disturb the
// measurement.
double TallestStroke(const testing_support::RecordingSurface& surface, platform::Rgb colour) {
  double tallest = 0;
  for (const LineOp& op : surface.All<LineOp>()) {
    if (op.pen.colour == colour) {
      tallest = std::max(tallest, std::fabs(op.line.to.y - op.line.from.y));
    }
  }
  return tallest;
}

TEST_F(PainterFixture, LargeLinesOfStepsAreThreeTimesTheSizeButNotThoseOfLines) {
  font = BarFont();
  // Bigger cells give glyphs tall enough to tell one size from three times that size.
  area.cell = 100;
  area.textHeight = 14.5;
  Symbol(model::kFreeText, 105, 60, {TextLine(0, 0, "BIG", 'L')});
  Paint();
  // Three times 14.5 is 43.5. The tolerance of 1 allows for stroke ends being cut to whole units.
  EXPECT_NEAR(TallestStroke(surface, kRed), 43.5, 1);
  surface.Clear();
  // Removes the free text, so that the second paint shows the line's text alone.
  model::ResetChart(chart());
  const int line = builder.Line(model::kSolidLine, 105, 60, 108, 60);
  ASSERT_GT(line, 0);
  chart().Type2Table[line].textRef = Text({TextLine(0, 0.3f, "SMALL", 'L')});
  Paint();
  EXPECT_EQ(TallestStroke(surface, kRed), 0);  // not bold either
  EXPECT_NEAR(TallestStroke(surface, kBlack), 14.5, 1);
}

TEST_F(PainterFixture, ATextChainThatLoopsIsPaintedOnce) {
  auto& texts = chart().text.texts;
  // Fills entry 0, so the chains below start at entry 1. The last argument of TextLine is the
  // index of the next record.
  texts.assign(1, TextLine(0, 0, "unused"));
  texts.push_back(TextLine(0, 0.25f, "E[one]", '~', 2));  // 1 -> 2 -> 1 -> ...
  texts.push_back(TextLine(0, 0.5f, "E[two]", '~', 1));
  texts.push_back(TextLine(0, 0.25f, "E[self]", '~', 3));
  const int slot = Symbol(model::kHandle, 105, 60);
  chart().Type1Table[slot].textRef = 1;
  const int self = Symbol(model::kHandle, 106, 60);
  chart().Type1Table[self].textRef = 3;
  const int outside = Symbol(model::kHandle, 107, 60);
  // Points far beyond the four records of the table; such a reference must add no text.
  chart().Type1Table[outside].textRef = 5000;
  Paint();
  // The loop of two gives two entries and the record that points to itself gives one. A walk that
  // did not notice the repeat would never end.
  ASSERT_EQ(links.size(), 3u);
  EXPECT_EQ(links[2].text(), "E[self]");
}

// --- Link list -----------------------------------------------------------------------------

TEST_F(PainterFixture, WritesTheLinkTextsDrawnWithTheirGridPositions) {
  // Painting must replace the list, not extend it, so this entry has to be gone afterwards.
  links.push_back(TextLine(0, 0, "stale", '~'));
  // Listed positions are the symbol's cell plus the offset, without the half cell used for
  // drawing: 105 + 0.5 and 60 + 0.25. The plain line is not listed.
  Symbol(model::kHandle, 105, 60,
         {TextLine(0.5f, 0.25f, "H[help]", '~'), TextLine(0, 0.375f, "O[file]", '&'),
          TextLine(0, 0.625f, "plain")});
  const int line = builder.Line(model::kCorrection, 110, 60, 111, 62);
  ASSERT_GT(line, 0);
  // On a line the rules differ: a text in brackets is listed even without a link type, while the
  // '&' record is left out although a symbol's '&' record is listed. The offsets count from the
  // end cell, column 111 and row 62.
  chart().Type2Table[line].textRef =
      Text({TextLine(0.25f, 0.5f, "[bracketed]"), TextLine(0, 0.75f, "O[no]", '&'),
            TextLine(0, 0.875f, "C[line]", '~')});
  const int connector = builder.RowElement(model::kConnector, 120, 70);
  // A line of type 'c' is listed too, although that type is not drawn as text.
  chart().Type3Table[connector].textRef =
      Text({TextLine(0, 0, "TARGET:"), TextLine(0.5f, 0.25f, "CONN1", 'c'),
            TextLine(0, 0.375f, "E[doc]", '&')});
  Paint();
  std::vector<std::tuple<std::string, float, float>> got;
  for (const model::TextRecord& r : links) got.emplace_back(r.text(), r.dx, r.dy);
  EXPECT_THAT(got, ElementsAre(std::make_tuple("H[help]", 105.5f, 60.25f),
                               std::make_tuple("O[file]", 105.0f, 60.375f),
                               std::make_tuple("[bracketed]", 111.25f, 62.5f),
                               std::make_tuple("C[line]", 111.0f, 62.875f),
                               std::make_tuple("CONN1", 120.5f, 70.25f),
                               std::make_tuple("E[doc]", 120.0f, 70.375f)));
}

TEST_F(PainterFixture, SkipsWhatCannotShowBelowTheLastRowOrLeftOfTheView) {
  area.lastRow = 70;
  Symbol(model::kHandle, 105, 71);
  // The symbol itself lies two rows below the limit and is not drawn, but its first text is moved
  // up by two rows to row 70 and so remains.
  Symbol(model::kHandle, 106, 72, {TextLine(0, -2.0f, "E[up]", '~'), TextLine(0, 0, "E[down]", '~')});
  // The texts of this line count from its start in column 60. The first begins far left of the
  // view, the second at 60 + 40 = 100 and runs into it.
  const int left = builder.Line(model::kSolidLine, 60, 60, 110, 60);
  chart().Type2Table[left].textRef =
      Text({TextLine(0, 0.25f, "H[near the start]", '~'), TextLine(40, 0.5f, "H[in view]", '~')});
  Paint();
  EXPECT_THAT(EllipseCells(), ElementsAre(Pair(105, 71)));
  std::vector<std::string> listed;
  for (const model::TextRecord& r : links) listed.push_back(r.text());
  EXPECT_THAT(listed, ElementsAre("E[up]", "H[in view]"));
  // On paper the area is the page's business: only the row limit applies there.
  state.printing = true;
  Paint(PaintMode::Print);
  // The list was rebuilt by the second paint, so only the local copy needs clearing.
  listed.clear();
  for (const model::TextRecord& r : links) listed.push_back(r.text());
  EXPECT_THAT(listed, ElementsAre("E[up]", "H[near the start]", "H[in view]"));
}

TEST_F(PainterFixture, KeepsNoLinkListWhenNoneIsGiven) {
  Symbol(model::kHandle, 105, 60, {TextLine(0, 0, "H[help]", '~')});
  // The text is a link and would be listed by default, so an empty list shows that nothing was
  // written.
  options.linkList = nullptr;
  Paint();
  EXPECT_TRUE(links.empty());
}

// --- Modes ---------------------------------------------------------------------------------

struct CountingRepaint final : render::ViewRepaint {
  // Counts the requests to restore what the chart drawing has covered, without drawing anything
  // itself.
  void RedrawGridDot(render::Canvas&, int, int) override { ++gridDots; }
  void RedrawToolBar(render::Canvas&) override { ++toolBars; }
  int gridDots = 0;
  int toolBars = 0;
};

struct ModeCase {
  PaintMode mode;
  int gridDots, toolBars;
};

class RepaintModeTest : public PainterFixture, public testing::WithParamInterface<ModeCase> {};

TEST_P(RepaintModeTest, OnlyTheScreenRedrawsTheToolBarAndPaperRedrawsNothing) {
  Symbol(model::kHandle, 105, 60);
  // The line leads from the first visible row to the row above it, which gives the painter a
  // reason to ask for the tool bar.
  ASSERT_GT(builder.Line(model::kRejoin, 110, 51, 111, 50), 0);  // rises into the band
  CountingRepaint repaint;
  options.view = &repaint;
  // The state has to agree with the mode, as painting reads both.
  state.printing = GetParam().mode == PaintMode::Print;
  Paint(GetParam().mode);
  EXPECT_EQ(repaint.gridDots, GetParam().gridDots);
  EXPECT_EQ(repaint.toolBars, GetParam().toolBars);
}

// Screen asks for a grid dot and the tool bar, Overview for the grid dot only, Print for neither.
INSTANTIATE_TEST_SUITE_P(Modes, RepaintModeTest,
                         testing::Values(ModeCase{PaintMode::Screen, 1, 1},
                                         ModeCase{PaintMode::Overview, 1, 0},
                                         ModeCase{PaintMode::Print, 0, 0}));

TEST_F(PainterFixture, PrintingLeavesOutTheDeletedOnPrintAnchorButNotItsTextAndReportsProgress) {
  Symbol(model::kFreeTextDeletedOnPrint, 105, 60, {TextLine(0.3f, 0, "KEPT")});
  std::vector<int> steps;
  // The callback writes into the local vector, which must exist for as long as options may call
  // it.
  options.advancePrintProgress = [&](int n) { steps.push_back(n); };
  PaintTexts();
  EXPECT_THAT(Texts(), ElementsAre("KEPT"));
  // The anchor is made of lines and the text is recorded as a string, so having no line means that
  // the anchor was left out.
  EXPECT_TRUE(surface.All<LineOp>().empty());
  EXPECT_THAT(steps, ElementsAre(2, 2, 1));
  steps.clear();
  surface.Clear();
  state.printing = false;
  Paint(PaintMode::Screen);
  // The empty font draws no strokes on screen, so these lines can only come from the anchor.
  EXPECT_FALSE(surface.All<LineOp>().empty());
  EXPECT_TRUE(steps.empty());
}

TEST_F(PainterFixture, ShowsAPendingPlacement) {
  // The chart is empty, so what is recorded comes from the placement. Without an end row the
  // Alternative shows only its start dot.
  options.placement = {model::kAlternative, {105, 60}, std::nullopt};
  Paint();
  EXPECT_THAT(EllipseCells(), ElementsAre(Pair(105, 60)));
  surface.Clear();
  // With an end row the bracket is drawn down to it: at x = 90 from row 60 at 216 to row 64 at
  // 296.
  options.placement = {model::kOpeningBracket, {105, 60}, 64};
  Paint();
  EXPECT_THAT(surface.Lines(), testing::Contains(render_test::L(X(105), Y(60), X(105), Y(64))));
}

// --- Grid dots and labels ------------------------------------------------------------------

render::ViewState View(int width, int height, int columns) {
  render::ViewState view;
  view.clientWidth = width;
  view.clientHeight = height;
  view.ColumnsAcross = columns;
  render::SetZoom(view, columns);
  return view;
}

TEST(GridDotsTest, DotsTheCentreOfEveryVisibleCell) {
  render_test::CanvasFixture f;
  const render::ViewState view = View(600, 400, 30);
  const auto lines = f.Lines([&](render::Canvas& c) { render::DrawGridDots(c, view); });
  // 600 / 20 columns by 400 / 20 rows. A dot is a line one unit long: the first at half a cell, 10
  // and 26 + 10, the last at 29.5 * 20 = 590 and 19.5 * 20 + 26 = 416.
  ASSERT_EQ(lines.size(), 30u * 20u);
  EXPECT_EQ(lines.front(), render_test::L(10, 36, 11, 36));
  EXPECT_EQ(lines.back(), render_test::L(590, 416, 591, 416));
}

TEST(GridDotsTest, RedrawsOneRowInBlackOnlyOnScreen) {
  render_test::CanvasFixture f;
  render::ViewState view = View(600, 400, 30);
  // Positions count from this origin: column 12 lies at 1.5 * 20 = 30, column 13 at 50, and row 7
  // at 2.5 * 20 + 26 = 76.
  view.ViewOrigin = {11, 5};
  f.Run([&](render::Canvas& c) {
    c.SetPen(render::kRedPen);
    render::RedrawGridDots(c, view, 12, 13, 7);
    // The dots are drawn in black, but the caller's red pen has to be selected again afterwards.
    EXPECT_EQ(c.pen(), render::kRedPen);
  });
  const auto ops = f.surface.All<LineOp>();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].line, render_test::L(30, 76, 31, 76));
  EXPECT_EQ(ops[1].line, render_test::L(50, 76, 51, 76));
  EXPECT_EQ(ops[0].pen, render::kBlackPen);
  render_test::CanvasFixture paper(true);
  paper.state.printing = true;
  EXPECT_TRUE(paper.Lines([&](render::Canvas& c) {
                     render::RedrawGridDots(c, view, 12, 13, 7);
                   }).empty());
}

struct LabelFixture : PainterFixture {
  // Uses the print settings so that labels are recorded as strings with positions, not as strokes.
  LabelFixture() {
    state.printing = true;
    state.fontChoice = render::kFontSans;
  }
  // Sets the first row or column and draws count labels from there on.
  void Draw(bool rows, int first, int count) {
    (rows ? area.firstRow : area.firstColumn) = first;
    render::Canvas canvas(surface, state);
    if (rows) {
      render::DrawRowLabels(canvas, font, area, count);
    } else {
      render::DrawColumnLabels(canvas, font, area, count);
    }
  }
};

TEST_F(LabelFixture, RowLabelsNameTheRowsDownTheLeftEdge) {
  area.scaleY = 2;
  // Row 25 is Y, row 26 is Z, and row 27 goes on with two letters. A label sits one text height
  // above its row's centre: 20 + 26 - 2.9 = 43.1 for the first.
  Draw(true, 25, 3);
  std::vector<std::tuple<std::string, double, double>> got;
  for (const TextOp& t : surface.All<TextOp>()) got.emplace_back(t.text, t.x, t.y);
  const double h = area.textHeight;
  EXPECT_THAT(got, ElementsAre(std::make_tuple("Y", 2, 0.5 * 40 + 26 - h),
                               std::make_tuple("Z", 2, 1.5 * 40 + 26 - h),
                               std::make_tuple("AA", 2, 2.5 * 40 + 26 - h)));
}

TEST_F(LabelFixture, ColumnLabelsAreCentredByTheirDigits) {
  Draw(false, 998, 3);
  // A first column of 0 still gives the label 1.
  Draw(false, 0, 1);
  std::vector<std::pair<std::string, double>> got;
  for (const TextOp& t : surface.All<TextOp>()) {
    got.emplace_back(t.text, t.x);
    EXPECT_DOUBLE_EQ(t.y, 26 + 2);
  }
  const double w = area.textWidth;
  using testing::DoubleEq;
  // A label starts half its width left of the cell's centre: three digits at 10 - 1.5 * 1.8 = 7.3,
  // four digits at 50 - 2 * 1.8 = 46.4.
  EXPECT_THAT(got, ElementsAre(Pair("998", DoubleEq(10 - 1.5 * w)),
                               Pair("999", DoubleEq(30 - 1.5 * w)),
                               Pair("1000", DoubleEq(50 - 2 * w)), Pair("1", DoubleEq(10 - 0.5 * w))));
}

// --- The screen repaint --------------------------------------------------------------------

struct RecordingLayers final : render::ScreenLayers {
  void DrawTitleBlock(render::Canvas&) override { calls.push_back("title"); }
  void DrawOverlays(render::Canvas&) override { calls.push_back("overlays"); }
  std::vector<std::string> calls;
};

struct ScreenFixture : testing::Test {
  // Hands out pointers to the fixture's own members, so a test can change the tool bar or read the
  // layers' calls between repaints.
  ScreenFixture() {
    view = View(600, 400, 30);
    paint.toolBar = &bar;
    paint.status = &status;
    paint.layers = &layers;
  }
  bool Repaint() {
    render::Canvas canvas(surface, state);
    return render::PaintChartView(canvas, font, builder.chart(), view, paint);
  }
  bool Has(const platform::Rect& fill) const {
    for (const auto& f : surface.All<testing_support::FillOp>()) {
      if (f.box == fill) return true;
    }
    return false;
  }
  // Counts horizontal lines one unit long. A label stroke of that shape would count as well, so
  // the tests compare with a bound, not an exact number.
  int Dots() const {
    int n = 0;
    for (const LineOp& op : surface.All<LineOp>()) {
      n += op.line.to.x - op.line.from.x == 1 && op.line.from.y == op.line.to.y;
    }
    return n;
  }

  testing_support::ChartBuilder builder;
  render::ViewState view;
  render::ScreenPaint paint;
  render::ToolBar bar;
  render::StatusField status;
  RecordingLayers layers;
  testing_support::RecordingSurface surface{false, {600, 400}};
  render::RenderState state;
  render::VectorFont font;
};

TEST_F(ScreenFixture, PaintsBackgroundDotsTitleBlockOverlaysAndToolBar) {
  // The farthest origin tested that still shows the title block; the next test goes one column and
  // one row further.
  view.ViewOrigin = {4, 6};
  ASSERT_TRUE(Repaint());
  EXPECT_TRUE(Has({0, 0, 600, 400}));
  EXPECT_GE(Dots(), 600);
  EXPECT_THAT(layers.calls, ElementsAre("title", "overlays"));
  const auto rectangles = surface.All<testing_support::RectangleOp>();
  EXPECT_TRUE(std::any_of(rectangles.begin(), rectangles.end(), [](const auto& r) {
    return r.box == platform::Rect{0, 0, 600, 26};  // the tool bar's white band
  }));
}

TEST_F(ScreenFixture, LeavesOutTheTitleBlockAwayFromTheChartsCorner) {
  for (render::GridCell origin : {render::GridCell{5, 1}, render::GridCell{1, 7}}) {
    view.ViewOrigin = origin;
    layers.calls.clear();
    Repaint();
    EXPECT_THAT(layers.calls, ElementsAre("overlays"));
  }
}

TEST_F(ScreenFixture, OmitsGridDotsAboveSixtyColumns) {
  // Only the column count changes here, as it alone decides whether dots are drawn: 61 is the
  // first count without them.
  view.ColumnsAcross = 61;
  Repaint();
  EXPECT_LT(Dots(), 61);  // what is left are column label strokes at most
  surface.Clear();
  view.ColumnsAcross = 60;
  Repaint();
  EXPECT_GE(Dots(), 60 * 20);
}

TEST_F(ScreenFixture, DrawsLabelsAndToolBarOnlyWhereTheRepaintReaches) {
  state.printing = true;  // labels as recorded texts
  state.fontChoice = render::kFontSans;
  view.ViewOrigin = {41, 21};
  // Values that no repaint would give, so the update shows. The scroll positions count from 0 and
  // the origin from 1: 41 gives 40, 21 gives 20.
  view.scrollPosH = view.scrollPosV = 99;
  paint.invalid = {0, 26, 600, 400};  // the chart area
  bar.pressed[3] = true;
  Repaint();
  EXPECT_EQ(view.scrollPosH, 40);
  EXPECT_EQ(view.scrollPosV, 20);
  const auto texts = surface.All<TextOp>();
  // One label for each of the 20 rows and 30 columns.
  EXPECT_EQ(texts.size(), 20u + 30u);
  // Drawing the tool bar would release the button, so a button still pressed shows that the bar
  // was not drawn.
  EXPECT_TRUE(bar.pressed[3]);
  surface.Clear();
  // Lies inside the chart and touches neither the row labels on the left nor the column labels on
  // top.
  paint.invalid = {100, 100, 300, 300};
  Repaint();
  EXPECT_TRUE(surface.All<TextOp>().empty());
  surface.Clear();
  // An empty rectangle stands for the whole window, so the tool bar is drawn again.
  paint.invalid = {};
  Repaint();
  EXPECT_FALSE(bar.pressed[3]);
}

TEST_F(ScreenFixture, DrawsTheTargetArrowOnce) {
  paint.targetArrow = render::GridCell{5, 5};
  Repaint();
  // Compares the whole pen, not just its colour, to pick out the strokes of the arrow.
  const auto red = [&] {
    int n = 0;
    for (const LineOp& op : surface.All<LineOp>()) n += op.pen == render::kRedPen;
    return n;
  };
  EXPECT_EQ(red(), 3);
  // The repaint uses up the request, which is why the second one shows no arrow.
  EXPECT_FALSE(paint.targetArrow);
  surface.Clear();
  Repaint();
  EXPECT_EQ(red(), 0);
}

TEST_F(ScreenFixture, AWindowWithoutWidthPaintsNothing) {
  view.clientWidth = 0;
  // Gives up before the background is filled, so not a single operation is recorded.
  EXPECT_FALSE(Repaint());
  EXPECT_TRUE(surface.ops.empty());
}

}  // namespace
