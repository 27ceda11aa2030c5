/*
 * Checks what the chart's symbols, lines, row elements, legend icons, highlights and preview marks
 * draw, as exact coordinates and fills on a recording surface. ShapeFixture ties the tests
 * together: its Draw sets a known pen and brush, runs the drawing call and keeps the pen and brush
 * left behind, while its frame gives the cell geometry and its view records repaint requests.
 * Table tests compare one expected list per operation type. State, frame and pen have to be set
 * before Draw, because the drawing happens inside that call.
 */
#include "render/symbol_shapes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "canvas_fixture.h"
#include "model/symbols.h"
#include "render/highlight_strokes.h"
#include "render/pens.h"
#include "render/view_marks.h"

namespace {

using platform::LineF;
using platform::PointF;
using platform::Rect;
using render::Canvas;
using render::ShapeFrame;
using render_test::L;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_support::ArcOp;
using testing_support::EllipseOp;
using testing_support::LineOp;
using testing_support::PolygonOp;
using testing_support::RectangleOp;

// A symbol pen and fill that differ from every pen and brush the shapes choose themselves.
constexpr platform::Pen kSymbolPen{{0, 0, 200}};
constexpr platform::Brush kSymbolFill{{0, 0, 200}};
constexpr platform::Brush kWhite = render::kWhiteBrush;
constexpr platform::Brush kBlack = render::kBlackBrush;

// Holds the box and brush of a recorded ellipse and leaves out its pen, so comparing these says
// nothing about the outline colour.
struct Ellipse {
  Rect box;
  platform::Brush brush;
  friend bool operator==(const Ellipse&, const Ellipse&) = default;
};
// The order of start and end matters, since the same two points fit either half of a circle. The
// Connector's left half runs from the top (30, 51) to the bottom (30, 61), its right half from the
// bottom (70, 61) to the top (70, 51).
struct Arc {
  Rect box;
  PointF start, end;
  friend bool operator==(const Arc&, const Arc&) = default;
};

// GoogleTest finds these overloads through the namespace of their argument, so they have to stay
// in the same namespace as the structs; without them a failed match prints raw bytes. A brush that
// is neither white nor black is printed as a fill.
void PrintTo(const Ellipse& e, std::ostream* os) {
  platform::PrintTo(e.box, os);
  *os << (e.brush == kWhite ? " white" : e.brush == kBlack ? " black" : " fill");
}
void PrintTo(const Arc& a, std::ostream* os) {
  platform::PrintTo(a.box, os);
  *os << " from ";
  platform::PrintTo(a.start, os);
  *os << " to ";
  platform::PrintTo(a.end, os);
}

// Counts what the chart view is asked to repaint.
struct RecordingView final : render::ViewRepaint {
  // Keeps the cells in call order, column first, so a test can check where a dot was redrawn as
  // well as how often.
  void RedrawGridDot(Canvas&, int column, int row) override { dots.push_back({column, row}); }
  void RedrawToolBar(Canvas&) override { ++toolBars; }
  std::vector<std::pair<int, int>> dots;
  int toolBars = 0;
};

// Adds cell geometry, a recording view and pen tracking to the canvas fixture. The frame holds a
// pointer to this object's own view, so a copy of the fixture would still report to the original's
// view.
struct ShapeFixture : render_test::CanvasFixture {
  // The printer flag goes both to the base fixture and to state.printing, so the two agree unless
  // a test changes one. drawingShape is set because thickening on paper treats shapes and text
  // differently.
  explicit ShapeFixture(double cell = 20, bool printer = false) : CanvasFixture(printer) {
    frame.cell = cell;
    frame.view = &view;
    state.drawingShape = true;
    state.printing = printer;
  }
  // The drawing call starts from a known pen and brush, so a recorded colour shows whether a shape
  // used the symbol's own or chose another.
  void Draw(const std::function<void(Canvas&)>& draw) {
    Run([&](Canvas& c) {
      c.SetPen(pen);
      c.SetBrush(kSymbolFill);
      draw(c);
      // Read inside the callback, where the canvas is at hand, and after the drawing call, so that
      // a shape which forgets to restore its pen or brush is caught.
      penAfter = c.pen();
      brushAfter = c.brush();
    });
  }
  std::vector<LineF> Lines() const { return surface.Lines(); }
  std::vector<Ellipse> Ellipses() const {
    std::vector<Ellipse> out;
    for (const EllipseOp& op : surface.All<EllipseOp>()) out.push_back({op.box, op.brush});
    return out;
  }
  std::vector<Arc> Arcs() const {
    std::vector<Arc> out;
    for (const ArcOp& op : surface.All<ArcOp>()) out.push_back({op.box, op.start, op.end});
    return out;
  }

  ShapeFrame frame;
  RecordingView view;
  // A test may replace this before calling Draw; the highlight tests do so, because a highlight
  // depends on whether the pen is black.
  platform::Pen pen = kSymbolPen;
  platform::Pen penAfter;
  platform::Brush brushAfter;
};

// At a cell of 20 the cell (2, 2) has its centre at (30, 56) (top 26) and q = 5.
struct ShapeCase {
  const char* name;
  int kind;
  // Expected operations of each type in drawing order. An empty list means that nothing of that
  // type may be drawn, so a stray circle fails a case made only of lines.
  std::vector<LineF> lines;
  std::vector<Ellipse> ellipses;
  std::vector<Arc> arcs;
};

// Compares the order within each operation type but not between types, and does not look at the
// pen of the strokes. The last two checks expect the default symbol pen and fill, so this does not
// suit a fixture whose pen was replaced.
void ExpectShape(const ShapeFixture& f, const ShapeCase& t) {
  EXPECT_THAT(f.Lines(), ElementsAreArray(t.lines)) << t.name;
  EXPECT_THAT(f.Ellipses(), ElementsAreArray(t.ellipses)) << t.name;
  EXPECT_THAT(f.Arcs(), ElementsAreArray(t.arcs)) << t.name;
  EXPECT_EQ(f.penAfter, kSymbolPen) << t.name;
  EXPECT_EQ(f.brushAfter, kSymbolFill) << t.name;
}

// The centre (30, 56) plus and minus q = 5 in both directions.
const Ellipse kWhiteCircle{{25, 51, 35, 61}, kWhite};
// Goes down the left side first and round to the start. The right side is at 34, one less than the
// circle's 35, while the bottom stays at 61.
const std::vector<LineF> kInspectBox{L(25, 51, 25, 61), L(25, 61, 34, 61), L(34, 61, 34, 51),
                                     L(34, 51, 25, 51)};
// Three parallel slants going down to the left: the first moves 7 across and 7 down, the other two
// 6 each.
const std::vector<LineF> kAddAlterStrokes{L(33, 52, 26, 59), L(34, 54, 28, 60),
                                          L(31, 51, 25, 57)};

// Takes the first list by value, so the shared constants stay unchanged and calls can be nested.
std::vector<LineF> Concat(std::vector<LineF> a, const std::vector<LineF>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Type1Test : public testing::TestWithParam<ShapeCase> {};

TEST_P(Type1Test, DrawsTheIcon) {
  const ShapeCase& t = GetParam();
  ShapeFixture f;
  f.Draw([&](Canvas& c) { render::DrawType1Symbol(c, t.kind, 2, 2, f.frame); });
  ExpectShape(f, t);
}

// The stroke lists trace each outline in drawing order. Transport, for one, starts and ends at
// (25, 53). Stop/Start and kind 50 check that a kind without an icon draws nothing and still
// leaves pen and brush as they were.
INSTANTIATE_TEST_SUITE_P(
    Cases, Type1Test,
    testing::Values(
        ShapeCase{"Originate", model::kOriginate, {}, {kWhiteCircle, {{27, 53, 33, 59}, kSymbolFill}}, {}},
        ShapeCase{"Add/Alter", model::kAddAlter, kAddAlterStrokes, {kWhiteCircle}, {}},
        ShapeCase{"Handle", model::kHandle, {}, {kWhiteCircle}, {}},
        ShapeCase{"Transport",
                  model::kTransport,
                  {L(25, 53, 30, 53), L(30, 53, 30, 51), L(30, 51, 35, 56), L(35, 56, 30, 61),
                   L(30, 61, 30, 58), L(30, 58, 25, 58), L(25, 58, 25, 53)},
                  {},
                  {}},
        ShapeCase{"Inspect", model::kInspect, kInspectBox, {}, {}},
        ShapeCase{"Store/Delay",
                  model::kStoreDelay,
                  {L(25, 51, 35, 51), L(35, 51, 30, 61), L(30, 61, 25, 51), L(25, 56, 27, 56),
                   L(32, 56, 35, 56)},
                  {},
                  {}},
        ShapeCase{"Destroy",
                  model::kDestroy,
                  {L(25, 51, 35, 51), L(35, 51, 25, 53), L(25, 53, 35, 55), L(35, 55, 25, 57),
                   L(25, 57, 30, 58), L(30, 58, 30, 61)},
                  {},
                  {}},
        ShapeCase{"Period", model::kPeriod, {L(25, 56, 30, 56)}, {{{34, 55, 36, 57}, kSymbolFill}}, {}},
        ShapeCase{"Left Bypass", model::kLeftBypass, {L(30, 56, 25, 56)}, {},
                  {{{30, 51, 40, 61}, {35, 51}, {30, 56}}}},
        ShapeCase{"Right Bypass", model::kRightBypass, {L(30, 56, 35, 56)}, {},
                  {{{20, 51, 30, 61}, {30, 56}, {25, 51}}}},
        ShapeCase{"Do Operation", model::kDoOperation, {}, {{{25, 51, 35, 61}, kSymbolFill}}, {}},
        ShapeCase{"free text anchor", model::kFreeText, {L(30, 61, 30, 56), L(30, 56, 35, 56)}, {}, {}},
        ShapeCase{"free text anchor deleted on print", model::kFreeTextDeletedOnPrint,
                  {L(30, 61, 30, 56), L(30, 56, 35, 56)}, {}, {}},
        ShapeCase{"Inspect with Add/Alter", model::kInspectAddAlter,
                  Concat(kInspectBox, kAddAlterStrokes), {kWhiteCircle}, {}},
        ShapeCase{"Stop/Start has no icon", model::kStopStart, {}, {}, {}},
        ShapeCase{"above 49", 50, {}, {}, {}}));

// The Handle's white circle is painted over the middle of its cell, so the view is asked to put
// that cell's grid dot back. On paper no such request may be made.
TEST(Type1Test, HandleRedrawsItsGridDotOnScreenOnly) {
  for (bool printing : {false, true}) {
    ShapeFixture f(20, printing);
    f.Draw([&](Canvas& c) { render::DrawType1Symbol(c, model::kHandle, 2, 3, f.frame); });
    EXPECT_EQ(f.view.dots.size(), printing ? 0u : 1u);
    if (!printing) EXPECT_EQ(f.view.dots[0], std::make_pair(2, 3));
  }
}

// Holds only counts, since these cases ask whether a part is drawn at all at a given cell size,
// not where.
struct SmallCase {
  const char* name;
  int kind;
  double cell;
  std::size_t lines, ellipses, arcs;
};

class SmallCellTest : public testing::TestWithParam<SmallCase> {};

TEST_P(SmallCellTest, SkipsWhatTruncatesAway) {
  const SmallCase& t = GetParam();
  ShapeFixture f(t.cell);
  f.Draw([&](Canvas& c) {
    // The Connector is a row element and goes through the Type3 call; the other kinds in this
    // table are Type1 icons.
    if (t.kind == model::kConnector) {
      render::DrawType3Symbol(c, t.kind, 2, 2, 2, 2, f.frame);
    } else {
      render::DrawType1Symbol(c, t.kind, 2, 2, f.frame);
    }
  });
  EXPECT_EQ(f.Lines().size(), t.lines) << t.name;
  EXPECT_EQ(f.Ellipses().size(), t.ellipses) << t.name;
  EXPECT_EQ(f.Arcs().size(), t.arcs) << t.name;
}

// The sizes sit on both sides of a limit. With q a quarter of the cell, 3 gives 0.75, which
// truncates to 0 and draws nothing, while 4 gives 1. The inner circle of Originate is 3 to the
// outer 5 at a cell of 20; at that ratio its radius is 0.6 at a cell of 4 and 1.05 at 7, so it
// appears only in the second. Strokes remain where a dot or arc is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmallCellTest,
    testing::Values(SmallCase{"Originate at 4: outer circle only", model::kOriginate, 4, 0, 1, 0},
                    SmallCase{"Originate at 7: both circles", model::kOriginate, 7, 0, 2, 0},
                    SmallCase{"Originate at 3: nothing", model::kOriginate, 3, 0, 0, 0},
                    SmallCase{"Do Operation at 3: nothing", model::kDoOperation, 3, 0, 0, 0},
                    SmallCase{"Period at 12: no dot", model::kPeriod, 12, 1, 0, 0},
                    SmallCase{"Period at 13: dot", model::kPeriod, 13, 1, 1, 0},
                    SmallCase{"Left Bypass at 7: stroke only", model::kLeftBypass, 7, 1, 0, 0},
                    SmallCase{"Left Bypass at 8: arc", model::kLeftBypass, 8, 1, 0, 1},
                    SmallCase{"Right Bypass at 7: stroke only", model::kRightBypass, 7, 1, 0, 0},
                    SmallCase{"Connector at 7: strokes only", model::kConnector, 7, 2, 0, 0},
                    SmallCase{"Connector at 8: half circles", model::kConnector, 8, 2, 0, 2}));

// Circles thicken by changing their box by +2, +1, 0, -1 and -2, the largest first. Each is filled
// white, so drawing the largest last would paint over the smaller ones.
TEST(ThicknessRingsTest, HandleAtThickness2ShowsFiveConcentricCirclesOnScreen) {
  ShapeFixture f;
  f.state.lineThickness = 2;
  f.Draw([&](Canvas& c) { render::DrawType1Symbol(c, model::kHandle, 2, 2, f.frame); });
  EXPECT_THAT(f.Ellipses(), ElementsAre(Ellipse{{23, 49, 37, 63}, kWhite},
                                        Ellipse{{24, 50, 36, 62}, kWhite}, kWhiteCircle,
                                        Ellipse{{26, 52, 34, 60}, kWhite},
                                        Ellipse{{27, 53, 33, 59}, kWhite}));
}

// Seven is the plain Transport outline. On screen only circles and arcs gain rings; strokes do not
// multiply.
TEST(ThicknessRingsTest, StrokesStayThinOnScreen) {
  ShapeFixture f;
  f.state.lineThickness = 2;
  f.Draw([&](Canvas& c) { render::DrawType1Symbol(c, model::kTransport, 2, 2, f.frame); });
  EXPECT_EQ(f.Lines().size(), 7u);
}

// The line runs from a quarter cell right of column 1's centre, 10 + 5, to a quarter cell left of
// column 4's centre, 70 - 5. The copies come in the order -1, 0, 1, -2, 2.
TEST(ThicknessRingsTest, StrokesThickenOnPaper) {
  ShapeFixture f(20, true);
  f.state.lineThickness = 2;
  f.Draw([&](Canvas& c) { render::DrawType2Symbol(c, model::kSolidLine, 1, 2, 4, 2, f.frame); });
  EXPECT_THAT(f.Lines(), ElementsAre(L(15, 55, 65, 55), L(15, 56, 65, 56), L(15, 57, 65, 57),
                                     L(15, 54, 65, 54), L(15, 58, 65, 58)));
}

// The start lies at the middle of the box's top edge and the end at the middle of its left edge.
// Both have to move with each box: growing by 1 takes the start from (35, 51) to (35, 50) and the
// end from (30, 56) to (29, 56).
TEST(ThicknessRingsTest, ArcRingsMoveTheirEndsWithTheBox) {
  ShapeFixture f;
  f.state.lineThickness = 1;
  f.Draw([&](Canvas& c) { render::DrawType1Symbol(c, model::kLeftBypass, 2, 2, f.frame); });
  EXPECT_THAT(f.Arcs(), ElementsAre(Arc{{29, 50, 41, 62}, {35, 50}, {29, 56}},
                                    Arc{{30, 51, 40, 61}, {35, 51}, {30, 56}},
                                    Arc{{31, 52, 39, 60}, {35, 52}, {31, 56}}));
}

// The vertical scale stretches rows but not columns: a cell is 10 wide and 10 · 2 = 20 high. The
// right side is at 15 + 2 - 1 = 16, with the same inset of 1 as at the larger size.
TEST(FrameTest, FollowsTheFirstCellTopAndVerticalScale) {
  ShapeFixture f(10, true);
  f.frame.scaleY = 2;
  f.frame.top = 100;
  f.frame.firstColumn = 5;
  f.frame.firstRow = 3;
  // Cell (6, 4): centre (15, 100 + 1.5·20); q = 2.5 truncates to 2, q_y = 5.
  f.Draw([&](Canvas& c) { render::DrawType1Symbol(c, model::kInspect, 6, 4, f.frame); });
  EXPECT_THAT(f.Lines(), ElementsAre(L(13, 125, 13, 135), L(13, 135, 16, 135),
                                     L(16, 135, 16, 125), L(16, 125, 13, 125)));
}

// --- Lines ----------------------------------------------------------------------------------

struct LineCase {
  const char* name;
  // The kind, then the start cell and the end cell, each with its column before its row.
  int kind, column1, row1, column2, row2;
  std::vector<LineF> lines;
  std::vector<Ellipse> ellipses;
};

class Type2Test : public testing::TestWithParam<LineCase> {};

// Reuses the icon check with an empty arc list, so a line that draws an arc fails.
TEST_P(Type2Test, DrawsTheLine) {
  const LineCase& t = GetParam();
  ShapeFixture f;
  f.Draw([&](Canvas& c) {
    render::DrawType2Symbol(c, t.kind, t.column1, t.row1, t.column2, t.row2, f.frame);
  });
  ExpectShape(f, {t.name, t.kind, t.lines, t.ellipses, {}});
}

// Rows 2 and 4 have their centres at 56 and 96; the dot of a line start has radius 2.
const Ellipse kStartDot{{28, 54, 32, 58}, kSymbolFill};
// Stub, slant, stub. Both cells are given as column 2, yet the far end lies at x = 50, the centre
// of column 3.
const std::vector<LineF> kConnection{L(25, 56, 30, 56), L(30, 56, 50, 96), L(50, 96, 55, 96)};
// A slanted dashed stroke from (30, 56) to (50, 96): steps of (2, 4) along y.
const std::vector<LineF> kSlantDashes{L(30, 56, 32, 60), L(34, 64, 36, 68), L(38, 72, 40, 76),
                                      L(42, 80, 44, 84), L(46, 88, 48, 92)};

// A dash is 0.2 · 20 = 4 long, so a dashed stub of 5 keeps only its first 4. This shows which stub
// is dashed: Correction ends with 50 to 54, Dotted Rejoin begins with 25 to 29. The Dotted Line
// from column 1 to 4 has its last dash cut at the line's end, 63 to 65 instead of 67. In one
// column the dotted line would run from 35 back to 25 and draws nothing, whereas the solid one
// spans 25 to 35.
INSTANTIATE_TEST_SUITE_P(
    Cases, Type2Test,
    testing::Values(
        LineCase{"Effect to a row below peaks a quarter cell above it", model::kEffect, 2, 2, 2, 4,
                 {L(25, 56, 27, 56), L(32, 56, 35, 56), L(27, 56, 30, 91), L(30, 91, 32, 56)},
                 {}},
        LineCase{"Effect to a row above peaks a quarter cell below it", model::kEffect, 2, 4, 2, 2,
                 {L(25, 96, 27, 96), L(32, 96, 35, 96), L(27, 96, 30, 61), L(30, 61, 32, 96)},
                 {}},
        LineCase{"Alternative", model::kAlternative, 2, 2, 2, 4, kConnection, {kStartDot}},
        LineCase{"Correction", model::kCorrection, 2, 2, 2, 4,
                 Concat(Concat({L(25, 56, 30, 56)}, kSlantDashes), {L(50, 96, 54, 96)}),
                 {kStartDot}},
        LineCase{"Rejoin", model::kRejoin, 2, 2, 2, 4, kConnection, {}},
        LineCase{"Dotted Rejoin", model::kDottedRejoin, 2, 2, 2, 4,
                 Concat(Concat({L(25, 56, 29, 56)}, kSlantDashes), {L(50, 96, 55, 96)}), {}},
        LineCase{"Solid Line", model::kSolidLine, 1, 2, 4, 2, {L(15, 56, 65, 56)}, {}},
        LineCase{"Solid Line in one column: half a cell", model::kSolidLine, 2, 2, 2, 2,
                 {L(25, 56, 35, 56)}, {}},
        LineCase{"Solid Line ending left of its start", model::kSolidLine, 3, 2, 2, 2, {}, {}},
        LineCase{"Dotted Line", model::kDottedLine, 1, 2, 4, 2,
                 {L(15, 56, 19, 56), L(23, 56, 27, 56), L(31, 56, 35, 56), L(39, 56, 43, 56),
                  L(47, 56, 51, 56), L(55, 56, 59, 56), L(63, 56, 65, 56)},
                 {}},
        LineCase{"Dotted Line over one column step", model::kDottedLine, 2, 2, 3, 2,
                 {L(35, 56, 39, 56), L(43, 56, 45, 56)}, {}},
        LineCase{"Dotted Line in one column draws nothing", model::kDottedLine, 2, 2, 2, 2, {}, {}},
        LineCase{"not a line kind", model::kOpeningBracket, 2, 2, 2, 4, {}, {}}));

struct ToolBarCase {
  int kind, row1, row2;
  bool printing;
  int repaints;
};

// A line that starts or ends above the top of the cells has drawn over the tool bar, so one
// repaint is expected, however many strokes it has. On paper there is none. A Solid Line lying in
// row 0 asks for none either.
TEST(Type2Test, RepaintsTheToolBarWhenALineCrossesIntoIt) {
  // Row 0 has its centre at 16, above the top of 26.
  const ToolBarCase cases[] = {{model::kAlternative, 1, 0, false, 1},
                               {model::kAlternative, 1, 2, false, 0},
                               {model::kAlternative, 0, 2, true, 0},
                               {model::kRejoin, 0, 2, false, 1},
                               {model::kEffect, 0, 2, false, 1},
                               // The peak stays a quarter cell below row 0's centre: 21.
                               {model::kEffect, 2, 0, false, 1},
                               {model::kEffect, 2, 1, false, 0},
                               {model::kSolidLine, 0, 0, false, 0}};
  for (const ToolBarCase& t : cases) {
    ShapeFixture f(20, t.printing);
    f.Draw([&](Canvas& c) { render::DrawType2Symbol(c, t.kind, 2, t.row1, 3, t.row2, f.frame); });
    EXPECT_EQ(f.view.toolBars, t.repaints) << t.kind << " " << t.row1 << "->" << t.row2;
  }
}

// --- Row elements and brackets --------------------------------------------------------------

struct Type3Case {
  const char* name;
  // The top and bottom rows matter for the brackets, whose stub sits at row itself; the other
  // elements here pass the same row three times.
  int kind, column, row, topRow, bottomRow;
  std::vector<LineF> lines;
  std::vector<Arc> arcs;
};

class Type3Test : public testing::TestWithParam<Type3Case> {};

TEST_P(Type3Test, DrawsTheElement) {
  const Type3Case& t = GetParam();
  ShapeFixture f;
  f.Draw([&](Canvas& c) {
    render::DrawType3Symbol(c, t.kind, t.column, t.row, t.topRow, t.bottomRow, f.frame);
  });
  ExpectShape(f, {t.name, t.kind, t.lines, {}, t.arcs});
}

// The Closing Bracket is the opening one mirrored about x = 30. The right side of Stop/Start is
// not mirrored: it is the left side moved by 50. The Connector's arc boxes end at 62, one below
// its lower stroke at 61. Column 0 and row 0 draw nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Type3Test,
    testing::Values(
        Type3Case{"Label: a frame over three columns", model::kLabel, 2, 2, 2, 2,
                  {L(25, 48, 25, 64), L(25, 64, 73, 64), L(73, 64, 73, 48), L(73, 48, 25, 48)},
                  {}},
        Type3Case{"Stop/Start: two sides three columns apart", model::kStopStart, 2, 2, 2, 2,
                  {L(22, 63, 25, 61), L(25, 61, 25, 51), L(25, 51, 27, 48), L(72, 63, 75, 61),
                   L(75, 61, 75, 51), L(75, 51, 77, 48)},
                  {}},
        Type3Case{"Opening Bracket", model::kOpeningBracket, 2, 3, 2, 4,
                  {L(30, 56, 30, 96), L(30, 96, 35, 101), L(30, 56, 35, 51), L(25, 76, 30, 76)},
                  {}},
        Type3Case{"Closing Bracket", model::kClosingBracket, 2, 3, 2, 4,
                  {L(30, 56, 30, 96), L(30, 96, 25, 101), L(30, 56, 25, 51), L(35, 76, 30, 76)},
                  {}},
        Type3Case{"Connector",
                  model::kConnector,
                  2,
                  2,
                  2,
                  2,
                  {L(30, 61, 70, 61), L(30, 51, 70, 51)},
                  {{{25, 51, 35, 62}, {30, 51}, {30, 61}}, {{65, 51, 75, 62}, {70, 61}, {70, 51}}}},
        Type3Case{"column 0 is not drawn", model::kLabel, 0, 2, 2, 2, {}, {}},
        Type3Case{"row 0 is not drawn", model::kConnector, 2, 0, 0, 0, {}, {}},
        Type3Case{"not a Type3 kind", model::kHandle, 2, 2, 2, 2, {}, {}}));

TEST(Type3Test, ABracketReachingIntoTheToolBarRepaintsIt) {
  for (int topRow : {1, 2}) {
    ShapeFixture f;
    f.Draw([&](Canvas& c) {
      render::DrawType3Symbol(c, model::kOpeningBracket, 2, 2, topRow, 3, f.frame);
    });
    // Row 1's centre is 36: its hook reaches 31, below the top; row 0 would cross.
    EXPECT_EQ(f.view.toolBars, 0) << topRow;
  }
  ShapeFixture f;
  // With row 2 as the first row, row 1's centre moves up to 26 - 10 = 16, above the top, so the
  // same bracket now crosses into the tool bar.
  f.frame.firstRow = 2;
  f.Draw([&](Canvas& c) {
    render::DrawType3Symbol(c, model::kOpeningBracket, 2, 2, 1, 3, f.frame);
  });
  EXPECT_EQ(f.view.toolBars, 1);
}

// --- Legend icons ---------------------------------------------------------------------------

class LegendTest : public testing::TestWithParam<ShapeCase> {};

// A legend icon takes a point and a size instead of a cell and a frame, so no scroll position or
// view is involved.
TEST_P(LegendTest, DrawsTheIconAboutTheGivenPoint) {
  const ShapeCase& t = GetParam();
  ShapeFixture f;
  f.state.lineThickness = 2;  // legend icons have no rings
  // R = 0.25 · size · s = 5 about (100, 50).
  f.Draw([&](Canvas& c) { render::DrawLegendIcon(c, t.kind, 100, 50, 20, 1, 1); });
  ExpectShape(f, t);
}

const Ellipse kLegendCircle{{95, 45, 105, 55}, kWhite};

// Unlike the grid icons, the filled circles are black and ignore the symbol's fill. At this size
// the Add/Alter strokes truncate to the grid icon's points moved by (70, -6).
INSTANTIATE_TEST_SUITE_P(
    Cases, LegendTest,
    testing::Values(
        ShapeCase{"Originate: black inner circle", model::kOriginate, {},
                  {kLegendCircle, {{97, 47, 103, 53}, kBlack}}, {}},
        // The two short strokes use 0.85 instead of 0.9.
        ShapeCase{"Add/Alter", model::kAddAlter,
                  {L(103, 46, 96, 53), L(104, 48, 98, 54), L(101, 45, 95, 51)}, {kLegendCircle}, {}},
        ShapeCase{"Handle", model::kHandle, {}, {kLegendCircle}, {}},
        ShapeCase{"Do Operation: black", model::kDoOperation, {}, {{{95, 45, 105, 55}, kBlack}}, {}},
        ShapeCase{"Period has no legend icon", model::kPeriod, {}, {}, {}}));

// The grid icon strokes four lines and stops its right side one short. This one is a single
// rectangle operation that reaches the full 105, so no line may be recorded.
TEST(LegendTest, InspectIsAWhiteFilledBoxWithoutTheInset) {
  ShapeFixture f;
  f.Draw([&](Canvas& c) { render::DrawLegendIcon(c, model::kInspect, 100, 50, 20, 1, 1); });
  const auto boxes = f.surface.All<RectangleOp>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].box, (Rect{95, 45, 105, 55}));
  EXPECT_EQ(boxes[0].brush, kWhite);
  EXPECT_THAT(f.Lines(), IsEmpty());
  EXPECT_EQ(f.brushAfter, kSymbolFill);
}

// 0.25 · 3 = 0.75 truncates to a radius of 0, which drops both circles.
TEST(LegendTest, TinyIconsDrawNoCircles) {
  ShapeFixture f;
  f.Draw([&](Canvas& c) { render::DrawLegendIcon(c, model::kOriginate, 100, 50, 3, 1, 1); });
  EXPECT_THAT(f.Ellipses(), IsEmpty());
}

TEST(LegendTest, ScalesVerticallyByTheTruncatedRadius) {
  ShapeFixture f;
  // R = 5.5 truncates to 5; the vertical radius is trunc(5 · 1.5) = 7.
  f.Draw([&](Canvas& c) { render::DrawLegendIcon(c, model::kHandle, 100, 50, 22, 1.5, 1); });
  EXPECT_THAT(f.Ellipses(), ElementsAre(Ellipse{{95, 43, 105, 57}, kWhite}));
}

// --- Highlight strokes ----------------------------------------------------------------------

constexpr platform::Pen kColourPen{{255, 0, 0}};

// Reduces a recorded stroke to what the highlight tests care about: where it lies, and whether it
// belongs to the black core or to the coloured bands.
struct Copy {
  LineF line;
  bool black;
  friend bool operator==(const Copy&, const Copy&) = default;
};

void PrintTo(const Copy& c, std::ostream* os) {
  platform::PrintTo(c.line, os);
  *os << (c.black ? " black" : " colour");
}

// Counts every pen other than black as colour, and keeps the recorded order, which decides what
// ends up on top.
std::vector<Copy> Copies(const testing_support::RecordingSurface& surface) {
  std::vector<Copy> out;
  for (const LineOp& op : surface.All<LineOp>()) {
    out.push_back({op.line, op.pen == render::kBlackPen});
  }
  return out;
}

// The coordinates are passed as both x values and then both y values. Bands go to offsets -2, -1,
// 1 and 2 and the core to -1 and 0. They overlap at row 49, where the core wins because it is
// drawn later.
TEST(HighlightLineTest, HorizontalBandsThenTheBlackCore) {
  ShapeFixture f(20, true);
  f.pen = kColourPen;
  f.Draw([](Canvas& c) { render::DrawHighlightLine(c, 10, 40, 50, 50, 1, 1, model::kSolidLine); });
  EXPECT_THAT(Copies(f.surface),
              ElementsAre(Copy{L(10, 48, 40, 48), false}, Copy{L(10, 49, 40, 49), false},
                          Copy{L(10, 51, 40, 51), false}, Copy{L(10, 52, 40, 52), false},
                          Copy{L(10, 49, 40, 49), true}, Copy{L(10, 50, 40, 50), true}));
  EXPECT_EQ(f.penAfter, kColourPen);
}

// Here the order is reversed, core first and bands second, so at offset -2 the colour covers the
// black. With a half-width of 2 and no extra band width, the core takes -2 to 1 and the bands -2
// and 2.
TEST(HighlightLineTest, VerticalAndBracketHooksOffsetAlongX) {
  const struct {
    int xa, xb, ya, yb, kind;
  } cases[] = {{10, 10, 0, 30, model::kSolidLine}, {30, 35, 96, 101, model::kOpeningBracket},
               {30, 25, 96, 101, model::kClosingBracket}};
  for (const auto& t : cases) {
    ShapeFixture f(20, true);
    f.pen = kColourPen;
    f.Draw([&](Canvas& c) { render::DrawHighlightLine(c, t.xa, t.xb, t.ya, t.yb, 2, 0, t.kind); });
    std::vector<Copy> expected;
    for (int o : {-2, -1, 0, 1}) expected.push_back({L(t.xa + o, t.ya, t.xb + o, t.yb), true});
    for (int o : {-2, 2}) expected.push_back({L(t.xa + o, t.ya, t.xb + o, t.yb), false});
    EXPECT_THAT(Copies(f.surface), ElementsAreArray(expected)) << t.kind;
  }
}

// Has the same coordinates as the opening bracket's hook above, so it is the kind and not the
// slope that picks the axis.
TEST(HighlightLineTest, ASlantedLineOfAnotherKindOffsetsAlongY) {
  ShapeFixture f(20, true);
  f.pen = kColourPen;
  f.Draw([](Canvas& c) { render::DrawHighlightLine(c, 30, 35, 96, 101, 1, 0, model::kEffect); });
  EXPECT_THAT(Copies(f.surface),
              ElementsAre(Copy{L(30, 95, 35, 100), false}, Copy{L(30, 97, 35, 102), false},
                          Copy{L(30, 95, 35, 100), true}, Copy{L(30, 96, 35, 101), true}));
}

// The arguments are those of the horizontal case, so the black pen alone is what stops the
// drawing.
TEST(HighlightLineTest, TheBlackPenDrawsNothing) {
  ShapeFixture f(20, true);
  f.pen = render::kBlackPen;
  f.Draw([](Canvas& c) { render::DrawHighlightLine(c, 10, 40, 50, 50, 1, 1, model::kSolidLine); });
  EXPECT_THAT(f.Lines(), IsEmpty());
  EXPECT_EQ(f.penAfter, render::kBlackPen);
}

// Core rows 49 and 50 each get three dashes, 0 to 2, 4 to 6 and 8 to 10, and then the solid bands
// follow. The band on row 49 therefore covers the core's dashes there.
TEST(HighlightLineTest, DashedCoreThenSolidBands) {
  ShapeFixture f(20, true);
  f.state.lineThickness = 2;  // the dashed core is never thickened
  f.pen = kColourPen;
  f.Draw([](Canvas& c) { render::DrawHighlightDashedLine(c, 0, 10, 50, 50, 1, 0, 10); });
  EXPECT_THAT(Copies(f.surface),
              ElementsAre(Copy{L(0, 49, 2, 49), true}, Copy{L(4, 49, 6, 49), true},
                          Copy{L(8, 49, 10, 49), true}, Copy{L(0, 50, 2, 50), true},
                          Copy{L(4, 50, 6, 50), true}, Copy{L(8, 50, 10, 50), true},
                          Copy{L(0, 49, 10, 49), false}, Copy{L(0, 51, 10, 51), false}));
  EXPECT_EQ(f.penAfter, kColourPen);
}

// Paper with highlighting on: a black half-width of 1, no extra band width and a dash scale of 60.
// The coloured pen is needed as well, since a black one turns line highlights off.
struct HighlightFixture : ShapeFixture {
  HighlightFixture() : ShapeFixture(20, true) {
    frame.highlight = {true, 1, 0, 60};
    pen = kColourPen;
  }
};

// Nothing is recorded at offset 0 before the bands, so the plain stroke is left out and not just
// painted over.
TEST(HighlightShapesTest, AColouredLineIsReplacedByItsHighlight) {
  HighlightFixture f;
  f.Draw([&](Canvas& c) { render::DrawType2Symbol(c, model::kSolidLine, 1, 2, 4, 2, f.frame, 3); });
  EXPECT_THAT(Copies(f.surface),
              ElementsAre(Copy{L(15, 55, 65, 55), false}, Copy{L(15, 57, 65, 57), false},
                          Copy{L(15, 55, 65, 55), true}, Copy{L(15, 56, 65, 56), true}));
}

// Each round removes one of the two conditions: first the colour is 0 while the pen is coloured,
// then the colour is 3 while the pen is black.
TEST(HighlightShapesTest, LinesWithoutAColourOrWithABlackPenKeepTheirPlainStrokes) {
  for (int colour : {0, 3}) {
    HighlightFixture f;
    if (colour != 0) f.pen = render::kBlackPen;
    f.Draw([&](Canvas& c) {
      render::DrawType2Symbol(c, model::kSolidLine, 1, 2, 4, 2, f.frame, colour);
    });
    EXPECT_THAT(f.Lines(), ElementsAre(L(15, 56, 65, 56))) << colour;
  }
}

// The end column is 3, but the peak stays at x = 30, the centre of column 2. With a half-width of
// 0 both band copies fall on offset 0, so each slant appears twice with the same coordinates.
TEST(HighlightShapesTest, AHighlightedEffectPeaksAtItsFirstColumn) {
  HighlightFixture f;
  f.frame.highlight.blackHalf = 0;  // bands only: one copy above and one below
  f.Draw([&](Canvas& c) { render::DrawType2Symbol(c, model::kEffect, 2, 2, 3, 4, f.frame, 1); });
  std::vector<LineF> slants;
  for (const LineF& l : f.Lines()) {
    // Leaves out the level stubs and keeps only the two sides of the peak.
    if (l.from.y != l.to.y) slants.push_back(l);
  }
  EXPECT_THAT(slants, ElementsAre(L(27, 56, 30, 91), L(27, 56, 30, 91), L(30, 91, 32, 56),
                                  L(30, 91, 32, 56)));
}

// Without highlighting the first stub is solid and the dot takes the symbol's fill; here the first
// stub is dashed too and the dot is black. A dash of 0.2 · 1000 = 200 is longer than any of the
// strokes, so each core copy comes out as one piece.
TEST(HighlightShapesTest, AHighlightedCorrectionDashesAllThreeStrokesAndHasABlackDot) {
  HighlightFixture f;
  f.frame.highlight.dashScale = 1000;  // dashes longer than the strokes: one dash each
  f.Draw([&](Canvas& c) {
    render::DrawType2Symbol(c, model::kCorrection, 2, 2, 2, 4, f.frame, 2);
  });
  std::vector<LineF> core;
  for (const Copy& c : Copies(f.surface)) {
    if (c.black) core.push_back(c.line);
  }
  // The core copies at offsets -1 and 0 of each of the three strokes, in whole.
  EXPECT_THAT(core, ElementsAre(L(25, 55, 30, 55), L(25, 56, 30, 56), L(30, 55, 50, 95),
                                L(30, 56, 50, 96), L(50, 95, 55, 95), L(50, 96, 55, 96)));
  EXPECT_THAT(f.Ellipses(), ElementsAre(Ellipse{{28, 54, 32, 58}, kBlack}));
  EXPECT_EQ(f.brushAfter, kSymbolFill);
}

// The highlight copies run the full width, 25 to 35, straight across the triangle. A white
// triangle drawn last hides their middle, so the colour shows only at the two stubs.
TEST(HighlightShapesTest, StoreDelayShowsItsBandOnlyOnTheStubs) {
  HighlightFixture f;
  f.Draw([&](Canvas& c) { render::DrawType1Symbol(c, model::kStoreDelay, 2, 2, f.frame, 4); });
  const auto lines = f.Lines();
  ASSERT_EQ(lines.size(), 5u + 4u);  // the plain strokes, then the band and core copies
  EXPECT_EQ(lines[5], L(25, 55, 35, 55));
  const auto polygons = f.surface.All<PolygonOp>();
  ASSERT_EQ(polygons.size(), 1u);
  // The triangle lies inside the icon's outline, which leaves the plain strokes of the sides
  // visible. Its first point is repeated at the end to close it.
  EXPECT_THAT(polygons[0].points,
              ElementsAre(PointF{27, 53}, PointF{33, 53}, PointF{30, 59}, PointF{27, 53}));
  EXPECT_EQ(polygons[0].brush, kWhite);
  EXPECT_EQ(polygons[0].pen, render::kWhitePen);
  EXPECT_EQ(f.penAfter, kColourPen);
  // The cover comes after every stroke.
  EXPECT_TRUE(std::holds_alternative<PolygonOp>(f.surface.ops.back()));
}

// Neither call passes a colour. Unlike the lines, these elements keep their plain stroke and add
// the highlight after it.
TEST(HighlightShapesTest, BracketsAndPeriodsHighlightWithoutAColourTest) {
  HighlightFixture f;
  f.Draw([&](Canvas& c) {
    render::DrawType3Symbol(c, model::kClosingBracket, 2, 3, 2, 4, f.frame);
    render::DrawType1Symbol(c, model::kPeriod, 5, 2, f.frame);
  });
  // Each of the four bracket strokes and the Period's stroke: the plain stroke, then three
  // copies (colour bands at -1 and +1, core at -1 and 0 with no band width: 2 + 2).
  EXPECT_EQ(f.Lines().size(), 5u * (1 + 4));
  EXPECT_EQ(f.Lines()[0], L(30, 56, 30, 96));
  // For a vertical stroke the core is drawn before the bands, so the first copy is the core's
  // offset -1, at x = 29.
  EXPECT_EQ(f.Lines()[1], L(29, 56, 29, 96));
}

// --- Chart view marks -----------------------------------------------------------------------

TEST(ViewMarksTest, LineStartMarkIsAStubAndABlackDot) {
  // Has the stub and dot box of a plain line start, but the dot is black instead of the symbol's
  // fill.
  ShapeFixture f;
  f.Draw([&](Canvas& c) { render::DrawLineStartMark(c, 2, 2, f.frame); });
  EXPECT_THAT(f.Lines(), ElementsAre(L(25, 56, 30, 56)));
  EXPECT_THAT(f.Ellipses(), ElementsAre(Ellipse{{28, 54, 32, 58}, kBlack}));
  EXPECT_EQ(f.brushAfter, kSymbolFill);
}

// The arrow points down, with its tip at 46, half a cell above the centre at 56, and its shaft
// reaching another half cell up.
TEST(ViewMarksTest, TargetArrowIsRedAndRestoresThePen) {
  ShapeFixture f;
  f.Draw([&](Canvas& c) { render::DrawTargetArrow(c, 2, 2, f.frame); });
  EXPECT_THAT(f.Lines(), ElementsAre(L(30, 46, 30, 36), L(30, 46, 33, 41), L(30, 46, 27, 41)));
  for (const LineOp& op : f.surface.All<LineOp>()) EXPECT_EQ(op.pen, render::kRedPen);
  EXPECT_EQ(f.penAfter, kSymbolPen);
}

// The white stroke has to come first, or it would erase the two stubs that leave a gap for the
// peak. It also wipes out the cell's grid dot, so the view must be asked to draw that again.
TEST(ViewMarksTest, EffectPreviewClearsTheStretchAndRestoresTheDot) {
  ShapeFixture f;
  f.Draw([&](Canvas& c) {
    render::DrawPlacementPreview(c, model::kEffect, 2, 2, std::nullopt, f.frame);
  });
  const auto ops = f.surface.All<LineOp>();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].line, L(25, 56, 35, 56));
  EXPECT_EQ(ops[0].pen, render::kWhitePen);
  EXPECT_EQ(ops[1].line, L(25, 56, 27, 56));
  EXPECT_EQ(ops[2].line, L(32, 56, 35, 56));
  EXPECT_EQ(ops[1].pen, kSymbolPen);
  EXPECT_THAT(f.view.dots, ElementsAre(std::make_pair(2, 2)));
}

struct PreviewCase {
  const char* name;
  int kind;
  // Empty after the first click, when only the stub can be shown; set once a second row has been
  // picked.
  std::optional<int> secondRow;
  std::vector<LineF> lines;
};

class PlacementPreviewTest : public testing::TestWithParam<PreviewCase> {};

// Compares line positions only; pens and grid dots are not checked here.
TEST_P(PlacementPreviewTest, DrawsTheBracketSoFar) {
  const PreviewCase& t = GetParam();
  ShapeFixture f;
  f.frame.firstRow = 2;  // row 2's centre is at 36, row 1's (above the view) at 16
  f.Draw([&](Canvas& c) { render::DrawPlacementPreview(c, t.kind, 2, 3, t.secondRow, f.frame); });
  EXPECT_THAT(f.Lines(), ElementsAreArray(t.lines)) << t.name;
}

// Row 3 has its centre at 56 and row 5 at 96. A second row of 201 draws the same strokes as row 1,
// up to y = 16. Each hook ends 5 higher than its corner, to the right for an opening bracket and
// to the left for a closing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementPreviewTest,
    testing::Values(
        PreviewCase{"opening, first click", model::kOpeningBracket, std::nullopt,
                    {L(25, 56, 30, 56)}},
        PreviewCase{"opening, second row chosen", model::kOpeningBracket, 5,
                    {L(25, 56, 30, 56), L(30, 56, 30, 96), L(30, 96, 35, 91)}},
        PreviewCase{"closing, second row chosen", model::kClosingBracket, 5,
                    {L(35, 56, 30, 56), L(30, 56, 30, 96), L(30, 96, 25, 91)}},
        PreviewCase{"second row above the view", model::kOpeningBracket, 1,
                    {L(25, 56, 30, 56), L(30, 56, 30, 16), L(30, 16, 35, 11)}},
        PreviewCase{"second row beyond 200", model::kOpeningBracket, 201,
                    {L(25, 56, 30, 56), L(30, 56, 30, 16), L(30, 16, 35, 11)}},
        PreviewCase{"other tools draw nothing", model::kAlternative, 5, {}}));

}  // namespace
