/*
 * Draws short texts on a recording surface and compares the strokes, text runs and pens found
 * there with positions worked out by hand. The font is made here so that the length of a stroke
 * tells its code, which lets the helpers read the drawn text back from the lines alone. The
 * fixtures build on each other: the base one selects a pen, draws and notes the pen left behind,
 * and the others add the viewer's rules or the state of a print job. State has to be set before
 * the draw call that should see it, and the surface gathers what several calls draw. The last
 * tests measure widths with the same font.
 */
#include "render/chart_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "platform/codepage.h"
#include "render/pens.h"
#include "render/vector_text_measure.h"

namespace {

using platform::LineF;
using render::kFixedPitch;
using render::kProportional;
using render::kSinglePass;
using render::TextStyle;
using render_test::CanvasFixture;
using render_test::L;
using testing::ElementsAre;
using testing_support::LineOp;
using testing_support::TextOp;

// A font whose glyphs can be read back from what was drawn: every code from 33 up strokes one
// vertical line from its foot, code - 32 units long at a glyph height of 100. Glyphs are 30
// fortieths wide; "M" is full width, the space 20 wide and empty. "#" is a slanted stroke for
// the point mapping, and "$" starts with a drawing point.
constexpr int kNarrow = 30;
// In fortieths of the glyph width: at W = 90 the space advances 90 * 20 / 40 = 45, and a narrow
// glyph 90 * 30 / 40 = 67.5.
constexpr int kSpaceAdvance = 20;
// Differs from the other advances so that the measuring tests can tell when a code has been
// replaced by "0".
constexpr int kZeroAdvance = 10;

// Lays the points of all glyphs one after another in the font's arrays. Pen 0 moves to a point and
// pen 2 draws to it.
render::VectorFont MakeReadableFont() {
  render::VectorFont font;
  int next = 0;
  const auto point = [&](int x, int y, int pen) {
    font.PointX[next] = static_cast<std::int8_t>(x);
    font.PointY[next] = static_cast<std::int8_t>(y);
    font.PointPen[next] = static_cast<std::uint8_t>(pen);
    ++next;
  };
  for (int g = 0; g < render::VectorFont::kGlyphs; ++g) {
    // Slot 0 belongs to code 1, so a code is found one slot below its own value.
    const int code = g + 1;
    // Starts are counted from one. A code without points doesn't move `next`, so it has the same
    // start as the code after it, as the space and "!" do, and its range is empty.
    font.GlyphStart[g] = static_cast<std::uint16_t>(next + 1);
    font.Advance[g] = code == 'M' ? 40 : code == ' ' ? kSpaceAdvance : code == '0' ? kZeroAdvance
                                                                                   : kNarrow;
    if (code == '#') {
      point(10, 80, 0);
      point(30, 20, 2);
    } else if (code == '$') {
      // Both points draw, so there is no move to say where the first stroke would come from.
      point(20, 50, 2);
      point(20, 90, 2);
    } else if (code > 32 && code < 238) {
      // The length is (code - 132) - (-100) = code - 32, so "A", code 65, is 33 long. Starting at
      // -100 keeps the far end within a signed byte up to the last code, 237, which ends at 105.
      point(0, -100, 0);
      point(0, code - 132, 2);
    }
  }
  font.loaded = true;
  return font;
}

// Built on first use and shared by all tests, which can only read it.
const render::VectorFont& Font() {
  static const render::VectorFont font = MakeReadableFont();
  return font;
}

// H = 100, W = 90 (a glyph 30 wide advances 67.5), S = 11.
constexpr TextStyle kStyle{1, 100, 100, 10};

struct DrawnGlyph {
  int code;
  double x;
  platform::Pen pen;
};

// Reads the glyphs back from the downward strokes (the first of each drawn pair).
std::vector<DrawnGlyph> Glyphs(const testing_support::RecordingSurface& surface) {
  std::vector<DrawnGlyph> out;
  for (const LineOp& op : surface.All<LineOp>()) {
    // Font y points up and device y down, so "A" drawn at y = 0 gives a stroke from 167 down to
    // 200, and 33 + 32 is 65 again. The second stroke of the pair goes up and is skipped, so a
    // glyph counts once with one pass or two. This needs a glyph height of 100, and slanted
    // strokes are not seen.
    if (op.line.from.x == op.line.to.x && op.line.from.y < op.line.to.y) {
      out.push_back({static_cast<int>(op.line.to.y - op.line.from.y) + 32, op.line.from.x, op.pen});
    }
  }
  return out;
}

// Meant for plain ASCII texts; the test of high codes compares the numbers instead.
std::string Text(const std::vector<DrawnGlyph>& glyphs) {
  std::string out;
  for (const DrawnGlyph& g : glyphs) out += static_cast<char>(g.code);
  return out;
}

// Each Draw makes a new canvas over the same surface and state, so operations add up from call to
// call while the pen is set afresh.
struct TextFixture : CanvasFixture {
  explicit TextFixture(bool printer = false) : CanvasFixture(printer) {}
  void Draw(std::string_view text, render::PitchMode pitch = kProportional, bool placed = false,
            char type = 0, double x = 10, double y = 0) {
    Run([&](render::Canvas& c) {
      // The pen is selected on the canvas just before drawing and read back right after, while the
      // canvas still exists.
      c.SetPen(pen);
      render::DrawChartText(c, Font(), text, x, y, kStyle, pitch, placed, type);
      penAfter = c.pen();
    });
  }
  std::string Drawn() const { return Text(Glyphs(surface)); }

  platform::Pen pen = render::kBlackPen;  // selected before drawing
  platform::Pen penAfter;
};

TEST(DrawChartTextTest, MapsGlyphPointsToDevicePoints) {
  TextFixture f;
  f.Draw("#", kProportional, false, 0, 10, 5);
  // (10, 80) -> (10 + 10·90·0.025, 5 + 20) and (30, 20) -> (10 + 30·2.25, 5 + 80), truncated;
  // each stroke is drawn from the new point back and then forward again.
  EXPECT_THAT(f.surface.Lines(), ElementsAre(L(77, 85, 32, 25), L(32, 25, 77, 85)));
}

TEST(DrawChartTextTest, SinglePassDrawsEachStrokeOnce) {
  TextFixture f;
  f.Draw("#", kSinglePass, false, 0, 10, 5);
  EXPECT_THAT(f.surface.Lines(), ElementsAre(L(77, 85, 32, 25)));
}

TEST(DrawChartTextTest, HalvesTheHeightWithTheHeightFactor) {
  TextFixture f;
  f.Run([](render::Canvas& c) {
    // Twice 25 is half the usual height and twice 50 the usual width, so x stays at 77 and 32
    // while the offsets 80 and 20 from y = 5 shrink to 40 and 10.
    render::DrawChartText(c, Font(), "#", 10, 5, {2, 25, 50, 5}, kSinglePass, false);
  });
  EXPECT_THAT(f.surface.Lines(), ElementsAre(L(77, 45, 32, 15)));
}

// Stroke ends are truncated toward zero however far from the origin the text lies (the
// quick integer paths cover different ranges), and a stroke truncated to a point is dropped.
TEST(DrawChartTextTest, TruncatesStrokeEndsTowardZeroAtAnyDistance) {
  struct Case {
    double x, y, scale;
  };
  // The starts lie near the origin, below zero, beyond 32 bits on either side, and at 5e15, where
  // a double has no room left for fractions. At -70.25 the end -70.25 + 67.5 = -2.75 must become
  // -2, where rounding down would give -3.
  const Case cases[] = {{10, 5, 1},       {-70.25, -90.5, 1}, {3e9 + 0.5, -3e9 - 0.5, 1},
                        {-2.5e9, 7.75, 1}, {5e15, 1, 1},       {40, 30, 0.01}};
  for (const Case& c : cases) {
    TextFixture f;
    f.Run([&](render::Canvas& canvas) {
      render::DrawChartText(canvas, Font(), "#", c.x, c.y, {c.scale, 100, 100, 10}, kSinglePass,
                            false);
    });
    // "#" strokes from (30, 20) back to (10, 80) in a glyph box 0.9·s·100 wide, s·100 tall.
    const double s = c.scale;
    const LineF expected{{std::trunc(c.x + 67.5 * s), std::trunc(c.y + 80 * s)},
                         {std::trunc(c.x + 22.5 * s), std::trunc(c.y + 20 * s)}};
    // This happens with the scale 0.01: from (40, 30) the ends are (40.675, 30.8) and (40.225,
    // 30.2), and both become (40, 30).
    if (expected.from == expected.to) {
      EXPECT_THAT(f.surface.Lines(), testing::IsEmpty()) << c.x << ", " << c.y;
    } else {
      EXPECT_THAT(f.surface.Lines(), ElementsAre(expected)) << c.x << ", " << c.y;
    }
  }
}

TEST(DrawChartTextTest, AGlyphStartingWithADrawingPointIsNotJoinedToTheOrigin) {
  TextFixture f;
  f.Draw("$", kSinglePass, false, 0, 10, 5);
  // The points map to y = 5 + 50 and 5 + 10 at x = 10 + 20 * 2.25 = 55. Joining the first point to
  // anything would show as a second line.
  EXPECT_THAT(f.surface.Lines(), ElementsAre(L(55, 15, 55, 55)));
}

struct PitchCase {
  const char* name;
  std::string text;
  render::PitchMode pitch;
  std::vector<double> xs;  // where each drawn glyph starts
};

class PitchTest : public testing::TestWithParam<PitchCase> {};

TEST_P(PitchTest, PlacesGlyphs) {
  const PitchCase& t = GetParam();
  TextFixture f;
  f.Draw(t.text, t.pitch);
  std::vector<double> xs;
  // The bar stands at x = 0 of its glyph, so the x of a stroke is the glyph's own start, truncated
  // to a whole unit.
  for (const DrawnGlyph& g : Glyphs(f.surface)) xs.push_back(g.x);
  EXPECT_EQ(xs, t.xs) << t.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PitchTest,
    testing::Values(
        // 10, then + 67.5 + 11 per glyph.
        PitchCase{"proportional", "ABC", kProportional, {10, 88, 167}},
        // The space advances 45 without letter spacing.
        PitchCase{"proportional space", "A B", kProportional, {10, 133}},
        PitchCase{"single pass is proportional", "AB", kSinglePass, {10, 88}},
        // Cells of S + W = 101; narrow glyphs are moved in by 25.25, "M" is not.
        PitchCase{"fixed", "AMB", kFixedPitch, {35, 111, 237}},
        PitchCase{"any other pitch value is fixed", "AB", render::PitchMode{7}, {35, 136}},
        // Braces count as cells without being drawn: B is at index 3.
        PitchCase{"fixed with braces", "{A}B", kFixedPitch, {35, 237}}));

struct CaseRuleCase {
  std::string text;
  bool prefCase;
  std::string drawn;
};

class CaseRuleTest : public testing::TestWithParam<CaseRuleCase> {};

// Bars taken as a marking disappear and the text keeps its case, as in "ab||cd". Bars not taken as
// one are drawn like other characters, as in "abc||d", which turns to capitals. With the
// preference set the case is kept anyway, and even leading bars are drawn.
TEST_P(CaseRuleTest, DrawsCapitalsUnlessBarsOrThePreferenceKeepTheCase) {
  const CaseRuleCase& t = GetParam();
  TextFixture f;
  f.state.prefCase = t.prefCase;
  f.Draw(t.text);
  EXPECT_EQ(f.Drawn(), t.drawn) << t.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseRuleTest,
                         testing::Values(CaseRuleCase{"abc", false, "ABC"},
                                         CaseRuleCase{"||abc", false, "abc"},
                                         CaseRuleCase{"ab||cd", false, "abcd"},
                                         CaseRuleCase{"a||", false, "A||"},
                                         CaseRuleCase{"abc||d", false, "ABC||D"},
                                         CaseRuleCase{"abc", true, "abc"},
                                         CaseRuleCase{"||ab", true, "||ab"}));

TEST(DrawChartTextTest, TranslatesHighCodesToCodePage850) {
  TextFixture f;
  // Keeps the text from being turned into capitals, so that translation is the only thing that can
  // change a code.
  f.state.prefCase = true;
  // É and ÿ at their code page 850 positions; × ÷ and ß have none in the glyph range.
  f.Draw("\xC9\xFF\xD7\xF7\xDF\xA3");
  const std::vector<DrawnGlyph> glyphs = Glyphs(f.surface);
  ASSERT_EQ(glyphs.size(), 6u);
  // Checked against the table the program uses and then against the number itself, so a wrong
  // table can't agree with itself.
  EXPECT_EQ(glyphs[0].code, platform::Cp1252ToCp850(0xC9));
  EXPECT_EQ(glyphs[0].code, 144);
  EXPECT_EQ(glyphs[1].code, 152);
  EXPECT_EQ(glyphs[2].code, '0');
  EXPECT_EQ(glyphs[3].code, '0');
  EXPECT_EQ(glyphs[4].code, '0');
  EXPECT_EQ(glyphs[5].code, 0xA3);  // below 192: drawn as it is
}

// Glyphs wholly right of the clip are left out: every stroke reaching left of it is still
// drawn, fewer glyphs are stroked the further left the clip lies, and a brace run past the
// clip still leaves the pen and the bold state as without the clip.
TEST(DrawChartTextTest, LeavesOutGlyphsWhollyRightOfTheClip) {
  // The brace opens after 39 letters, more than 3000 units from the start, so it lies beyond even
  // the widest clip. It is never closed, and drawing ends with the run still open.
  const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLM{NOP";
  // Draws the text afresh with a given clip and returns its strokes; the pen and the bold state at
  // the end go out through the pointers.
  const auto draw = [&](double clipRight, platform::Pen* penAfter, bool* boldAfter) {
    TextFixture f;
    TextStyle style = kStyle;
    style.clipRight = clipRight;
    f.Run([&](render::Canvas& c) {
      render::DrawChartText(c, Font(), text, 10, 0, style, kProportional, false);
      *penAfter = c.pen();
    });
    *boldAfter = f.state.boldText;
    return f.surface.Lines();
  };
  platform::Pen wholePen;
  bool wholeBold = false;
  // A clip at 1e300 is right of anything drawn here, so this is the whole text to compare with.
  const std::vector<LineF> whole = draw(1e300, &wholePen, &wholeBold);
  std::size_t previous = whole.size();
  for (const double clip : {3000.0, 1500.0, 500.0, -500.0}) {
    platform::Pen pen;
    bool bold = false;
    const std::vector<LineF> clipped = draw(clip, &pen, &bold);
    for (const LineF& line : whole) {
      // Tests the left end of a stroke: if it lies left of the clip, the stroke must be present in
      // full. Strokes right of the clip may be drawn or not.
      if (std::min(line.from.x, line.to.x) < clip) {
        EXPECT_THAT(clipped, testing::Contains(line)) << "clip " << clip;
      }
    }
    // The count has to fall with each step, so an implementation that ignores the clip fails at
    // 3000 already.
    EXPECT_LT(clipped.size(), previous) << "clip " << clip;
    previous = clipped.size();
    EXPECT_EQ(pen, wholePen);
    EXPECT_EQ(bold, wholeBold);
  }
  // The last clip, -500, lies left of the text's start at 10, so nothing at all may be drawn.
  EXPECT_EQ(previous, 0u);
}

TEST(DrawChartTextTest, StrokesABraceRunInRedAndLeavesTheBlackPen) {
  TextFixture f;
  f.pen = render::kBluePen;
  f.Draw("a{bc}d");
  const std::vector<DrawnGlyph> glyphs = Glyphs(f.surface);
  ASSERT_EQ(Text(glyphs), "ABCD");
  EXPECT_EQ(glyphs[0].pen, render::kBluePen);
  EXPECT_EQ(glyphs[1].pen, render::kRedPen);
  EXPECT_EQ(glyphs[2].pen, render::kRedPen);
  // The closing brace selects black and does not bring back the caller's blue pen.
  EXPECT_EQ(glyphs[3].pen, render::kBlackPen);
  EXPECT_EQ(f.penAfter, render::kBlackPen);
  EXPECT_FALSE(f.state.boldText);
}

TEST(DrawChartTextTest, ThickensOnlyTheBoldRunOnPaper) {
  TextFixture f(true);
  f.state.printing = true;
  f.state.lineThickness = 2;
  // One pass, so that the line counts show the thickening alone and not the second stroke of each
  // pair.
  f.Draw("a{b}", kSinglePass);
  const auto ops = f.surface.All<LineOp>();
  // "A": one stroke; "B": three, one unit apart across the vertical stroke.
  ASSERT_EQ(ops.size(), 4u);
  EXPECT_EQ(ops[0].pen, render::kBlackPen);
  // The copies come from left to right, which is the order this comparison and the next rely on.
  EXPECT_EQ(ops[1].line.from.x + 1, ops[2].line.from.x);
  EXPECT_EQ(ops[2].line.from.x + 1, ops[3].line.from.x);
  EXPECT_EQ(ops[1].pen, render::kRedPen);
}

TEST(DrawChartTextTest, ASurfaceKeepingTheFontGetsARunPerPenWhereItsGlyphsWouldBeStroked) {
  TextFixture taken(true);
  // The surface now accepts runs of codes with a stroke font, and the drawing must hand them over
  // instead of stroking.
  taken.surface.takesStrokeText = true;
  taken.state.printing = true;
  taken.Draw("ab{cd}e", kProportional, false, 0, 10.25, 3);
  // Nothing may be stroked besides the runs, or the text would be on the page twice.
  EXPECT_TRUE(taken.surface.All<LineOp>().empty());
  const auto runs = taken.surface.All<testing_support::StrokeTextOp>();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].codes, "AB");
  EXPECT_EQ(runs[1].codes, "CD");
  EXPECT_EQ(runs[2].codes, "E");
  // The bold run is red and three units wide, as its tripled strokes are.
  EXPECT_EQ(runs[0].pen, render::kBlackPen);
  EXPECT_EQ(runs[1].pen, render::kRedPen);
  EXPECT_EQ(runs[2].pen, render::kBlackPen);
  EXPECT_EQ(runs[0].lineWidth, 1);
  EXPECT_EQ(runs[1].lineWidth, 3);
  EXPECT_EQ(runs[2].lineWidth, 1);
  // Each glyph at its pen position, unrounded: 67.5 advance and 11 spacing apart.
  std::vector<double> placed;
  for (const auto& run : runs) {
    EXPECT_EQ(run.top, 3);
    EXPECT_EQ(run.glyphHeight, 100);
    EXPECT_EQ(run.glyphWidth, 90);
    placed.insert(placed.end(), run.penX.begin(), run.penX.end());
  }
  // The positions go on across the runs in steps of 78.5: the braces end a run but take up no
  // room.
  EXPECT_THAT(placed, ElementsAre(10.25, 88.75, 167.25, 245.75, 324.25));
  // A glyph's strokes are offsets from its pen position and the text's top: "A" is 33 long.
  ASSERT_EQ(runs[0].firstGlyphStrokes.size(), 1u);
  const LineF a = runs[0].firstGlyphStrokes[0];
  EXPECT_EQ(a.from.x, 0);
  // The direction of the stroke is left open here, hence the absolute value.
  EXPECT_EQ(std::abs(a.to.y - a.from.y), 'A' - 32);
}

TEST(DrawChartTextTest, TheBoldVectorFontThickensEveryTextOnPaperButNotOnScreen) {
  for (bool printing : {false, true}) {
    TextFixture f(printing);
    f.state.printing = printing;
    f.state.boldVectorText = true;
    f.state.fontChoice = render::kFontVectorBold;
    f.Draw("A", kSinglePass);
    // On paper the stroke is drawn three times even without braces; on screen the same font choice
    // leaves it single.
    EXPECT_EQ(f.surface.Lines().size(), printing ? 3u : 1u);
  }
}

struct TypeCase {
  const char* name;
  std::string text;
  bool placed;
  char type;
  std::string drawn;
  platform::Pen glyphPen;  // of every drawn glyph
  platform::Pen penAfter;
};

// A grey that differs from the red, green, blue, teal and black expected below, so a pen that was
// kept can be told from one that was set.
constexpr platform::Pen kCallerPen{{80, 80, 80}};

class LineTypeTest : public testing::TestWithParam<TypeCase> {};

TEST_P(LineTypeTest, DrawsByLineType) {
  const TypeCase& t = GetParam();
  TextFixture f;
  f.pen = kCallerPen;
  f.Draw(t.text, kProportional, t.placed, t.type);
  const std::vector<DrawnGlyph> glyphs = Glyphs(f.surface);
  EXPECT_EQ(Text(glyphs), t.drawn) << t.name;
  // The hidden types draw no glyphs, so for them this loop checks nothing and the empty text above
  // is the proof.
  for (const DrawnGlyph& g : glyphs) EXPECT_EQ(g.pen, t.glyphPen) << t.name;
  EXPECT_EQ(f.penAfter, t.penAfter) << t.name;
}

// In "H[word]after" the letter picks green, the bracketed part alone is drawn, and black is left
// selected. An unknown letter such as X keeps the caller's pen for the word but still ends in
// black. Without an opening bracket just the letter is dropped, and "Hab]" gives "AB]" with the
// pen unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineTypeTest,
    testing::Values(
        TypeCase{"plain", "ab", true, 'x', "AB", kCallerPen, kCallerPen},
        TypeCase{"bold", "ab", true, '^', "AB", render::kRedPen, render::kBlackPen},
        TypeCase{"large bold", "ab", true, 'L', "AB", render::kRedPen, render::kBlackPen},
        TypeCase{"large", "ab", true, 'l', "AB", kCallerPen, kCallerPen},
        TypeCase{"type ignored when not placed", "ab", false, '^', "AB", kCallerPen, kCallerPen},
        TypeCase{"hidden c", "ab", true, 'c', "", kCallerPen, kCallerPen},
        TypeCase{"hidden h", "ab", true, 'h', "", kCallerPen, kCallerPen},
        TypeCase{"help link", "H[word]after", true, '~', "WORD", render::kGreenPen,
                 render::kBlackPen},
        TypeCase{"executable link", "E[ab]", true, '~', "AB", render::kBluePen, render::kBlackPen},
        TypeCase{"other chart link", "O[ab]", true, '&', "AB", render::kBluePen,
                 render::kBlackPen},
        TypeCase{"connector link", "C[ab]", true, '~', "AB", render::kTealPen, render::kBlackPen},
        TypeCase{"unknown link letter keeps the pen", "X[ab]c", true, '~', "AB", kCallerPen,
                 render::kBlackPen},
        TypeCase{"no bracket: the letter is skipped", "Hab]", true, '~', "AB]", kCallerPen,
                 kCallerPen},
        TypeCase{"link text not placed is drawn whole", "H[a]", false, '~', "H[A]", kCallerPen,
                 kCallerPen}));

struct PrefixCase {
  const char* name;
  std::string text;
  int ownerKind;
  std::string drawn;
  int paletteIndex;
};

class PrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(PrefixTest, ColoursByPrefixAndKeepsThatPen) {
  const PrefixCase& t = GetParam();
  TextFixture f;
  // Three different palette entries, so the colour of the glyphs tells which prefix was
  // recognised. A text without a prefix keeps black, which is entry 0.
  f.state.actorColour = 4;
  f.state.locationColour = 5;
  f.state.labelTypeColour = 6;
  f.state.ownerKind = static_cast<std::uint8_t>(t.ownerKind);
  f.Draw(t.text);
  const platform::Pen expected = f.state.palette.PenOf(t.paletteIndex);
  const std::vector<DrawnGlyph> glyphs = Glyphs(f.surface);
  EXPECT_EQ(Text(glyphs), t.drawn) << t.name;
  for (const DrawnGlyph& g : glyphs) EXPECT_EQ(g.pen, expected) << t.name;
  // Unlike a brace run or a link, a prefix leaves its colour selected after the text instead of
  // going back to black.
  EXPECT_EQ(f.penAfter, expected) << t.name;
}

// "::" is a pure marking and is not drawn, while "BY:" and "WHERE:" are part of the text. For
// owner kind 4 "WHERE:" is replaced by "TO:"; kind 1 keeps it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixTest,
    testing::Values(PrefixCase{"label type", "::in", 0, "IN", 6},
                    PrefixCase{"actor", "by:joe", 1, "BY:JOE", 4},
                    PrefixCase{"location", "where:dock", 1, "WHERE:DOCK", 5},
                    PrefixCase{"location of a Transport", "where:dock", 4, "TO:DOCK", 5},
                    PrefixCase{"no prefix", "joe", 4, "JOE", 0}));

TEST(DrawChartTextTest, AnEmptyPrefixMatchesNoText) {
  TextFixture f;
  // An empty string is a prefix of any text, so without a check for it "joe" would be drawn in the
  // actor's colour.
  f.state.actorPrefix.clear();
  f.state.actorColour = 3;
  f.pen = kCallerPen;
  f.Draw("joe");
  EXPECT_EQ(f.penAfter, kCallerPen);
}

// --- The viewer's text rules -----------------------------------------------------------------

struct ViewerTextFixture : TextFixture {
  explicit ViewerTextFixture(bool printer = false) : TextFixture(printer) {
    state.textRules = render::kViewerTextRules;
    // Entry 3 gives the red pen and entry 1 the blue one, which the tests of this section expect
    // for actors and locations.
    state.actorColour = 3;
    state.locationColour = 1;
    state.labelTypeColour = 6;
  }
};

TEST(ViewerTextRulesTest, DrawEveryTextInCapitalsWithItsMarkingsShown) {
  struct Case {
    std::string text;
    bool prefCase;
    std::string drawn;
  };
  const Case cases[] = {
      {"||abc", false, "||ABC"}, {"ab||cd", false, "AB||CD"}, {"abc", true, "ABC"},
      {"::in", false, "::IN"},  // no label type: colons drawn, black
  };
  // The preference for the text's own case has no effect under these rules: "abc" becomes "ABC"
  // even where it is set.
  for (const Case& c : cases) {
    ViewerTextFixture f;
    f.state.prefCase = c.prefCase;
    f.Draw(c.text, kProportional, true);
    EXPECT_EQ(f.Drawn(), c.drawn) << c.text;
    for (const DrawnGlyph& g : Glyphs(f.surface)) EXPECT_EQ(g.pen, render::kBlackPen) << c.text;
  }
}

TEST(ViewerTextRulesTest, ActorAndLocationTextsKeepTheirColourThroughBraces) {
  struct Case {
    std::string text;
    char type;
    platform::Pen pen;
  };
  // Under the editor's rules a closing brace would leave black. Here the prefix colour must still
  // be selected at the end, even with the bold type "^" or with a closing brace that was never
  // opened.
  const Case cases[] = {{"where:{dock} b", 0, render::kBluePen},
                        {"by:{joe}", '^', render::kRedPen},
                        {"by:a}b", 0, render::kRedPen}};
  for (const Case& c : cases) {
    ViewerTextFixture f;
    f.Draw(c.text, kProportional, true, c.type);
    const std::vector<DrawnGlyph> glyphs = Glyphs(f.surface);
    ASSERT_FALSE(glyphs.empty()) << c.text;
    for (const DrawnGlyph& g : glyphs) EXPECT_EQ(g.pen, c.pen) << c.text;
    EXPECT_EQ(f.penAfter, c.pen) << c.text;
  }
  // The editor's rules: the braces' red and black take over.
  TextFixture editor;
  editor.state.locationColour = 1;
  editor.Draw("where:{d}e", kProportional, true);
  const std::vector<DrawnGlyph> glyphs = Glyphs(editor.surface);
  ASSERT_EQ(Text(glyphs), "WHERE:DE");
  // "WHERE:" fills the places 0 to 5, so 6 is the "D" inside the braces and 7 the "E" after them.
  EXPECT_EQ(glyphs[6].pen, render::kRedPen);
  EXPECT_EQ(glyphs[7].pen, render::kBlackPen);
}

TEST(ViewerTextRulesTest, APlatformFontLinkWithoutALinkColourTakesItsPrefixColour) {
  ViewerTextFixture f(true);
  f.state.printing = true;
  f.state.fontChoice = render::kFontSans;
  // "W" is no link letter, so there is no link colour and the location's blue applies. The second
  // text begins with "H" and gets the green of a help link, though the first was drawn on the same
  // surface.
  f.Draw("WHERE:[x]", kProportional, true, '~');
  f.Draw("H[x]", kProportional, true, '~');
  const std::vector<TextOp> texts = f.surface.All<TextOp>();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].colour, render::kBlue);
  EXPECT_EQ(texts[1].colour, (platform::Rgb{0, 255, 0}));
}

// --- The platform font of a print job -------------------------------------------------------

struct PlatformFixture : TextFixture {
  PlatformFixture() : TextFixture(true) {
    state.printing = true;
    state.fontChoice = render::kFontSans;
    // The two fonts differ in height, so the height recorded with a text tells which of them was
    // chosen.
    state.printFont = {"Arial", 10, false};
    state.largePrintFont = {"Arial", 20, false};
    state.actorColour = 4;
    state.locationColour = 5;
    state.labelTypeColour = 6;
  }
  std::vector<TextOp> Texts() const { return surface.All<TextOp>(); }
};

struct PlatformCase {
  const char* name;
  std::string text;
  char type;
  std::vector<std::string> runs;
  std::vector<platform::Rgb> colours;
  int fontHeight;
};

class PlatformTextTest : public testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformTextTest, DrawsWithThePrintFont) {
  const PlatformCase& t = GetParam();
  PlatformFixture f;
  // Kind 4 makes the location case come out as "TO:"; the other texts here don't depend on it.
  f.state.ownerKind = 4;
  f.Draw(t.text, kProportional, true, t.type);
  std::vector<std::string> runs;
  std::vector<platform::Rgb> colours;
  for (const TextOp& op : f.Texts()) {
    runs.push_back(op.text);
    colours.push_back(op.colour);
    EXPECT_EQ(op.font.height, t.fontHeight) << t.name;
    EXPECT_EQ(op.y, 0) << t.name;
  }
  EXPECT_EQ(runs, t.runs) << t.name;
  EXPECT_EQ(colours, t.colours) << t.name;
  // Text drawn with a platform font must not be stroked as well.
  EXPECT_TRUE(f.surface.Lines().empty()) << t.name;
}

const platform::Rgb kBlack = platform::kBlack;
const platform::Rgb kRed = render::kRed;

// The runs are what reaches the surface after the markings are gone: brackets, braces and "::" are
// missing, and so is the "cd" after a help link. The types "l" and "L" take the font of height 20,
// and the rest the one of height 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformTextTest,
    testing::Values(
        PlatformCase{"bold", "ab", '^', {"AB"}, {kRed}, 10},
        PlatformCase{"large bold", "ab", 'L', {"AB"}, {kRed}, 20},
        PlatformCase{"large", "ab", 'l', {"AB"}, {kBlack}, 20},
        PlatformCase{"help link", "H[ab]cd", '~', {"AB"}, {{0, 255, 0}}, 10},
        PlatformCase{"connector link", "C[ab]", '&', {"AB"}, {{0, 125, 125}}, 10},
        PlatformCase{"label type", "::ab", 0, {"AB"}, {render::kDefaultPaletteColours[6]}, 10},
        PlatformCase{"location of a Transport", "WHERE:x", 0, {"TO:X"},
                     {render::kDefaultPaletteColours[5]}, 10},
        PlatformCase{"actor", "BY:x", 0, {"BY:X"}, {render::kDefaultPaletteColours[4]}, 10},
        PlatformCase{"brace runs", "a{bc}d", 0, {"A", "BC", "D"}, {kBlack, kRed, kBlack}, 10},
        PlatformCase{"closing brace draws its run even when empty", "a{}b", 0, {"A", "", "B"},
                     {kBlack, kRed, kBlack}, 10}));

TEST(PlatformTextTest, PlacesBraceRunsAfterTheExtentsDrawnBefore) {
  PlatformFixture f;
  f.Draw("ab{c}de", kProportional, true, 0, 100, 7);
  const std::vector<TextOp> texts = f.Texts();
  ASSERT_EQ(texts.size(), 3u);
  // The recording surface measures 0.6 of the font height per character.
  EXPECT_EQ(texts[0].x, 100);
  // At font height 10 a character is 6 wide: "AB" takes 12, so "C" starts at 112, and "DE" another
  // 6 further on at 118.
  EXPECT_EQ(texts[1].x, 112);
  EXPECT_EQ(texts[2].x, 118);
  EXPECT_EQ(texts[2].y, 7);
}

TEST(PlatformTextTest, VectorFontChoicesStrokeOnPaper) {
  PlatformFixture f;
  // A vector font is stroked even in a print job, although both platform fonts are set.
  f.state.fontChoice = render::kFontVectorBold;
  f.Draw("ab");
  EXPECT_TRUE(f.Texts().empty());
  EXPECT_FALSE(f.surface.Lines().empty());
}

TEST(PlatformTextTest, PlatformFontsOnlyWhilePrinting) {
  TextFixture f;
  // The serif choice alone isn't enough: the state is not printing, so the text is stroked.
  f.state.fontChoice = render::kFontSerif;
  f.Draw("ab");
  EXPECT_TRUE(f.surface.All<TextOp>().empty());
  EXPECT_EQ(f.Drawn(), "AB");
}

// The height is 1.6 times the given size and doubles for the large font: 10 gives 16 and 32. The
// weight follows from the font choice and not from the last argument.
TEST(PrintFontTest, ChoosesFaceWeightAndHeight) {
  EXPECT_EQ(render::PrintFont(render::kFontSans, 10, false),
            (platform::FontSpec{"Arial", 16, false}));
  EXPECT_EQ(render::PrintFont(render::kFontSansBold, 10, true),
            (platform::FontSpec{"Arial", 32, true}));
  EXPECT_EQ(render::PrintFont(render::kFontSerif, 10, false),
            (platform::FontSpec{"Times New Roman", 16, false}));
  EXPECT_EQ(render::PrintFont(render::kFontSerifBold, 10, true),
            (platform::FontSpec{"Times New Roman", 32, true}));
}

// --- Measuring --------------------------------------------------------------------------------

double Measure(std::string_view text, char type = 0) {
  return render::MeasureChartText(Font(), text, type, 1, 100, 10, 10);
}

TEST(MeasureChartTextTest, AddsAdvancesAndSpacingInCells) {
  // (S + W + 2·(67.5 + S)) / 10 with W = 90 and S = 11.
  EXPECT_DOUBLE_EQ(Measure("AB"), 25.8);
  // A space counts with its spacing: (101 + 45 + 11) / 10.
  EXPECT_DOUBLE_EQ(Measure(" "), 15.7);
  // The sum starts with one S + W of 101 units before any glyph, so an empty text doesn't measure
  // 0.
  EXPECT_DOUBLE_EQ(Measure(""), 10.1);
}

// Of a link only the bracketed text counts, and what follows the bracket adds nothing. Without a
// link type the letter and the brackets are drawn, so they count as well.
TEST(MeasureChartTextTest, MeasuresWhatIsDrawn) {
  EXPECT_DOUBLE_EQ(Measure("H[AB]", '~'), Measure("AB"));
  EXPECT_DOUBLE_EQ(Measure("E[AB]CDE", '&'), Measure("AB"));
  EXPECT_DOUBLE_EQ(Measure("H[AB]"), Measure("H[AB]", 'x'));
  EXPECT_GT(Measure("H[AB]"), Measure("AB"));
  EXPECT_DOUBLE_EQ(Measure("::AB"), Measure("AB"));
}

TEST(MeasureChartTextTest, TranslatesHighCodesAsTheDrawingDoes) {
  // "÷" (247) is drawn as "0", whose advance differs from the others; without the translation
  // the advance would be read past the end of the table.
  EXPECT_DOUBLE_EQ(Measure("\xF7"), Measure("0"));
  EXPECT_DOUBLE_EQ(Measure("\xFF"), Measure("A"));
  // Makes sure that the advance of "0" really differs; if all were equal, the first check would
  // hold without any translation.
  EXPECT_LT(Measure("0"), Measure("A"));
}

TEST(MeasureChartTextTest, ANonPositiveCellSizeMeasuresNothing) {
  // The width is given in cells, so a cell of size 0 would mean dividing by it; the answer is 0
  // instead.
  EXPECT_EQ(render::MeasureChartText(Font(), "AB", 0, 1, 100, 10, 0), 0);
}

TEST(VectorTextMeasureTest, MeasuresWithFactorsGivenAsFractionsOfACell) {
  const render::VectorTextMeasure measure(Font());
  // Called through the base class, so the test goes the way of code that knows only the interface.
  const model::TextWidthMeasure& placement = measure;
  // The same text as Measure("AB"), whose factors are 10 times these in a 10-unit cell.
  EXPECT_DOUBLE_EQ(placement.WidthInCells("AB", 0, 10, 1), 25.8);
  EXPECT_DOUBLE_EQ(placement.WidthInCells("H[AB]", '~', 10, 1), 25.8);
}

TEST(ReplaceLocationPrefixTest, ReplacesOnlyALeadingPrefix) {
  const render::RenderState state;
  const struct {
    // The prefix includes its colon, so "WHERE" alone stays as it is, and so does a prefix further
    // inside the text.
    std::string text, expected;
  } cases[] = {{"WHERE:DOCK", "TO:DOCK"}, {"AT WHERE:", "AT WHERE:"}, {"WHERE", "WHERE"}};
  for (const auto& t : cases) {
    // The function changes the string in place, so it works on a copy of the constant case.
    std::string text = t.text;
    render::ReplaceLocationPrefix(text, state);
    EXPECT_EQ(text, t.expected);
  }
}

}  // namespace
