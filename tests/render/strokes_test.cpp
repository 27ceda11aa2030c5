/*
 * Checks the exact line segments that the stroke code sends to a recording surface. A test queues
 * segments or calls a draw function inside a callback passed to the fixture, then compares the
 * recorded operations with coordinates worked out by hand. The first tests cover how the canvas
 * groups strokes by pen; the later ones cover truncation, thickening on paper and dashes. Drawing
 * state such as the printing flag and line thickness has to be set on the fixture before the
 * callback runs. Expected lists are ordered, so a change in stroke order fails too.
 */
#include "render/strokes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "render/pens.h"

namespace {

using platform::LineF;
using render_test::CanvasFixture;
using render_test::L;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::EllipseOp;
using testing_support::LineOp;

constexpr platform::Pen kGreyPen{{80, 80, 80}};

// The second red stroke joins the first red batch although grey was selected in between, so the
// surface sees red, red, grey and not the order of the calls. Where strokes of different pens
// overlap, the one added last is therefore not sure to end up on top.
TEST(CanvasTest, BatchesStrokesPerPenAndDropsZeroLengthOnes) {
  CanvasFixture f;
  f.Run([](render::Canvas& c) {
    c.SetPen(render::kRedPen);
    c.AddSegment({0, 0}, {5, 0});
    c.AddSegment({3, 3}, {3, 3});
    c.SetPen(kGreyPen);
    c.AddSegment({1, 1}, {1, 9});
    c.SetPen(render::kRedPen);
    c.AddSegment({5, 0}, {5, 5});
  });
  EXPECT_EQ(f.surface.batches(), 2);
  const auto ops = f.surface.All<LineOp>();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].line, L(0, 0, 5, 0));
  EXPECT_EQ(ops[0].pen, render::kRedPen);
  EXPECT_EQ(ops[1].line, L(5, 0, 5, 5));
  EXPECT_EQ(ops[1].pen, render::kRedPen);
  EXPECT_EQ(ops[2].pen, kGreyPen);
}

// Pairs drawn there and back and runs written in place reach the surface in the order added,
// in the pen's one batch, with zero-length segments left out; a run longer than a batch is
// kept whole.
TEST(CanvasTest, KeepsPairsAndWrittenRunsInOrderWithinThePensBatch) {
  CanvasFixture f;
  f.Run([](render::Canvas& c) {
    c.AddSegment({0, 0}, {5, 0});
    c.AddSegmentThereAndBack({1, 1}, {4, 2});
    c.AddSegmentThereAndBack({7, 7}, {7, 7});
    // Asks for room for 3 segments but fills only 2; the count passed to EndSegments decides what
    // is drawn. The flag true makes each written segment come out there and back, so these 2 give
    // 4 recorded lines.
    platform::LineF* out = c.BeginSegments(3, true);
    out[0] = L(2, 2, 2, 6);
    out[1] = L(3, 3, 8, 3);
    c.EndSegments(2);
    c.AddSegment({9, 9}, {9, 1});
  });
  EXPECT_EQ(f.surface.batches(), 1);
  EXPECT_THAT(f.surface.Lines(),
              ElementsAre(L(0, 0, 5, 0), L(1, 1, 4, 2), L(4, 2, 1, 1), L(2, 2, 2, 6),
                          L(2, 6, 2, 2), L(3, 3, 8, 3), L(8, 3, 3, 3), L(9, 9, 9, 1)));

  CanvasFixture longRun;
  constexpr int kCount = 10000;
  longRun.Run([](render::Canvas& c) {
    // Puts the long run at index 1 of the recorded lines, so lines[1] is the run's i = 0 and the
    // total is 10000 + 1.
    c.AddSegment({0, 0}, {0, 1});
    platform::LineF* out = c.BeginSegments(kCount, false);
    for (int i = 0; i < kCount; ++i) out[i] = L(i, 0, i, 5);
    c.EndSegments(kCount);
  });
  const std::vector<LineF> lines = longRun.surface.Lines();
  ASSERT_EQ(lines.size(), kCount + 1u);
  EXPECT_EQ(lines[1], L(0, 0, 0, 5));
  EXPECT_EQ(lines.back(), L(kCount - 1, 0, kCount - 1, 5));
}

// If the queued line came out after the ellipse it would lie on top of the fill instead of under
// it. No grey segment is queued, so the grey outline shows that a pen change alone reaches the
// shapes.
TEST(CanvasTest, DrawsPendingStrokesBeforeAFillAndOutlinesWithTheCurrentPen) {
  CanvasFixture f;
  f.Run([](render::Canvas& c) {
    c.AddSegment({0, 0}, {5, 0});
    c.SetPen(kGreyPen);
    c.surface().Ellipse({0, 0, 4, 4});
  });
  ASSERT_EQ(f.surface.ops.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<LineOp>(f.surface.ops[0]));
  const auto ellipses = f.surface.All<EllipseOp>();
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0].pen, kGreyPen);
}

// Tells truncation from its neighbours: flooring would turn -1.9 into -2, and rounding would turn
// 1.9 into 2.
TEST(DrawSegmentTest, TruncatesEndPointsTowardZero) {
  CanvasFixture f;
  EXPECT_THAT(f.Lines([](render::Canvas& c) { render::DrawSegment(c, 1.9, -1.9, 10.5, 0.99); }),
              ElementsAre(L(1, -1, 10, 0)));
}

// One row of the thickening table. For a shape on paper, thickness 0, 1 and 2 give one, three and
// five lines. Text on paper ignores that number and takes three lines if either bold flag is set.
// suppressThick overrides all of this, and on screen the stroke stays single.
struct StrokeCase {
  const char* name;
  bool printing, suppressThick, drawingShape;
  int lineThickness;
  bool boldText, boldVectorText;
  LineF stroke;
  // Listed in drawing order, which for five lines is by offset -1, 0, 1, -2, 2.
  std::vector<LineF> expected;
};

class DrawStrokeTest : public testing::TestWithParam<StrokeCase> {};

TEST_P(DrawStrokeTest, ThickensOnlyOnPaper) {
  const StrokeCase& t = GetParam();
  CanvasFixture f(t.printing);
  f.state.printing = t.printing;
  f.state.suppressThick = t.suppressThick;
  f.state.drawingShape = t.drawingShape;
  f.state.lineThickness = t.lineThickness;
  f.state.boldText = t.boldText;
  f.state.boldVectorText = t.boldVectorText;
  EXPECT_THAT(f.Lines([&](render::Canvas& c) {
    render::DrawStroke(c, t.stroke.from.x, t.stroke.from.y, t.stroke.to.x, t.stroke.to.y);
  }),
              ElementsAreArray(t.expected))
      << t.name;
}

const LineF kFlat = L(10, 20.2, 30, 20.9);  // both ends truncate to row 20: horizontal
// Still 20 rows tall after truncation, so its copies move along x instead of y: at offset -1 it
// runs from (9, 20) to (13, 40).
const LineF kSteep = L(10, 20, 14, 40);

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawStrokeTest,
    testing::Values(
        StrokeCase{"screen shape stays thin", false, false, true, 2, false, false, kFlat,
                   {L(10, 20, 30, 20)}},
        StrokeCase{"paper shape, normal thickness", true, false, true, 0, false, false, kFlat,
                   {L(10, 20, 30, 20)}},
        StrokeCase{"paper shape, thick", true, false, true, 1, false, false, kFlat,
                   {L(10, 19, 30, 19), L(10, 20, 30, 20), L(10, 21, 30, 21)}},
        StrokeCase{"paper shape, thicker: five lines", true, false, true, 2, false, false, kFlat,
                   {L(10, 19, 30, 19), L(10, 20, 30, 20), L(10, 21, 30, 21), L(10, 18, 30, 18),
                    L(10, 22, 30, 22)}},
        StrokeCase{"paper shape, thicker, not horizontal: along x", true, false, true, 2, false,
                   false, kSteep,
                   {L(9, 20, 13, 40), L(10, 20, 14, 40), L(11, 20, 15, 40), L(8, 20, 12, 40),
                    L(12, 20, 16, 40)}},
        StrokeCase{"title block never thickens", true, true, true, 2, true, true, kFlat,
                   {L(10, 20, 30, 20)}},
        StrokeCase{"paper text, not bold", true, false, false, 2, false, false, kFlat,
                   {L(10, 20, 30, 20)}},
        StrokeCase{"paper text, bold run: three lines even at thickness 2", true, false, false, 2,
                   true, false, kFlat,
                   {L(10, 19, 30, 19), L(10, 20, 30, 20), L(10, 21, 30, 21)}},
        StrokeCase{"paper text, bold vector font", true, false, false, 0, false, true, kSteep,
                   {L(9, 20, 13, 40), L(10, 20, 14, 40), L(11, 20, 15, 40)}},
        StrokeCase{"screen text, bold", false, false, false, 2, true, true, kFlat,
                   {L(10, 20, 30, 20)}}));

// A dash and the gap after it each advance 0.2 · scale along the longer axis. At scale 10 that is
// 2 on and 2 off: 0 to 2, 4 to 6, 8 to 10. Thickness 1 and 2 both give three copies.
struct DashCase {
  const char* name;
  LineF line;
  double scale;
  int lineThickness;
  std::vector<LineF> expected;
};

class DrawDashedLineTest : public testing::TestWithParam<DashCase> {};

TEST_P(DrawDashedLineTest, DrawsDashesAlongTheLongerAxis) {
  const DashCase& t = GetParam();
  CanvasFixture f;
  f.state.lineThickness = t.lineThickness;
  EXPECT_THAT(f.Lines([&](render::Canvas& c) {
    render::DrawDashedLine(c, t.line.from.x, t.line.from.y, t.line.to.x, t.line.to.y, t.scale);
  }),
              ElementsAreArray(t.expected))
      << t.name;
}

// In the steep case x follows y and is then truncated: on the line to (2, 12) the dash from y = 8
// to 10 has x from 1.33 to 1.67, recorded as 1 and 1. A fourth dash would start at y = 12, the end
// itself, so it is left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawDashedLineTest,
    testing::Values(
        DashCase{"horizontal", L(0, 0, 10, 0), 10, 0, {L(0, 0, 2, 0), L(4, 0, 6, 0), L(8, 0, 10, 0)}},
        DashCase{"ends given right to left", L(10, 0, 0, 0), 10, 0,
                 {L(0, 0, 2, 0), L(4, 0, 6, 0), L(8, 0, 10, 0)}},
        DashCase{"last dash cut at the end", L(0, 5, 7, 5), 10, 0, {L(0, 5, 2, 5), L(4, 5, 6, 5)}},
        DashCase{"steep: y advances by 0.2 s, no sliver at the end", L(0, 0, 2, 12), 10, 0,
                 {L(0, 0, 0, 2), L(0, 4, 1, 6), L(1, 8, 1, 10)}},
        DashCase{"vertical draws nothing", L(5, 0, 5, 10), 10, 0, {}},
        DashCase{"scale 0 draws nothing", L(0, 0, 10, 0), 0, 0, {}},
        DashCase{"negative scale draws nothing", L(0, 0, 10, 0), -4, 0, {}},
        DashCase{"thick: tripled across y", L(0, 10, 4, 10), 10, 1,
                 {L(0, 9, 2, 9), L(0, 10, 2, 10), L(0, 11, 2, 11)}},
        DashCase{"thick and steep: tripled across x", L(0, 0, 1, 4), 10, 2,
                 {L(-1, 0, 0, 2), L(0, 0, 0, 2), L(1, 0, 1, 2)}}));  // -0.75 truncates to 0

// Sets up what makes an ordinary stroke five lines thick, and still expects the three single
// dashes of the thin horizontal case.
TEST(DrawPlainDashedLineTest, IsNeverTripledNorThickened) {
  CanvasFixture f(true);
  f.state.printing = true;
  f.state.drawingShape = true;
  f.state.lineThickness = 2;
  EXPECT_THAT(f.Lines([](render::Canvas& c) { render::DrawPlainDashedLine(c, 0, 0, 10, 0, 10); }),
              ElementsAre(L(0, 0, 2, 0), L(4, 0, 6, 0), L(8, 0, 10, 0)));
}

// Only the count is compared, because the copies overlap: the one at y = 9 thickens to rows 8 to
// 10 and the one at y = 10 to rows 9 to 11. The line is 4 long and has a single dash, 0 to 2,
// hence 3 · 3 = 9.
TEST(DrawDashedLineTest, ThickDashesOnPaperUseThickStrokes) {
  CanvasFixture f(true);
  f.state.printing = true;
  f.state.drawingShape = true;
  f.state.lineThickness = 1;
  // Three offset dashed lines, each dash itself three strokes.
  EXPECT_EQ(f.Lines([](render::Canvas& c) { render::DrawDashedLine(c, 0, 10, 4, 10, 10); }).size(),
            9u);
}

}  // namespace
