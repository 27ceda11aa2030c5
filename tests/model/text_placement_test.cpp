/*
 * Checks the offsets, dx and dy, that text placement gives to the lines of a symbol's text. Most
 * tests build loose records and pass them straight to PlaceTextLines, with a fake measure in the
 * chart so that the expected numbers follow from the text length alone. The later tests go through
 * the text store instead, because remembered positions, default modes and the height of new
 * records come into play when working lines are stored. There the order matters: a text is loaded,
 * its working lines are changed, and then it is stored.
 */
#include "model/text_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chart.h"
#include "model/text_store.h"
#include "support/chart_builder.h"

namespace {

using model::TypedLine;

// Width 0.1 cell per character, and a record of what was measured.
class FakeMeasure final : public model::TextWidthMeasure {
 public:
  struct Call {
    std::string text;
    char type;
    double widthFactor;
    double spacingFactor;
  };
  // Mutable because WidthInCells is const in the interface and still has to record its arguments.
  mutable std::vector<Call> calls;

  double WidthInCells(std::string_view text, char lineType, double widthFactor,
                      double spacingFactor) const override {
    calls.push_back({std::string(text), lineType, widthFactor, spacingFactor});
    // The factors and the line type do not change the width, so a test on them has to look at the
    // recorded calls.
    return 0.1 * static_cast<double>(text.size());
  }
};

// Offsets stay at their defaults, so what a test finds in them afterwards was put there by
// placement.
std::vector<model::TextRecord> Records(const std::vector<TypedLine>& lines) {
  std::vector<model::TextRecord> out;
  for (const TypedLine& line : lines) {
    model::TextRecord r;
    r.setText(line.text);
    r.lineType = line.type;
    out.push_back(r);
  }
  return out;
}

class TextPlacementTest : public ::testing::Test {
 protected:
  // The chart keeps a plain pointer, so the measure must live as long as the tests place text; as
  // a member of the fixture it does.
  TextPlacementTest() { chart.measure = &measure; }

  // Places loose records for a symbol that need not have any stored text, and returns them for
  // comparison.
  std::vector<model::TextRecord> Place(int kind, int slot, int mode,
                                       const std::vector<TypedLine>& lines) {
    std::vector<model::TextRecord> records = Records(lines);
    model::PlaceTextLines(chart, kind, slot, mode, records);
    return records;
  }
  // Needs one dy for each line, while dx may be shorter: lines beyond its end are not checked
  // sideways, and an empty list checks heights alone. The tolerance is there because steps such as
  // 0.2 have no exact binary form. A failed size check leaves this helper, not the calling test.
  void ExpectOffsets(const std::vector<model::TextRecord>& lines, const std::vector<double>& dx,
                     const std::vector<double>& dy) {
    ASSERT_EQ(lines.size(), dy.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i));
      if (i < dx.size()) {
        EXPECT_NEAR(lines[i].dx, dx[i], 1e-5);
      }
      EXPECT_NEAR(lines[i].dy, dy[i], 1e-5);
    }
  }

  testing_support::ChartBuilder builder;
  // A reference into the builder, so the builder has to be declared first.
  model::Chart& chart = builder.chart();
  FakeMeasure measure;
};

const std::vector<TypedLine> kTwo = {{"a"}, {"b"}};

// One-character lines measure 0.1 cell, so a centred line sits at dx0 + 0.05.
TEST_F(TextPlacementTest, BaseOffsetsByKindAndMode) {
  const int handle = builder.Symbol(model::kHandle, 10, 5);
  const int free46 = builder.Symbol(model::kFreeText, 20, 5);
  const int free47 = builder.Symbol(model::kFreeTextDeletedOnPrint, 22, 5);
  const int stop = builder.RowElement(model::kStopStart, 30, 5);
  const int label = builder.RowElement(model::kLabel, 1, 7);
  const int connector = builder.RowElement(model::kConnector, 40, 5);
  // The end points matter for the lines: Correction runs back up and to the left, the Solid Line
  // spans columns 4 to 10, and the Effect spans rows 2 to 6. The expected values for centring and
  // for mid height below follow from these spans.
  const int alternative = builder.Line(model::kAlternative, 50, 5, 52, 8);
  const int correction = builder.Line(model::kCorrection, 60, 5, 58, 3);
  const int solid = builder.Line(model::kSolidLine, 4, 9, 10, 9);
  const int dotted = builder.Line(model::kDottedLine, 70, 9, 75, 9);
  const int effect = builder.Line(model::kEffect, 80, 2, 80, 6);
  const int rejoin = builder.Line(model::kRejoin, 90, 5, 92, 7);
  const int opening = builder.Bracket(model::kOpeningBracket, 100, 6, 4, 9);
  const int closing = builder.Bracket(model::kClosingBracket, 110, 6, 4, 9);

  struct Case {
    const char* name;
    int kind;
    int slot;
    int mode;
    std::vector<TypedLine> lines;
    double dx;
    std::vector<double> dy;
  };
  // Modes 1 and 2 place text below, left and centred; 3 and 4 do the same above. Lines normally
  // step down by 0.2, so a Handle gets 0.3 and 0.5, but a large first line steps 0.6, and
  // Alternative and Correction open with 0.37 (-0.25 to 0.12). The Solid Line is 6 columns wide,
  // so its centre is 3, plus 0.05. The Effect is 4 rows high and starts its text at 2.0. The
  // brackets' 4 and 9 differ by 5, and the text below starts at 5.25.
  const std::vector<Case> cases = {
      {"Type1 left below", model::kHandle, handle, 1, kTwo, -0.5, {0.3, 0.5}},
      {"Type1 centred below", model::kHandle, handle, 2, kTwo, 0.05, {0.3, 0.5}},
      {"Type1 left above", model::kHandle, handle, 3, kTwo, -0.5, {-0.7, -0.5}},
      {"Type1 centred above", model::kHandle, handle, 4, kTwo, 0.05, {-0.67, -0.47}},
      {"free text large", model::kFreeText, free46, 1, {{"a", 'L'}, {"b", 'l'}}, 0.1, {0.1, 0.7}},
      {"free text above", model::kFreeTextDeletedOnPrint, free47, 3, kTwo, 0.1, {-0.5, -0.3}},
      {"free text centred", model::kFreeText, free46, 2, kTwo, 0.15, {0.1, 0.3}},
      {"Stop/Start left above", model::kStopStart, stop, 3, kTwo, -0.1, {-0.75, -0.55}},
      {"Label centred above", model::kLabel, label, 4, kTwo, 1.05, {-0.75, -0.55}},
      {"Connector left below", model::kConnector, connector, 1, kTwo, -0.1, {-0.15, 0.05}},
      {"Connector left above", model::kConnector, connector, 3, kTwo, -0.1, {-0.6, -0.4}},
      {"Connector centred below", model::kConnector, connector, 2, kTwo, 1.05, {-0.15, 0.05}},
      {"Alternative left, wider first step",
       model::kAlternative,
       alternative,
       1,
       {{"a"}, {"b"}, {"c"}},
       0.05,
       {-0.25, 0.12, 0.32}},
      {"Correction centred above", model::kCorrection, correction, 4, kTwo, 0.55, {-0.25, 0.12}},
      {"Solid Line left", model::kSolidLine, solid, 1, kTwo, 0.5, {-0.17, 0.03}},
      {"Solid Line centred over its span", model::kSolidLine, solid, 2, kTwo, 3.05, {-0.16, 0.04}},
      {"Dotted Line above is as below", model::kDottedLine, dotted, 3, kTwo, 0.5, {-0.17, 0.03}},
      {"Effect left at mid height", model::kEffect, effect, 1, kTwo, 0.3, {2.0, 2.2}},
      {"Effect centred above", model::kEffect, effect, 4, kTwo, 0.85, {2.0, 2.2}},
      {"Rejoin left", model::kRejoin, rejoin, 1, kTwo, -0.5, {-0.5, -0.3}},
      {"Rejoin centred", model::kRejoin, rejoin, 2, kTwo, -0.45, {-0.5, -0.3}},
      {"Opening Bracket below its span", model::kOpeningBracket, opening, 1, kTwo, 0, {5.25, 5.45}},
      {"Closing Bracket above", model::kClosingBracket, closing, 3, kTwo, 0, {-0.65, -0.45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Slot 0 is not a usable record, so a case whose element was not created stops here.
    ASSERT_GT(c.slot, 0);
    const auto placed = Place(c.kind, c.slot, c.mode, c.lines);
    // All lines of a case have one character, so even the centred ones share a single dx.
    ExpectOffsets(placed, std::vector<double>(placed.size(), c.dx), c.dy);
  }
}

// In modes 1 and 2 these two kinds do not stack their lines below the symbol but spread them
// inside it, with a step that depends on the number of lines.
TEST_F(TextPlacementTest, LabelAndStopStartSpreadTheirLinesInside) {
  const int label = builder.RowElement(model::kLabel, 1, 7);
  const int stop = builder.RowElement(model::kStopStart, 30, 5);
  // The '&' line is visible and counts as a line of the text; the 'c' line that holds its target
  // does not.
  const TypedLine link{"H[x]&", '&'};
  const TypedLine target{"target", 'c'};
  struct Case {
    const char* name;
    int kind;
    int slot;
    int mode;
    std::vector<TypedLine> lines;
    std::vector<double> dy;
  };
  // Two lines start at -0.27 with step 0.3, three at -0.33 with step 0.24, four at -0.33 with step
  // 0.276. With a link and its continuation, left justify sees two lines and uses -0.27 and 0.03,
  // while centring sees three and uses -0.33 and -0.09. The continuation stands at -0.55 in both.
  // With a single visible line in left justify, the hidden line stays at -0.35 instead.
  const std::vector<Case> cases = {
      {"one line", model::kLabel, label, 1, {{"a"}}, {-0.13}},
      {"two lines centred", model::kLabel, label, 2, kTwo, {-0.27, 0.03}},
      {"three lines", model::kStopStart, stop, 1, {{"a"}, {"b"}, {"c"}}, {-0.33, -0.09, 0.15}},
      {"four lines",
       model::kLabel,
       label,
       2,
       {{"a"}, {"b"}, {"c"}, {"d"}},
       {-0.33, -0.054, 0.222, 0.498}},
      // Left justify counts visible lines only, centre counts every line.
      {"link with continuation, left",
       model::kLabel,
       label,
       1,
       {{"a"}, link, target},
       {-0.27, 0.03, -0.55}},
      {"link with continuation, centred",
       model::kLabel,
       label,
       2,
       {{"a"}, link, target},
       {-0.33, -0.09, -0.55}},
      {"hidden line centred", model::kStopStart, stop, 2, {{"a"}, {"x", 'h'}}, {-0.27, -0.55}},
      {"one visible line moves line 0 only",
       model::kStopStart,
       stop,
       1,
       {{"a"}, {"x", 'h'}},
       {-0.13, -0.35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectOffsets(Place(c.kind, c.slot, c.mode, c.lines), {}, c.dy);
  }
  // The horizontal offsets are the left and centred ones.
  EXPECT_FLOAT_EQ(Place(model::kLabel, label, 1, kTwo)[0].dx, -0.1f);
  EXPECT_FLOAT_EQ(Place(model::kLabel, label, 2, kTwo)[0].dx, 1.05f);
}

TEST_F(TextPlacementTest, HiddenAndContinuationLinesStayLevelWithTheLineBefore) {
  const int transport = builder.Symbol(model::kTransport, 10, 5);
  const std::vector<TypedLine> lines = {{"Move"}, {"WHERE:Dock", 'h'}, {"BY:Clerk", 'h'}, {"x"}};
  // The two hidden lines add no step: they share 0.3 with "Move", and "x" gets 0.5 as if it were
  // the second line.
  ExpectOffsets(Place(model::kTransport, transport, 1, lines), {}, {0.3, 0.3, 0.3, 0.5});
  // Above the symbol, only the two visible lines raise the text.
  ExpectOffsets(Place(model::kTransport, transport, 3, lines), {}, {-0.7, -0.7, -0.7, -0.5});
}

TEST_F(TextPlacementTest, CentringMeasuresWhatTheViewDraws) {
  const int transport = builder.Symbol(model::kTransport, 10, 5);
  const int freeText = builder.Symbol(model::kFreeText, 20, 5);

  // A Transport's location line is drawn with the Transport's own location word.
  Place(model::kTransport, transport, 2, {{"WHERE:Dock", 'h'}});
  // The width factors are checked through the recorded call because the fake width does not depend
  // on them.
  ASSERT_EQ(measure.calls.size(), 1u);
  EXPECT_EQ(measure.calls[0].text, "TO:Dock");
  EXPECT_DOUBLE_EQ(measure.calls[0].widthFactor, model::kTextWidthFactor);
  EXPECT_DOUBLE_EQ(measure.calls[0].spacingFactor, model::kTextSpacingFactor);

  // A text whose first line is large and bold is measured with the large factors.
  measure.calls.clear();
  Place(model::kFreeText, freeText, 2, {{"Big", 'L'}, {"more", 'L'}});
  ASSERT_EQ(measure.calls.size(), 2u);
  for (const auto& call : measure.calls) {
    EXPECT_DOUBLE_EQ(call.widthFactor, model::kTextWidthFactor * model::kLargeWidthScale);
    EXPECT_DOUBLE_EQ(call.spacingFactor, model::kTextSpacingFactor * model::kLargeSpacingScale);
  }
}

TEST_F(TextPlacementTest, WithoutAMeasureTheEstimateCountsTheDrawnCharacters) {
  // A chart may have no measure at all; centring then has to estimate the width from the
  // characters.
  chart.measure = nullptr;
  const int handle = builder.Symbol(model::kHandle, 10, 5);
  // Mode 2 is used because a left-justified dx would be the same for each text.
  auto dx = [&](const TypedLine& line) { return Place(model::kHandle, handle, 2, {line})[0].dx; };
  // A centred text starts further left the longer it is.
  EXPECT_LT(dx({"longer text"}), dx({"short"}));
  // A link counts by its caption "ab", without letter, brackets and ampersand, and leading colons
  // are not counted either.
  EXPECT_FLOAT_EQ(dx({"H[ab]&", '&'}), dx({"ab"}));
  EXPECT_FLOAT_EQ(dx({"::ab"}), dx({"ab"}));
}

// The odd offsets 1.5 and 2.5 would not survive a new calculation. An unknown mode such as 9 has
// to behave like the unchanged one, and comparing whole records also shows that text and type are
// left alone.
TEST_F(TextPlacementTest, UnchangedModeLeavesOffsets) {
  const int handle = builder.Symbol(model::kHandle, 10, 5);
  std::vector<model::TextRecord> lines = Records(kTwo);
  lines[0].dx = 1.5f;
  lines[1].dy = 2.5f;
  const auto before = lines;
  model::PlaceTextLines(chart, model::kHandle, handle, model::kPlaceUnchanged, lines);
  model::PlaceTextLines(chart, model::kHandle, handle, 9, lines);
  EXPECT_EQ(lines, before);
}

// Mode 5 through the store: positions remembered when the text was loaded come back.
class RememberedPlacementTest : public TextPlacementTest {
 protected:
  // Loading must come first: the positions are remembered from the text state that loading has
  // just filled.
  void LoadAndRemember() {
    model::LoadSymbolText(chart, model::kHandle, handle);
    model::RememberLinePositions(chart.text);
  }
  // Overwrites text and type in all working lines and blanks those beyond the new text, since
  // storing drops blank lines and an old line would otherwise remain. The offsets are not touched
  // here; mode 5 sets them while storing.
  std::vector<model::TextRecord> StoreRemembered(const std::vector<TypedLine>& lines) {
    auto& working = chart.text.workingLines;
    for (std::size_t i = 0; i < working.size(); ++i) {
      working[i].setText(i < lines.size() ? lines[i].text : "");
      working[i].lineType = i < lines.size() ? lines[i].type : 0;
    }
    model::StoreSymbolText(chart, model::kHandle, handle, model::kPlaceRemembered);
    // The reference is read after storing, because storing may change it.
    return model::SymbolTextLines(chart, chart.Type1Table[handle].textRef);
  }

  int handle = builder.Symbol(model::kHandle, 10, 5);
};

TEST_F(RememberedPlacementTest, VisibleLinesTakeTheirSlotsAndLaterOnesContinueTheColumn) {
  model::SetSymbolText(chart, model::kHandle, handle, {{"a"}, {"b"}}, model::kPlaceLeftBelow);
  LoadAndRemember();
  // "x" and "y" take the remembered heights 0.3 and 0.5. The continuation uses up no position and
  // stays at 0.5 with "y", so "z" goes on with 0.5 + 0.2 = 0.7.
  const auto placed = StoreRemembered({{"x"}, {"y"}, {"link target", 'c'}, {"z"}});
  ExpectOffsets(placed, {-0.5, -0.5, -0.5, -0.5}, {0.3, 0.5, 0.5, 0.7});
}

TEST_F(RememberedPlacementTest, MovedLinesKeepTheirPlaceBeyondTheSevenSlots) {
  model::SetSymbolText(chart, model::kHandle, handle, {{"a"}}, model::kPlaceLeftBelow);
  model::LoadSymbolText(chart, model::kHandle, handle);
  chart.text.workingLines[0].dx = 2.0f;
  chart.text.workingLines[0].dy = -1.0f;
  // Stored unchanged so that the position set by hand survives; it is one that no placement mode
  // gives a Handle, so finding it again proves that it was remembered.
  model::StoreSymbolText(chart, model::kHandle, handle, model::kPlaceUnchanged);
  LoadAndRemember();

  std::vector<TypedLine> nine;
  for (int i = 0; i < 9; ++i) nine.push_back({std::string(1, static_cast<char>('a' + i))});
  // One remembered position serves nine lines: the first takes (2.0, -1.0) and each further line
  // goes 0.2 lower, down to 0.6 for the ninth.
  const auto placed = StoreRemembered(nine);
  ASSERT_EQ(placed.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_FLOAT_EQ(placed[i].dx, 2.0f);
    EXPECT_NEAR(placed[i].dy, -1.0 + 0.2 * i, 1e-5);
  }
}

// For a symbol without text, "unchanged" has nothing to keep, so the kind decides: free text is
// placed as in mode 1 and a Handle as in mode 2. Loose records handed straight to PlaceTextLines
// keep their offsets in that mode.
TEST_F(TextPlacementTest, ANewTextWithoutAModeGetsTheKindsDefault) {
  const int freeText = builder.Symbol(model::kFreeText, 20, 5);
  const int handle = builder.Symbol(model::kHandle, 10, 5);
  model::SetSymbolText(chart, model::kFreeText, freeText, {{"a"}}, model::kPlaceUnchanged);
  model::SetSymbolText(chart, model::kHandle, handle, {{"a"}}, model::kPlaceUnchanged);
  const auto freeLine = model::SymbolTextLines(chart, chart.Type1Table[freeText].textRef);
  const auto handleLine = model::SymbolTextLines(chart, chart.Type1Table[handle].textRef);
  EXPECT_FLOAT_EQ(freeLine[0].dx, 0.1f);  // left
  EXPECT_FLOAT_EQ(freeLine[0].dy, 0.1f);
  EXPECT_FLOAT_EQ(handleLine[0].dx, 0.05f);  // centred
  EXPECT_FLOAT_EQ(handleLine[0].dy, 0.3f);
}

TEST_F(TextPlacementTest, ANewContinuationRecordTakesTheHeightOfTheLineBefore) {
  const int handle = builder.Symbol(model::kHandle, 10, 5);
  model::SetSymbolText(chart, model::kHandle, handle, {{"H[Go]&", '&'}}, model::kPlaceLeftBelow);
  model::LoadSymbolText(chart, model::kHandle, handle);
  chart.text.workingLines[0].dy = 1.25f;
  chart.text.workingLines[1].setText("target");
  chart.text.workingLines[1].lineType = 'c';
  // The stored text has one record, so this line needs a new one and its own height of 9.0 gives
  // way to the 1.25 of the link line.
  chart.text.workingLines[1].dy = 9.0f;
  model::StoreSymbolText(chart, model::kHandle, handle, model::kPlaceUnchanged);
  const auto lines = model::SymbolTextLines(chart, chart.Type1Table[handle].textRef);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[1].dy, 1.25f);
}

// Only a line that gets a new record is levelled; a reused one keeps its placement.
TEST_F(TextPlacementTest, InsidePlacementOfAContinuationSurvivesOnceItsRecordExists) {
  const int label = builder.RowElement(model::kLabel, 1, 7);
  const std::vector<TypedLine> lines = {{"a"}, {"H[x]&", '&'}, {"target", 'c'}};
  // Looks up the chain at each call, so it reads the text as last stored.
  auto continuationDy = [&] {
    return model::SymbolTextLines(chart, chart.Type3Table[label].textRef)[2].dy;
  };
  // Placement puts the continuation at -0.55, but its record is new and is then levelled with the
  // link line at 0.03.
  model::SetSymbolText(chart, model::kLabel, label, lines, model::kPlaceLeftBelow);
  EXPECT_NEAR(continuationDy(), 0.03, 1e-5);
  // The same three lines now find their three records in the old chain, nothing is levelled, and
  // -0.55 remains.
  model::SetSymbolText(chart, model::kLabel, label, lines, model::kPlaceLeftBelow);
  EXPECT_NEAR(continuationDy(), -0.55, 1e-5);
}

}  // namespace
