// Charts built in code, saved and loaded again, must come back with the same symbols, texts,
// notes and counters, and a second save of the loaded chart must write the same bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/notes.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/chart_builder.h"
#include "support/chart_compare.h"
#include "support/scripted_ui.h"

namespace {

namespace fs = std::filesystem;
using model::TypedLine;
using testing_support::ChartContents;

// Binary mode keeps the library from translating line ends, so offsets match the file. A file that
// cannot be opened gives an empty vector and no error.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// `count` lines of text, the first of `firstLength` characters.
std::vector<TypedLine> Lines(int count, const std::string& stem, std::size_t firstLength = 0) {
  std::vector<TypedLine> lines;
  for (int i = 0; i < count; ++i) lines.push_back({stem + " " + std::to_string(i), 0});
  if (firstLength > 0 && count > 0) lines[0].text = std::string(firstLength, 'x');
  return lines;
}

// A note of exactly `length` characters. The first ten hold five '^' marks; the filler runs from
// 'f' to 'y' by position and adds no further '^'. Character 10 is 'p', character 19 is 'y' and
// character 20 is 'f' again. A length under ten cuts the opening: 5 gives "a^b^c".
std::string NoteOf(std::size_t length) {
  std::string note = "a^b^c^d^e^";
  while (note.size() < length) note += static_cast<char>('f' + note.size() % 20);
  return note.substr(0, length);
}

class RoundTripTest : public ::testing::Test {
 protected:
  // The process id and the test's name are both in the folder name, so tests running at the same
  // time in several processes do not overwrite each other's first.dv6 and second.dv6.
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("druvan_round_trip_" + std::to_string(getpid()) + "_" + test->name());
    fs::create_directories(dir_);
    // The built chart reports to the same recorder that SaveAndLoad gives the loaded one, so a
    // single check at the end covers building, saving and loading.
    chart().messages = messages;
    // The view a chart window gives a chart before its first save.
    chart().header.zoomCommand = 113;
    chart().header.ViewOriginColumn = 1;
    chart().header.ViewOriginRow = 1;
  }
  void TearDown() override { fs::remove_all(dir_); }

  model::Chart& chart() { return builder.chart(); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // The result must be above 0, so an empty list does not fit here: taking a text away returns 0,
  // and the test that does so calls SetSymbolText itself. A failed ASSERT leaves only this helper;
  // the calling test goes on with the failure recorded.
  void Text(int kind, int slot, const std::vector<TypedLine>& lines) {
    ASSERT_GT(model::SetSymbolText(chart(), kind, slot, lines, model::kPlaceLeftBelow), 0);
  }
  // The note call wants the table number and not the kind, so the kind is mapped first. Passing
  // the kind straight on would address another table.
  void Note(int kind, int slot, const std::string& note) {
    ASSERT_GT(model::WriteNoteString(chart(), model::KindTableMap(kind), slot, note), 0);
  }

  // Saves `source`, loads the file and saves the loaded chart again; the second file must
  // equal the first. Returns the loaded chart.
  model::Chart SaveAndLoad(model::Chart& source) {
    model::Chart loaded(messages);
    EXPECT_EQ(model::SaveChart(source, Path("first.dv6")), 1);
    EXPECT_EQ(model::LoadChart(loaded, Path("first.dv6")), 1);
    // A save can add text records to the chart it is given, as the link line test shows. The
    // second save therefore works on a copy, and the caller gets the chart just as loading left
    // it.
    model::Chart again = loaded;
    EXPECT_EQ(model::SaveChart(again, Path("second.dv6")), 1);
    const auto first = ReadBytes(Path("first.dv6"));
    const auto second = ReadBytes(Path("second.dv6"));
    EXPECT_EQ(second.size(), first.size());
    // The loop stops at the shorter file, so files of unequal length are still compared as far as
    // both go. The offset in the message shows where the first difference lies.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i)
      EXPECT_EQ(second[i], first[i]) << "byte " << i;
    return loaded;
  }

  // The chart's contents survive a save and a load unchanged.
  void ExpectRoundTrip() {
    // The contents are taken before the save, because the save may change the source chart, and
    // comparing with its later state could hide that change.
    const auto before = ChartContents(chart());
    const model::Chart loaded = SaveAndLoad(chart());
    EXPECT_EQ(ChartContents(loaded), before);
    // Building, saving and loading must all pass without showing a message.
    EXPECT_EQ(messages.numbers(), std::vector<int>{});
  }

  // Declared ahead of builder, and members are destroyed in reverse order, so the recorder still
  // exists while the builder and its chart are torn down.
  testing_support::RecordingMessages messages;
  testing_support::ChartBuilder builder;
  fs::path dir_;
};

// One element of nearly every kind is placed along row 5, each with a text and a note whose sizes
// depend on the kind number, so that mixed-up records show as differing contents.
TEST_F(RoundTripTest, TextsAndNotesOnEveryKind) {
  int column = 2;
  for (int kind = 0; kind <= model::kInspectAddAlter; ++kind) {
    const int table = model::KindTableMap(kind);
    // Kinds that map to table 0 have no branch below that could place them; slot would stay 0 and
    // the ASSERT would stop the test.
    if (table == 0 || kind == model::kPointer || kind == 45 || kind == 48) continue;
    if (table == 3 && kind >= model::kLeftBypass) continue;
    int slot = 0;
    if (table == 1) slot = builder.Symbol(kind, column, 5);
    if (table == 2) {
      // Solid and dotted lines stay on row 5 and run three columns; the other lines go one column
      // right and down to row 9. From column 2 that is (2,5) to (5,5), or (2,5) to (3,9).
      const bool level = kind == model::kSolidLine || kind == model::kDottedLine;
      slot = builder.Line(kind, column, 5, column + (level ? 3 : 1), level ? 5 : 9);
    }
    if (table == 3) {
      slot = model::IsBracket(kind) ? builder.Bracket(kind, column, 5, 3, 9)
                                    : builder.RowElement(kind, column, 5);
    }
    ASSERT_NE(slot, 0) << kind;
    // One to three lines of text by kind: kind 6 gets one, kind 7 two and kind 8 three. The note
    // grows by 7 characters with each kind, from 10 at kind 0 to 80 at kind 10.
    Text(kind, slot, Lines(1 + kind % 3, "kind " + std::to_string(kind)));
    Note(kind, slot, NoteOf(10 + 7 * kind));
    column += 5;
  }
  ExpectRoundTrip();
}

TEST_F(RoundTripTest, LongestTextsAndNotes) {
  const int inspect = builder.Symbol(model::kInspect, 10, 10);
  const int label = builder.RowElement(model::kLabel, 3, 10);
  const int line = builder.Line(model::kSolidLine, 12, 10, 20, 10);
  // One text chain of the greatest length for each of the three tables, each opening with a long
  // first line: 40 characters at the symbol, 34 at the Label and 35 at the line.
  Text(model::kInspect, inspect, Lines(model::kMaxTextChain, "line", 40));
  Text(model::kLabel, label, Lines(model::kMaxTextChain, "label", 34));
  Text(model::kSolidLine, line, Lines(model::kMaxTextChain, "flow", 35));
  // The note lengths sit on the limits: the longest allowed, one character less, and one that
  // equals kNoteChunkBytes.
  Note(model::kInspect, inspect, NoteOf(model::kMaxNoteLength));
  Note(model::kLabel, label, NoteOf(model::kMaxNoteLength - 1));
  Note(model::kSolidLine, line, NoteOf(model::kNoteChunkBytes));
  ExpectRoundTrip();
}

// Elements stand on column 0, row 0, kLastColumn and kLastRow, which are the outermost cells a
// save keeps. A range check that is off by one would drop one of them.
TEST_F(RoundTripTest, SymbolsAtTheGridEdges) {
  builder.Symbol(model::kInspect, 0, 0);
  builder.Symbol(model::kInspect, model::kLastColumn, model::kLastRow);
  builder.Symbol(model::kHandle, 0, model::kLastRow);
  builder.Symbol(model::kHandle, model::kLastColumn, 0);
  builder.Line(model::kSolidLine, 0, 0, model::kLastColumn, 0);
  builder.Line(model::kAlternative, model::kLastColumn - 1, 0, model::kLastColumn, model::kLastRow);
  builder.RowElement(model::kStopStart, 0, model::kLastRow);
  builder.Bracket(model::kClosingBracket, model::kLastColumn, 0, 0, model::kLastRow);
  const int edge = builder.Symbol(model::kStoreDelay, model::kLastColumn, 100);
  Text(model::kStoreDelay, edge, Lines(3, "edge"));
  ExpectRoundTrip();
}

TEST_F(RoundTripTest, SymbolsBeyondTheSavedRangeAreLeftOutWithTheirTexts) {
  const int kept = builder.Symbol(model::kInspect, 10, 10);
  Text(model::kInspect, kept, Lines(2, "kept"));
  // Taken while the chart holds only the symbol that must survive, so it is the full expected
  // content of the loaded chart.
  const auto expected = ChartContents(chart());

  // The builder accepts these three cells, as the slot check below confirms; it is the save that
  // drops them. They are the first column past the saved range, the highest column that can be
  // added, and the first row past the range.
  const int right = builder.Symbol(model::kInspect, model::kLastColumn + 1, 10);
  const int far = builder.Symbol(model::kInspect, model::kMaxAddColumn, 10);
  const int low = builder.Symbol(model::kInspect, 10, model::kLastRow + 1);
  for (int slot : {right, far, low}) {
    ASSERT_NE(slot, 0);
    Text(model::kInspect, slot, Lines(3, "gone"));
    Note(model::kInspect, slot, NoteOf(60));
  }
  // ExpectRoundTrip would not fit, since the source keeps its outlying symbols and the loaded
  // chart must not have them. The byte comparison inside SaveAndLoad still applies.
  const model::Chart loaded = SaveAndLoad(chart());
  EXPECT_EQ(ChartContents(loaded), expected);
}

TEST_F(RoundTripTest, HolesLeftByRemovalsAndShortenedTexts) {
  std::vector<int> slots;
  for (int i = 0; i < 30; ++i) {
    // The kind follows from i % 4, so the calls below must name kAddAlter + i % 4 for slots[i];
    // slots[3], for example, is kAddAlter + 3.
    const int slot = builder.Symbol(model::kAddAlter + i % 4, 5 + i, 3 + i % 7);
    Text(model::kAddAlter + i % 4, slot, Lines(1 + i % 5, "s" + std::to_string(i)));
    if (i % 3 == 0) Note(model::kAddAlter + i % 4, slot, NoteOf(30 + 20 * i));
    slots.push_back(slot);
  }
  // Removes the symbols 0, 4, 8 and so on up to 28, eight in all. The indexes 1, 2 and 3 are not
  // among them, so the edits that follow work on symbols still in the chart.
  for (int i = 0; i < 30; i += 4) ASSERT_EQ(model::RemoveType1Symbol(chart(), slots[i]), 1);
  // A shortened text and a shortened note leave records nobody uses.
  Text(model::kAddAlter + 1, slots[1], Lines(1, "short"));
  // Symbol 3 got a note of 30 + 20 * 3 = 90 characters in the loop; it now shrinks to the five of
  // "a^b^c".
  Note(model::kAddAlter + 3, slots[3], NoteOf(5));
  // A text removed whole.
  ASSERT_EQ(model::SetSymbolText(chart(), model::kAddAlter + 2, slots[2], {}, 0), 0);
  // A slot reused after a removal.
  const int reused = builder.Symbol(model::kTransport, 100, 8);
  Text(model::kTransport, reused, Lines(4, "reused"));
  ExpectRoundTrip();
}

TEST_F(RoundTripTest, LinkLinesAndFreeTexts) {
  const int inspect = builder.Symbol(model::kInspect, 10, 10);
  Text(model::kInspect, inspect,
       {{"C[Plan]", '&'},
        {"/home/plans/a", 'c'},
        {"b", 'c'},
        {"plain", 0},
        {"~[Doc]", '~'},
        {"abc", 'c'}});
  const int free = builder.Symbol(model::kFreeText, 20, 12);
  Text(model::kFreeText, free, Lines(5, "free"));
  const int hidden = builder.Symbol(model::kFreeTextDeletedOnPrint, 25, 12);
  Text(model::kFreeTextDeletedOnPrint, hidden, {{"hidden", 'h'}, {"shown", 0}});
  const int both = builder.Symbol(model::kInspectAddAlter, 30, 10);
  Text(model::kInspectAddAlter, both, Lines(2, "both"));
  // Saving gives the long continuation lines an empty one after them, once.
  const model::Chart loaded = SaveAndLoad(chart());
  std::vector<std::string> inspectLines;
  // Only one symbol has exactly the kind kInspect; the kInspectAddAlter one is passed over here
  // and compared by the lambda below.
  for (auto [slot, s] : loaded.Type1Table) {
    if (s.kind != model::kInspect) continue;
    for (const model::TextRecord& r : model::SymbolTextLines(loaded, s.textRef))
      inspectLines.push_back(r.text() + (r.lineType ? std::string(1, r.lineType) : ""));
  }
  // Each entry is the text with its line type stuck on: "b" of type 'c' reads "bc", while "plain"
  // of type 0 stays as it is. The six lines come back in the order they were set, with no added
  // empty line among them.
  EXPECT_EQ(inspectLines, (std::vector<std::string>{"C[Plan]&", "/home/plans/ac", "bc", "plain",
                                                    "~[Doc]~", "abcc"}));
  auto rest = [](const model::Chart& c) {
    std::vector<std::string> lines;
    // The blank after the 5 matters: without it, kinds 50 to 59 would be dropped from the
    // comparison as well.
    for (const std::string& line : ChartContents(c))
      if (line.find("kind 5 ") == std::string::npos) lines.push_back(line);
    lines.pop_back();  // the counts: the text count includes the added record
    return lines;
  };
  // Unlike in ExpectRoundTrip, the source is read after its save.
  EXPECT_EQ(rest(loaded), rest(chart()));
}

}  // namespace
