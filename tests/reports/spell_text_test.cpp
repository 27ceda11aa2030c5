// The check of one text: which words are asked about, what the user is shown, and how the
// text is rebuilt from the answers.
#include "reports/spell_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>

#include "support/word_list_fixture.h"

namespace {

namespace fs = std::filesystem;

class SpellTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    // The process id and the counter give each test a directory of its own, so that tests running
    // side by side do not remove each other's lists.
    root_ = fs::temp_directory_path() /
            ("druvan_spelltext_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(root_ / "work");
    testing_support::WriteFixtureWordList(
        root_ / "bin", {"the", "box", "order", "receive", "check", "and", "file", "it", "home"});
    // Open returns 1 on success. A failed ASSERT in SetUp keeps the test body from running on
    // lists that are not open.
    ASSERT_EQ(lists_.Open((root_ / "bin").string() + "/", (root_ / "work").string() + "/"), 1);
    lists_.StartRun();
  }
  void TearDown() override { fs::remove_all(root_); }

  // Checks `text`, answering from `answers` (an empty answer cancels) and keeping the words.
  reports::CheckedText Check(const std::string& text, std::deque<std::string> answers,
                             int room = 999) {
    // Cleared on each call, so asked_ holds the questions of the latest text only.
    asked_.clear();
    // With the answers used up, the word itself goes back and stays as it is. An empty answer goes
    // back with the cancel flag set, and any other answer replaces the word.
    return reports::SpellCheckText(text, room, lists_, [&](const reports::UnknownWord& word) {
      asked_.push_back(word);
      if (answers.empty()) return reports::WordAnswer{word.word};
      const std::string answer = answers.front();
      answers.pop_front();
      return answer.empty() ? reports::WordAnswer{word.word, true} : reports::WordAnswer{answer};
    });
  }

  std::vector<std::string> AskedWords() const {
    std::vector<std::string> words;
    for (const reports::UnknownWord& w : asked_) words.push_back(w.word);
    return words;
  }

  fs::path root_;
  reports::WordLists lists_;
  std::vector<reports::UnknownWord> asked_;
};

TEST_F(SpellTextTest, UnknownWordsAreAskedInTurnAndTheAnswersRebuildTheText) {
  // Some answers are longer than their words, as order is for ordr, so the words after them must
  // still be found and put back in the right place.
  const reports::CheckedText checked =
      Check("Recieve the ordr, chek it; file 2 boxs.", {"Receive", "order", "check", "boxes"});
  EXPECT_EQ(AskedWords(), (std::vector<std::string>{"Recieve", "ordr", "chek", "boxs"}));
  EXPECT_EQ(checked.text, "Receive the order, check it; file 2 boxes.");
  EXPECT_EQ(checked.changes, 4);
  EXPECT_FALSE(checked.cancelled);
}

TEST_F(SpellTextTest, AWordLeftAsItIsCountsNoChange) {
  const reports::CheckedText checked = Check("teh box", {});
  EXPECT_EQ(checked.text, "teh box");
  EXPECT_EQ(checked.changes, 0);
}

TEST_F(SpellTextTest, ActionCodesAndDoubledMarksStayInFrontOfTheirWords) {
  struct Case {
    const char* text;
    const char* asked;
    const char* result;
  };
  // The marks are no part of the word asked about, yet they return in the result. XX is split off
  // inside the text as well as at its start, and || ends a word, so teh||box is two words.
  const Case cases[] = {
      {"<<teh box", "teh", "<<the box"},
      {"XXteh box", "teh", "XXthe box"},
      {"++teh box", "teh", "++the box"},
      {"the XXteh", "teh", "the XXthe"},
      {"  teh||box", "teh", "  the||box"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check(c.text, {"the"}).text, c.result) << c.text;
    EXPECT_EQ(AskedWords(), std::vector<std::string>{c.asked}) << c.text;
  }
}

TEST_F(SpellTextTest, TheContextLineShowsFortyCharactersAroundTheWordWithBlanksForMarks) {
  Check("Check the order, then file it in the box marked urgnt.", {});
  // These four are not in the fixture's list. "then" starts at offset 17, less than twenty, so its
  // line starts at 0. "urgnt" starts at 48, which would give 28, but the text has 54 characters
  // and a full line must start at 14.
  ASSERT_EQ(AskedWords(), (std::vector<std::string>{"then", "in", "marked", "urgnt"}));
  // From twenty characters before the word, moved back so that the line is forty wide.
  EXPECT_EQ(asked_.back().context, "r  then file it in the box marked urgnt ");
  EXPECT_EQ(asked_.front().context, "Check the order  then file it in the box");
  Check("teh, box", {});
  EXPECT_EQ(asked_.back().context, "teh  box");
}

TEST_F(SpellTextTest, TheRoomLeftLimitsWhatAnAnswerMayBe) {
  // The room is for the whole text, not for one word: "thereafter box" would take 14 characters
  // where 10 are allowed.
  const reports::CheckedText checked = Check("teh box", {"thereafter"}, 10);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].longest, 6);  // ten less " box"
  EXPECT_EQ(checked.text, "teh box");  // the answer did not fit
  EXPECT_EQ(checked.changes, 0);
}

TEST_F(SpellTextTest, ACancelKeepsTheWordsChangedBeforeItAndTheRestAsItWas) {
  const reports::CheckedText checked = Check("teh ordr chek", {"the", ""});
  // The third word is not asked about, because the cancel at "ordr" ends the check.
  EXPECT_EQ(AskedWords(), (std::vector<std::string>{"teh", "ordr"}));
  EXPECT_EQ(checked.text, "the ordr chek");
  EXPECT_EQ(checked.changes, 1);
  EXPECT_TRUE(checked.cancelled);
}

TEST_F(SpellTextTest, ReplaceAllPairsReplaceWithoutAskingWhereTheyFit) {
  lists_.AddReplaceAll("hous", "home");
  reports::CheckedText checked = Check("Hous and HOUS's box", {});
  EXPECT_TRUE(asked_.empty());
  // The replacement takes over the capitals of the word found and keeps its possessive ending.
  // Both count as changes although nobody was asked.
  EXPECT_EQ(checked.text, "Home and HOME's box");
  EXPECT_EQ(checked.changes, 2);

  // Where the replacement does not fit the word is asked about.
  lists_.AddReplaceAll("bx", "boxes");
  // "boxes it" would take 8 characters where 6 are allowed; "box it" takes exactly 6.
  checked = Check("bx it", {"box"}, 6);
  EXPECT_EQ(AskedWords(), std::vector<std::string>{"bx"});
  EXPECT_EQ(checked.text, "box it");
}

}  // namespace
