// The replacement of a phrase: finding it, the scan after each answer, the re-wrapping of
// on-screen texts within their limits and the note action texts.
#include "reports/phrase_replace.h"

#include <gtest/gtest.h>

#include <deque>

#include "model/note_string.h"
#include "model/notes.h"
#include "model/record_chain.h"
#include "model/symbol_refs.h"
#include "model/text_store.h"
#include "support/chart_builder.h"

namespace {

using reports::PhraseAnswer;
using reports::PhraseJob;
using reports::PromptStyle;
using reports::TextPlace;
using Action = reports::PhraseAnswer::Action;

// Accepts any candidate text, so that the tests using it depend on the scan alone and not on a
// length limit.
bool AnyFits(const std::string&) { return true; }

// The result is the index of the first match, or -1. A '|' in the text stands for a line break and
// matches a blank in the phrase. With case ignored "a cat" is found at 2; with case kept, "CAT" in
// "a cat, CAT" is found only at 7. An empty phrase finds nothing.
TEST(FindPhraseTest, CaseAndLineBreaksAsTheOptionsSay) {
  struct Case {
    const char* text;
    const char* phrase;
    bool caseSensitive;
    int found;
  };
  const Case cases[] = {
      {"a cat", "CAT", false, 2},        {"Cat here", "CAT", false, 0},
      {"a cat", "CAT", true, -1},        {"a cat, CAT", "CAT", true, 7},
      {"quick|brown", "quick brown", false, 0},  // a line break matches a blank
      {"ab", "abc", false, -1},          {"anything", "", false, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reports::FindPhrase(c.text, c.phrase, c.caseSensitive), c.found)
        << c.text << " / " << c.phrase;
  }
  // The last argument is where the search starts: from 1 the match at 0 is passed over and the
  // next one, at 4, is returned.
  EXPECT_EQ(reports::FindPhrase("cat cat", "cat", true, 1), 4);
}

// An empty function in place of the confirmation replaces each match without asking.
TEST(ReplacePhraseTest, TheScanGoesOnAfterTheNewTextOrAfterTheOldOneOnSkip) {
  EXPECT_EQ(reports::ReplacePhrase("aaa", {"a", "b"}, PromptStyle::kNote, {}, AnyFits).text,
            "bbb");
  // A new phrase holding the old one is not searched again.
  const reports::ReplacedText grown =
      reports::ReplacePhrase("aaa", {"a", "aa"}, PromptStyle::kNote, {}, AnyFits);
  // Each "a" becomes "aa" and the scan resumes behind the new text, giving three changes and six
  // letters. Resuming inside the new text would find "a" again without end.
  EXPECT_EQ(grown.text, "aaaaaa");
  EXPECT_EQ(grown.changes, 3);

  // The skip leaves the first "a" and moves on, the second becomes "XY" and the third "Z". The
  // queue must hold one answer for each match, since front on an empty deque is undefined.
  std::deque<PhraseAnswer> answers = {{Action::kSkip, {}}, {Action::kReplace, "XY"},
                                      {Action::kReplace, "Z"}};
  std::vector<reports::PhrasePrompt> prompts;
  const reports::ReplacedText asked = reports::ReplacePhrase(
      "aaa", {"a", "b"}, PromptStyle::kNote,
      [&](const reports::PhrasePrompt& prompt) {
        prompts.push_back(prompt);
        PhraseAnswer answer = answers.front();
        answers.pop_front();
        return answer;
      },
      AnyFits);
  EXPECT_EQ(asked.text, "aXYZ");  // the skipped match stays, the edited phrases are used
  EXPECT_EQ(asked.changes, 2);
  ASSERT_EQ(prompts.size(), 3u);
  // The context shows the text as it stands at that moment, with the match in braces: the third
  // prompt already contains the "XY" put in by the second answer. The replacement offered stays
  // the job's own phrase.
  EXPECT_EQ(prompts[0].context, " {a} aa");
  EXPECT_EQ(prompts[1].context, "a {a} a");
  EXPECT_EQ(prompts[2].context, "aXY {a} ");
  EXPECT_EQ(prompts[0].replacement, "b");
}

// A cancel ends the scan, but the replacement made before it counts and stays in the text.
TEST(ReplacePhraseTest, CancelKeepsTheChangesBeforeItAndARefusedFitLeavesTheText) {
  int calls = 0;
  const reports::ReplacedText cancelled = reports::ReplacePhrase(
      "one one one", {"one", "two"}, PromptStyle::kScreen,
      [&](const reports::PhrasePrompt&) {
        return ++calls == 1 ? PhraseAnswer{Action::kReplace, "two"} : PhraseAnswer{Action::kCancel, {}};
      },
      AnyFits);
  EXPECT_EQ(cancelled.text, "two one one");
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(cancelled.changes, 1);

  // The fit check gets the whole text as it would become, not just the new phrase. "abcd ab" has 7
  // characters and passes; "abcd abcd" would have 9, so the second match stays as it was and is
  // not counted.
  const reports::ReplacedText refused = reports::ReplacePhrase(
      "ab ab", {"ab", "abcd"}, PromptStyle::kNote, {},
      [](const std::string& candidate) { return candidate.size() <= 7; });
  EXPECT_EQ(refused.text, "abcd ab");
  EXPECT_EQ(refused.changes, 1);
}

TEST(ReplacePhraseTest, AnOnScreenPromptBreaksItsLinesAndSetsTheMatchApart) {
  // Kept outside the callback so that it is still empty, and the last check fails, if the callback
  // is not called at all.
  std::string context;
  reports::ReplacePhrase("Send the|form on", {"the form", "it"}, PromptStyle::kScreen,
                         [&](const reports::PhrasePrompt& prompt) {
                           context = prompt.context;
                           // The match is given as it stands in the text, with its line break,
                           // although the phrase was written with a blank.
                           EXPECT_EQ(prompt.match, "the|form");
                           return PhraseAnswer{Action::kSkip, {}};
                         },
                         AnyFits);
  // For an on-screen text the context shows '|' as a carriage return and line feed, and has wider
  // spacing around the braces than the note style.
  EXPECT_EQ(context, "Send   { the\r\nform }    on");
}

// The first line may have 4 characters and the later ones 6. The blank at a break is dropped and
// may stand just behind the width: "aaaa bbbb cccc" gives a full first line of 4, then "bbbb"
// because "bbbb cccc" is longer than 6. Ten letters without a blank are cut after 4, leaving 6 for
// the second line.
TEST(WrapTextTest, LinesEndAtTheLastBlankWithinTheirWidthOrAreCutHard) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"four", {"four"}},
      {"aaaa bbbb cccc", {"aaaa", "bbbb", "cccc"}},
      {"aaaa bbbbbbbbbb", {"aaaa", "bbbbbb", "bbbb"}},  // no blank within the width: cut hard
      {"abcdefghij", {"abcd", "efghij"}},
      {"aaaa bb", {"aaaa", "bb"}},
  };
  for (const Case& c : cases) EXPECT_EQ(reports::WrapText(c.text, 4, 6), c.lines) << c.text;
}

// Stands in for the user and for the storage. It records each prompt and each store without
// changing the chart, which lets one test run several jobs on the same starting text.
class RecordingSession final : public reports::ReplaceSession {
 public:
  std::deque<PhraseAnswer> answers;  // none left replaces with the proposed phrase
  std::vector<std::pair<TextPlace, reports::PhrasePrompt>> asked;
  std::vector<std::pair<TextPlace, std::vector<model::TextRecord>>> storedLines;
  std::vector<std::pair<TextPlace, std::string>> storedNotes;

  PhraseAnswer Confirm(const TextPlace& place, const reports::PhrasePrompt& prompt) override {
    asked.emplace_back(place, prompt);
    // Accepting the proposed phrase here means that a test has to queue answers only where it
    // skips, edits or cancels.
    if (answers.empty()) return {Action::kReplace, prompt.replacement};
    PhraseAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void StoreLines(const TextPlace& place, const std::vector<model::TextRecord>& lines) override {
    storedLines.emplace_back(place, lines);
  }
  void StoreNote(const TextPlace& place, const std::string& note) override {
    storedNotes.emplace_back(place, note);
  }
};

std::vector<std::string> Texts(const std::vector<model::TextRecord>& lines) {
  std::vector<std::string> texts;
  for (const model::TextRecord& line : lines) texts.push_back(line.text());
  return texts;
}

class ChartReplaceTest : public ::testing::Test {
 protected:
  model::Chart& chart() { return builder_.chart(); }
  void Text(int kind, int slot, const std::vector<model::TypedLine>& lines) {
    ASSERT_GT(model::SetSymbolText(chart(), kind, slot, lines, 1), 0);
  }
  void Note(int table, int slot, const std::string& note) {
    ASSERT_GT(model::WriteNoteString(chart(), table, slot, note), 0);
  }
  // Runs without confirmation unless the caller passes options of its own. Those replace the
  // default as a whole, so a test that sets another field must repeat confirm = false.
  reports::ReplaceRun Run(RecordingSession& session, const PhraseJob& job,
                          reports::ReplaceOptions options = {.confirm = false}) {
    return reports::RunGlobalReplace(chart(), job, options, session);
  }

  testing_support::ChartBuilder builder_;
};

// The four changes are one in each on-screen text and one in the note's action text. The "dept" in
// the note's fourth field stays, because it lies before the fifth delimiter. Case is ignored when
// searching, and the new phrase goes in as written, also for "DEPT" and "Dept".
TEST_F(ChartReplaceTest, WithoutConfirmationEveryTextChangesAndTheNoteFieldsStay) {
  const int send = builder_.Symbol(model::kTransport, 4, 3);
  const int check = builder_.Symbol(model::kInspect, 6, 3);
  const int line = builder_.Line(model::kSolidLine, 4, 3, 6, 3);
  Text(model::kTransport, send, {{"Send to dept"}});
  Note(1, send, "^^5M^dept^^ mail the DEPT head");
  Text(model::kInspect, check, {{"Dept checks"}});
  Text(model::kSolidLine, line, {{"from dept"}});

  RecordingSession session;
  const reports::ReplaceRun run = Run(session, {"dept", "Department"});
  EXPECT_EQ(run.changes, 4);
  EXPECT_TRUE(session.asked.empty());
  ASSERT_EQ(session.storedLines.size(), 3u);
  EXPECT_EQ(Texts(session.storedLines[0].second), std::vector<std::string>{"Send to Department"});
  EXPECT_EQ(Texts(session.storedLines[1].second), std::vector<std::string>{"Department checks"});
  EXPECT_EQ(session.storedLines[2].first.table, 2);
  ASSERT_EQ(session.storedNotes.size(), 1u);
  EXPECT_EQ(session.storedNotes[0].second, "^^5M^dept^^ mail the Department head");

  // The first run stored nothing in the chart, so this one searches the same texts again. With
  // case kept, "Send to dept" and "from dept" are the two matches.
  RecordingSession exact;
  EXPECT_EQ(Run(exact, {"dept", "Department", true}).changes, 2);  // not "Dept" nor "DEPT"
  RecordingSession textsOnly;
  EXPECT_EQ(Run(textsOnly, {"dept", "x"}, {.noteText = false, .confirm = false}).changes, 3);
  EXPECT_TRUE(textsOnly.storedNotes.empty());
}

// The old phrase "5" is also the digit of the time field "5M". Replacing it there would change the
// symbol's time without notice, so the action text alone gets the 10.
TEST_F(ChartReplaceTest, ANotesTimeBeforeItsActionTextKeepsItsDigits) {
  const int wait = builder_.Symbol(model::kStoreDelay, 4, 3);
  Note(1, wait, "^^5M^^^ wait 5 min");
  RecordingSession session;
  Run(session, {"5", "10"});
  ASSERT_EQ(session.storedNotes.size(), 1u);
  EXPECT_EQ(session.storedNotes[0].second, "^^5M^^^ wait 10 min");
}

TEST_F(ChartReplaceTest, ANoteNeverGrowsBeyondItsLongest) {
  const int step = builder_.Symbol(model::kHandle, 4, 3);
  const std::string fields = "^^^^^";
  // Fills the note exactly to its limit: the 4 taken off is the length of " a a". Replacing one
  // "a" by "bb" would make it one character too long, so both matches are refused and nothing is
  // stored.
  const std::string action = std::string(model::kMaxNoteLength - fields.size() - 4, 'x') + " a a";
  Note(1, step, fields + action);
  RecordingSession session;
  EXPECT_EQ(Run(session, {"a", "bb"}).changes, 0);
  EXPECT_TRUE(session.storedNotes.empty());
}

// The lines are joined for the search, so "quick brown" is found across the break. The result is
// wrapped afresh, and two records become one where the shorter text fits on a line.
TEST_F(ChartReplaceTest, APhraseSpanningLinesIsFoundAndTheTextIsWrappedAgain) {
  const int step = builder_.Symbol(model::kHandle, 4, 3);
  Text(model::kHandle, step, {{"the quick"}, {"brown fox"}});
  RecordingSession session;
  EXPECT_EQ(Run(session, {"quick brown", "slow"}).changes, 1);
  ASSERT_EQ(session.storedLines.size(), 1u);
  EXPECT_EQ(Texts(session.storedLines[0].second), std::vector<std::string>{"the slow fox"});

  RecordingSession longer;
  Run(longer, {"fox", "fox that jumps over the lazy dog and runs to the woods"});
  ASSERT_EQ(longer.storedLines.size(), 1u);
  const std::vector<model::TextRecord>& lines = longer.storedLines[0].second;
  // The wrapping starts again from the two original lines. The first line ends after 35
  // characters, since the next word would bring it to 39, and the old break between "quick" and
  // "brown" is gone.
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{"the quick brown fox that jumps over",
                                                    "the lazy dog and runs to the woods"}));
  // The first record keeps its vertical offset, so the text does not move when it is wrapped
  // again.
  EXPECT_EQ(lines[0].dy, chart().text.texts[model::TextRefOfKind(chart(), model::kHandle, step)].dy);
}

// The new phrase has 33 characters. "Move the " with it makes 42 and needs a second line, while
// "BY: " with it makes 37 and stays on one. The caption would become 37 characters long, one more
// than the 36 a link leaves, so it is refused without holding back the changes in the other lines.
TEST_F(ChartReplaceTest, AddedLinesGoBelowAndActorAndLinkLinesKeepTheirRecords) {
  const int step = builder_.Symbol(model::kHandle, 5, 5);
  Text(model::kHandle, step,
       {{"Move the crate"}, {"BY: crate"}, {"E[crate box]"}, {"/opt/crate", 'c'}});
  const std::vector<int> chain = model::ChainIndices<model::kMaxTextChain>(
      chart().text.texts, model::TextRefOfKind(chart(), model::kHandle, step));
  ASSERT_EQ(chain.size(), 4u);
  model::TextRecord& linkLine = chart().text.texts[chain[2]];
  linkLine.lineType = '&';
  linkLine.lineText[model::kLineTextBytes - 1] = 'E';

  RecordingSession session;
  Run(session, {"crate", "big wooden crate with two handles"});
  ASSERT_EQ(session.storedLines.size(), 1u);
  const std::vector<model::TextRecord>& lines = session.storedLines[0].second;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(Texts(lines), (std::vector<std::string>{
                              "Move the big wooden crate with two",
                              "handles",
                              "BY: big wooden crate with two handles",
                              "E[crate box]",  // no room in the link's caption: unchanged
                              "/opt/crate"}));
  // The added line takes the type of the line it continues and lies 0.2 below it, ahead of the
  // actor line.
  EXPECT_FLOAT_EQ(lines[1].dy, lines[0].dy + 0.2f);
  EXPECT_EQ(lines[1].lineType, lines[0].lineType);
  EXPECT_EQ(lines[2].lineType, chart().text.texts[chain[1]].lineType);
  // Whole records are compared here, which covers the link's type and the letter in its last byte
  // as well as the text. The path in the last record keeps its "crate", as a link target is not
  // searched.
  EXPECT_EQ(lines[3], chart().text.texts[chain[2]]);
  EXPECT_EQ(lines[4], chart().text.texts[chain[3]]);

  RecordingSession caption;
  Run(caption, {"box", "crates"});
  ASSERT_EQ(caption.storedLines.size(), 1u);
  // The link is the third record again, because this job starts from the chart's four lines and
  // adds none.
  const model::TextRecord& link = caption.storedLines[0].second[2];
  EXPECT_EQ(link.text(), "E[crate crates]");
  EXPECT_EQ(link.lineType, '&');
  EXPECT_EQ(link.lineText[model::kLineTextBytes - 1], 'E');
}

// The text is built right at the limit: all but one of the groups are actor lines, which are not
// joined with their neighbours, and "a b" is the last. A phrase of the full line width pushes "b"
// onto a further line, one too many, so it is refused; "yy b" still fits on its line.
TEST_F(ChartReplaceTest, ATextStaysWithinTheLinesATextDialogShows) {
  const int step = builder_.Symbol(model::kHandle, 5, 5);
  std::vector<model::TypedLine> full;
  for (int i = 0; i < reports::kMaxTextGroups - 1; ++i) full.push_back({"BY: x"});
  full.push_back({"a b"});
  Text(model::kHandle, step, full);
  RecordingSession session;
  EXPECT_EQ(Run(session, {"a", std::string(reports::kLineWidth, 'y')}).changes, 0);
  EXPECT_EQ(Run(session, {"a", "yy"}).changes, 1);
}

// The first symbol gets two questions: "new" is used instead of the proposed "fresh", and the
// second "old" is skipped. The cancel comes at the handle, so its text has no change to store and
// the inspection is not reached.
TEST_F(ChartReplaceTest, ConfirmationUsesTheEditedPhraseSkipKeepsTheMatchAndCancelEndsTheWalk) {
  const int first = builder_.Symbol(model::kTransport, 4, 3);
  const int second = builder_.Symbol(model::kHandle, 6, 3);
  const int third = builder_.Symbol(model::kInspect, 8, 3);
  Text(model::kTransport, first, {{"old form and old file"}});
  Text(model::kHandle, second, {{"old box"}});
  Text(model::kInspect, third, {{"old seal"}});

  RecordingSession session;
  session.answers = {{Action::kReplace, "new"}, {Action::kSkip, {}}, {Action::kCancel, {}}};
  // Empty options leave confirm at its default, which asks before each replacement.
  const reports::ReplaceRun run = Run(session, {"old", "fresh"}, {});
  EXPECT_TRUE(run.cancelled);
  EXPECT_EQ(run.changes, 1);
  ASSERT_EQ(session.asked.size(), 3u);
  EXPECT_EQ(session.asked[2].first.slot, second);
  ASSERT_EQ(session.storedLines.size(), 1u);
  EXPECT_EQ(Texts(session.storedLines[0].second),
            std::vector<std::string>{"new form and old file"});
}

// An empty phrase could match at each position, so it has to end the job without a change or a
// store, in line with the -1 from FindPhrase.
TEST_F(ChartReplaceTest, AnEmptyOldPhraseReplacesNothing) {
  const int step = builder_.Symbol(model::kHandle, 5, 5);
  Text(model::kHandle, step, {{"text"}});
  RecordingSession session;
  EXPECT_EQ(Run(session, {"", "x"}).changes, 0);
  EXPECT_TRUE(session.storedLines.empty());
}

}  // namespace
