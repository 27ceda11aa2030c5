// Long seeded sequences of edits, Undo and Redo: after the Undos that take the journal back
// to where a step began, the chart must be what it was before that step, and the Redos that
// repeat it must give the chart after it. States along the way are saved and loaded, and half
// way the chart itself is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/edit_ops.h"
#include "model/kind_roles.h"
#include "model/segments.h"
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

// The lines only one side holds, marked "-" (expected) and "+" (actual).
std::string Difference(const std::vector<std::string>& expected,
                       const std::vector<std::string>& actual) {
  std::string out;
  for (const std::string& line : expected)
    if (std::find(actual.begin(), actual.end(), line) == actual.end()) out += "- " + line + "\n";
  for (const std::string& line : actual)
    if (std::find(expected.begin(), expected.end(), line) == expected.end())
      out += "+ " + line + "\n";
  return out;
}

// Journal records from..to - 1, one a line: code, a to d, and the cell of a symbol image.
std::string JournalText(const Chart& chart, int from, int to) {
  std::string out;
  for (int i = from; i < to; ++i) {
    const JournalEntry e = ReadJournal(chart, i);
    int column = 0, row = 0;
    if (e.Table() == 1) column = e.image1.column, row = e.image1.row;
    if (e.Table() == 2) column = e.image2.column1, row = e.image2.row1;
    if (e.Table() == 3) column = e.image3.column, row = e.image3.row;
    char line[96];
    std::snprintf(line, sizeof line, "%c%c a%d b%d c%d d%d at %d,%d\n", e.code[0], e.code[1], e.a,
                  e.b, e.c, e.d, column, row);
    out += line;
  }
  return out;
}

// The records of one row that decide whether its Solid and Dotted Lines are tidy.
struct RowRecords {
  std::vector<int> icons;                     // columns
  std::vector<Type2Symbol> lines;             // Solid and Dotted Lines
  std::vector<int> landings;                  // column1 + 1 of connection lines ending here
  std::vector<std::pair<int, bool>> effects;  // column1 of Effect lines; on their first row
  std::vector<Type3Symbol> type3;
};

std::map<int, RowRecords> RecordsByRow(const Chart& chart) {
  std::map<int, RowRecords> rows;
  for (auto [slot, s] : chart.Type1Table) rows[s.row].icons.push_back(s.column);
  for (auto [slot, l] : chart.Type2Table) {
    if (IsHorizontalLine(l.kind)) rows[l.row1].lines.push_back(l);
    if (IsConnectionLine(l.kind)) rows[l.row2].landings.push_back(l.column1 + 1);
    if (l.kind == kEffect) {
      rows[l.row1].effects.emplace_back(l.column1, true);
      rows[l.row2].effects.emplace_back(l.column1, false);
    }
  }
  for (auto [slot, s] : chart.Type3Table) rows[s.row].type3.push_back(s);
  return rows;
}

bool Has(const std::vector<int>& columns, int column) {
  return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// Whether the chart is one the editor leaves: no two icons share a cell, and every Solid or
// Dotted Line starts at something (an icon, a row element's right edge, a bracket, the end
// of an Effect or connection line), overlaps no other line on its row and runs through no
// symbol where bringing the symbol back would make the line start at it.
bool Tidy(const Chart& chart) {
  for (auto& [row, r] : RecordsByRow(chart)) {
    std::vector<int> icons = r.icons;
    std::sort(icons.begin(), icons.end());
    if (std::adjacent_find(icons.begin(), icons.end()) != icons.end()) return false;
    for (const Type2Symbol& line : r.lines) {
      const int x1 = line.column1, x2 = line.column2;
      auto covers = [&](int column) { return x1 <= column && column <= x2; };
      bool anchored = Has(icons, x1) || Has(r.landings, x1);
      for (const auto& [column, first] : r.effects) anchored = anchored || column == x1;
      for (const Type3Symbol& s : r.type3)
        anchored = anchored || (IsRowElement(s.kind) ? s.column + 2 : s.column) == x1;
      if (!anchored) return false;
      for (const Type2Symbol& other : r.lines)
        if (!(other == line) && other.column1 < x2 && x1 < other.column2) return false;
      for (int column : icons)
        if (x1 < column && covers(column + 1)) return false;
      for (const auto& [column, first] : r.effects)
        if (first && x1 < column && covers(column + 1)) return false;
      for (int landing : r.landings)
        if (x1 < landing && covers(landing)) return false;
      for (const Type3Symbol& s : r.type3)
        if (covers(s.column + 1) && (IsRowElement(s.kind) || x1 != s.column)) return false;
    }
  }
  return true;
}

struct State {
  int journalCount;
  std::vector<std::string> contents;
};

class EditSequence {
 public:
  // `width` columns and `height` rows make the busy corner.
  EditSequence(Chart& chart, std::uint32_t seed, int width, int height)
      : chart_(chart), random_(seed), width_(width), height_(height) {}

  int Pick(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  // Mostly in a small busy corner, now and then near the grid's far edges.
  int Column() { return Pick(10) == 0 ? kLastColumn - Pick(6) : Pick(width_); }
  int Row() { return Pick(10) == 0 ? kLastRow - Pick(6) : Pick(height_); }

  // One random edit; returns what it did.
  std::string Edit() {
    const int c = Column();
    const int r = Row();
    const int k = 1 + Pick(3);
    const std::string at =
        " c" + std::to_string(c) + " r" + std::to_string(r) + " k" + std::to_string(k);
    static constexpr int kIcons[] = {kOriginate, kAddAlter,   kHandle,      kTransport,
                                     kInspect,   kStoreDelay, kDestroy,     kInspectAddAlter,
                                     kPeriod,    kLeftBypass, kRightBypass, kDoOperation};
    switch (Pick(18)) {
      case 0:
      case 1:
        AddType1Symbol(chart_, kIcons[Pick(12)], kUnmarked, c, r, -1, -1);
        return "add icon" + at;
      case 2:
        return AddFlowLine(k);
      case 3: {
        static constexpr int kConnections[] = {kAlternative, kCorrection, kRejoin, kDottedRejoin};
        AddType2Symbol(chart_, kConnections[Pick(4)], kUnmarked, c, r, c + 1, r + k, -1, -1);
        return "add branch" + at;
      }
      case 16:
        AddType2Symbol(chart_, kEffect, kUnmarked, c, r, c, r + k, -1, -1);
        return "add effect" + at;
      case 4: {
        static constexpr int kElements[] = {kLabel, kStopStart, kConnector};
        AddType3Symbol(chart_, kElements[Pick(3)], kUnmarked, c, r, r, r, -1, -1);
        return "add element" + at;
      }
      case 5:
        AddType3Symbol(chart_, Pick(2) ? kOpeningBracket : kClosingBracket, kUnmarked, c, r, r - k,
                       r + k, -1, -1);
        return "add bracket" + at;
      case 6:
        return RemoveOne();
      case 7:
        return ChangeText();
      case 8:
        InsertRows(chart_, r, r + k);
        return "insert rows" + at;
      case 9:
        DeleteRows(chart_, r, r + k);
        return "delete rows" + at;
      case 10:
        InsertColumns(chart_, c, c + k);
        return "insert columns" + at;
      case 11:
        DeleteColumns(chart_, c, c + k);
        return "delete columns" + at;
      case 12:
        return MoveOne(c, r);
      case 13:
        InsertItem(chart_, c, r);
        return "insert item" + at;
      case 14:
        DeleteItem(chart_, c, r);
        return "delete item" + at;
      case 15:
        DeleteSegment(chart_, c, r);
        return "delete segment" + at;
      default:
        return ChangeText();
    }
  }

 private:
  // A random symbol of a random table, found by walking its list: its table and slot (slot
  // 0: none).
  std::pair<int, int> RandomSymbol() {
    const int table = 1 + Pick(3);
    const std::vector<int> slots =
        WithTable(chart_, table, std::vector<int>{}, [](const auto& t) { return t.Slots(); });
    return {table, slots.empty() ? 0 : slots[Pick(static_cast<int>(slots.size()))]};
  }

  int KindAt(int table, int slot) const {
    if (table == 1) return chart_.Type1Table[slot].kind;
    if (table == 2) return chart_.Type2Table[slot].kind;
    return chart_.Type3Table[slot].kind;
  }

  // A segment move as the editor makes it: the segment through the cell, to a row where its
  // columns are free.
  std::string MoveOne(int c, int r) {
    PathSegment segment;
    if (FindSegment(chart_, c, r, segment) != 1) return "move nothing";
    const int to = Row();
    if (to == r || IsRowSpanOccupied(chart_, to, segment)) return "move blocked";
    MoveSegment(chart_, r, segment.startColumn, segment.endColumn, to);
    return "move segment row " + std::to_string(r) + " columns " +
           std::to_string(segment.startColumn) + "-" + std::to_string(segment.endColumn) + " to " +
           std::to_string(to);
  }

  // A Solid or Dotted Line leaving an icon or a row element to the right.
  std::string AddFlowLine(int k) {
    const auto [table, slot] = RandomSymbol();
    if (slot == 0 || table == 2) return "line from nothing";
    int column = 0, row = 0;
    if (table == 1) {
      column = chart_.Type1Table[slot].column;
      row = chart_.Type1Table[slot].row;
    } else {
      const Type3Symbol& s = chart_.Type3Table[slot];
      column = IsRowElement(s.kind) ? s.column + 2 : s.column;
      row = s.row;
    }
    AddType2Symbol(chart_, Pick(2) ? kSolidLine : kDottedLine, kUnmarked, column, row,
                   column + 1 + Pick(3 * k), row, -1, -1);
    return "add line c" + std::to_string(column) + " r" + std::to_string(row);
  }

  std::string RemoveOne() {
    const auto [table, slot] = RandomSymbol();
    if (slot == 0) return "remove nothing";
    if (table == 1) RemoveType1Symbol(chart_, slot);
    if (table == 2) RemoveType2Symbol(chart_, slot);
    if (table == 3) RemoveType3Symbol(chart_, slot);
    return "remove " + std::to_string(table) + ":" + std::to_string(slot);
  }

  // A text dialog: the old lines are journalled, the new ones stored and journalled.
  std::string ChangeText() {
    const auto [table, slot] = RandomSymbol();
    if (slot == 0) return "text on nothing";
    const int kind = KindAt(table, slot);
    std::vector<TypedLine> lines;
    const int count = Pick(4) == 0 ? 0 : 1 + Pick(kMaxTextChain);
    for (int i = 0; i < count; ++i)
      lines.push_back({"t" + std::to_string(Pick(1000)) + "-" + std::to_string(i), 0});
    RecordTextBefore(chart_, kind, slot);
    SetSymbolText(chart_, kind, slot, lines, Pick(2) ? kPlaceLeftBelow : kPlaceUnchanged);
    RecordTextChange(chart_, kind, slot);
    return "text " + std::to_string(table) + ":" + std::to_string(slot) + " lines " +
           std::to_string(count);
  }

  Chart& chart_;
  std::mt19937 random_;
  int width_;
  int height_;
};

// Fills every table to its capacity with a tidy chart: rows 0 to 124 of icons joined by
// lines, rows 125 to 199 of Stop/Starts with a line leaving each, as far as Type2 has room.
void FillTables(Chart& chart) {
  for (int row = 0; row < 125; ++row)
    for (int j = 0; j < 20; ++j) AddType1Symbol(chart, kHandle, kUnmarked, 40 + 4 * j, row, -1, -1);
  for (auto [slot, s] : chart.Type1Table) {
    if (s.column < 40 + 4 * 19) {
      AddType2Symbol(chart, kSolidLine, kUnmarked, s.column, s.row, s.column + 4, s.row, -1, -1);
    }
  }
  for (int row = 125; row <= kLastRow; ++row)
    for (int j = 0; j < 20; ++j)
      AddType3Symbol(chart, kStopStart, kUnmarked, 600 + 8 * j, row, row, row, -1, -1);
  for (auto [slot, s] : chart.Type3Table)
    AddType2Symbol(chart, kSolidLine, kUnmarked, s.column + 2, s.row, s.column + 6, s.row, -1, -1);
}

struct SequenceCase {
  std::uint32_t seed;
  bool full;  // start from tables filled to capacity
};

std::string CaseNameOf(const SequenceCase& c) {
  return (c.full ? "Full" : "Empty") + std::to_string(c.seed);
}
void PrintTo(const SequenceCase& c, std::ostream* out) { *out << CaseNameOf(c); }
std::string CaseName(const ::testing::TestParamInfo<SequenceCase>& info) {
  return CaseNameOf(info.param);
}

class EditSequenceTest : public ::testing::TestWithParam<SequenceCase> {
 protected:
  void SetUp() override {
    chart.messages = messages;
    chart.header.zoomCommand = 113;
    chart.header.ViewOriginColumn = 1;
    chart.header.ViewOriginRow = 1;
    dir_ = fs::temp_directory_path() /
           ("druvan_edit_sequence_" + std::to_string(getpid()) + "_" + CaseNameOf(GetParam()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The chart's contents, except a row element's unused rows and where the first line of a Solid or
  // Dotted Line's text sits: a column deletion centres it over the shortened line, and its Undo
  // gives the line its length back without moving the text.
  std::vector<std::string> Now() const {
    std::vector<std::string> lines = testing_support::ChartContents(chart);
    for (std::string& line : lines) {
      // A row element's topRow and bottomRow fields are not used.
      for (const char* element : {"3 kind 0 ", "3 kind 7 ", "3 kind 19 "}) {
        if (line.rfind(element, 0) != 0) continue;
        const std::size_t rows = line.find(" rows ");
        line.erase(rows, line.find(' ', rows + 6) - rows);
      }
      if (line.rfind("2 kind 12 ", 0) != 0 && line.rfind("2 kind 13 ", 0) != 0) continue;
      const std::size_t open = line.find(" text [");
      if (open == std::string::npos) continue;
      const std::size_t from = open + 7;
      const std::size_t second = line.find(' ', line.find(' ', from) + 1);
      line.replace(from, second - from, "* *");
    }
    return lines;
  }
  int Count() const { return chart.journal.JournalCount; }

  bool ListsInOrder() const {
    return testing_support::TablesOutOfOrder(chart).empty();
  }

  // A copy of the chart, saved and loaded, holds what the copy held after the save (which
  // drops what lies off the saved grid), counters included.
  void ExpectSavedAsIs() {
    Chart copy = chart;
    const std::string path = (dir_ / "state.dv6").string();
    ASSERT_EQ(SaveChart(copy, path), 1);
    Chart loaded(messages);
    ASSERT_EQ(LoadChart(loaded, path), 1);
    EXPECT_EQ(testing_support::ChartContents(loaded), testing_support::ChartContents(copy));
  }

  testing_support::RecordingMessages messages;
  testing_support::ChartBuilder builder;
  Chart& chart = builder.chart();
  fs::path dir_;
};

TEST_P(EditSequenceTest, UndoAndRedoRetraceEveryStep) {
  const bool full = GetParam().full;
  if (full) {
    FillTables(chart);
    ASSERT_EQ(chart.Type1Count, kType1Capacity - 2);
    ASSERT_EQ(chart.Type2Count, kType2Capacity - 2);
    ASSERT_EQ(chart.Type3Count, kType3Capacity - 3);  // slot 1 is never given out
    ASSERT_TRUE(Tidy(chart));
    ClearJournal(chart);
    messages.shown.clear();
  }
  EditSequence sequence(chart, GetParam().seed, full ? 130 : 36, full ? 130 : 14);
  std::vector<State> history{{Count(), Now()}};
  std::size_t at = 0;  // the state the chart is in
  std::vector<std::string> done;
  constexpr int kSteps = 400;
  constexpr std::size_t kTrace = 8;  // the last steps shown with a failure

  for (int step = 0; step < kSteps && !HasFailure(); ++step) {
    const int choice = sequence.Pick(10);
    if (choice < 2 && at > 0) {
      const int target = history[at - 1].journalCount;
      done.push_back(JournalText(chart, target, Count()));
      for (int guard = 0; Count() > target && guard < 200; ++guard) UndoOnce(chart);
      done.push_back("undo");
      --at;
    } else if (choice < 3 && at + 1 < history.size()) {
      const int target = history[at + 1].journalCount;
      done.push_back(JournalText(chart, Count(), target));
      for (int guard = 0; Count() < target && guard < 200; ++guard) RedoOnce(chart);
      done.push_back("redo");
      ++at;
    } else {
      const int before = Count();
      done.push_back(sequence.Edit());
      if (Count() != before && !Tidy(chart)) {
        // An arrangement the editor does not make: taken back, and it must go away whole.
        for (int guard = 0; Count() > before && guard < 200; ++guard) UndoOnce(chart);
        done.back() += " (taken back)";
        history.resize(at + 1);
        const auto now = Now();
        if (now != history[at].contents)
          ADD_FAILURE() << done.back() << "\n" << Difference(history[at].contents, now);
      } else if (Count() != before) {
        history.resize(at + 1);
        history.push_back({Count(), Now()});
        ++at;
      }
    }
    std::string trace;
    for (std::size_t i = done.size() > kTrace ? done.size() - kTrace : 0; i < done.size(); ++i)
      trace += done[i] + "\n";
    SCOPED_TRACE("after\n" + trace);
    EXPECT_EQ(Count(), history[at].journalCount);
    const auto now = Now();
    if (now != history[at].contents) ADD_FAILURE() << Difference(history[at].contents, now);
    EXPECT_TRUE(ListsInOrder());
    if (step % 25 == 24) ExpectSavedAsIs();
    if (step == kSteps / 2) {
      // Half way the chart is saved and loaded: from then on its records fill the slots from
      // 1 on, as a load places them, and the journal starts empty.
      const std::string path = (dir_ / "reloaded.dv6").string();
      ASSERT_EQ(SaveChart(chart, path), 1);
      ASSERT_EQ(LoadChart(chart, path), 1);
      history = {{Count(), Now()}};
      at = 0;
      done.push_back("save and load");
    }
  }
}

std::vector<SequenceCase> Cases() {
  std::vector<SequenceCase> cases;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) cases.push_back({seed, false});
  for (std::uint32_t seed = 1; seed <= 3; ++seed) cases.push_back({seed, true});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditSequenceTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace model

namespace model {
namespace {

// Undo and Redo give back coordinates the chart held before, even where an edit could not
// push a symbol to now: a record on row 200, which the add operations and chart files allow,
// must come back there when the rows deleted above it are put back.
TEST(UndoAtTheGridEdge, RowsDeletedAboveTheLastRowComeBackWhole) {
  struct Case {
    const char* name;
    std::function<void(testing_support::ChartBuilder&)> add;
  };
  const std::vector<Case> cases = {
      {"icon on row 200", [](auto& b) { b.Symbol(kInspect, 10, kMaxAddRow); }},
      {"stop on row 200", [](auto& b) { b.RowElement(kStopStart, 10, kMaxAddRow); }},
      {"line on row 200", [](auto& b) { b.Line(kSolidLine, 10, kMaxAddRow, 20, kMaxAddRow); }},
      {"bracket to row 200", [](auto& b) { b.Bracket(kOpeningBracket, 10, 190, 185, kMaxAddRow); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    testing_support::RecordingMessages messages;
    testing_support::ChartBuilder builder;
    Chart& chart = builder.chart();
    chart.messages = messages;
    builder.Symbol(kHandle, 4, 6);
    builder.Symbol(kHandle, 4, 9);
    test.add(builder);
    ClearJournal(chart);
    const auto before = testing_support::ChartContents(chart);

    ASSERT_EQ(DeleteRows(chart, 5, 7), 1);
    const auto after = testing_support::ChartContents(chart);
    ASSERT_EQ(UndoOnce(chart), 1);
    EXPECT_EQ(testing_support::ChartContents(chart), before);
    ASSERT_EQ(RedoOnce(chart), 1);
    EXPECT_EQ(testing_support::ChartContents(chart), after);
    EXPECT_EQ(messages.numbers(), std::vector<int>{});
  }
}

}  // namespace
}  // namespace model

namespace model {
namespace {

// A bulk edit that fills the journal part way leaves no half group behind: nothing can be
// undone, the chart keeps the edit, and journalling starts again after the journal is cleared.
TEST(JournalLimit, ABulkEditThatOverflowsTheJournalLeavesNoHalfGroup) {
  struct Case {
    const char* name;
    std::function<int(Chart&)> edit;
  };
  const std::vector<Case> cases = {
      {"delete rows", [](Chart& c) { return DeleteRows(c, 3, 6); }},
      {"delete columns", [](Chart& c) { return DeleteColumns(c, 5, 9); }},
      {"delete segment", [](Chart& c) { return DeleteSegment(c, 6, 4); }},
      {"insert item", [](Chart& c) { return InsertItem(c, 7, 4); }},
  };
  for (const Case& test : cases) {
    for (int room = 0; room <= 6; ++room) {
      SCOPED_TRACE(std::string(test.name) + ", room " + std::to_string(room));
      testing_support::RecordingMessages messages;
      testing_support::ChartBuilder builder;
      Chart& chart = builder.chart();
      chart.messages = messages;
      for (int column = 6; column <= 12; column += 2) builder.Symbol(kHandle, column, 4);
      builder.RowElement(kLabel, 2, 4);
      builder.Line(kSolidLine, 4, 4, 12, 4);
      builder.Symbol(kInspect, 7, 5);
      ClearJournal(chart);
      for (int i = 0; i < kJournalCapacity - room; ++i) WriteJournal(chart, "CS", 1, 15, 15, 1);

      ASSERT_EQ(test.edit(chart), 1);
      const auto after = testing_support::ChartContents(chart);
      if (chart.journal.full) {
        EXPECT_EQ(messages.numbers(), std::vector<int>{kMsgJournalFull});
        EXPECT_EQ(chart.journal.JournalCount, 0);
        EXPECT_EQ(UndoOnce(chart), 0);
        EXPECT_EQ(testing_support::ChartContents(chart), after);
        ClearJournal(chart);
        builder.Symbol(kHandle, 30, 30);
        EXPECT_EQ(UndoOnce(chart), 1);
        EXPECT_EQ(testing_support::ChartContents(chart), after);
      } else {
        // It fitted: one Undo takes the whole edit back.
        ASSERT_EQ(UndoOnce(chart), 1);
        EXPECT_NE(testing_support::ChartContents(chart), after);
        EXPECT_EQ(chart.journal.JournalCount, kJournalCapacity - room);
      }
    }
  }
}

}  // namespace
}  // namespace model

namespace model {
namespace {

// A loaded chart holds records in every slot from 1 on, also slot 1 of Type3Table, which
// adds never take. A removed record brought back by Undo must return to its slot there too,
// or the journal records before its removal, which name it by slot, miss it.
TEST(UndoOfALoadedChart, ARecordInTheFirstSlotComesBackThere) {
  testing_support::RecordingMessages messages;
  const fs::path path =
      fs::temp_directory_path() / ("druvan_first_slot_" + std::to_string(getpid()) + ".dv6");
  {
    testing_support::ChartBuilder builder;
    builder.chart().messages = messages;
    builder.chart().header.zoomCommand = 113;
    const int label = builder.RowElement(kLabel, 2, 3);
    ASSERT_GT(SetSymbolText(builder.chart(), kLabel, label, {{"Order", 'L'}}, kPlaceLeftBelow), 0);
    builder.Symbol(kHandle, 6, 3);
    ASSERT_EQ(SaveChart(builder.chart(), path.string()), 1);
  }
  Chart chart(messages);
  ASSERT_EQ(LoadChart(chart, path.string()), 1);
  fs::remove(path);
  ASSERT_EQ(chart.Type3Table[1].kind, kLabel);
  const auto loaded = testing_support::ChartContents(chart);

  RecordTextBefore(chart, kLabel, 1);
  ASSERT_GT(SetSymbolText(chart, kLabel, 1, {{"Invoice", 'L'}}, kPlaceLeftBelow), 0);
  RecordTextChange(chart, kLabel, 1);
  const auto edited = testing_support::ChartContents(chart);
  ASSERT_EQ(RemoveType3Symbol(chart, 1), 1);

  ASSERT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(testing_support::ChartContents(chart), edited);
  ASSERT_EQ(UndoOnce(chart), 1);
  EXPECT_EQ(testing_support::ChartContents(chart), loaded);
  ASSERT_EQ(RedoOnce(chart), 1);
  EXPECT_EQ(testing_support::ChartContents(chart), edited);
  EXPECT_EQ(messages.numbers(), std::vector<int>{});
}

}  // namespace
}  // namespace model
