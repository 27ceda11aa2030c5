/*
 * Edits a chart and checks that Undo leads back to the earlier contents and Redo to the later
 * ones. Each edit writes records to a journal, and the journal count is the position in it: Undo
 * lowers it, Redo raises it again. Symbol records hold an image of a slot, so that slot must be
 * filled when the record is written; text changes need a call before and one after the new text is
 * stored. Larger edits put marker records around or after their single ones, which makes Undo and
 * Redo treat them as one step.
 */
#include "model/undo_journal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/notes.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/chart_builder.h"
#include "support/chart_compare.h"
#include "support/scripted_ui.h"

namespace model {
namespace {

using testing_support::ChartBuilder;
using testing_support::ChartContents;
using testing_support::RecordingMessages;
using Lines = std::vector<TypedLine>;
using Contents = std::vector<std::string>;

class UndoJournalTest : public ::testing::Test {
 protected:
  UndoJournalTest() : chart(builder.chart()) { chart.messages = messages; }

  int Icon(int kind, int column, int row) { return builder.Symbol(kind, column, row); }
  int Line(int kind, int c1, int r1, int c2, int r2) { return builder.Line(kind, c1, r1, c2, r2); }
  int Element(int kind, int column, int row) { return builder.RowElement(kind, column, row); }
  int Bracket(int kind, int column, int row, int top, int bottom) {
    return builder.Bracket(kind, column, row, top, bottom);
  }

  // A change the journal does not see.
  void Unjournalled(const std::function<void()>& change) {
    // The flag is set to false afterwards, not back to its earlier value, so these calls must not
    // be nested.
    chart.JournalOff = true;
    change();
    chart.JournalOff = false;
  }

  // Gives the symbol a text (and optionally a note) without journalling.
  void GiveText(int kind, int slot, const Lines& lines, const std::string& note = {}) {
    SetSymbolText(chart, kind, slot, lines, kPlaceLeftBelow);
    // Notes are addressed by table and slot rather than by kind, hence the mapping. An empty
    // string means that no note is written.
    if (!note.empty()) WriteNoteString(chart, KindTableMap(kind), slot, note);
  }

  // What a text dialog does: opens on the text, stores the new lines, closes.
  void EditText(int kind, int slot, const Lines& lines) {
    // The order matters: the old lines have to be taken before the store replaces them, and the
    // record can be completed once the new lines are in place.
    RecordTextBefore(chart, kind, slot);
    SetSymbolText(chart, kind, slot, lines, kPlaceLeftBelow);
    RecordTextChange(chart, kind, slot);
  }

  // The chart's Solid and Dotted Lines as "column1-column2@row".
  std::vector<std::string> HorizontalLines() const {
    // The lines come in slot order, so an expected list has to name them in that order.
    std::vector<std::string> out;
    for (auto [slot, l] : chart.Type2Table) {
      if (IsHorizontalLine(l.kind)) {
        out.push_back(std::to_string(l.column1) + "-" + std::to_string(l.column2) + "@" +
                      std::to_string(l.row1));
      }
    }
    return out;
  }

  // The first text line of a Type1 symbol.
  std::string ReadSymbolLine(int slot) const {
    const auto lines = SymbolTextLines(chart, chart.Type1Table[slot].textRef);
    return lines.empty() ? std::string() : lines[0].text();
  }

  Contents Now() const { return ChartContents(chart); }
  int Count() const { return chart.journal.JournalCount; }

  // The change made by `edit` is reversed by one Undo and repeated by one Redo, and then
  // there is nothing more to redo.
  void ExpectOneUndoAndRedo(const std::function<void()>& edit) {
    // Contents and count are both compared, since a wrong position in the journal would show up
    // only at a later Undo. The chart is left in its edited state with the change still undoable,
    // and some callers go on from there.
    const Contents before = Now();
    const int countBefore = Count();
    edit();
    const Contents after = Now();
    const int countAfter = Count();
    // An edit that changed nothing or journalled nothing would let the checks below pass without
    // testing anything.
    ASSERT_NE(before, after);
    ASSERT_GT(countAfter, countBefore);

    EXPECT_EQ(UndoOnce(chart), 1);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Count(), countBefore);
    EXPECT_EQ(RedoOnce(chart), 1);
    EXPECT_EQ(Now(), after);
    EXPECT_EQ(Count(), countAfter);
    EXPECT_EQ(RedoOnce(chart), kNothingToRedo);
    // The text after << is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().number;
  }

  // Members are built in this order, and chart refers to the chart inside builder, so builder must
  // stand before it. The messages are built first and destroyed last.
  RecordingMessages messages;
  ChartBuilder builder;
  Chart& chart;
};

// ---- Records

TEST_F(UndoJournalTest, SymbolCodesCarryTheImageOfTheSlot) {
  const int icon = Icon(kTransport, 300, 4);
  GiveText(kTransport, icon, {{"Move", 0}});
  const int line = Line(kEffect, 7, 2, 7, 9);
  const int bracket = Bracket(kOpeningBracket, 12, 5, 3, 8);
  ClearJournal(chart);

  // The digit in the code names the table whose slot is copied, so "S2" carries the same line
  // image as "A2".
  WriteJournal(chart, "R1", icon);
  WriteJournal(chart, "A2", line);
  WriteJournal(chart, "S2", line);
  WriteJournal(chart, "R3", bracket);
  ASSERT_EQ(Count(), 4);

  EXPECT_EQ(ReadJournal(chart, 0).image1, chart.Type1Table[icon]);
  EXPECT_EQ(ReadJournal(chart, 1).image2, chart.Type2Table[line]);
  EXPECT_EQ(ReadJournal(chart, 2).image2, chart.Type2Table[line]);
  EXPECT_EQ(ReadJournal(chart, 3).image3, chart.Type3Table[bracket]);

  // Little-endian image bytes: kind, attr, column (300 = 0x012C), ..., then four zero bytes.
  const JournalRecord& record = chart.journal.records[0];
  EXPECT_EQ(record.code, (std::array<char, 2>{'R', '1'}));
  EXPECT_EQ(record.a, icon);
  EXPECT_EQ(record.payload[0], kTransport);
  EXPECT_EQ(record.payload[2], 0x2C);
  EXPECT_EQ(record.payload[3], 0x01);
  for (int i = 14; i < 18; ++i) EXPECT_EQ(record.payload[i], 0) << i;
}

TEST_F(UndoJournalTest, NumberCodesCarryCAndDAndOtherCodesNothing) {
  const int icon = Icon(kHandle, 5, 5);  // slot 1: "T1" and "C1" must not take its image
  ClearJournal(chart);
  struct Case {
    const char* code;
    int a, b, c, d;
    bool carriesNumbers;
  };
  // The "IR" and "BP" rows pass 7 for c and d to show that these are dropped: they read back as 0.
  // The other rows get both numbers back.
  const Case cases[] = {
      {"CS", 1, 0x1F, 0x2F, icon, true}, {"C1", icon, 0, 0, 0, true},
      {"T1", icon, 10, 13, 2, true},     {"V3", 4, 6, 2, 9, true},
      {"MB", 4, 10, 20, 9, true},        {"IR", 4, 9, 7, 7, false},
      {"BP", 1, 0, 7, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    WriteJournal(chart, c.code, c.a, c.b, c.c, c.d);
    const JournalEntry e = ReadJournal(chart, Count() - 1);
    EXPECT_TRUE(e.Is(c.code));
    EXPECT_EQ(e.a, c.a);
    EXPECT_EQ(e.b, c.b);
    EXPECT_EQ(e.c, c.carriesNumbers ? c.c : 0);
    EXPECT_EQ(e.d, c.carriesNumbers ? c.d : 0);
    const auto& payload = chart.journal.records.back().payload;
    // Two numbers fill the first four payload bytes and the rest must be zero; for codes without
    // numbers all 18 bytes must be.
    for (int i = c.carriesNumbers ? 4 : 0; i < 18; ++i) EXPECT_EQ(payload[i], 0) << i;
  }
}

TEST_F(UndoJournalTest, BulkEditsJournalOnlyThroughTheBulkWriter) {
  const int icon = Icon(kHandle, 5, 5);
  ClearJournal(chart);
  // While this flag is set, the ordinary writer and the text records stay silent. A bulk edit can
  // so reuse the normal add and remove calls and journal just the images it chooses itself.
  chart.BulkEditOn = true;
  WriteJournal(chart, "R1", icon);
  EditText(kHandle, icon, {{"new", 0}});
  EXPECT_EQ(Count(), 0);
  WriteBulkJournal(chart, "R1", icon);
  EXPECT_EQ(Count(), 1);
  chart.BulkEditOn = false;
}

TEST_F(UndoJournalTest, ReadingOutsideTheJournalGivesAnEmptyEntry) {
  WriteJournal(chart, "IR", 1, 2);
  // With one record in the journal, index 1 is already one past the end. It gives an entry with an
  // empty code, as a negative index does.
  for (int index : {-1, 1, 500}) EXPECT_EQ(ReadJournal(chart, index).code[0], '\0') << index;
}

// ---- Single adds and removes

class UndoSingleRecordTest : public UndoJournalTest {
 protected:
  // The symbols get their texts first and the journal is cleared last, so each test starts with
  // filled slots and an empty journal.
  UndoSingleRecordTest() {
    transport = Icon(kTransport, 5, 3);
    GiveText(kTransport, transport, {{"Move parts", 0}, {"BY: Clerk", 0}}, "^^^^^  go");
    solid = Line(kSolidLine, 6, 3, 12, 3);
    label = Element(kLabel, 1, 3);
    GiveText(kLabel, label, {{"Orders", '^'}});
    effect = Line(kEffect, 8, 3, 8, 6);
    alternative = Line(kAlternative, 10, 3, 11, 5);
    bracket = Bracket(kClosingBracket, 20, 4, 2, 9);
    GiveText(kClosingBracket, bracket, {{"Week", 0}});
    ClearJournal(chart);
  }
  int transport, solid, label, effect, alternative, bracket;
};

TEST_F(UndoSingleRecordTest, OneUndoReversesOneAddOrRemoveAndOneRedoRepeatsIt) {
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"add icon", [&] { Icon(kHandle, 14, 3); }},
      {"add effect line", [&] { Line(kEffect, 14, 3, 14, 7); }},
      {"add solid line", [&] { Line(kSolidLine, 30, 8, 40, 8); }},
      {"add label", [&] { Element(kLabel, 1, 10); }},
      {"add bracket", [&] { Bracket(kOpeningBracket, 25, 5, 3, 8); }},
      {"remove icon with text and note", [&] { RemoveType1Symbol(chart, transport); }},
      {"remove solid line", [&] { RemoveType2Symbol(chart, solid); }},
      {"remove effect line", [&] { RemoveType2Symbol(chart, effect); }},
      {"remove alternative", [&] { RemoveType2Symbol(chart, alternative); }},
      {"remove label with text", [&] { RemoveType3Symbol(chart, label); }},
      {"remove bracket with text", [&] { RemoveType3Symbol(chart, bracket); }},
  };
  // The rows share one chart, and each edit is in force again when the next begins. A symbol
  // removed by one row is therefore gone for the rows after it, and no two rows may remove the
  // same one.
  for (const auto& [name, edit] : edits) {
    SCOPED_TRACE(name);
    ExpectOneUndoAndRedo(edit);
  }
}

TEST_F(UndoSingleRecordTest, RemovedSymbolsComeBackInTheirSlotsSoLaterTextRecordsFindThem) {
  const int other = Icon(kInspect, 9, 8);
  GiveText(kInspect, other, {{"Check", 0}});
  ClearJournal(chart);
  const Contents before = Now();
  EditText(kTransport, transport, {{"Carry parts", 0}});
  // With the lower slot removed first, the free-slot search starts below the other one.
  ASSERT_LT(transport, other);
  RemoveType1Symbol(chart, transport);
  RemoveType1Symbol(chart, other);

  // Undo runs backwards, so the symbol from the higher slot returns first, while the lower slot is
  // still free. Put into the first free slot, it would land in the place of the Transport, and the
  // text record undone last would then change the wrong symbol.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(chart.Type1Table[transport].column, 5);
  EXPECT_EQ(chart.Type1Table[other].column, 9);
}

TEST_F(UndoSingleRecordTest, UndoingTheLiftOfAMovedSymbolEndsTheMove) {
  // The pair names the table and slot of the symbol being moved. As long as it is set, the next
  // add takes over the lifted symbol's text and note.
  chart.PendingMove = {1, transport};
  RemoveType1Symbol(chart, transport);
  UndoOnce(chart);
  EXPECT_EQ(chart.PendingMove.mode, 0);
  // The next add is a new symbol, not a second copy of the one brought back.
  const int added = Icon(kHandle, 30, 3);
  EXPECT_EQ(chart.Type1Table[added].textRef, -1);
}

// A move journals the lift on one click and the placement on the next; grouped, one Undo
// puts the symbol back where it was and one Redo moves it again.
TEST_F(UndoSingleRecordTest, AGroupedMoveIsUndoneAndRedoneWhole) {
  // The lift has to be looked up right after the removal, while it is still the last record. The
  // add passes -1 for text and note and receives those of the lifted symbol. Grouping comes last,
  // so that it takes in the line drawn after the placement as well.
  ExpectOneUndoAndRedo([&] {
    chart.PendingMove = {1, transport};
    RemoveType1Symbol(chart, transport);
    const int lift = PendingLiftRecord(chart, 1);
    ASSERT_EQ(lift, chart.journal.JournalCount - 1);
    AddType1Symbol(chart, kTransport, kUnmarked, 16, 3, -1, -1);  // takes over the texts
    Line(kSolidLine, 12, 3, 16, 3);
    GroupJournalRecords(chart, lift);
  });
}

// Only a lift that is the last change can be grouped with the placement after it.
TEST_F(UndoSingleRecordTest, APendingLiftIsTheLastRecordOfItsTable) {
  EXPECT_EQ(PendingLiftRecord(chart, 1), -1);  // nothing lifted
  chart.PendingMove = {1, transport};
  RemoveType1Symbol(chart, transport);
  // The lift belongs to table 1, so asking for table 3 finds nothing although a move is pending.
  EXPECT_EQ(PendingLiftRecord(chart, 3), -1);
  EXPECT_EQ(PendingLiftRecord(chart, 1), chart.journal.JournalCount - 1);
  Icon(kHandle, 30, 3);  // something else changed since
  EXPECT_EQ(PendingLiftRecord(chart, 1), -1);

  const int count = chart.journal.JournalCount;
  // The count is one past the last record, so neither of these two indexes names a record, and no
  // grouping record is added.
  GroupJournalRecords(chart, count);  // names no record: nothing
  GroupJournalRecords(chart, -1);
  EXPECT_EQ(chart.journal.JournalCount, count);
}

TEST_F(UndoSingleRecordTest, RedoOfAnAddReturnsTheSymbolToItsSlot) {
  const int added = Icon(kStoreDelay, 15, 3);
  EditText(kStoreDelay, added, {{"Wait", 0}});
  UndoOnce(chart);
  UndoOnce(chart);
  ASSERT_LT(transport, added);
  // An ordinary add could now take the freed lower slot. The Redo has to use the slot in the
  // record, because the text change redone next refers to it.
  Unjournalled([&] { RemoveType1Symbol(chart, transport); });  // frees a lower slot

  EXPECT_EQ(RedoOnce(chart), 1);
  // A next value of 0 marks a free slot, so the symbol is back in its own place and the lower slot
  // is still empty.
  EXPECT_NE(chart.Type1Table[added].next, 0);
  EXPECT_EQ(chart.Type1Table[transport].next, 0);
  EXPECT_EQ(RedoOnce(chart), 1);
  EXPECT_EQ(ReadSymbolLine(added), "Wait");
}

// ---- Lines running through a symbol brought back

TEST_F(UndoJournalTest, ALineRunningThroughASymbolBroughtBackIsMadeToStartThere) {
  // The table number picks the remove call, since each table has its own. The expected text lists
  // just Solid and Dotted Lines, so an Effect line or Alternative brought back does not appear in
  // it.
  struct Case {
    const char* name;
    std::function<int()> place;  // adds the symbol, returns its slot
    int table;
    int lineFrom, lineTo, lineRow;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"icon: the line starts at the icon", [&] { return Icon(kTransport, 6, 5); }, 1, 2, 10, 5,
       "6-10@5"},
      {"label: the line starts after it", [&] { return Element(kLabel, 4, 7); }, 3, 3, 12, 7,
       "6-12@7"},
      {"bracket: the line starts at it",
       [&] { return Bracket(kClosingBracket, 20, 6, 4, 9); }, 3, 18, 25, 6, "20-25@6"},
      {"effect line: the line starts at its first end",
       [&] { return Line(kEffect, 8, 3, 8, 6); }, 2, 5, 12, 3, "8-12@3"},
      {"alternative: the line starts where it lands",
       [&] { return Line(kAlternative, 10, 3, 11, 5); }, 2, 8, 15, 5, "11-15@5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetChart(chart);
    ClearJournal(chart);
    const int slot = c.place();
    if (c.table == 1) RemoveType1Symbol(chart, slot);
    if (c.table == 2) RemoveType2Symbol(chart, slot);
    if (c.table == 3) RemoveType3Symbol(chart, slot);
    // The line is drawn across the vacated cell without a record, so the removal is still the last
    // change and the next Undo brings the symbol back under the line.
    Unjournalled([&] { Line(kSolidLine, c.lineFrom, c.lineRow, c.lineTo, c.lineRow); });

    EXPECT_EQ(UndoOnce(chart), 1);
    // The part of the line before the symbol is dropped: a line from 2 to 10 through an icon at
    // column 6 becomes 6 to 10.
    EXPECT_EQ(HorizontalLines(), std::vector<std::string>{c.expected});
    // Two symbols in all, the one brought back and one line, show that the line was shortened and
    // not split in two.
    EXPECT_EQ(chart.Type1Count + chart.Type2Count + chart.Type3Count, 2);
  }
}

TEST_F(UndoJournalTest, ALineEndingAtASymbolBroughtBackStaysAsItIs) {
  const int icon = Icon(kTransport, 6, 5);
  // Both lines have an end in column 6, and neither runs through it, so there is nothing to
  // shorten when the icon returns.
  Line(kSolidLine, 2, 5, 6, 5);
  Line(kSolidLine, 6, 5, 10, 5);
  RemoveType1Symbol(chart, icon);
  UndoOnce(chart);
  EXPECT_EQ(HorizontalLines(), (std::vector<std::string>{"2-6@5", "6-10@5"}));
}

// ---- An occupied cell

TEST_F(UndoJournalTest, UndoOfARemovalWhoseCellIsTakenNamesTheKindAndCell) {
  // The message gives the row in letters and the column as a number. Row 5 is E; row 30 is past
  // the 26 single letters, and 30 - 26 = 4 gives AD.
  const std::pair<int, const char*> cases[] = {{5, "Transport at E - 7"},
                                               {30, "Transport at AD - 7"}};
  for (const auto& [row, insert] : cases) {
    SCOPED_TRACE(insert);
    ResetChart(chart);
    ClearJournal(chart);
    messages.shown.clear();
    // Adding and removing leave two records. The Undo takes back the second, which is why the
    // count is 1 afterwards.
    RemoveType1Symbol(chart, Icon(kTransport, 7, row));
    Unjournalled([&] { Icon(kHandle, 7, row); });
    const Contents occupied = Now();

    // The result is 1 although the symbol could not return. The Handle in its cell stays, and a
    // warning tells the user what is missing.
    EXPECT_EQ(UndoOnce(chart), 1);
    EXPECT_EQ(Now(), occupied);
    EXPECT_EQ(Count(), 1);  // the record counts as undone
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].number, kMsgCellOccupied);
    EXPECT_EQ(messages.shown[0].severity, platform::Severity::Warning);
    EXPECT_EQ(messages.shown[0].insert, insert);
  }
}

// ---- Text changes

TEST_F(UndoJournalTest, OneUndoRestoresTheOldTextAndOneRedoTheNew) {
  struct Case {
    const char* name;
    Lines before, after;
  };
  const std::vector<Case> cases = {
      {"no text to two lines", {}, {{"Count", 0}, {"BY: Stores", 'h'}}},
      {"three lines to one", {{"a", 0}, {"b", '^'}, {"c", 0}}, {{"only", 0}}},
      {"one line to three", {{"one", 0}}, {{"x", 'L'}, {"y", 0}, {"z", 0}}},
      {"two lines to none", {{"gone", 0}, {"too", 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetChart(chart);
    ClearJournal(chart);
    const int icon = Icon(kInspect, 4, 4);
    // The neighbour has a text of its own, so the comparison of contents also shows a text change
    // that reached into another symbol's lines.
    const int neighbour = Icon(kHandle, 6, 4);
    GiveText(kInspect, icon, c.before);
    GiveText(kHandle, neighbour, {{"next door", 0}});
    ClearJournal(chart);

    ExpectOneUndoAndRedo([&] { EditText(kInspect, icon, c.after); });
    // The helper left the new text in place, so one more Undo is needed to look at the old state.
    // A symbol that had no text must get the reference -1 back.
    EXPECT_EQ(UndoOnce(chart), 1);
    if (c.before.empty()) {
      EXPECT_EQ(chart.Type1Table[icon].textRef, -1);
    }
  }
}

TEST_F(UndoJournalTest, TextChangesOfLinesAndRowElementsUseTheirTables) {
  const int line = Line(kAlternative, 3, 2, 4, 6);
  const int connector = Element(kConnector, 10, 2);
  ClearJournal(chart);
  ExpectOneUndoAndRedo([&] { EditText(kAlternative, line, {{"40", 0}}); });
  ExpectOneUndoAndRedo([&] { EditText(kConnector, connector, {{"TARGET:", 0}, {"A", 0}}); });
  // Each change wrote a single record, so the two lie at 0 and 1, and the digit follows the table
  // of the symbol: 2 for the Alternative, 3 for the Connector.
  EXPECT_TRUE(ReadJournal(chart, 0).Is("T2"));
  EXPECT_TRUE(ReadJournal(chart, 1).Is("T3"));
}

TEST_F(UndoJournalTest, ADialogsStoredTextMarksTheChartModifiedAndIsOneUndo) {
  const int icon = Icon(kInspect, 4, 4);
  GiveText(kInspect, icon, {{"old", 0}});
  ClearJournal(chart);
  chart.ModifiedCount = 0;
  ExpectOneUndoAndRedo([&] {
    RecordTextBefore(chart, kInspect, icon);
    // The new text is put into the working lines, as a dialog would do, and the store call takes
    // it from there. It also writes the record, so no separate call follows it.
    chart.text.workingLines[0].setText("new");
    ASSERT_EQ(StoreJournalledText(chart, kInspect, icon, kPlaceUnchanged), 1);
  });
  EXPECT_NE(chart.ModifiedCount, 0);
  EXPECT_EQ(ReadSymbolLine(icon), "new");
}

// ---- Groups

TEST_F(UndoJournalTest, APasteIsUndoneAndRedoneWhole) {
  Icon(kOriginate, 2, 2);
  ClearJournal(chart);
  ExpectOneUndoAndRedo([&] {
    // The start is read before the opening record is written, so it is that record's own index.
    // The closing record carries it, which lets an Undo from the end find where the group begins.
    const int start = Count();
    WriteJournal(chart, "BP", 0);
    // Pasted symbols arrive with copies of their texts.
    for (int i = 0; i < 10; ++i) {
      int textRef = -1;
      if (i % 3 == 0) {
        TextRecord line;
        line.setText("pasted " + std::to_string(i));
        // The text gets its own place in the store before the symbol exists, and the add is then
        // given the finished reference. This happens for i = 0, 3, 6 and 9; the other symbols come
        // without text.
        textRef = chart.text.TextStoreNext++;
        chart.text.PutText(textRef, line);
      }
      AddType1Symbol(chart, kHandle, kUnmarked, 10 + i, 4, textRef, -1);
    }
    Line(kSolidLine, 10, 4, 19, 4);
    WriteJournal(chart, "BP", 1, start);
  });
}

TEST_F(UndoJournalTest, ACutIsUndoneAndRedoneWhole) {
  std::vector<int> slots;
  for (int i = 0; i < 4; ++i) {
    slots.push_back(Icon(kTransport, 3 + 2 * i, 6));
    GiveText(kTransport, slots.back(), {{"step " + std::to_string(i), 0}}, "^^^^^XXdo it");
  }
  const int label = Element(kLabel, 1, 9);
  ClearJournal(chart);
  // A cut is enclosed in the same way as a paste, with its own code. The group spans two tables
  // and several texts and notes, and all of them must return with one Undo.
  ExpectOneUndoAndRedo([&] {
    const int start = Count();
    WriteJournal(chart, "BC", 0);
    for (int slot : slots) RemoveType1Symbol(chart, slot);
    RemoveType3Symbol(chart, label);
    WriteJournal(chart, "BC", 1, start);
  });
}

TEST_F(UndoJournalTest, AColourChangeIsUndoneAndRedoneWhole) {
  const std::vector<std::pair<int, int>> symbols = {
      {1, Icon(kHandle, 3, 3)}, {1, Icon(kHandle, 5, 3)}, {3, Element(kLabel, 1, 6)}};
  ClearJournal(chart);
  ExpectOneUndoAndRedo([&] {
    WriteJournal(chart, "C1", 0);
    for (const auto& [table, slot] : symbols) {
      std::uint8_t& attr =
          table == 1 ? chart.Type1Table[slot].attr : chart.Type3Table[slot].attr;
      // The old byte must be copied first, because attr refers to the symbol's own field and the
      // next line overwrites it.
      const std::uint8_t old = attr;
      attr = WithColour(attr, 3);
      // A colour record holds the table, the old and the new attribute byte and the slot, so it
      // serves both directions without an image of the symbol.
      WriteJournal(chart, "CS", table, old, attr, slot);
    }
    WriteJournal(chart, "C2", 0);
  });
}

TEST_F(UndoJournalTest, ASingleColourChangeIsUndoneAndRedone) {
  const int slot = Icon(kHandle, 3, 3);
  ClearJournal(chart);
  ExpectOneUndoAndRedo([&] {
    const std::uint8_t old = chart.Type1Table[slot].attr;
    chart.Type1Table[slot].attr = WithColour(old, 5);
    // Without "C1" and "C2" around it, a colour record is an Undo step of its own.
    WriteJournal(chart, "CS", 1, old, chart.Type1Table[slot].attr, slot);
  });
}

TEST_F(UndoJournalTest, ASegmentDeletionIsUndoneAndRedoneWhole) {
  Element(kLabel, 1, 4);
  const int a = Icon(kOriginate, 4, 4);
  const int line = Line(kSolidLine, 4, 4, 9, 4);
  const int b = Icon(kHandle, 9, 4);
  GiveText(kHandle, b, {{"Handle", 0}});
  // This icon stands just below the deleted segment and is not part of the group, so it must be
  // the same before and after.
  Icon(kHandle, 9, 5);
  ClearJournal(chart);
  ExpectOneUndoAndRedo([&] {
    const int start = Count();
    WriteJournal(chart, "ID", 0);
    RemoveType1Symbol(chart, a);
    RemoveType2Symbol(chart, line);
    RemoveType1Symbol(chart, b);
    WriteJournal(chart, "ID", 1, start);
  });
}

// An item operation: with BulkEditOn set it journals the row's images before and after, then
// moves the symbols right of the cell by `delta` columns (remove and add).
TEST_F(UndoJournalTest, AnItemInsertionOrDeletionIsUndoneAndRedoneWhole) {
  // An insertion moves the symbols one column to the right, a deletion one to the left; the rest
  // of the sequence is the same for both.
  for (const auto& [code, delta] : {std::pair{"II", 1}, std::pair{"DF", -1}}) {
    SCOPED_TRACE(code);
    ResetChart(chart);
    Element(kLabel, 1, 4);
    const std::vector<int> icons = {Icon(kOriginate, 5, 4), Icon(kHandle, 8, 4)};
    GiveText(kHandle, icons[1], {{"moved with its text", 0}});
    const int line = Line(kSolidLine, 5, 4, 8, 4);
    ClearJournal(chart);

    ExpectOneUndoAndRedo([&] {
      chart.BulkEditOn = true;
      const int start = Count();
      // The order inside the group is the opening record, the images before the move, the images
      // after it, and the closing record with the start index. The "R" images have to be written
      // while the symbols are still in their old slots, and the "A" images once they have been
      // added again.
      WriteBulkJournal(chart, code, 0);
      for (int slot : icons) WriteBulkJournal(chart, "R1", slot);
      WriteBulkJournal(chart, "R2", line);
      std::vector<int> moved;
      for (int slot : icons) {
        // The symbol is copied by value, because its slot is given up by the removal on the next
        // line while its fields are still needed for the add.
        const Type1Symbol s = chart.Type1Table[slot];
        RemoveType1Symbol(chart, slot);
        moved.push_back(AddType1Symbol(chart, s.kind, s.attr, s.column + delta, s.row,
                                       s.textRef, s.noteRef));
      }
      const Type2Symbol l = chart.Type2Table[line];
      RemoveType2Symbol(chart, line);
      AddType2Symbol(chart, l.kind, l.attr, l.column1 + delta, l.row1, l.column2 + delta,
                     l.row2, l.textRef, l.noteRef);
      for (int slot : moved) WriteBulkJournal(chart, "A1", slot);
      // The moved line is looked up by kind and not by its earlier slot, which works because the
      // chart holds a single Solid Line.
      for (auto [slot, s] : chart.Type2Table)
        if (s.kind == kSolidLine) WriteBulkJournal(chart, "A2", slot);
      WriteBulkJournal(chart, code, 1, start);
      chart.BulkEditOn = false;
    });
  }
}

TEST_F(UndoJournalTest, ARowDeletionIsUndoneWithItsRemovalsAndBracketRows) {
  Icon(kOriginate, 3, 5);
  const std::vector<int> removed = {Icon(kHandle, 3, 6), Icon(kHandle, 4, 8)};
  GiveText(kHandle, removed[0], {{"on row 6", 0}});
  const int bracket = Bracket(kOpeningBracket, 2, 3, 3, 8);
  ClearJournal(chart);
  const Contents before = Now();

  // The same record with the same rows opens and closes the deletion, and what lies between
  // belongs to it. The symbols removed stand on rows 6 and 8; the one on row 5 stays.
  WriteJournal(chart, "DR", 5, 8);
  for (int slot : removed) RemoveType1Symbol(chart, slot);
  Type3Symbol& b = chart.Type3Table[bracket];
  // The bracket's rows are recorded before the change, since b refers to the table entry itself.
  // Its bottom then goes from 8 to 5, and Undo needs the 8.
  WriteJournal(chart, "V3", bracket, b.row, b.topRow, b.bottomRow);
  b.bottomRow = 5;
  WriteJournal(chart, "DR", 5, 8);
  const int end = Count();

  EXPECT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(Count(), 0);
  // Redo replays the deletion itself and passes over the records it encloses.
  EXPECT_EQ(RedoOnce(chart), 1);
  EXPECT_EQ(Count(), end);
}

TEST_F(UndoJournalTest, AColumnDeletionIsUndoneWithItsRemovalsAndLineEnds) {
  const int line = Line(kSolidLine, 2, 4, 30, 4);
  const int icon = Icon(kHandle, 12, 7);
  ClearJournal(chart);
  const Contents before = Now();

  WriteJournal(chart, "DC", 10, 14);
  RemoveType1Symbol(chart, icon);
  // This record takes the line's second column as it was, 30, and so has to come before the
  // assignment. The new end is 30 - (14 - 10) = 26.
  WriteJournal(chart, "S2", line, chart.Type2Table[line].column2);
  chart.Type2Table[line].column2 = 26;
  WriteJournal(chart, "DC", 10, 14);
  const int end = Count();

  EXPECT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(Now(), before);
  // One Undo from the closing record passes the line end, the removal and the opening record, and
  // ends at the very start of the journal.
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(RedoOnce(chart), 1);
  EXPECT_EQ(Count(), end);
}

TEST_F(UndoJournalTest, ASegmentMoveGivesEveryStretchedBracketItsRowsBack) {
  const std::vector<int> brackets = {Bracket(kOpeningBracket, 12, 4, 2, 5),
                                     Bracket(kClosingBracket, 18, 4, 4, 6)};
  Icon(kHandle, 14, 4);
  ClearJournal(chart);
  const Contents before = Now();

  // Here the single records come first and the "MB" record closes the step, without one to open
  // it. Undo must go on back through every "V3" record before it; stopping at the nearest would
  // leave the first bracket stretched.
  for (int slot : brackets) {
    Type3Symbol& b = chart.Type3Table[slot];
    WriteJournal(chart, "V3", slot, b.row, b.topRow, b.bottomRow);
    b.bottomRow = 9;
  }
  WriteJournal(chart, "MB", 4, 10, 20, 9);

  EXPECT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(RedoOnce(chart), 1);
  // Redo ends behind all three records again, two for the brackets and one for the move.
  EXPECT_EQ(Count(), 3);
}

// ---- Nothing to undo or redo

TEST_F(UndoJournalTest, UndoWithAnEmptyJournalShowsMessage111AndChangesNothing) {
  Icon(kHandle, 3, 3);
  ClearJournal(chart);
  const Contents before = Now();
  EXPECT_EQ(UndoOnce(chart), 0);
  EXPECT_EQ(Now(), before);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].number, kMsgNothingToUndo);
  EXPECT_EQ(messages.shown[0].severity, platform::Severity::Error);
  EXPECT_EQ(RedoOnce(chart), kNothingToRedo);
}

TEST_F(UndoJournalTest, ANewEditAfterAnUndoEndsTheRedo) {
  Icon(kHandle, 3, 3);
  Icon(kHandle, 5, 3);
  EXPECT_EQ(RedoOnce(chart), kNothingToRedo);  // nothing undone yet
  UndoOnce(chart);
  // The new add takes the place of the undone one in the journal, so nothing is left ahead of the
  // position to redo.
  Icon(kInspect, 9, 3);
  const Contents edited = Now();

  EXPECT_EQ(RedoOnce(chart), kNothingToRedo);
  EXPECT_EQ(Now(), edited);
  // The journal goes on from the new edit: it is undone first, then the first add.
  UndoOnce(chart);
  // A result of 0 means that no Type1 symbol stands in that cell.
  EXPECT_EQ(FindType1At(chart, 9, 3), 0);
  UndoOnce(chart);
  EXPECT_EQ(chart.Type1Count, 0);
}

TEST_F(UndoJournalTest, ClearingTheJournalLeavesNothingToUndo) {
  const int icon = Icon(kHandle, 3, 3);
  EditText(kHandle, icon, {{"x", 0}});
  ClearJournal(chart);
  EXPECT_EQ(UndoOnce(chart), 0);
  EXPECT_EQ(messages.numbers(), std::vector<int>{kMsgNothingToUndo});
  // The text lines are kept in a journal of their own, and its position has to go back to the
  // start together with the records.
  EXPECT_EQ(chart.journal.TextJournalPos, 0);
}

// ---- A full journal

TEST_F(UndoJournalTest, AFullJournalWarnsOnceAndStopsInsteadOfWrapping) {
  const int icon = Icon(kHandle, 3, 3);
  ClearJournal(chart);
  // The old and new attribute are the same in these records, so they fill the journal to its last
  // place without changing the icon.
  for (int i = 0; i < kJournalCapacity; ++i) WriteJournal(chart, "CS", 1, 15, 15, icon);
  ASSERT_EQ(Count(), kJournalCapacity);
  // A journal that is exactly full gives no warning; it comes with the first record that finds no
  // room.
  EXPECT_TRUE(messages.shown.empty());

  // Both icons are still placed, as the count of 3 below shows: a full journal stops the
  // recording, not the editing. The second add gives no further warning.
  Icon(kHandle, 5, 3);
  Icon(kHandle, 7, 3);
  EXPECT_EQ(messages.numbers(), std::vector<int>{kMsgJournalFull});
  EXPECT_EQ(messages.shown[0].severity, platform::Severity::Warning);
  // What was journalled no longer leads back from this chart: nothing can be undone.
  EXPECT_EQ(UndoOnce(chart), 0);
  EXPECT_EQ(chart.Type1Count, 3);

  ClearJournal(chart);  // a load or a new chart starts journalling again
  Icon(kHandle, 9, 3);
  EXPECT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(chart.Type1Count, 3);
}

TEST_F(UndoJournalTest, AFullTextJournalWarnsOnceAndStops) {
  const int icon = Icon(kHandle, 3, 3);
  ClearJournal(chart);
  // A text change takes room for the old lines and the new ones, two places here, so the first
  // edit just fits and the second does not.
  chart.journal.TextJournalPos = kTextJournalCapacity - 2;
  EditText(kHandle, icon, {{"one", 0}});  // the last two lines: one old (none), one new
  EXPECT_EQ(Count(), 1);
  EditText(kHandle, icon, {{"two", 0}});
  EditText(kHandle, icon, {{"three", 0}});
  EXPECT_EQ(messages.numbers(), std::vector<int>{kMsgJournalFull});
  // The record of the first edit is given up as well. Later changes are unrecorded, so undoing it
  // would not lead back to an earlier state of the chart.
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(ReadSymbolLine(icon), "three");
}

}  // namespace
}  // namespace model
