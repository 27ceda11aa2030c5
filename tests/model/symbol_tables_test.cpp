/*
 * Runs a chart's add, remove, reset and query functions against its three symbol tables, mostly
 * through a fixture that owns a recording message sink and a small text store. An accepted add
 * takes a slot, links it in column order and updates counts, journal and scroll width; a remove
 * frees the slot and takes the counts back. The tests read these effects from the chart's public
 * fields. State carries over between the calls of one test, so an expected slot number depends on
 * which slots earlier calls took or freed.
 */
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "model/kind_roles.h"

#include "support/scripted_ui.h"

namespace model {
namespace {

using testing_support::RecordingMessages;

// A chart with recorded messages and a small text store: text chain 0 -> 1 -> 2, text
// record 3 alone, note chain 0 -> 1.
class SymbolTablesTest : public ::testing::Test {
 protected:
  SymbolTablesTest() : chart(messages) {
    chart.text.texts.resize(4);
    // Records 2 and 3 keep the default nextRec, which ends a chain, so a reference to record 0
    // stands for three records and a reference to record 3 for one.
    chart.text.texts[0].nextRec = 1;
    chart.text.texts[1].nextRec = 2;
    chart.text.notes.resize(2);
    chart.text.notes[0].nextRec = 1;
  }

  int Icon(int kind, int column, int row, int textRef = -1, int noteRef = -1, int attr = 15) {
    return AddType1Symbol(chart, kind, attr, column, row, textRef, noteRef);
  }
  // The row is passed as the top and bottom row too, so a bracket made here spans a single row.
  int Element(int kind, int column, int row) {
    return AddType3Symbol(chart, kind, 15, column, row, row, row, -1, -1);
  }
  // Adds a line and returns its slot (the add itself reports only 1 or 0): the first record
  // of its kind at its start in column order, since the newest comes first.
  int Line(int kind, int c1, int r1, int c2, int r2, int textRef = -1) {
    if (AddType2Symbol(chart, kind, 15, c1, r1, c2, r2, textRef, -1) != 1) return 0;
    // Horizontal lines are stored with the smaller column first, so the search has to look for
    // that one. This relies on LineMergeOff being false, since with it set the ends stay as given.
    if (IsHorizontalLine(kind)) c1 = std::min(c1, c2);
    return chart.Type2Table.FindFirst(
        [&](const Type2Symbol& l) { return l.kind == kind && l.column1 == c1 && l.row1 == r1; });
  }

  std::vector<int> Slots1() const { return chart.Type1Table.Slots(); }
  std::vector<int> Slots2() const { return chart.Type2Table.Slots(); }
  std::vector<int> Slots3() const { return chart.Type3Table.Slots(); }

  // Declared before chart because members are built in declaration order and chart is constructed
  // with this sink; it is also destroyed after chart.
  RecordingMessages messages;
  Chart chart;
};

// Every record's prev names the record before it, from the head to the tail.
template <class Symbol>
void ExpectLinksConsistent(const SymbolTable<Symbol>& table) {
  const int tail = table.tail();
  int previous = 0;
  int slot = table[0].next;
  for (int steps = 0; slot != tail; ++steps) {
    // At most tail - 1 records fit between head and tail, so a longer walk means a loop. The fatal
    // check leaves this helper at that point; without it a loop would never end.
    ASSERT_LT(steps, tail) << "list does not reach the tail";
    ASSERT_EQ(table[slot].prev, previous) << "slot " << slot;
    // Equal columns are allowed because several records can share one. The head's column of -32000
    // lets the first record pass the same comparison.
    ASSERT_LE(OrderColumn(table[previous]), OrderColumn(table[slot])) << "slot " << slot;
    previous = slot;
    slot = table[slot].next;
  }
  EXPECT_EQ(table[tail].prev, previous);
}

// Checks the state that a new chart and a reset chart must share: the sentinels point at each
// other, their columns lie far outside the 0 to 2000 an add accepts, and a next of 0 marks each
// record slot as free.
template <class Symbol>
void ExpectEmptyTable(const SymbolTable<Symbol>& table, int capacity) {
  // Fatal because the tail is read at capacity - 1 below, which would be the wrong slot, or none,
  // in a table of another size.
  ASSERT_EQ(table.capacity(), capacity);
  const Symbol& head = table[0];
  const Symbol& tail = table[capacity - 1];
  EXPECT_EQ(head.prev, -1);
  EXPECT_EQ(OrderColumn(head), -32000);
  EXPECT_EQ(head.next, capacity - 1);
  EXPECT_EQ(tail.prev, 0);
  EXPECT_EQ(OrderColumn(tail), 32000);
  EXPECT_EQ(tail.next, -1);
  for (int slot = 1; slot <= capacity - 2; ++slot) {
    ASSERT_EQ(table[slot].next, 0) << "slot " << slot;
  }
  // The mark starts at 1 in Type3Table as well, although adds there begin at slot 2; the first add
  // slot is a separate limit.
  EXPECT_EQ(table.FreeScanStart, 1);
  EXPECT_EQ(table.HighSlot, 0);
}

TEST_F(SymbolTablesTest, NewChartIsEmptyWithSentinelsAndNewChartHeader) {
  ExpectEmptyTable(chart.Type1Table, 2500);
  ExpectEmptyTable(chart.Type2Table, 3600);
  ExpectEmptyTable(chart.Type3Table, 1500);
  EXPECT_EQ(chart.ScrollColumns, 100);
  EXPECT_EQ(chart.ScrollRows, 100);
  EXPECT_EQ(chart.ModifiedCount, 0);
  const std::regex date(R"(\d\d/\d\d/\d{4})");
  // regex_match needs the entire string to fit the pattern, so this checks the shape of the date
  // with nothing before or after it, not its value.
  EXPECT_TRUE(std::regex_match(chart.header.ChartDate, date)) << chart.header.ChartDate;
  EXPECT_EQ(chart.header.CreationDate, chart.header.ChartDate);
  EXPECT_EQ(chart.header.ProjectType, chart.texts.newProjectType);
}

TEST_F(SymbolTablesTest, ResetEmptiesEverythingButTheJournalAndKeepsNameOnRequest) {
  for (bool keepName : {false, true}) {
    SCOPED_TRACE(keepName);
    Icon(kInspectAddAlter, 10, 3, 0, 0);
    Line(kSolidLine, 2, 3, 9, 3);
    Element(kLabel, 1, 4);
    // A move is left pending so that the check of mode 0 below shows that a reset cancels it.
    chart.PendingMove = {1, 1};
    chart.path = "/charts/a.dv6";
    chart.ActorNames = {"Clerk"};
    chart.LocationNames = {"Office"};
    chart.header.ChartedBy = "Someone";
    chart.header.VersionHistory.resize(2);
    chart.header.versionCount = 2;
    chart.header.currentVersion = 1.5f;
    chart.header.ColumnsAcross = 44;  // not a new-chart field: kept
    const auto journalled = chart.journal.records.size();
    // With an empty journal, the size comparison after the reset would hold even if the reset had
    // cleared it.
    ASSERT_GT(journalled, 0u);

    ResetChart(chart, keepName);

    ExpectEmptyTable(chart.Type1Table, 2500);
    ExpectEmptyTable(chart.Type2Table, 3600);
    ExpectEmptyTable(chart.Type3Table, 1500);
    EXPECT_EQ(chart.KindCounts, (std::array<std::int32_t, 24>{}));
    EXPECT_EQ(chart.Type1Count + chart.Type2Count + chart.Type3Count, 0);
    EXPECT_EQ(chart.TextRecordCount, 0);
    EXPECT_EQ(chart.NoteRecordCount, 0);
    EXPECT_EQ(chart.PendingMove.mode, 0);
    EXPECT_TRUE(chart.ActorNames.empty());
    EXPECT_TRUE(chart.LocationNames.empty());
    EXPECT_TRUE(chart.text.texts.empty());
    EXPECT_EQ(chart.header.ChartedBy, "");
    EXPECT_TRUE(chart.header.VersionHistory.empty());
    EXPECT_EQ(chart.header.versionCount, 0);
    EXPECT_EQ(chart.header.currentVersion, 0.0f);
    EXPECT_EQ(chart.header.ColumnsAcross, 44);
    // The path is the only expectation that depends on keepName; the names, header fields and
    // counts are cleared in both rounds.
    EXPECT_EQ(chart.path, keepName ? "/charts/a.dv6" : "");
    EXPECT_EQ(chart.journal.records.size(), journalled);
    chart.text.texts.resize(4);  // the chains of the fixture, for the next round
  }
}

TEST_F(SymbolTablesTest, ListsRunInColumnOrderWithTheNewestFirstWithinAColumn) {
  // Columns added: 5, 3, 5, 9, 3 into slots 1 to 5.
  for (int column : {5, 3, 5, 9, 3}) {
    Icon(kHandle, column, 2);
    // The line runs from row 2 to row 6 within one column, so lines at the same column are
    // separate records and none absorbs another.
    Line(kEffect, column, 2, column, 6);
    Element(kConnector, column, 2);
  }
  // In columns this reads 3, 3, 5, 5, 9. Slot 5 was added after slot 2, and slot 3 after slot 1,
  // so each stands before the older record of its column.
  EXPECT_EQ(Slots1(), (std::vector<int>{5, 2, 3, 1, 4}));
  EXPECT_EQ(Slots2(), (std::vector<int>{5, 2, 3, 1, 4}));
  EXPECT_EQ(Slots3(), (std::vector<int>{6, 3, 4, 2, 5}));  // Type3 adds start at slot 2
  ExpectLinksConsistent(chart.Type1Table);
  ExpectLinksConsistent(chart.Type2Table);
  ExpectLinksConsistent(chart.Type3Table);

  // Type2Table loses the first record of its list, so the head has to point at the next one; the
  // other two tables lose a record from the middle.
  ASSERT_EQ(RemoveType1Symbol(chart, 3), 1);
  ASSERT_EQ(RemoveType2Symbol(chart, 5), 1);
  ASSERT_EQ(RemoveType3Symbol(chart, 4), 1);
  EXPECT_EQ(Slots1(), (std::vector<int>{5, 2, 1, 4}));
  EXPECT_EQ(Slots2(), (std::vector<int>{2, 3, 1, 4}));
  EXPECT_EQ(Slots3(), (std::vector<int>{6, 3, 2, 5}));
  ExpectLinksConsistent(chart.Type1Table);
  ExpectLinksConsistent(chart.Type2Table);
  ExpectLinksConsistent(chart.Type3Table);
}

TEST_F(SymbolTablesTest, AFreedSlotIsTakenByTheNextAddAndTheScanMarkStays) {
  for (int c = 1; c <= 10; ++c) ASSERT_EQ(Icon(kTransport, c, 1), c);
  ASSERT_EQ(RemoveType1Symbol(chart, 7), 1);
  ASSERT_EQ(RemoveType1Symbol(chart, 3), 1);
  // Holes are filled from the lowest slot up: 3, then 7, and 11 only once no gap is left below it.
  EXPECT_EQ(Icon(kTransport, 20, 1), 3);
  EXPECT_EQ(Icon(kTransport, 21, 1), 7);
  EXPECT_EQ(Icon(kTransport, 22, 1), 11);
  EXPECT_EQ(chart.Type1Table.HighSlot, 11);
  EXPECT_EQ(chart.Type1Table.FreeScanStart, 1);

  // After a load the mark stands at the number of records loaded: slots below it are in use.
  chart.Type1Table.FreeScanStart = 11;
  // Freeing slot 5 pulls the mark down from 11 to 5. If it stayed at 11, the search would start
  // above the hole and the next add would not find it.
  ASSERT_EQ(RemoveType1Symbol(chart, 5), 1);
  EXPECT_EQ(chart.Type1Table.FreeScanStart, 5);
  EXPECT_EQ(Icon(kTransport, 23, 1), 5);
  EXPECT_EQ(chart.Type1Table.FreeScanStart, 5);
  ASSERT_EQ(RemoveType1Symbol(chart, 9), 1);
  EXPECT_EQ(chart.Type1Table.FreeScanStart, 5);  // only lowered, never raised by a remove
  // The search starts at 5, passes the used slots 5 to 8 and stops at 9, so a mark that stands too
  // low costs steps but loses no slot.
  EXPECT_EQ(Icon(kTransport, 24, 1), 9);

  for (int c = 1; c <= 3; ++c) ASSERT_EQ(Element(kLabel, c * 5, 1), c + 1);
  ASSERT_EQ(RemoveType3Symbol(chart, 2), 1);
  EXPECT_EQ(Element(kLabel, 40, 1), 2);
}

// One table with the first and last slot its adds can fill. The add function must return its
// argument i when it succeeds and 0 when it is refused; count points to the chart member that
// counts the table's records.
struct CapacityCase {
  const char* name;
  int first;
  int last;
  int (*add)(Chart&, int i);
  std::int16_t Chart::*count;
};

// The remainders keep each position within the accepted columns 0 to 2000 and rows 0 to 200,
// however large i grows.
int AddIcon(Chart& c, int i) { return AddType1Symbol(c, kOriginate, 15, i % 1500, i % 200, -1, -1); }
// AddType2Symbol reports 1 rather than a slot, so i is handed back on success; for lines the
// filling loop therefore counts successes instead of comparing slot numbers.
int AddLine(Chart& c, int i) {
  return AddType2Symbol(c, kEffect, 15, i % 1500, i % 200, i % 1500, 1 + i % 199, -1, -1) ? i : 0;
}
int AddElement(Chart& c, int i) {
  return AddType3Symbol(c, kConnector, 15, i % 1500, i % 200, 0, 0, -1, -1);
}

TEST(SymbolTableCapacity, UsableSlotsEndOneBeforeTheTailThenMessage63) {
  const CapacityCase cases[] = {
      {"Type1", 1, 2498, AddIcon, &Chart::Type1Count},
      {"Type2", 1, 3598, AddLine, &Chart::Type2Count},
      {"Type3", 2, 1498, AddElement, &Chart::Type3Count},
  };
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingMessages messages;
    Chart chart(messages);
    chart.JournalOff = true;
    for (int slot = c.first; slot <= c.last; ++slot) ASSERT_EQ(c.add(chart, slot), slot);
    // Type1Table has 2500 slots less two sentinels, which gives 2498. Type3Table also leaves slot
    // 1 out: 1498 - 2 + 1 = 1497.
    EXPECT_EQ(chart.*c.count, c.last - c.first + 1);
    EXPECT_TRUE(messages.shown.empty());
    // The position of this add is valid, so only the lack of a free slot can refuse it, and the
    // message is 63 rather than 80.
    EXPECT_EQ(c.add(chart, c.last + 1), 0);
    EXPECT_EQ(chart.*c.count, c.last - c.first + 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].number, 63);
    EXPECT_EQ(messages.shown[0].severity, platform::Severity::Warning);
    EXPECT_EQ(messages.shown[0].insert, "");
  }
}

// A chart always has somewhere to send its messages: one made without a sink shows nothing,
// and a sink can be replaced by another but not by none.
static_assert(!std::is_constructible_v<platform::MessagesRef, platform::Messages*>);
static_assert(!std::is_assignable_v<platform::MessagesRef&, std::nullptr_t>);

TEST(ChartMessages, AChartWithoutASinkRefusesQuietlyAndASinkCanBeGivenLater) {
  Chart chart;
  EXPECT_EQ(AddType1Symbol(chart, kOriginate, 15, -1, 5, -1, -1), 0);
  RecordingMessages messages;
  chart.messages = messages;
  EXPECT_EQ(AddType1Symbol(chart, kOriginate, 15, -1, 5, -1, -1), 0);
  // One message, not two: the refusal made before the sink was given is not kept and shown later.
  EXPECT_EQ(messages.numbers(), std::vector<int>{80});
}

TEST_F(SymbolTablesTest, OutOfRangeAddsShowMessage80AndChangeNothing) {
  // Each case puts one argument outside its range and leaves the others valid, so a refusal can be
  // traced to that argument. The lambdas capture nothing, which lets them convert to this plain
  // function pointer.
  struct Case {
    const char* name;
    int (*add)(Chart&);
  };
  const Case cases[] = {
      {"type1 column -1", [](Chart& c) { return AddType1Symbol(c, 1, 15, -1, 5, -1, -1); }},
      {"type1 column 2001", [](Chart& c) { return AddType1Symbol(c, 1, 15, 2001, 5, -1, -1); }},
      {"type1 row -1", [](Chart& c) { return AddType1Symbol(c, 1, 15, 5, -1, -1, -1); }},
      {"type1 row 201", [](Chart& c) { return AddType1Symbol(c, 1, 15, 5, 201, -1, -1); }},
      {"type1 kind 50", [](Chart& c) { return AddType1Symbol(c, 50, 15, 5, 5, -1, -1); }},
      {"type1 kind -1", [](Chart& c) { return AddType1Symbol(c, -1, 15, 5, 5, -1, -1); }},
      {"type2 column1 2001",
       [](Chart& c) { return AddType2Symbol(c, 9, 15, 2001, 5, 5, 6, -1, -1); }},
      {"type2 row1 201", [](Chart& c) { return AddType2Symbol(c, 9, 15, 5, 201, 5, 6, -1, -1); }},
      {"type2 column2 2001",
       [](Chart& c) { return AddType2Symbol(c, 10, 15, 5, 5, 2001, 6, -1, -1); }},
      {"type2 column2 -1", [](Chart& c) { return AddType2Symbol(c, 12, 15, 5, 5, -1, 5, -1, -1); }},
      {"type2 row2 201", [](Chart& c) { return AddType2Symbol(c, 9, 15, 5, 5, 5, 201, -1, -1); }},
      {"type2 row2 -1", [](Chart& c) { return AddType2Symbol(c, 14, 15, 5, 5, 6, -1, -1, -1); }},
      {"type2 kind 8", [](Chart& c) { return AddType2Symbol(c, 8, 15, 5, 5, 6, 5, -1, -1); }},
      {"type2 kind 16", [](Chart& c) { return AddType2Symbol(c, 16, 15, 5, 5, 6, 5, -1, -1); }},
      {"type3 kind 1", [](Chart& c) { return AddType3Symbol(c, 1, 15, 5, 5, 5, 5, -1, -1); }},
      {"type3 kind 18", [](Chart& c) { return AddType3Symbol(c, 18, 15, 5, 5, 5, 5, -1, -1); }},
      {"type3 column 2001",
       [](Chart& c) { return AddType3Symbol(c, 0, 15, 2001, 5, 5, 5, -1, -1); }},
      {"type3 row 201", [](Chart& c) { return AddType3Symbol(c, 16, 15, 5, 201, 5, 5, -1, -1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The chart and its sink are shared by all cases, so the list is emptied to let each case
    // expect exactly one message.
    messages.shown.clear();
    EXPECT_EQ(c.add(chart), 0);
    ASSERT_EQ(messages.numbers(), std::vector<int>{80});
    EXPECT_EQ(messages.shown[0].severity, platform::Severity::Warning);
    // The check must come before anything is written. A column of 2001, for instance, would
    // otherwise also widen ScrollColumns, which has to stay at 100.
    EXPECT_EQ(chart.Type1Count + chart.Type2Count + chart.Type3Count, 0);
    EXPECT_EQ(chart.ModifiedCount, 0);
    EXPECT_EQ(chart.ScrollColumns, 100);
  }
  // The limits themselves are accepted.
  messages.shown.clear();
  EXPECT_EQ(AddType1Symbol(chart, 49, 15, 2000, 200, -1, -1), 1);
  EXPECT_EQ(AddType1Symbol(chart, 0, 15, 0, 0, -1, -1), 2);
  EXPECT_EQ(AddType2Symbol(chart, 9, 15, 0, 0, 2000, 200, -1, -1), 1);
  // Kind 19 is accepted although 18 is refused above, so the Type3 kinds are a set rather than a
  // range. The result is 2, the first slot an add can take in this table.
  EXPECT_EQ(AddType3Symbol(chart, 19, 15, 2000, 200, 0, 0, -1, -1), 2);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SymbolTablesTest, AddsStoreTheAttributeExceptValuesWithBit7) {
  struct Case {
    int attr;
    int stored;
  };
  // Bit 7 is the value 0x80. A value that has it is replaced as a whole by 15, not just stripped
  // of the bit: 0xF1 is stored as 15, not as 0x71. The largest value kept is 0x7F.
  for (const Case& c : {Case{0x35, 0x35}, Case{0x00, 0x00}, Case{0x7F, 0x7F}, Case{0x80, 15},
                        Case{0xF1, 15}}) {
    SCOPED_TRACE(c.attr);
    const int s1 = AddType1Symbol(chart, kHandle, c.attr, 3, 3, -1, -1);
    ASSERT_EQ(AddType2Symbol(chart, kEffect, c.attr, 1, 3, 1, 4, -1, -1), 1);
    const int s3 = AddType3Symbol(chart, kLabel, c.attr, 3, 3, 0, 0, -1, -1);
    EXPECT_EQ(chart.Type1Table[s1].attr, c.stored);
    // The add gives no slot, but these lines all start at column 1, where the newest record comes
    // first, so the front of the list is the line just added.
    EXPECT_EQ(chart.Type2Table[Slots2().front()].attr, c.stored);
    EXPECT_EQ(chart.Type3Table[s3].attr, c.stored);
  }
}

TEST_F(SymbolTablesTest, KindCountsFollowAddsAndRemovesIncludingInspectWithAddAlter) {
  struct Case {
    int kind;
    std::vector<int> counted;  // KindCounts entries raised by one record of the kind
  };
  // One kInspectAddAlter record raises two entries, 5 and 2, and its removal must lower both.
  // Kinds with an empty list raise none; KindCounts has 24 entries, so a kind such as 45 has no
  // entry to raise.
  const Case type1[] = {{kOriginate, {1}}, {kDoOperation, {22}}, {kInspectAddAlter, {5, 2}},
                        {kPointer, {}},    {kFreeText, {}},      {45, {}},
                        {kFreeTextDeletedOnPrint, {}}};
  for (const Case& c : type1) {
    SCOPED_TRACE(c.kind);
    const auto before = chart.KindCounts;
    const int slot = Icon(c.kind, 30, 30);
    ASSERT_GT(slot, 0);
    auto expected = before;
    for (int k : c.counted) ++expected[k];
    EXPECT_EQ(chart.KindCounts, expected);
    ASSERT_EQ(RemoveType1Symbol(chart, slot), 1);
    EXPECT_EQ(chart.KindCounts, before);
  }
  for (int kind = kEffect; kind <= kDottedRejoin; ++kind) {
    SCOPED_TRACE(kind);
    // Columns and rows both differ so that one call suits each kind in the loop. A horizontal kind
    // is flattened to row 2 and still runs from column 40 to 41, whereas one of zero width would
    // be refused.
    const int slot = Line(kind, 40, 2, 41, 3);
    ASSERT_GT(slot, 0);
    EXPECT_EQ(chart.KindCounts[kind], 1);
    ASSERT_EQ(RemoveType2Symbol(chart, slot), 1);
    EXPECT_EQ(chart.KindCounts[kind], 0);
  }
  for (int kind : {kLabel, kStopStart, kOpeningBracket, kClosingBracket, kConnector}) {
    SCOPED_TRACE(kind);
    const int slot = Element(kind, 50, 5);
    EXPECT_EQ(chart.KindCounts[kind], 1);
    ASSERT_EQ(RemoveType3Symbol(chart, slot), 1);
    EXPECT_EQ(chart.KindCounts[kind], 0);
  }
  EXPECT_EQ(chart.KindCounts, (std::array<std::int32_t, 24>{}));
}

TEST_F(SymbolTablesTest, TableCountsAndReferenceCountsFollowAddsAndRemoves) {
  const int icon = Icon(kHandle, 4, 4, /*textRef=*/0, /*noteRef=*/0);
  EXPECT_EQ(chart.Type1Count, 1);
  EXPECT_EQ(chart.TextRecordCount, 3);
  EXPECT_EQ(chart.NoteRecordCount, 2);
  const int line = Line(kEffect, 4, 4, 4, 8, /*textRef=*/3);
  EXPECT_EQ(chart.Type2Count, 1);
  EXPECT_EQ(chart.TextRecordCount, 4);
  // Text record 3 is now used by two symbols and counts twice, which makes 5. Note record 1 is the
  // end of its chain and adds one, which makes 3.
  const int element = AddType3Symbol(chart, kLabel, 15, 1, 4, 0, 0, 3, 1);
  EXPECT_EQ(chart.Type3Count, 1);
  EXPECT_EQ(chart.TextRecordCount, 5);
  EXPECT_EQ(chart.NoteRecordCount, 3);

  chart.RefCountOff = true;  // pasted symbols bring their own copies
  Icon(kHandle, 6, 4, 0, 0);
  EXPECT_EQ(chart.TextRecordCount, 5);
  EXPECT_EQ(chart.Type1Count, 2);
  chart.RefCountOff = false;

  ASSERT_EQ(RemoveType1Symbol(chart, icon), 1);
  ASSERT_EQ(RemoveType2Symbol(chart, line), 1);
  ASSERT_EQ(RemoveType3Symbol(chart, element), 1);
  EXPECT_EQ(chart.Type1Count, 1);
  EXPECT_EQ(chart.Type2Count, 0);
  EXPECT_EQ(chart.Type3Count, 0);
  // The removes take off 3, 1 and 1 text records, and 2 and 1 note records. The icon at column 6
  // is still in the table, but its references were not counted when it was added.
  EXPECT_EQ(chart.TextRecordCount, 0);
  EXPECT_EQ(chart.NoteRecordCount, 0);
}

TEST_F(SymbolTablesTest, AdjustRefsCountsTheWholeChainAndIgnoresNoReference) {
  AdjustTextRefs(chart, 0, +1);
  EXPECT_EQ(chart.TextRecordCount, 3);
  // Counting starts at the record given, so a reference to record 1 covers 1 and 2 and takes two
  // off: 3 - 2 = 1.
  AdjustTextRefs(chart, 1, -1);
  EXPECT_EQ(chart.TextRecordCount, 1);
  AdjustNoteRefs(chart, 0, +1);
  EXPECT_EQ(chart.NoteRecordCount, 2);
  // Each call with a real reference counts as one modification, whatever the length of its chain;
  // a reference of -1 counts as none.
  EXPECT_EQ(chart.ModifiedCount, 3);
  AdjustTextRefs(chart, -1, +1);
  AdjustNoteRefs(chart, -1, -1);
  EXPECT_EQ(chart.TextRecordCount, 1);
  EXPECT_EQ(chart.NoteRecordCount, 2);
  EXPECT_EQ(chart.ModifiedCount, 3);
}

TEST_F(SymbolTablesTest, RemovingAnUnusedSlotChangesNothing) {
  Icon(kHandle, 4, 4);
  Line(kEffect, 4, 4, 4, 5);
  Element(kLabel, 1, 4);
  const int modified = chart.ModifiedCount;
  // Slot 0 is the head, 3 is free in each table, 2499 is the tail of Type1Table, and 2500 lies
  // past its end but is a free slot of Type2Table. 70000 would become 4464 if it were cut to 16
  // bits.
  for (int slot : {-1, 0, 3, 2499, 2500, 70000}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(RemoveType1Symbol(chart, slot), 0);
    EXPECT_EQ(RemoveType2Symbol(chart, slot), 0);
    EXPECT_EQ(RemoveType3Symbol(chart, slot), 0);
  }
  EXPECT_EQ(RemoveType3Symbol(chart, 1), 0);  // slot 1 of Type3Table is never in use
  EXPECT_EQ(RemoveType2Symbol(chart, 3599), 0);
  EXPECT_EQ(chart.ModifiedCount, modified);
  EXPECT_EQ(chart.Type1Count + chart.Type2Count + chart.Type3Count, 3);
  EXPECT_EQ(Slots1(), std::vector<int>{1});
  ASSERT_EQ(RemoveType1Symbol(chart, 1), 1);
  // The first remove set next to 0, so the slot now counts as unused and Type1Count stays at 0
  // instead of going negative.
  EXPECT_EQ(RemoveType1Symbol(chart, 1), 0);  // already removed
  EXPECT_EQ(chart.Type1Count, 0);
}

TEST_F(SymbolTablesTest, EveryRemoveRaisesTheModifiedCountByOneAndKeepsTheRecord) {
  struct Case {
    const char* name;
    int (*remove)(Chart&, int);
  };
  Icon(kHandle, 4, 4);
  Line(kRejoin, 4, 4, 5, 5);
  Element(kStopStart, 8, 4);
  // These are copies, not references, because the records have to be compared with their state
  // before the removal.
  const Type1Symbol icon = chart.Type1Table[1];
  const Type2Symbol line = chart.Type2Table[1];
  const Type3Symbol element = chart.Type3Table[2];
  for (const auto& [name, remove, slot] :
       {std::tuple{"type1", &RemoveType1Symbol, 1}, std::tuple{"type2", &RemoveType2Symbol, 1},
        std::tuple{"type3", &RemoveType3Symbol, 2}}) {
    SCOPED_TRACE(name);
    chart.ModifiedCount = 41;
    ASSERT_EQ(remove(chart, slot), 1);
    EXPECT_EQ(chart.ModifiedCount, 42);
  }
  // Builds the expected record from the earlier copy: next becomes 0, which marks the slot free,
  // while prev and the other compared fields must stay as they were.
  auto freed = [](auto record) {
    record.next = 0;
    return record;
  };
  EXPECT_EQ(chart.Type1Table[1], freed(icon));
  EXPECT_EQ(chart.Type2Table[1], freed(line));
  EXPECT_EQ(chart.Type3Table[2], freed(element));
}

TEST_F(SymbolTablesTest, AddsAndRemovesWriteJournalRecordsUnlessSwitchedOff) {
  // Gives the newest record as text, such as "A1:1" for an add to the first table in slot 1. The
  // code is read as exactly two characters, so it needs no terminating zero. There must be at
  // least one record, since back() on an empty vector is undefined.
  auto lastRecord = [&] {
    const JournalRecord& r = chart.journal.records.back();
    return std::string(r.code.data(), 2) + ":" + std::to_string(r.a);
  };
  auto journalled = [&] { return chart.journal.records.size(); };

  const int icon = Icon(kHandle, 4, 4);
  EXPECT_EQ(lastRecord(), "A1:1");
  Line(kEffect, 4, 4, 4, 6);
  EXPECT_EQ(lastRecord(), "A2:1");
  const int element = Element(kLabel, 1, 4);
  EXPECT_EQ(lastRecord(), "A3:2");
  RemoveType2Symbol(chart, 1);
  EXPECT_EQ(lastRecord(), "R2:1");
  RemoveType1Symbol(chart, icon);
  EXPECT_EQ(lastRecord(), "R1:1");
  RemoveType3Symbol(chart, element);
  EXPECT_EQ(lastRecord(), "R3:2");

  struct Switch {
    const char* name;
    bool Chart::*flag;
    bool silencesType1And3;
  };
  for (const Switch& s : {Switch{"JournalOff", &Chart::JournalOff, true},
                          Switch{"BulkEditOn", &Chart::BulkEditOn, true},
                          Switch{"Type2JournalOff", &Chart::Type2JournalOff, false}}) {
    SCOPED_TRACE(s.name);
    chart.*s.flag = true;
    const auto before = journalled();
    const int a = Icon(kHandle, 9, 9);
    const int b = Element(kLabel, 1, 9);
    RemoveType1Symbol(chart, a);
    RemoveType3Symbol(chart, b);
    // The four calls above, two adds and two removes, write one record each. Type2JournalOff
    // leaves them alone and silences only the line add and remove that follow.
    EXPECT_EQ(journalled(), before + (s.silencesType1And3 ? 0 : 4));
    const auto beforeLines = journalled();
    Line(kEffect, 9, 9, 9, 12);
    RemoveType2Symbol(chart, Slots2().front());
    EXPECT_EQ(journalled(), beforeLines);
    // Cleared again so that the next round tests its own switch alone.
    chart.*s.flag = false;
  }
}

TEST_F(SymbolTablesTest, ScrollColumnsGrowsPastTheFarthestColumnAdded) {
  Icon(kHandle, 100, 1);
  EXPECT_EQ(chart.ScrollColumns, 100);
  Icon(kHandle, 101, 1);
  // Column 101 is past the width of 100, so the width becomes 101 + 10 = 111. The icon at column
  // 100 was not past it and changed nothing.
  EXPECT_EQ(chart.ScrollColumns, 111);
  Element(kLabel, 101, 1);  // Type3 and Type2 keep ten columns in hand
  EXPECT_EQ(chart.ScrollColumns, 111);
  // 102 + 10 = 112 is more than 111, so the width grows although column 102 itself lies well
  // inside it.
  Element(kLabel, 102, 1);
  EXPECT_EQ(chart.ScrollColumns, 112);
  AddType2Symbol(chart, kSolidLine, 15, 120, 1, 95, 1, -1, -1);  // column2 before the swap
  EXPECT_EQ(chart.ScrollColumns, 112);
  AddType2Symbol(chart, kSolidLine, 15, 90, 1, 103, 2, -1, -1);
  EXPECT_EQ(chart.ScrollColumns, 113);
}

TEST_F(SymbolTablesTest, BracketsAreStoredWithTheirRowsInOrder) {
  struct Case {
    int row, top, bottom;
    int storedRow, storedTop, storedBottom;
  };
  // Top and bottom are put in order first, then the row is compared with them. For 12, 9, 4 the
  // span becomes 4 to 9; row 12 lies below it, so the bottom becomes 12 and the row 9. A row above
  // the span, such as 2 with 4 to 9, is left alone.
  const Case cases[] = {
      {12, 9, 4, 9, 4, 12},  // row below the span: it becomes the bottom, the old bottom the tick
      {6, 4, 9, 6, 4, 9},    {6, 9, 4, 6, 4, 9}, {2, 4, 9, 2, 4, 9},
  };
  for (const Case& c : cases) {
    const int slot = AddType3Symbol(chart, kOpeningBracket, 15, 7, c.row, c.top, c.bottom, -1, -1);
    ASSERT_GT(slot, 0);
    const Type3Symbol& s = chart.Type3Table[slot];
    EXPECT_EQ(s.row, c.storedRow);
    EXPECT_EQ(s.topRow, c.storedTop);
    EXPECT_EQ(s.bottomRow, c.storedBottom);
  }
  // Row elements keep their rows as given.
  const int label = AddType3Symbol(chart, kLabel, 15, 7, 12, 9, 4, -1, -1);
  EXPECT_EQ(chart.Type3Table[label].topRow, 9);
  EXPECT_EQ(chart.Type3Table[label].bottomRow, 4);
}

// The parts of a line that the merge tests compare. The defaulted operator== lets whole vectors be
// compared at once, and leaving out the slot makes the expectations depend on list order alone.
struct HorizontalLine {
  int kind, column1, column2, textRef;
  friend bool operator==(const HorizontalLine&, const HorizontalLine&) = default;
};

// Collects, in list order, the lines whose row1 is the given row. Lines of other kinds that start
// on the row are included too, so a kind 9 line can appear in the result.
std::vector<HorizontalLine> LinesOnRow(const Chart& chart, int row) {
  std::vector<HorizontalLine> out;
  for (auto [slot, l] : chart.Type2Table)
    if (l.row1 == row) out.push_back({l.kind, l.column1, l.column2, l.textRef});
  return out;
}

TEST_F(SymbolTablesTest, HorizontalLinesAreStoredLeftToRightOnOneRow) {
  // The ends are given right to left and on different rows. The columns are swapped to 4 and 10,
  // and row2 takes the value of row1, so the 9 is dropped.
  ASSERT_EQ(AddType2Symbol(chart, kSolidLine, 15, 10, 5, 4, 9, -1, -1), 1);
  const Type2Symbol& line = chart.Type2Table[1];
  EXPECT_EQ(line.column1, 4);
  EXPECT_EQ(line.column2, 10);
  EXPECT_EQ(line.row1, 5);
  EXPECT_EQ(line.row2, 5);

  messages.shown.clear();
  // A line of zero width is refused without a message, unlike a position out of range, which shows
  // message 80.
  EXPECT_EQ(AddType2Symbol(chart, kDottedLine, 15, 7, 5, 7, 5, -1, -1), 0);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(chart.Type2Count, 1);
}

TEST_F(SymbolTablesTest, AHorizontalLineAbsorbsTheLinesItCoversWholly) {
  struct Existing {
    int kind, row, column1, column2, textRef;
  };
  struct Case {
    const char* name;
    std::vector<Existing> existing;
    int newColumn1, newColumn2, newTextRef;
    std::vector<HorizontalLine> row5;  // in list order afterwards
  };
  // A line is absorbed when it lies within the new span, ends included: 4 to 10 goes into 2 to 12
  // and into 4 to 10, but 1 to 6 only overlaps 4 to 10 and stays. The new line keeps its own text
  // if it has one and otherwise takes that of the first covered line; if that line has none, the
  // text of a later one is not used.
  const Case cases[] = {
      {"covered line gives its text", {{12, 5, 4, 10, 3}}, 2, 12, -1, {{12, 2, 12, 3}}},
      {"own text is kept", {{12, 5, 4, 10, 3}}, 2, 12, 0, {{12, 2, 12, 0}}},
      {"equal span is covered", {{13, 5, 4, 10, 3}}, 4, 10, -1, {{12, 4, 10, 3}}},
      {"both kinds, first one's text",
       {{12, 5, 3, 5, -1}, {13, 5, 7, 9, 3}},
       2,
       12,
       -1,
       {{12, 2, 12, -1}}},
      {"partial overlap stays",
       {{12, 5, 1, 6, 3}, {12, 5, 8, 14, -1}},
       4,
       10,
       -1,
       {{12, 1, 6, 3}, {12, 4, 10, -1}, {12, 8, 14, -1}}},
      {"other rows and kinds stay",
       {{12, 6, 4, 8, 3}, {9, 5, 5, 5, -1}},
       2,
       12,
       -1,
       {{12, 2, 12, -1}, {9, 5, 5, -1}}},
      {"line ending at the new start stays", {{12, 5, 1, 2, 3}}, 2, 6, -1, {{12, 1, 2, 3}, {12, 2, 6, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A reset also empties the text store, so the records and their chain have to be built again
    // before a line refers to them.
    ResetChart(chart);
    chart.text.texts.resize(4);
    chart.text.texts[0].nextRec = 1;
    chart.text.texts[1].nextRec = 2;
    for (const Existing& e : c.existing) {
      // The comparison adds 1 to the second row for kind 9, whose ends share a column here, so
      // that line spans two rows; the horizontal kinds stay on one.
      ASSERT_EQ(AddType2Symbol(chart, e.kind, 15, e.column1, e.row, e.column2, e.row + (e.kind == 9),
                               e.textRef, -1),
                1);
    }
    // The ends are passed right to left, so each case also depends on the new line being turned
    // round before it is compared with the lines on its row.
    ASSERT_EQ(AddType2Symbol(chart, kSolidLine, 15, c.newColumn2, 5, c.newColumn1, 5,
                             c.newTextRef, -1),
              1);
    EXPECT_EQ(LinesOnRow(chart, 5), c.row5);
    ExpectLinksConsistent(chart.Type2Table);
    const auto elsewhere = std::count_if(c.existing.begin(), c.existing.end(),
                                         [](const Existing& e) { return e.row != 5; });
    // Absorbed lines must leave the count as well as the list: what remains is the lines on row 5
    // plus those on other rows.
    EXPECT_EQ(chart.Type2Count, static_cast<int>(c.row5.size() + elsewhere));
  }
}

TEST_F(SymbolTablesTest, WithLineMergeOffAHorizontalLineIsStoredAsGiven) {
  chart.LineMergeOff = true;
  ASSERT_EQ(AddType2Symbol(chart, kSolidLine, 15, 4, 5, 10, 5, -1, -1), 1);
  ASSERT_EQ(AddType2Symbol(chart, kSolidLine, 15, 12, 5, 2, 5, -1, -1), 1);
  // The second line is neither turned round nor allowed to absorb 4 to 10, which it covers. It is
  // ordered by its column1 as given, 12, and so comes after the line at 4.
  EXPECT_EQ(LinesOnRow(chart, 5), (std::vector<HorizontalLine>{{12, 4, 10, -1}, {12, 12, 2, -1}}));
}

TEST_F(SymbolTablesTest, ALiftedIconTakesItsTextNoteAndColourToItsNewCell) {
  const int slot = Icon(kHandle, 4, 4, 0, 1, WithColour(kUnmarked, 3));
  Icon(kHandle, 9, 9);
  const int texts = chart.TextRecordCount;
  const int notes = chart.NoteRecordCount;

  // The move names the slot that is lifted. Removing it frees the slot but leaves the fields of
  // the record in place, so they are still there when the next add takes that slot.
  chart.PendingMove = {1, slot};
  ASSERT_EQ(RemoveType1Symbol(chart, slot), 1);
  EXPECT_EQ(Icon(kHandle, 20, 7), slot);  // the lifted slot is the next one taken

  const Type1Symbol& moved = chart.Type1Table[slot];
  EXPECT_EQ(moved.column, 20);
  EXPECT_EQ(moved.row, 7);
  EXPECT_EQ(moved.textRef, 0);
  EXPECT_EQ(moved.noteRef, 1);
  EXPECT_EQ(ColourIndex(moved.attr), 3);
  EXPECT_EQ(chart.PendingMove.mode, 0);
  // The remove takes off the three records of text chain 0 and one note record. The add is called
  // without references, so the counts are restored only if it counts the ones carried over.
  EXPECT_EQ(chart.TextRecordCount, texts);
  EXPECT_EQ(chart.NoteRecordCount, notes);
  EXPECT_EQ(FindType1At(chart, 20, 7), kHandle);
  // FindType1At gives the kind of the icon in the cell, and 0 for an empty cell.
  EXPECT_EQ(FindType1At(chart, 4, 4), 0);

  // Only one add takes the move.
  const int next = Icon(kHandle, 30, 7);
  EXPECT_EQ(chart.Type1Table[next].textRef, -1);
}

TEST_F(SymbolTablesTest, AMovedFreeTextKeepsItsKind) {
  struct Case {
    int lifted, placedAs, stored;
  };
  // Between the two free text kinds the lifted kind wins over the one placed. In the third case
  // the icon placed is not free text and keeps its own kind, yet it still takes over text 3.
  for (const Case& c : {Case{kFreeTextDeletedOnPrint, kFreeText, kFreeTextDeletedOnPrint},
                        Case{kFreeText, kFreeTextDeletedOnPrint, kFreeText},
                        Case{kFreeTextDeletedOnPrint, kHandle, kHandle}}) {
    const int slot = Icon(c.lifted, 4, 4, 3);
    chart.PendingMove = {1, slot};
    RemoveType1Symbol(chart, slot);
    ASSERT_EQ(Icon(c.placedAs, 5, 5), slot);
    EXPECT_EQ(chart.Type1Table[slot].kind, c.stored);
    EXPECT_EQ(chart.Type1Table[slot].textRef, 3);
    RemoveType1Symbol(chart, slot);
  }
}

TEST_F(SymbolTablesTest, ALiftedRowElementTakesItsTextNoteAndColour) {
  const int slot = AddType3Symbol(chart, kConnector, WithColour(kUnmarked, 5), 10, 3, 0, 0, 3, 0);
  // Mode 3 belongs to Type3Table as mode 1 does to Type1Table; the second value is the lifted
  // slot.
  chart.PendingMove = {3, slot};
  ASSERT_EQ(RemoveType3Symbol(chart, slot), 1);
  ASSERT_EQ(Element(kConnector, 20, 4), slot);
  const Type3Symbol& moved = chart.Type3Table[slot];
  EXPECT_EQ(moved.column, 20);
  EXPECT_EQ(moved.textRef, 3);
  EXPECT_EQ(moved.noteRef, 0);
  EXPECT_EQ(ColourIndex(moved.attr), 5);
  // The colour stays readable on the chart after the add has ended the move.
  EXPECT_EQ(chart.movedColourIndex, 5);
  EXPECT_EQ(chart.PendingMove.mode, 0);
}

TEST_F(SymbolTablesTest, PendingMovesApplyOnlyToTheirOwnTableAndNotInBulkEdits) {
  const int slot = Icon(kHandle, 4, 4, 3);

  chart.PendingMove = {1, slot};
  RemoveType1Symbol(chart, slot);
  EXPECT_EQ(chart.Type3Table[Element(kLabel, 1, 1)].textRef, -1);  // mode 1 is not for Type3
  ASSERT_EQ(AddType2Symbol(chart, kSolidLine, 15, 1, 2, 5, 2, -1, -1), 1);
  EXPECT_EQ(chart.PendingMove.mode, 1);  // horizontal lines leave the move pending
  chart.BulkEditOn = true;
  // This add takes the lifted slot, the lowest free one, but during a bulk edit it does not take
  // the move: the text stays -1 and the mode stays 1.
  EXPECT_EQ(chart.Type1Table[Icon(kHandle, 8, 8)].textRef, -1);
  EXPECT_EQ(chart.PendingMove.mode, 1);
  chart.BulkEditOn = false;
  ASSERT_EQ(AddType2Symbol(chart, kEffect, 15, 1, 2, 1, 5, -1, -1), 1);
  EXPECT_EQ(chart.PendingMove.mode, 0);  // any other line cancels it
  EXPECT_EQ(chart.Type1Table[Icon(kHandle, 9, 9)].textRef, -1);
}

TEST_F(SymbolTablesTest, ClearMarksUnmarksEveryRecordAndKeepsItsColour) {
  const int icon = Icon(kHandle, 4, 4, -1, -1, WithMark(WithColour(0, 2), kMarkPath));
  ASSERT_EQ(AddType2Symbol(chart, kEffect, WithMark(WithColour(0, 6), kMarkBlock), 4, 4, 4, 6,
                           -1, -1),
            1);
  const int element = AddType3Symbol(chart, kLabel, WithMark(0, kMarkExcluded), 1, 4, 0, 0, -1, -1);
  ClearMarks(chart);
  // The colour sits in the bits from 4 up and the mark in the low four, where 15 means unmarked.
  // Colour 2 therefore gives 0x2F, colour 6 gives 0x6F and colour 0 gives 0x0F.
  EXPECT_EQ(chart.Type1Table[icon].attr, 0x2F);
  EXPECT_EQ(chart.Type2Table[1].attr, 0x6F);
  EXPECT_EQ(chart.Type3Table[element].attr, 0x0F);
}

TEST_F(SymbolTablesTest, WalksEndOnCorruptedLinks) {
  Icon(kHandle, 1, 1);
  Icon(kHandle, 2, 1);
  Icon(kHandle, 3, 1);
  // An empty walked list stands for the loop, where only the length of the walk is checked; the
  // other cases name the exact slots visited before the damaged link.
  struct Case {
    const char* name;
    int slot;
    int next;
    std::vector<int> walked;
  };
  for (const Case& c : {Case{"cycle", 3, 1, {}}, Case{"out of range", 2, 9999, {1, 2}},
                        Case{"into a free slot", 2, 7, {1, 2}}, Case{"negative", 1, -4, {1}}}) {
    SCOPED_TRACE(c.name);
    chart.Type1Table[c.slot].next = static_cast<std::int16_t>(c.next);
    const std::vector<int> walked = Slots1();
    if (c.walked.empty()) {
      EXPECT_LT(walked.size(), 2500u);
    } else {
      EXPECT_EQ(walked, c.walked);
    }
    // Only next links were damaged, so restoring 1 -> 2 -> 3 -> 2499, the tail, makes the list
    // whole again for the next case.
    chart.Type1Table[1].next = 2;
    chart.Type1Table[2].next = 3;
    chart.Type1Table[3].next = 2499;
  }
}

}  // namespace
}  // namespace model
