// The word lists: the main list looked up through its index, the user's own words kept from
// run to run, the ignored words and replace-all pairs of one run, and the files they live in.
#include "reports/word_lists.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "reports/word_list_files.h"
#include "support/word_list_fixture.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using reports::kCheckText;
using reports::kLookUpOnly;
using reports::kWordKnown;
using reports::kWordReplaced;
using reports::kWordUnknown;

// Binary mode keeps "\r\n" and bytes such as 0xFF exactly as given. The stream is a temporary,
// closed at the end of the statement, so an Open that follows sees the whole content; whatever the
// file held before is replaced.
void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class WordListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart, and the serial does the
    // same for the tests within one process, so no test meets another's word files.
    static int serial = 0;
    root_ = fs::temp_directory_path() /
            ("druvan_words_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    programDir_ = root_ / "bin";
    workDir_ = root_ / "work";
    fs::create_directories(workDir_);
    testing_support::WriteFixtureWordList(
        programDir_, {"aardvark", "box", "check", "file", "home", "house", "o'clock", "order",
                      "receive", "the", "zebra", "zz"});
  }
  void TearDown() override { fs::remove_all(root_); }

  // Reads the files as they stand at the call, so a test that changes them must do so first.
  // EXPECT is used because gtest's ASSERT macros need a function returning void.
  reports::WordLists Open() {
    reports::WordLists lists;
    EXPECT_EQ(lists.Open(programDir_.string() + "/", workDir_.string() + "/"), 1);
    return lists;
  }

  // The word is taken by value because IsKnownWord may overwrite its argument. A replacement made
  // there is lost here, so tests that look at it call IsKnownWord directly.
  static int Check(const reports::WordLists& lists, std::string word, int mode = kCheckText) {
    return lists.IsKnownWord(word, mode);
  }

  fs::path root_, programDir_, workDir_;
};

TEST_F(WordListsTest, WordsAreLookedUpWithoutCaseOrPossessiveAndShortOrNumericWordsPass) {
  const reports::WordLists lists = Open();
  struct Case {
    const char* word;
    int expected;
  };
  // "orders" and "orde" show that whole words are compared, not beginnings. "q", "42nd" and "'tis"
  // pass although the list holds none of them, and "A's" passes because one letter is left without
  // its possessive. Two letters are enough to be checked, as "aa" shows.
  const Case cases[] = {
      {"order", kWordKnown},      {"Order", kWordKnown},        {"ORDER", kWordKnown},
      {"order's", kWordKnown},    {"ORDER'S", kWordKnown},      {"aardvark", kWordKnown},
      {"zebra", kWordKnown},      {"zz", kWordKnown},           {"o'clock", kWordKnown},
      {"q", kWordKnown},          {"42nd", kWordKnown},         {"'tis", kWordKnown},
      {"A's", kWordKnown},        {"orders", kWordUnknown},     {"orde", kWordUnknown},
      {"zzz", kWordUnknown},      {"recieve", kWordUnknown},    {"aa", kWordUnknown},
  };
  for (const Case& c : cases) EXPECT_EQ(Check(lists, c.word), c.expected) << c.word;
}

TEST_F(WordListsTest, AnyFirstCharactersStayWithinTheIndex) {
  const reports::WordLists lists = Open();
  // First or second characters outside a-z: before 'a', after 'z', Windows-1252 letters.
  for (const char* word : {"_order", "[x", "`ab", "{ab", "\xE9lan", "\xC9LAN", "a\xE9", "z{",
                           "z~", "b_x", "B`"}) {
    // Where char is signed, 0xE9 and 0xC9 are negative, so a position computed from them without
    // care would fall before the index.
    EXPECT_EQ(Check(lists, word), kWordUnknown) << word;
  }
}

TEST_F(WordListsTest, ADamagedIndexFindsNothingWhereItPointsWrongButNeverReadsOutside) {
  // Read before the loop overwrites the file, so each damaged form is derived from the intact
  // index.
  const std::string good = FileText(programDir_ / reports::kWordIndexFileName);
  const std::string damaged[] = {
      good.substr(0, 40),                       // short: most entries missing
      std::string(good.size(), '\xFF'),         // every offset far beyond the list
      std::string(good.rbegin(), good.rend()),  // offsets out of order
      std::string(),                            // empty
  };
  for (const std::string& index : damaged) {
    WriteAll(programDir_ / reports::kWordIndexFileName, index);
    // Open still has to return 1 here, even for the empty index; a damaged index is no reason to
    // refuse, unlike an absent one.
    reports::WordLists lists = Open();
    for (const char* word : {"order", "zebra", "aardvark", "the", "recieve"}) {
      std::string w = word;
      // The result is not compared, since a wrong offset may hide a listed word.
      lists.IsKnownWord(w, kCheckText);  // no crash, no read outside the list
    }
    // "zebra" is the only listed word with this beginning, so one is the most that can be right;
    // none is accepted too, as the index may point elsewhere.
    EXPECT_LE(lists.MainWordsBeginning("zebr", 10).size(), 1u);
  }
}

TEST_F(WordListsTest, AMissingMainListOrIndexCannotBeOpened) {
  for (const char* name : {reports::kWordListFileName, reports::kWordIndexFileName}) {
    const fs::path path = programDir_ / name;
    const std::string kept = FileText(path);
    fs::remove(path);
    reports::WordLists lists;
    EXPECT_EQ(lists.Open(programDir_.string() + "/", workDir_.string() + "/"), 0) << name;
    // Put back so that the second turn lacks the index alone.
    WriteAll(path, kept);
  }
}

TEST_F(WordListsTest, TheUsersListIsReadInWholeLinesWithoutCaseOrLineEnds) {
  const std::string longWord(60, 'k');
  WriteAll(workDir_ / reports::kOwnWordsFileName, "Kestrel\r\n" + longWord + "\nplover");
  const reports::WordLists lists = Open();
  EXPECT_EQ(Check(lists, "kestrel"), kWordKnown);
  EXPECT_EQ(Check(lists, longWord), kWordKnown);
  // The first 47 characters would be known if the 60-character line had been taken in as several
  // shorter words.
  EXPECT_EQ(Check(lists, longWord.substr(0, 47)), kWordUnknown);
  EXPECT_EQ(Check(lists, "plover"), kWordKnown);  // the last line without its line end
}

TEST_F(WordListsTest, AddedWordsPersistAndIgnoredWordsAndReplacementsLastOneRun) {
  {
    // The inner block ends these lists before their files are read back and before the next run
    // opens them.
    reports::WordLists lists = Open();
    lists.StartRun();
    EXPECT_TRUE(lists.AddOwnWord("Kestrel's"));
    EXPECT_TRUE(lists.IgnoreAll("Plover"));
    EXPECT_TRUE(lists.AddReplaceAll("Recieve", "Receive"));
    EXPECT_EQ(Check(lists, "KESTREL"), kWordKnown);
    EXPECT_EQ(Check(lists, "plover"), kWordKnown);
    // A look-up alone leaves replace-all pairs aside, so the word still counts as unknown.
    EXPECT_EQ(Check(lists, "recieve", kLookUpOnly), kWordUnknown);
  }
  // Words are stored in lower case, one to a line, and "Kestrel's" without its possessive; a
  // replace-all pair takes two lines, the word and then its replacement.
  EXPECT_EQ(FileText(workDir_ / reports::kOwnWordsFileName), "kestrel\n");
  EXPECT_EQ(FileText(workDir_ / reports::kIgnoredWordsFileName), "plover\n");
  EXPECT_EQ(FileText(workDir_ / reports::kReplaceAllFileName), "recieve\nreceive\n");

  reports::WordLists next = Open();
  // Once the new run has started, the earlier ignored words and pairs are gone from memory and
  // their files are empty, while the user's own word is still found.
  next.StartRun();
  EXPECT_EQ(Check(next, "Kestrel"), kWordKnown);
  EXPECT_EQ(Check(next, "KESTREL"), kWordKnown);
  EXPECT_EQ(Check(next, "Kestrel's"), kWordKnown);
  EXPECT_EQ(Check(next, "Plover"), kWordUnknown);
  EXPECT_EQ(Check(next, "recieve"), kWordUnknown);
  EXPECT_EQ(FileText(workDir_ / reports::kIgnoredWordsFileName), "");
  EXPECT_EQ(FileText(workDir_ / reports::kReplaceAllFileName), "");
}

TEST_F(WordListsTest, AReplaceAllPairOverwritesTheWordInItsCapitalisation) {
  reports::WordLists lists = Open();
  lists.StartRun();
  lists.AddReplaceAll("hous", "house");
  lists.AddReplaceAll("hous", "home");  // the first pair for a word counts
  struct Case {
    const char* word;
    const char* replaced;
  };
  // "Hous" passes on its first capital and "HOUS" all of them, while "hOUS" gets the replacement
  // as stored. A possessive is set aside for the match and put back afterwards: "HOUS'S" matches
  // "hous" and becomes "HOUSE'S".
  const Case cases[] = {
      {"hous", "house"}, {"Hous", "House"}, {"HOUS", "HOUSE"}, {"hOUS", "house"},
      {"Hous's", "House's"}, {"HOUS'S", "HOUSE'S"},
  };
  for (const Case& c : cases) {
    std::string word = c.word;
    EXPECT_EQ(lists.IsKnownWord(word, kCheckText), kWordReplaced) << c.word;
    EXPECT_EQ(word, c.replaced);
    // The first call left the replacement in the word. "House" is in the main list, so without
    // this reset the look-up would find it known.
    word = c.word;
    EXPECT_EQ(lists.IsKnownWord(word, kLookUpOnly), kWordUnknown) << c.word;
    EXPECT_EQ(word, c.word);
  }
}

TEST_F(WordListsTest, MainWordsBeginningAPrefixComeInListOrderUpToTheLimit) {
  // Takes the place of the list from SetUp, so it has to come before Open. "purge" and "pure"
  // share their first two letters, and so their index entry, with the "purch" words; only
  // comparing the whole prefix keeps them out.
  testing_support::WriteFixtureWordList(
      programDir_, {"purchase", "purchased", "purchaser", "purchases", "purge", "pure"});
  const reports::WordLists lists = Open();
  EXPECT_EQ(lists.MainWordsBeginning("purch", 10),
            (std::vector<std::string>{"purchase", "purchased", "purchaser", "purchases"}));
  EXPECT_EQ(lists.MainWordsBeginning("purch", 2),
            (std::vector<std::string>{"purchase", "purchased"}));
  EXPECT_TRUE(lists.MainWordsBeginning("purx", 10).empty());
}

TEST(MainListWordsTest, TheDictionaryBecomesLowerCaseAsciiWordsWithoutPossessivesSorted) {
  std::istringstream dictionary(
      "A\nAA\nAA's\nAachen\nAachen's\nZulu\nabbey\nabbey's\nabbeys\nI'm\nO'Brien\nx\n"
      "caf\xC3\xA9\nzebra\r\nZebra\nzebra\n");
  EXPECT_EQ(reports::MainListWords(dictionary),
            (std::vector<std::string>{"aa", "aachen", "abbey", "abbeys", "i'm", "o'brien",
                                      "zebra", "zulu"}));
}

TEST(WordIndexTest, EachEntryPointsAtTheFirstWordOfItsTwoLetters) {
  const std::vector<std::string> words{"aa", "ab", "abc", "b'x", "ba", "bz", "zz"};
  // Each word takes its length plus a line end, so the words start at 0, 3, 6, 10, 14, 17 and 20.
  // "ac" therefore gives 10, where "b'x" starts, and "bb" gives 17, where "bz" starts.
  const std::string list = reports::WordListBytes(words);
  const std::string index = reports::WordIndexBytes(words);
  // An assertion that stops the test, because the lookups below would read past the end of a
  // shorter index.
  ASSERT_EQ(index.size(), 4u * reports::kWordIndexEntries);
  // Puts an entry together from four bytes, lowest first. The cast to unsigned char keeps a byte
  // of 0x80 or more from spreading its sign over the higher bits. The two letters must have an
  // entry, since the optional is dereferenced unchecked.
  const auto offset = [&](std::string_view two) {
    const int entry = *reports::WordIndexEntry(two);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
      value |= static_cast<std::uint32_t>(static_cast<unsigned char>(index[entry * 4 + i]))
               << (8 * i);
    return value;
  };
  EXPECT_EQ(offset("aa"), 0u);
  EXPECT_EQ(list.substr(offset("ab"), 3), "ab\n");
  EXPECT_EQ(list.substr(offset("ac"), 4), "b'x\n");  // no "ac" words: where the next begin
  EXPECT_EQ(list.substr(offset("ba"), 4), "b'x\n");  // an apostrophe counts as 'a'
  EXPECT_EQ(list.substr(offset("bb"), 3), "bz\n");
  EXPECT_EQ(list.substr(offset("zz"), 3), "zz\n");
  EXPECT_FALSE(reports::WordIndexEntry("{a").has_value());
  EXPECT_FALSE(reports::WordIndexEntry("a{").has_value());
  // The backtick comes just before 'a' in ASCII and is counted as 'a', whereas '{', just after
  // 'z', has no entry at all.
  EXPECT_EQ(*reports::WordIndexEntry("a`"), *reports::WordIndexEntry("aa"));
}

}  // namespace
