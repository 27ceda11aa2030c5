// Blocks: marking a rectangle, copying and cutting the marked symbols, pasting a buffer into
// the same chart or another one, and where a paste would collide.
#include "model/block_copy.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/chart_extent.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/notes.h"
#include "model/paste_collisions.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "model/undo_journal.h"
#include "support/chart_builder.h"
#include "support/chart_compare.h"
#include "support/scripted_ui.h"

namespace model {
namespace {

namespace fs = std::filesystem;
using testing_support::ChartBuilder;
using testing_support::ChartContents;
using testing_support::RecordingMessages;
using testing_support::TablesOutOfOrder;

const std::string kLongLine(40, 'w');  // a text line of the longest length

// Three symbols with texts and notes, all of them dc, dr away from where the block's tests
// copy them from: a Label at (10, 25), an Originate at (14, 25) and a Transport at (18, 25)
// on a Solid Line between them, and a bracket over rows 22 to 28 in column 20.
void AddBlockSymbols(ChartBuilder& b, int dc, int dr) {
  // The shifts are plain additions to fixed cells, so the same function builds the source block
  // with (0, 0) and the result a paste should give with the paste's offset.
  Chart& chart = b.chart();
  const int label = b.RowElement(kLabel, 10 + dc, 25 + dr);
  SetSymbolText(chart, kLabel, label, {{"Invoice", 0}, {"BY: Clerk", 0}}, kPlaceLeftBelow);
  WriteNoteString(chart, 3, label, "^^^^^  file the invoice");
  const int originate = b.Symbol(kOriginate, 14 + dc, 25 + dr);
  SetSymbolText(chart, kOriginate, originate, {{kLongLine, 0}}, kPlaceLeftBelow);
  WriteNoteString(chart, 1, originate, "^^2.5M^^^  start");
  b.Line(kSolidLine, 14 + dc, 25 + dr, 18 + dc, 25 + dr);
  const int transport = b.Symbol(kTransport, 18 + dc, 25 + dr);
  SetSymbolText(chart, kTransport, transport, {{"to the office", 0}}, kPlaceLeftBelow);
  WriteNoteString(chart, 1, transport, "^^^1M^30^  carry");
  // Besides its own cell the bracket carries a top and a bottom row, which have to move with dr
  // but not with dc.
  b.Bracket(kOpeningBracket, 20 + dc, 25 + dr, 22 + dr, 28 + dr);
}

// Holds two charts for the paste tests. The source starts with the five block symbols and the
// target starts empty. Both report to one recorder, so a test reads the messages of a paste
// without caring which chart raised them.
class BlockCopyTest : public ::testing::Test {
 protected:
  BlockCopyTest() {
    source.messages = messages;
    target.messages = messages;
    AddBlockSymbols(sourceBuilder, 0, 0);
  }

  // Marks the rectangle (10, 20) to (20, 30), which holds every block symbol.
  int SelectAll() { return SelectBlockContents(source, 20, 30, 10, 20); }

  // Members are built in this order and destroyed in reverse, so the recorder outlives the charts
  // that report to it.
  RecordingMessages messages;
  ChartBuilder sourceBuilder;
  ChartBuilder targetBuilder;
  // These references have to come after the builders, because they are bound by calling chart() on
  // members that must already exist.
  Chart& source = sourceBuilder.chart();
  Chart& target = targetBuilder.chart();
};

TEST_F(BlockCopyTest, CopyPastesIntoAnotherChartAtTheNewOriginAndSavesIntact) {
  // The five are the Label, the Originate, the Transport, the line and the bracket. The line's own
  // two texts and notes are absent, so it adds a symbol but no records.
  ASSERT_EQ(SelectAll(), 5);
  const PasteBuffer buffer = CopyBlock(source, 10, 20);
  // The first pair is the copy origin (10, 20). The rest is the span in use: columns 10 to 20,
  // from the Label to the bracket, and rows 22 to 28, which come from the bracket's ends because
  // the other symbols sit in row 25.
  EXPECT_EQ(buffer.extent, (PasteExtent{10, 20, 10, 22, 20, 28}));
  ClearMarks(source);

  // The offset is the paste cell less the copy origin, 40 - 10 and 50 - 20, hence the shift of
  // (30, 30) for the expected chart.
  ASSERT_EQ(PasteBlock(target, buffer, 40, 50), 1);
  ChartBuilder expected;
  AddBlockSymbols(expected, 30, 30);
  EXPECT_EQ(ChartContents(target), ChartContents(expected.chart()));
  EXPECT_TRUE(TablesOutOfOrder(target).empty());
  // The symbol copied from (14, 25) sits at (44, 55), its 40 characters whole.
  int slot = 0;
  ASSERT_EQ(FindType1At(target, 44, 55, &slot), kOriginate);
  EXPECT_EQ(SymbolTextLines(target, target.Type1Table[slot].textRef).at(0).text(), kLongLine);

  // The process id keeps test processes running at the same time from writing to one file.
  const fs::path file = fs::temp_directory_path() / ("druvan_block_" + std::to_string(getpid()) + ".dv6");
  ASSERT_EQ(SaveChart(target, file.string()), 1);
  Chart reloaded;
  ASSERT_EQ(LoadChart(reloaded, file.string()), 1);
  // The reloaded chart is held against the expected one and not against the target, so a loss in
  // the save or in the load shows up here.
  EXPECT_EQ(ChartContents(reloaded), ChartContents(expected.chart()));
  fs::remove(file);
}

TEST_F(BlockCopyTest, EachPasteGetsItsOwnTextsAndOneUndoTakesItBack) {
  SelectAll();
  const PasteBuffer buffer = CopyBlock(source, 10, 20);
  ASSERT_EQ(PasteBlock(target, buffer, 40, 50), 1);
  const auto once = ChartContents(target);
  ASSERT_EQ(PasteBlock(target, buffer, 40, 80), 1);
  // A paste adds several symbols and records, yet one undo has to take back the whole second paste
  // and leave the first as it was.
  ASSERT_EQ(UndoOnce(target), 1);
  EXPECT_EQ(ChartContents(target), once);
  ASSERT_EQ(RedoOnce(target), 1);
  EXPECT_EQ(target.Type1Count, 4);

  int first = 0, second = 0;
  // The Transport copied from (18, 25) lands at row 25 + 30 = 55 in the first paste and at 25 + 60
  // = 85 in the second. Slot 0 is the list head, so a result still 0 means nothing was found.
  FindType1At(target, 48, 55, &first);
  FindType1At(target, 48, 85, &second);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  // If both pastes shared text records, rewriting the first Transport's text would show in the
  // second one too.
  SetSymbolText(target, kTransport, first, {{"changed", 0}}, kPlaceLeftBelow);
  EXPECT_EQ(SymbolTextLines(target, target.Type1Table[second].textRef).at(0).text(),
            "to the office");
}

TEST_F(BlockCopyTest, CutThenOneUndoGivesTheChartBack) {
  // Taken before the marking, so the comparison after the undo also requires that the marks are
  // gone.
  const auto before = ChartContents(source);
  SelectAll();
  // The copy reads the marked symbols, so it has to come before RemoveBlock takes them out of the
  // chart.
  const PasteBuffer buffer = CopyBlock(source, 10, 20);
  EXPECT_EQ(RemoveBlock(source), 5);
  EXPECT_EQ(source.Type1Count + source.Type2Count + source.Type3Count, 0);
  EXPECT_EQ(source.TextRecordCount, 0);

  ASSERT_EQ(UndoOnce(source), 1);
  EXPECT_EQ(ChartContents(source), before);  // unmarked, with texts and notes
  EXPECT_TRUE(TablesOutOfOrder(source).empty());
  ASSERT_EQ(RedoOnce(source), 1);
  EXPECT_EQ(source.Type1Count + source.Type2Count + source.Type3Count, 0);

  // The cut buffer pastes what was cut.
  ASSERT_EQ(PasteBlock(target, buffer, 10, 20), 1);
  // The paste cell equals the copy origin, so the offset is zero and the target must match the
  // source as it was before the cut.
  EXPECT_EQ(ChartContents(target), before);
}

TEST_F(BlockCopyTest, AToggledOffSymbolIsNotCopied) {
  SelectAll();
  int transport = 0;
  FindType1At(source, 18, 25, &transport);
  // The return value tells what the toggle did: -1 for a mark taken off, 1 for a mark set, and 0
  // when the slot holds no such symbol, as with slot 999 below.
  EXPECT_EQ(ToggleBlockMark(source, kTransport, transport), -1);
  EXPECT_EQ(CountBlockMarks(source), 4);
  const PasteBuffer buffer = CopyBlock(source, 10, 20);
  // The icons list holds the two table 1 symbols of the block. With the Transport unmarked, the
  // Originate alone is left in it.
  ASSERT_EQ(buffer.icons.size(), 1u);
  EXPECT_EQ(buffer.icons[0].kind, kOriginate);
  EXPECT_EQ(ToggleBlockMark(source, kTransport, transport), 1);
  EXPECT_EQ(CopyBlock(source, 10, 20).icons.size(), 2u);
  EXPECT_EQ(ToggleBlockMark(source, kTransport, 999), 0);
}

TEST(SelectBlockContentsTest, MarksWhatTheRectangleHolds) {
  ChartBuilder b;
  Chart& chart = b.chart();
  const int icon = b.Symbol(kHandle, 12, 25);
  const int outsideIcon = b.Symbol(kHandle, 21, 25);
  const int label = b.RowElement(kLabel, 8, 22);  // its third column, 10, is inside
  const int farLabel = b.RowElement(kLabel, 7, 23);
  // The bracket spans rows 18 to 31 and so sticks out of the rectangle at both ends. It still
  // counts, because the row of its tick decides.
  const int bracket = b.Bracket(kClosingBracket, 15, 24, 18, 31);  // tick row 24 inside
  const int line = b.Line(kEffect, 12, 25, 14, 28);
  const int halfLine = b.Line(kEffect, 14, 26, 14, 31);  // one end outside
  // The arguments are top row, bottom row, left column and right column. The four marked are the
  // icon, the Label at column 8, the bracket and the line with both ends inside.
  EXPECT_EQ(SelectBlockContents(chart, 20, 30, 10, 20), 4);
  const auto marked = [](const auto& table, int slot) {
    return MarkState(table[slot].attr) == kMarkBlock;
  };
  EXPECT_TRUE(marked(chart.Type1Table, icon));
  EXPECT_FALSE(marked(chart.Type1Table, outsideIcon));
  EXPECT_TRUE(marked(chart.Type3Table, label));
  EXPECT_FALSE(marked(chart.Type3Table, farLabel));
  EXPECT_TRUE(marked(chart.Type3Table, bracket));
  EXPECT_TRUE(marked(chart.Type2Table, line));
  EXPECT_FALSE(marked(chart.Type2Table, halfLine));
  // A new rectangle starts from nothing marked.
  EXPECT_EQ(SelectBlockContents(chart, 21, 25, 21, 25), 1);
  // The one symbol at (21, 25) is marked now, and the four marks of the earlier rectangle are
  // gone.
  EXPECT_EQ(CountBlockMarks(chart), 1);
}

TEST_F(BlockCopyTest, APasteThatCannotFitChangesNothing) {
  SelectAll();
  PasteBuffer buffer = CopyBlock(source, 10, 20);
  // 2400 icons leave 98 of the 2498 usable slots.
  for (int i = 0; i < 2400; ++i) targetBuilder.Symbol(kHandle, 100 + i / 150, 30 + i % 150);
  // One icon more than the 98 free slots, without texts or notes, so that the table's room and not
  // the text store decides. The other lists of the buffer stay as they were copied.
  buffer.icons.assign(99, Type1Symbol{kHandle, kUnmarked, 0, 0, -1, -1});
  for (int i = 0; i < 99; ++i) buffer.icons[i].column = static_cast<std::int16_t>(i);
  const auto before = ChartContents(target);
  const int journal = target.journal.JournalCount;
  // Row 190 keeps the bracket on the grid: its lower end goes from row 28 to 28 + 170 = 198. The
  // refusal therefore comes from the size.
  EXPECT_EQ(PasteBlock(target, buffer, 20, 190), 0);
  EXPECT_EQ(messages.numbers(), std::vector<int>{kMsgPasteTooLarge});
  EXPECT_EQ(ChartContents(target), before);
  // A refused paste must leave no journal entry either, or the next undo would act on something
  // that never happened.
  EXPECT_EQ(target.journal.JournalCount, journal);

  buffer.icons.pop_back();  // 98 fit exactly
  EXPECT_EQ(PasteBlock(target, buffer, 20, 190), 1);
  EXPECT_EQ(target.Type1Count, 2498);
}

TEST_F(BlockCopyTest, APasteThatTheTextStoreCannotIndexChangesNothing) {
  SelectAll();
  const PasteBuffer buffer = CopyBlock(source, 10, 20);  // 4 text and 3 note records
  // Three text indexes remain for four text records. With kMaxStoreRecords - 4 below, the four fit
  // exactly and the same paste goes through.
  target.text.TextStoreNext = static_cast<std::int16_t>(kMaxStoreRecords - 3);
  const auto before = ChartContents(target);
  EXPECT_EQ(PasteBlock(target, buffer, 40, 50), 0);
  EXPECT_EQ(messages.numbers(), std::vector<int>{kMsgPasteTooLarge});
  EXPECT_EQ(ChartContents(target), before);
  target.text.TextStoreNext = static_cast<std::int16_t>(kMaxStoreRecords - 4);
  EXPECT_EQ(PasteBlock(target, buffer, 40, 50), 1);
}

TEST_F(BlockCopyTest, APasteReachingPastTheGridChangesNothing) {
  SelectAll();
  const PasteBuffer buffer = CopyBlock(source, 10, 20);
  const auto before = ChartContents(target);
  EXPECT_EQ(PasteBlock(target, buffer, kLastColumn - 9, 50), 0);  // the bracket at 1500
  EXPECT_EQ(PasteBlock(target, buffer, 40, kLastRow - 7), 0);     // its rows to 200
  EXPECT_EQ(PasteBlock(target, buffer, -9, 50), 0);               // the Label at column 0
  EXPECT_EQ(messages.numbers(), std::vector<int>(3, kMsgPasteOutsideGrid));
  EXPECT_EQ(ChartContents(target), before);
  // The largest paste that still fits: the bracket lands in kLastColumn itself and its lower end
  // in kLastRow.
  EXPECT_EQ(PasteBlock(target, buffer, kLastColumn - 10, kLastRow - 8), 1);
}

TEST_F(BlockCopyTest, AFailedAddPutsTheChartBackWhole) {
  SelectAll();
  PasteBuffer buffer = CopyBlock(source, 10, 20);
  buffer.rowElements.back().kind = kHandle;  // no table 3 add takes it
  const auto before = ChartContents(target);
  const int journal = target.journal.JournalCount;
  EXPECT_EQ(PasteBlock(target, buffer, 40, 50), 0);
  EXPECT_EQ(messages.numbers().back(), kMsgPasteFailed);
  EXPECT_EQ(ChartContents(target), before);
  EXPECT_EQ(target.journal.JournalCount, journal);
  // The paste has to put the chart's working flag and the text store's next index back on the
  // failing path as well, not just the symbols. The target held no texts, so that index returns to
  // 0.
  EXPECT_FALSE(target.RefCountOff);
  EXPECT_EQ(target.text.TextStoreNext, 0);
}

TEST_F(BlockCopyTest, ABlockChartHoldsTheSymbolsWhereTheyWereCopiedFrom) {
  SelectAll();
  const Chart block = BlockChart(CopyBlock(source, 10, 20));
  // BlockChart gives unmarked symbols, so the source has to lose its marks before the two can
  // compare equal.
  ClearMarks(source);
  EXPECT_EQ(ChartContents(block), ChartContents(source));
  EXPECT_EQ(block.journal.JournalCount, 0);
}

TEST_F(BlockCopyTest, CollisionsOnTakenCellsTheTitleCornerAndPastTheGrid) {
  SelectBlockContents(source, 14, 25, 18, 25);  // the two icons and their line
  // The origin is the Originate's own cell, so a paste at (40, 50) puts it there, the Transport at
  // (44, 50) and the line between them.
  const PasteBuffer buffer = CopyBlock(source, 14, 25);
  EXPECT_EQ(FindPasteCollisions(target, buffer, 40, 50).count, 0);

  targetBuilder.Symbol(kHandle, 44, 50);  // under the Transport
  PasteCollisions found = FindPasteCollisions(target, buffer, 40, 50);
  EXPECT_EQ(found.count, 1);
  // The flags follow the order of buffer.icons: the Originate first, then the Transport.
  EXPECT_EQ(found.icons, (std::vector<bool>{false, true}));
  targetBuilder.Symbol(kHandle, 42, 60);  // on the line's way
  // The icons would land at columns 40 and 44, both free. The Handle at column 42 lies between
  // them and so hits just the line.
  found = FindPasteCollisions(target, buffer, 40, 60);
  EXPECT_EQ(found.lines, std::vector<bool>{true});
  EXPECT_EQ(found.count, 1);

  // The Originate lands in the title-block corner.
  EXPECT_EQ(FindPasteCollisions(target, buffer, 3, 4).icons, (std::vector<bool>{true, false}));
  // The Transport lands past the last column.
  EXPECT_EQ(FindPasteCollisions(target, buffer, kLastColumn - 3, 50).icons,
            (std::vector<bool>{false, true}));

  const PasteBuffer labelOnly = [&] {
    SelectBlockContents(source, 10, 25, 10, 25);
    return CopyBlock(source, 10, 25);
  }();
  ASSERT_EQ(labelOnly.rowElements.size(), 1u);
  // A Label covers three columns, so from kLastColumn - 1 its third one lies past the grid. Pasted
  // at 42 it reaches the Handle at column 44, and at 45 it clears it.
  EXPECT_EQ(FindPasteCollisions(target, labelOnly, kLastColumn - 1, 50).count, 1);
  EXPECT_EQ(FindPasteCollisions(target, labelOnly, 42, 50).count, 1);  // its third column
  EXPECT_EQ(FindPasteCollisions(target, labelOnly, 45, 50).count, 0);
}

TEST(ChartExtentTest, CountsWhereALineEnds) {
  ChartBuilder b;
  b.Symbol(kHandle, 30, 8);
  b.Line(kSolidLine, 31, 8, 90, 8);
  // The icon's column is 30 and the line starts at 31, so 90 can come from the line's far end
  // alone.
  EXPECT_EQ(ComputeChartExtent(b.chart()).lastColumn, 90);
}

}  // namespace
}  // namespace model
