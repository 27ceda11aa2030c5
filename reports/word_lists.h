#pragma once
// The word lists a spell check looks words up in: the main list with its index beside the
// programs (word_list_files.h), and in WorkDir the user's own words "scaux.lst", kept from run
// to run, and the words ignored ("scign.lst") and the replace-all pairs ("scrpa.lst") of the
// current run. Every list is read whole into memory, a line a word; the user's lists are
// appended to as the user adds to them.
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace reports {

inline constexpr const char* kOwnWordsFileName = "scaux.lst";
inline constexpr const char* kIgnoredWordsFileName = "scign.lst";
inline constexpr const char* kReplaceAllFileName = "scrpa.lst";

// IsKnownWord's results.
inline constexpr int kWordUnknown = 0;
inline constexpr int kWordKnown = 1;
inline constexpr int kWordReplaced = 2;
// IsKnownWord's modes: a suggestion is only looked up; a word of the text may be replaced.
inline constexpr int kLookUpOnly = 0;
inline constexpr int kCheckText = 1;

class WordLists {
 public:
  // Reads the main list and its index from `programDir` and the user's own words from
  // `workDir` (both ending in "/"); a missing list of the user's is an empty one. The
  // ignored words and the replace-all pairs start empty. Returns 1, or 0 when the main list
  // or its index cannot be read.
  int Open(const std::string& programDir, const std::string& workDir);

  // Makes the files of a run that the user can add to: the user's list is created when
  // missing, the ignored words and the replace-all pairs are emptied. One that cannot be
  // written fails when the user adds to it.
  void StartRun();

  // 1 when the word is known or not checked (shorter than 2 characters, or beginning with a
  // character up to '9'), 0 when unknown. A trailing "'s" is not looked up, and case does not
  // matter. With kCheckText a word the replace-all pairs name is overwritten by its
  // replacement, in the word's capitalisation (first letter or every letter upper case) and
  // keeping its "'s", and the result is 2.
  int IsKnownWord(std::string& word, int mode) const;

  // Up to `limit` words of the main list that begin with `prefix` (lower case, at least two
  // characters), in list order.
  std::vector<std::string> MainWordsBeginning(std::string_view prefix, int limit) const;

  // Add to List, Ignore All and Replace All: the word (and replacement) is known from now on
  // and appended, lower case, to its file. False when the file cannot be written; the word
  // still counts for the rest of the run.
  bool AddOwnWord(std::string_view word);
  bool IgnoreAll(std::string_view word);
  bool AddReplaceAll(std::string_view word, std::string_view replacement);

  // The file the last failed write was meant for.
  const std::string& failedFile() const { return failedFile_; }

 private:
  // The lines of the main list whose index entry is `entry`, as line numbers [first, last).
  std::pair<std::size_t, std::size_t> EntryLines(int entry) const;
  std::string_view MainLine(std::size_t line) const;
  // The first of the lines [first, last) that does not sort before `word`.
  std::size_t FirstLineNotBefore(std::size_t first, std::size_t last, std::string_view word) const;
  bool InMainList(const std::string& lowerWord) const;
  bool Append(const char* fileName, std::string_view lines);

  std::string workDir_;
  std::string mainList_;                 // scwords.lst as read
  std::vector<std::size_t> lineStarts_;  // where each of its lines starts
  std::vector<std::size_t> index_;       // scindx.lst, each offset within mainList_
  std::unordered_set<std::string> own_;
  std::unordered_set<std::string> ignored_;
  std::map<std::string, std::string> replaceAll_;  // the first pair for a word counts
  std::string failedFile_;
};

// The word with A-Z made lower case; other characters stay as they are.
std::string LowerCaseWord(std::string_view word);
// A lower-case word capitalised like `model`: every letter upper case when every character of
// the model sorts below '[' (all capitals), the first when the model's first does.
std::string CapitalisedLike(std::string word, std::string_view model);

}  // namespace reports
