/*
 * Checks the drawing of time figures by running it against a recording surface and reading back
 * the rectangles and texts it issued, so no pixels are involved. Each test builds its figures by
 * hand, draws them into a fixed area and then tells bars from legend swatches by their size alone.
 * Texts are compared as whole strings. The interface wording is tested separately, from a table of
 * records built in memory.
 */
#include "render/time_figures_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/recording_surface.h"

namespace {

using reports::TimeClass;
using testing_support::RectangleOp;
using testing_support::RecordingSurface;
using testing_support::TextOp;

// Serves both as the line height passed to the drawing and as the size limit that separates
// swatches from bars, so the two uses must stay equal.
constexpr int kLine = 10;
constexpr platform::Rect kArea{0, 0, 1000, 800};

// The total and the shares are entered by hand and must agree with the times: 100 + 300 = 400
// seconds, and 300 / 400 = 0.75. Changing a time means changing these and the texts expected
// below.
reports::TimeFigures OnePath() {
  reports::TimeFigures f;
  f.paths.push_back({.path = 1});
  f.paths[0].times.Add(TimeClass::ValueAdded, 100);
  f.paths[0].times.Add(TimeClass::Delay, 300);
  f.paths[0].distances = {{"ft", 12}};
  f.totalSeconds = 400;
  f.longest = {{.kind = 6, .column = 11, .row = 5, .seconds = 300, .share = 0.75, .text = "Wait"},
               {.kind = 1, .column = 5, .row = 5, .seconds = 100, .share = 0.25, .text = "Fill"}};
  return f;
}

// Matches one recorded text in full, double spaces included; a line drawn in two pieces would not
// be found.
bool Shows(const RecordingSurface& s, const std::string& text) {
  for (const TextOp& t : s.All<TextOp>()) {
    if (t.text == text) return true;
  }
  return false;
}

TEST(TimeFiguresDrawingTest, TheBarsLengthsAreProportionalToTheClassTimes) {
  RecordingSurface s;
  render::DrawTimeFigures(s, OnePath(), {}, kArea, kLine, 8);
  std::vector<RectangleOp> bars;
  for (const RectangleOp& r : s.All<RectangleOp>()) {
    if (r.box.bottom - r.box.top > kLine) bars.push_back(r);  // not a legend swatch
  }
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].brush.colour, render::FigureClassColour(0));
  EXPECT_EQ(bars[1].brush.colour, render::FigureClassColour(4));
  const int valueAdded = bars[0].box.right - bars[0].box.left;
  const int delay = bars[1].box.right - bars[1].box.left;
  // Exact equality holds because the numbers divide evenly: 800 pixels for 400 seconds give 200
  // for value-added and 600 for the delay.
  EXPECT_EQ(delay, 3 * valueAdded);
  EXPECT_EQ(bars[1].box.left, bars[0].box.right);  // stacked
  EXPECT_EQ(valueAdded + delay, 800);              // the longest path takes 4/5 of the width
}

TEST(TimeFiguresDrawingTest, TotalsSharesDistancesAndTheLongestStepsAreWritten) {
  RecordingSurface s;
  const render::TimeFigureLayout layout = render::DrawTimeFigures(s, OnePath(), {}, kArea, kLine, 8);
  EXPECT_TRUE(Shows(s, "Path 1  6 Min 40 Sec  25 % value-added"));
  EXPECT_TRUE(Shows(s, "Value-added 25 %"));
  EXPECT_TRUE(Shows(s, "Distance: 12 ft"));
  // Row 5 appears as the letter E, followed by column 11, and 300 seconds as 5 Min.
  EXPECT_TRUE(Shows(s, "75 %  E11  5 Min  Wait"));
  ASSERT_EQ(layout.longStepRows.size(), 2u);
  EXPECT_LT(layout.longStepRows[0].bottom, layout.longStepRows[1].bottom);
  EXPECT_GE(layout.height, layout.longStepRows[1].bottom);
}

TEST(TimeFiguresDrawingTest, APathWithoutTimesSaysSo) {
  RecordingSurface s;
  reports::TimeFigures none;
  none.paths.push_back({.path = 1});
  render::DrawTimeFigures(s, none, {}, kArea, kLine, 8);
  EXPECT_TRUE(Shows(s, "No step of the path has a time in its note."));
  // Without times not even the legend's swatches are drawn.
  EXPECT_TRUE(s.All<RectangleOp>().empty());
}

TEST(TimeFiguresDrawingTest, RoutesShowTheirProbabilityAndTheExpectedTime) {
  RecordingSurface s;
  reports::TimeFigures f;
  f.routes.push_back({"Route 1", 0.6, {}});
  f.routes[0].times.Add(TimeClass::Transport, 100);
  f.routes.push_back({"Route 2", 0.4, {}});
  f.routes[1].times.Add(TimeClass::Transport, 50);
  // Agrees with the routes: 0.6 * 100 + 0.4 * 50 = 80 seconds, written as 1 Min 20 Sec.
  f.expectedSeconds = 80;
  render::DrawTimeFigures(s, f, {}, kArea, kLine, 8);
  EXPECT_TRUE(Shows(s, "Route 1  p = 60 %  1 Min 40 Sec  0 % value-added"));
  EXPECT_TRUE(Shows(s, "Expected time: 1 Min 20 Sec"));
}

TEST(TimeFiguresDrawingTest, TheWordsComeFromTheInterfaceTextsWhereTheyHaveARecord) {
  std::string records(680 * platform::LangTable::kRecordSize, '\0');
  const std::string word = "Wertschoepfend";
  // Overwrites exactly as many bytes as the word has, so the string keeps its length and later
  // records keep their offsets.
  records.replace(669 * platform::LangTable::kRecordSize, word.size(), word);
  const render::TimeFigureTexts texts =
      render::TimeFigureTextsFrom(platform::LangTable(std::move(records)));
  EXPECT_EQ(texts.classNames[0], word);
  EXPECT_EQ(texts.classNames[1], "Non-value-added");  // an empty record keeps the built-in word
  EXPECT_EQ(texts.noTime, render::TimeFigureTexts{}.noTime);  // beyond the file
}

}  // namespace

namespace {

// The legend's swatches: the small squares, by their top edge.
std::vector<int> SwatchRows(const RecordingSurface& s) {
  std::vector<int> tops;
  for (const RectangleOp& r : s.All<RectangleOp>()) {
    if (r.box.bottom - r.box.top <= kLine && r.box.right - r.box.left == r.box.bottom - r.box.top)
      tops.push_back(r.box.top);
  }
  return tops;
}

TEST(TimeFiguresDrawingTest, ALegendWiderThanTheAreaGoesOnBelow) {
  RecordingSurface wide;
  render::DrawTimeFigures(wide, OnePath(), {}, kArea, kLine, 8);
  std::vector<int> rows = SwatchRows(wide);
  // Five swatches appear although only two classes have time in this path.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [&](int top) { return top == rows[0]; }));

  RecordingSurface narrow;
  render::DrawTimeFigures(narrow, OnePath(), {}, {0, 0, 250, 800}, kLine, 8);
  rows = SwatchRows(narrow);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_GT(rows.back(), rows.front());
  // Takes in the bars as well as the swatches, so neither may pass the narrow area's right edge.
  for (const RectangleOp& r : narrow.All<RectangleOp>()) EXPECT_LE(r.box.right, 250);
}

}  // namespace
