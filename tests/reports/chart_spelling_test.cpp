// The spell check over a chart: which texts are walked in which order, what part of a line or
// note is checked, and what is handed back to be stored.
#include "reports/chart_spelling.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>

#include "model/note_string.h"
#include "model/notes.h"
#include "model/record_chain.h"
#include "model/symbol_refs.h"
#include "model/text_store.h"
#include "support/chart_builder.h"
#include "support/word_list_fixture.h"

namespace {

namespace fs = std::filesystem;
using reports::TextPart;
using reports::TextPlace;

// Answers from a queue (an empty answer cancels; none left keeps the word) and records what
// it was asked and handed.
class RecordingSession final : public reports::SpellSession {
 public:
  std::deque<std::string> answers;
  std::vector<std::pair<TextPlace, reports::UnknownWord>> asked;
  // Copies of what was handed over. The session does not write them into the chart, so a test can
  // still compare them with the chart's own records.
  std::vector<std::pair<TextPlace, std::vector<model::TextRecord>>> storedLines;
  std::vector<std::pair<TextPlace, std::string>> storedNotes;

  // Giving the same word back means no change, and the true in the second member means cancel. The
  // answer is copied before pop_front, which destroys the element that front refers to.
  reports::WordAnswer Ask(const TextPlace& place, const reports::UnknownWord& word) override {
    asked.emplace_back(place, word);
    if (answers.empty()) return {word.word};
    const std::string answer = answers.front();
    answers.pop_front();
    return answer.empty() ? reports::WordAnswer{word.word, true} : reports::WordAnswer{answer};
  }
  void StoreLines(const TextPlace& place, const std::vector<model::TextRecord>& lines) override {
    storedLines.emplace_back(place, lines);
  }
  void StoreNote(const TextPlace& place, const std::string& note) override {
    storedNotes.emplace_back(place, note);
  }

  std::vector<std::string> AskedWords() const {
    std::vector<std::string> words;
    for (const auto& [place, word] : asked) words.push_back(word.word);
    return words;
  }
};

class ChartSpellingTest : public ::testing::Test {
 protected:
  // The process id keeps test programs that run at the same time apart, and the serial does the
  // same for the tests within one process. The word list is small on purpose: a word missing from
  // it is reported as unknown, so test texts may use its words and deliberate misspellings only.
  void SetUp() override {
    static int serial = 0;
    root_ = fs::temp_directory_path() /
            ("druvan_chartspell_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(root_ / "work");
    testing_support::WriteFixtureWordList(
        root_ / "bin", {"the", "box", "order", "receive", "check", "file", "it", "by", "clerk",
                        "where", "dock", "move", "crate", "program"});
    // Both folders are passed with a trailing slash. If the lists do not open, the fatal assertion
    // in SetUp keeps the test body from running.
    ASSERT_EQ(lists_.Open((root_ / "bin").string() + "/", (root_ / "work").string() + "/"), 1);
  }
  void TearDown() override { fs::remove_all(root_); }

  model::Chart& chart() { return builder_.chart(); }
  // A fatal failure in this helper or in Note leaves the helper alone, and the calling test runs
  // on. The assertion still marks that test as failed.
  void Text(int kind, int slot, const std::vector<model::TypedLine>& lines) {
    ASSERT_GT(model::SetSymbolText(chart(), kind, slot, lines, 1), 0);
  }
  void Note(int table, int slot, const std::string& note) {
    ASSERT_GT(model::WriteNoteString(chart(), table, slot, note), 0);
  }
  reports::SpellRun Run(RecordingSession& session, reports::SpellOptions options = {}) {
    return reports::RunSpellCheck(chart(), lists_, options, session);
  }

  fs::path root_;
  reports::WordLists lists_;
  testing_support::ChartBuilder builder_;
};

// The elements are built in another order than the walk's: the label comes first here but is asked
// last, and the handle at column 9 is built before the transport at column 4 but asked after it.
// The tables follow each other as symbols (1), lines (2) and row elements (3).
TEST_F(ChartSpellingTest, TablesAreWalkedInListOrderTextBeforeNoteAndOptionsChooseTheParts) {
  const int label = builder_.RowElement(model::kLabel, 1, 3);
  const int late = builder_.Symbol(model::kHandle, 9, 3);
  const int early = builder_.Symbol(model::kTransport, 4, 3);
  const int line = builder_.Line(model::kSolidLine, 4, 3, 9, 3);
  Text(model::kLabel, label, {{"labl"}});
  Text(model::kHandle, late, {{"hndl"}});
  Note(1, late, "^^^^^  hndlnote");
  Text(model::kTransport, early, {{"trnsport"}});
  Note(1, early, "^^^^^  trnsnote");
  Text(model::kSolidLine, line, {{"lyne"}});

  // The default options check both parts, so each symbol's on-screen text is followed at once by
  // its own note, before the next symbol.
  RecordingSession all;
  Run(all);
  EXPECT_EQ(all.AskedWords(), (std::vector<std::string>{"trnsport", "trnsnote", "hndl",
                                                        "hndlnote", "lyne", "labl"}));
  EXPECT_EQ(all.asked[0].first.part, TextPart::ScreenText);
  EXPECT_EQ(all.asked[1].first.part, TextPart::NoteText);
  EXPECT_EQ(all.asked[4].first.table, 2);
  EXPECT_EQ(all.asked[5].first.table, 3);

  RecordingSession notes;
  Run(notes, {.screenText = false, .noteText = true});
  EXPECT_EQ(notes.AskedWords(), (std::vector<std::string>{"trnsnote", "hndlnote"}));
  RecordingSession texts;
  Run(texts, {.screenText = true, .noteText = false});
  // Four texts remain without the two notes: those of the transport, the handle, the line and the
  // label.
  EXPECT_EQ(texts.AskedWords().size(), 4u);
}

// A prompt carries the cell of its element and a separate row to scroll to. They are the same for
// a symbol, 5 and 5. The correction runs from (14, 5) to (15, 9), so its cell stays at row 5 while
// the view goes to row 9.
TEST_F(ChartSpellingTest, TheCellOfAPromptIsTheSymbolsAndCorrectionsAreViewedFromTheirSecondRow) {
  const int step = builder_.Symbol(model::kInspect, 12, 5);
  const int correction = builder_.Line(model::kCorrection, 14, 5, 15, 9);
  Text(model::kInspect, step, {{"chek"}});
  Text(model::kCorrection, correction, {{"redo"}});
  RecordingSession session;
  Run(session);
  ASSERT_EQ(session.asked.size(), 2u);
  const TextPlace& p1 = session.asked[0].first;
  EXPECT_EQ(std::tie(p1.kind, p1.slot, p1.column, p1.row, p1.viewRow),
            std::tuple(int{model::kInspect}, step, 12, 5, 5));
  const TextPlace& p2 = session.asked[1].first;
  EXPECT_EQ(std::tie(p2.kind, p2.column, p2.row, p2.viewRow),
            std::tuple(int{model::kCorrection}, 14, 5, 9));
}

TEST_F(ChartSpellingTest, OnlyTheCaptionOfALinkLineIsCheckedAndItKeepsItsLink) {
  const int step = builder_.Symbol(model::kHandle, 5, 5);
  Text(model::kHandle, step, {{"Move teh crate"}, {"E[Chek box]"}, {"/opt/progrm/chekker", 'c'}});
  // Line 1 becomes a link line as the link editor leaves it: its letter in the last byte.
  const std::vector<int> chain = model::ChainIndices<model::kMaxTextChain>(
      chart().text.texts, model::TextRefOfKind(chart(), model::kHandle, step));
  ASSERT_EQ(chain.size(), 3u);
  // A reference into the chart, so the edits below change the stored record itself. The size check
  // above has to come first, because chain[1] is read without a bounds check.
  model::TextRecord& linkLine = chart().text.texts[chain[1]];
  linkLine.lineType = '&';
  linkLine.lineText[model::kLineTextBytes - 1] = 'E';

  RecordingSession session;
  session.answers = {"the", "Check"};
  const reports::SpellRun run = Run(session);
  // The misspelt words in the path of the third line are not asked about, since correcting them
  // would break the link's target.
  EXPECT_EQ(session.AskedWords(), (std::vector<std::string>{"teh", "Chek"}));
  EXPECT_EQ(session.asked[1].second.longest, 39 - 3 - 4);  // "E[", "]", " box"
  EXPECT_EQ(run.changes, 2);

  // The whole chain is handed back even though the third record did not change, so the receiver
  // can replace the text as one unit.
  ASSERT_EQ(session.storedLines.size(), 1u);  // one store for the symbol's whole text
  const std::vector<model::TextRecord>& stored = session.storedLines[0].second;
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].text(), "Move the crate");
  EXPECT_EQ(stored[1].text(), "E[Check box]");
  EXPECT_EQ(stored[1].lineType, '&');
  EXPECT_EQ(stored[1].lineText[model::kLineTextBytes - 1], 'E');
  EXPECT_EQ(stored[2], chart().text.texts[chain[2]]);  // the link's target is not checked
}

// ScreenLinePart splits a line into the part to check and the parts around it, which have to be
// put back as they were. The room is what the checked part may grow to: the line's limit less the
// length of before and after.
TEST(ScreenLinePartTest, LinkCaptionsOfEveryLinkTypeAreCheckedAloneWithinTheLinksRoom) {
  struct Case {
    const char* line;
    char type;
    const char* before;
    const char* text;
    const char* after;
    int room;
  };
  // A plain line has room for 40 characters and a link line for 39, its last byte being taken by
  // the letter. "E[Run it]&" leaves 39 - 2 - 2 = 35. "O[Open it]" counts as a link by its form
  // even with type 0, while "X[Not a link]" is plain text and is checked whole.
  const Case cases[] = {
      {"C[Goods in]", '&', "C[", "Goods in", "]", 36},  // a chart link
      {"E[Run it]&", '&', "E[", "Run it", "]&", 35},
      {"H[Help me]", '~', "H[", "Help me", "]", 36},
      {"O[Open it]", 0, "O[", "Open it", "]", 36},
      {"E[No close", '&', "E[", "No close", "", 37},
      {"X[Not a link]", 0, "", "X[Not a link]", "", 40},
      {"Plain line", 0, "", "Plain line", "", 40},
      {"Linked without caption", '&', "", "Linked without caption", "", 39},
  };
  for (const Case& c : cases) {
    model::TextRecord line;
    line.setText(c.line);
    line.lineType = c.type;
    const reports::CheckedPart part = reports::ScreenLinePart(line);
    EXPECT_EQ(part.before, c.before) << c.line;
    EXPECT_EQ(part.text, c.text) << c.line;
    EXPECT_EQ(part.after, c.after) << c.line;
    EXPECT_EQ(part.room, c.room) << c.line;
  }
}

// The action text starts after the fifth delimiter. The misspelt "Dokc" before it is not asked
// about, and neither is "XXMove": the two characters that open the action text are passed over and
// stored again unchanged.
TEST_F(ChartSpellingTest, ANotesFieldsBeforeItsActionTextAreNotCheckedAndStayAsTheyWere) {
  const int step = builder_.Symbol(model::kTransport, 5, 5);
  Note(1, step, "^50^2.5M^1.5H^Dokc 4^XXMove teh box");
  RecordingSession session;
  session.answers = {"the"};
  Run(session);
  EXPECT_EQ(session.AskedWords(), std::vector<std::string>{"teh"});
  // The longest answer is what the note's limit leaves once all but "teh" is counted. The fields
  // take 21 characters and the remaining text 11, with both blanks around the word, so a
  // correction may have kMaxNoteLength - 32.
  EXPECT_EQ(session.asked[0].second.longest,
            model::kMaxNoteLength - static_cast<int>(std::string("^50^2.5M^1.5H^Dokc 4^").size()) -
                static_cast<int>(std::string("XXMove  box").size()));
  ASSERT_EQ(session.storedNotes.size(), 1u);
  EXPECT_EQ(session.storedNotes[0].second, "^50^2.5M^1.5H^Dokc 4^XXMove the box");

  // A note without its five delimiters has no action text.
  Note(1, step, "Move teh box^^");
  RecordingSession none;
  Run(none);
  EXPECT_TRUE(none.asked.empty());
}

// Keeping "teh" in the text does not stop it from being asked again in the note, so there are two
// questions. With no change made, neither store is called.
TEST_F(ChartSpellingTest, WordsLeftAsTheyAreStoreNothing) {
  const int step = builder_.Symbol(model::kTransport, 5, 5);
  Text(model::kTransport, step, {{"Move teh crate"}});
  Note(1, step, "^^^^^  teh box");
  RecordingSession session;
  const reports::SpellRun run = Run(session);
  EXPECT_EQ(session.asked.size(), 2u);
  EXPECT_EQ(run.changes, 0);
  EXPECT_TRUE(session.storedLines.empty());
  EXPECT_TRUE(session.storedNotes.empty());
}

// The first answer corrects "teh" and the empty one cancels at "chek". The correction already made
// must not be lost, so that text is still stored, with its second line as it was. The symbol's
// note and the handle after it are not reached.
TEST_F(ChartSpellingTest, ACancelStopsTheWalkAtOnceAndStoresTheTextItCameIn) {
  const int first = builder_.Symbol(model::kTransport, 5, 5);
  const int second = builder_.Symbol(model::kHandle, 8, 5);
  Text(model::kTransport, first, {{"teh crate"}, {"chek box"}});
  Note(1, first, "^^^^^  teh box");
  Text(model::kHandle, second, {{"ordr"}});
  RecordingSession session;
  session.answers = {"the", ""};
  const reports::SpellRun run = Run(session);
  EXPECT_TRUE(run.cancelled);
  EXPECT_EQ(run.changes, 1);
  EXPECT_EQ(session.AskedWords(), (std::vector<std::string>{"teh", "chek"}));
  ASSERT_EQ(session.storedLines.size(), 1u);
  EXPECT_EQ(session.storedLines[0].second[0].text(), "the crate");
  EXPECT_EQ(session.storedLines[0].second[1].text(), "chek box");
}

// A suggestion takes over the capital of the word in the text: the list holds "receive", but
// "Recieve" is offered "Receive". Like the interactive check, the listing passes over the note's
// fields, here the "2.5M".
TEST_F(ChartSpellingTest, TheListingHasEachUnknownWordWithItsSuggestionsAndChangesNothing) {
  const int step = builder_.Symbol(model::kTransport, 5, 7);
  Text(model::kTransport, step, {{"Recieve order"}});
  Note(1, step, "^^2.5M^^^  teh box");
  // A copy by value, compared at the end to show that listing alters neither the texts nor the
  // notes.
  const model::Chart before = chart();
  const std::vector<reports::UnknownWordEntry> entries =
      reports::ListUnknownWords(chart(), lists_, {});
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].word, "Recieve");
  EXPECT_EQ(entries[0].suggestions, std::vector<std::string>{"Receive"});
  EXPECT_EQ(entries[0].place.column, 5);
  EXPECT_EQ(entries[0].place.row, 7);
  EXPECT_EQ(entries[1].word, "teh");
  EXPECT_EQ(entries[1].place.part, TextPart::NoteText);
  EXPECT_EQ(entries[1].suggestions, std::vector<std::string>{"the"});
  EXPECT_EQ(chart().text.texts, before.text.texts);
  EXPECT_EQ(chart().text.notes, before.text.notes);
}

}  // namespace
