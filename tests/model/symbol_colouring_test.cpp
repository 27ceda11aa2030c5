/*
 * Colours symbols by click, by row span and by kind, clears the colours of a whole chart, and
 * checks each change against the symbols' attribute bytes and the journal count. A chart builder
 * places the symbols and journals them, so the tests note the count after the set-up and measure
 * from there. Colour and mark share one attribute byte, which is why several tests set a mark and
 * look for it afterwards. The three ways of colouring can be undone in one step each, while
 * clearing writes nothing to the journal.
 */
#include "model/symbol_colouring.h"

#include <gtest/gtest.h>

#include "model/chart.h"
#include "model/symbol_refs.h"
#include "model/undo_journal.h"
#include "support/chart_builder.h"

namespace model {
namespace {

using testing_support::ChartBuilder;

class SymbolColouringTest : public ::testing::Test {
 protected:
  // The pointer is dereferenced unchecked, so the slot passed here must hold a record.
  int Colour(int table, int slot) const { return ColourIndex(*AttrInUse(chart, table, slot)); }
  int Mark(int table, int slot) const { return MarkState(*AttrInUse(chart, table, slot)); }
  int Journalled() const { return chart.journal.JournalCount; }

  ChartBuilder builder;
  Chart& chart = builder.chart();
};

TEST_F(SymbolColouringTest, AClickColoursASymbolAndASecondTakesTheColourAwayEachOneUndo) {
  const int icon = builder.Symbol(kHandle, 5, 5);
  chart.Type1Table[icon].attr = WithMark(chart.Type1Table[icon].attr, kMarkPath);
  const int built = Journalled();

  ASSERT_TRUE(ColourSymbol(chart, kHandle, icon, 3));
  EXPECT_EQ(Colour(1, icon), 3);
  // A click on a coloured symbol takes the colour away even if another colour is chosen: colour 3
  // clicked with 5 gives 0, and it takes the next click to give 5.
  EXPECT_TRUE(ColourSymbol(chart, kHandle, icon, 5)) << "a coloured symbol loses its colour";
  EXPECT_EQ(Colour(1, icon), 0);
  EXPECT_TRUE(ColourSymbol(chart, kHandle, icon, 5));
  EXPECT_EQ(Colour(1, icon), 5);
  EXPECT_EQ(Mark(1, icon), kMarkPath) << "the mark stays";
  EXPECT_EQ(Journalled(), built + 3);

  // The clicks led from 0 to 3, to 0 and to 5, so undoing them backwards shows 0, 3 and 0.
  for (const int before : {0, 3, 0}) {
    ASSERT_EQ(UndoOnce(chart), 1);
    EXPECT_EQ(Colour(1, icon), before);
  }
  EXPECT_FALSE(ColourSymbol(chart, kHandle, icon + 1, 2)) << "no record in that slot";
}

TEST_F(SymbolColouringTest, ASpanColoursWhatLiesOnItsRowWithinItsColumnsAsOneUndo) {
  const int inside = builder.Symbol(kOriginate, 4, 3);
  const int leftOf = builder.Symbol(kHandle, 2, 3);
  const int otherRow = builder.Symbol(kHandle, 5, 6);
  const int endsInside = builder.Line(kSolidLine, 8, 3, 12, 3);
  const int secondEndInside = builder.Line(kRejoin, 4, 1, 5, 3);
  const int effectDown = builder.Line(kEffect, 6, 1, 6, 3);  // only its first end counts
  const int label = builder.RowElement(kLabel, 3, 3);
  ASSERT_NE(endsInside, 0);
  ASSERT_NE(secondEndInside, 0);
  ASSERT_NE(effectDown, 0);
  ASSERT_NE(label, 0);
  const int built = Journalled();

  // A span is given as first column, row, last column: here columns 3 to 8 of row 3, both ends
  // included. The line from column 8 counts by its first end and the Rejoin by its second at
  // column 5. The Effect line also reaches row 3 within the span, but starts on row 1 and stays
  // uncoloured.
  ASSERT_TRUE(ColourSpans(chart, {{3, 3, 8}}, 6));
  EXPECT_EQ(Colour(1, inside), 6);
  EXPECT_EQ(Colour(1, leftOf), 0);
  EXPECT_EQ(Colour(1, otherRow), 0);
  EXPECT_EQ(Colour(2, endsInside), 6);
  EXPECT_EQ(Colour(2, secondEndInside), 6);
  EXPECT_EQ(Colour(2, effectDown), 0);
  EXPECT_EQ(Colour(3, label), 6);

  ASSERT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(Colour(1, inside), 0);
  EXPECT_EQ(Colour(2, endsInside), 0);
  EXPECT_EQ(Colour(3, label), 0);
  EXPECT_EQ(Journalled(), built) << "one Undo took the whole change";
  ASSERT_EQ(RedoOnce(chart), 1);
  EXPECT_EQ(Colour(2, secondEndInside), 6);

  const int before = Journalled();
  EXPECT_FALSE(ColourSpans(chart, {{20, 9, 30}}, 2)) << "nothing there";
  EXPECT_EQ(Journalled(), before) << "no empty Undo step";
}

TEST_F(SymbolColouringTest, ColouringByTypeTakesEverySymbolOfTheChosenKindOnly) {
  const int first = builder.Symbol(kTransport, 4, 3);
  const int second = builder.Symbol(kTransport, 9, 7);
  const int other = builder.Symbol(kHandle, 6, 3);
  const int label = builder.RowElement(kLabel, 2, 3);
  // A choice is a position in the table of kinds, so the two asserts tie these numbers to the
  // kinds the test expects.
  const int transportChoice = 3;
  const int labelChoice = 8;
  ASSERT_EQ(kKindColourChoices[transportChoice].kind, kTransport);
  ASSERT_EQ(kKindColourChoices[labelChoice].kind, kLabel);
  const int built = Journalled();

  // The result is the number of symbols coloured, here both Transports although they stand on
  // different rows.
  EXPECT_EQ(ColourByKind(chart, transportChoice, 2), 2);
  EXPECT_EQ(Colour(1, first), 2);
  EXPECT_EQ(Colour(1, second), 2);
  EXPECT_EQ(Colour(1, other), 0);
  EXPECT_EQ(ColourByKind(chart, labelChoice, 4), 1);
  EXPECT_EQ(Colour(3, label), 4);

  ASSERT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(Colour(3, label), 0);
  ASSERT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(Colour(1, first), 0);
  EXPECT_EQ(Colour(1, second), 0);
  EXPECT_EQ(ColourByKind(chart, 11, 4), 0) << "no such choice";
  EXPECT_EQ(ColourByKind(chart, 0, 4), 0) << "no Originate in the chart";
  // Two Undos took back the two changes, and the calls that found nothing added no record.
  EXPECT_EQ(Journalled(), built);
}

TEST_F(SymbolColouringTest, ClearingKeepsMarksAndUndoDoesNotBringTheColoursBack) {
  const int icon = builder.Symbol(kInspect, 4, 3);
  const int line = builder.Line(kSolidLine, 5, 3, 9, 3);
  chart.Type2Table[line].attr = WithMark(chart.Type2Table[line].attr, kMarkBlock);
  ASSERT_TRUE(ColourSpans(chart, {{1, 3, 10}}, 7));
  const int journalled = Journalled();

  // Clearing counts the symbols that lost a colour and leaves the journal as it was.
  EXPECT_EQ(ClearChartColours(chart), 2);
  EXPECT_EQ(Colour(1, icon), 0);
  EXPECT_EQ(Colour(2, line), 0);
  EXPECT_EQ(Mark(2, line), kMarkBlock);
  EXPECT_EQ(Journalled(), journalled);
  // This Undo belongs to the span colouring before the clearing. It puts back the state before
  // that colouring, which was no colour either.
  ASSERT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(Colour(1, icon), 0);
  EXPECT_EQ(Colour(2, line), 0);
}

}  // namespace
}  // namespace model
