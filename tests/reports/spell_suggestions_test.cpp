// Suggestions for an unknown word: which edits are tried, in which order, and the limits.
#include "reports/spell_suggestions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/word_list_fixture.h"

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

class SuggestionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    root_ = fs::temp_directory_path() /
            ("druvan_suggest_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(root_ / "work");
  }
  void TearDown() override { fs::remove_all(root_); }

  Words Suggest(const Words& listed, const std::string& word) {
    testing_support::WriteFixtureWordList(root_ / "bin", listed);
    reports::WordLists lists;
    EXPECT_EQ(lists.Open((root_ / "bin").string() + "/", (root_ / "work").string() + "/"), 1);
    return reports::SuggestWords(word, lists);
  }

  fs::path root_;
};

TEST_F(SuggestionsTest, TypingSlipsFindTheirWordsInTheWordsCase) {
  const Words listed{"receive", "relieve", "the", "order", "quiz", "box", "check"};
  struct Case {
    const char* word;
    Words expected;
  };
  const Case cases[] = {
      {"Recieve", {"Receive", "Relieve"}},  // two letters swapped, one changed
      {"teh", {"the"}},
      {"ordder", {"order", "order"}},  // a letter too many, either of two
      {"chek", {"check"}},       // a letter missing
      {"quix", {"quiz"}},        // a letter changed, to the last of the alphabet
      {"QUIX", {"QUIZ"}},
      {"bx", {"box"}},
      {"re-ceive", {"receive"}},  // without its hyphen, the only suggestion
  };
  for (const Case& c : cases) EXPECT_EQ(Suggest(listed, c.word), c.expected) << c.word;
}

TEST_F(SuggestionsTest, EditsComeInOrderAndRepeatsStay) {
  // A swap, a deletion, a doubling (which the insertion after 'a' finds once more) and an
  // insertion; with five found no letter is changed, so "abcz" is not offered.
  EXPECT_EQ(Suggest({"bacd", "acd", "aabcd", "abxcd", "abcz"}, "abcd"),
            (Words{"bacd", "acd", "aabcd", "aabcd", "abxcd"}));
}

TEST_F(SuggestionsTest, InsertionsStopAtTenAndEverythingAtFifteen) {
  const std::string word = "abcdefghij";
  Words deletions, doublings;
  for (std::size_t i = 0; i < word.size(); ++i) deletions.push_back(std::string(word).erase(i, 1));
  for (std::size_t i = 0; i + 1 < word.size(); ++i)
    doublings.push_back(std::string(word).insert(i, 1, word[i]));

  Words listed = deletions;
  listed.push_back("abxcdefghij");  // an insertion, not tried with ten found
  EXPECT_EQ(Suggest(listed, word), deletions);

  listed.insert(listed.end(), doublings.begin(), doublings.end());
  Words first15 = deletions;
  first15.insert(first15.end(), doublings.begin(), doublings.begin() + 5);
  EXPECT_EQ(Suggest(listed, word), first15);
}

TEST_F(SuggestionsTest, LongerWordsAlsoGetListWordsTheyBeginCutTo19Characters) {
  const Words listed{"purchase", "purchaser", "counterrevolutionaries"};
  EXPECT_EQ(Suggest(listed, "Purchse"), (Words{"Purchase"}));  // a letter missing only
  EXPECT_EQ(Suggest(listed, "Purch"), (Words{"Purchase", "Purchaser"}));
  EXPECT_EQ(Suggest(listed, "COUNTERREV"), (Words{"COUNTERREVOLUTIONAR"}));
  EXPECT_TRUE(Suggest(listed, "purc").empty());  // shorter than five characters
}

TEST_F(SuggestionsTest, WordsOnlyExemptFromCheckingAreNotOffered) {
  // Swapping "b2" gives "2b", which no check would question but no list holds.
  EXPECT_TRUE(Suggest({"box"}, "b2").empty());
}

}  // namespace
