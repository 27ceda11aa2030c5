/*
 * Builds near misses of a word by small edits and keeps those the word lists hold. The steps run
 * from the likeliest slip to the broadest search and share one list of finds, whose size decides
 * whether the later, costlier steps run at all. A hit on the unhyphenated word ends the search at
 * once.
 */
#include "reports/spell_suggestions.h"

namespace reports {
namespace {

// These limits apply to the total found so far, not to what each step adds.
constexpr int kInsertionsBelow = 10;
constexpr int kSubstitutionsBelow = 5;
constexpr int kPrefixWordsBelow = 8;
constexpr int kPrefixWordsUpTo = 10;
constexpr std::size_t kPrefixWordLength = 5;

// Admits Windows-1252 letters as well as plain ones; the unsigned cast keeps bytes from 0x80 up
// from comparing as negative. Digits, apostrophes and hyphens fall below 'A'.
bool LetterOrAbove(char c) { return static_cast<unsigned char>(c) >= 'A'; }

// The letters put in after or in place of `c`: lower case when c is.
char LetterLike(char c, int letter) {
  return static_cast<char>((static_cast<unsigned char>(c) >= 'a' ? 'a' : 'A') + letter);
}

class Suggestions {
 public:
  explicit Suggestions(const WordLists& lists) : lists_(lists) {}

  int count() const { return static_cast<int>(found_.size()); }
  bool full() const { return count() >= kMaxSuggestions; }

  // Takes the candidate when a list holds it. A candidate only exempt from checking (one
  // character, or a digit first) is no word to offer.
  bool Known(const std::string& candidate) const {
    if (candidate.size() < 2 || static_cast<unsigned char>(candidate[0]) <= '9') return false;
    // The lookup may rewrite the word it is given, so it works on a copy. A word that merely has a
    // replacement does not count as known.
    std::string copy = candidate;
    return lists_.IsKnownWord(copy, kLookUpOnly) == kWordKnown;
  }
  // Checks neither the lists nor the limit, so callers must do both. The cut comes after the
  // lookup, which sees the whole word.
  void Add(std::string word) { found_.push_back(word.substr(0, kSuggestionLength)); }
  void Try(const std::string& candidate) {
    if (!full() && Known(candidate)) Add(candidate);
  }

  std::vector<std::string> Take() { return std::move(found_); }

 private:
  const WordLists& lists_;
  std::vector<std::string> found_;
};

}  // namespace

std::vector<std::string> SuggestWords(std::string_view word, const WordLists& lists) {
  Suggestions s(lists);
  const std::string original(word);
  const std::size_t n = original.size();

  std::string joined = original;
  // Hyphens go one at a time from the left, with a lookup after each: "a-b-c" is tried as "ab-c",
  // then "abc".
  for (std::size_t at = joined.find('-'); at != std::string::npos; at = joined.find('-', at)) {
    joined.erase(at, 1);
    if (s.Known(joined)) {
      s.Add(joined);
      return s.Take();
    }
  }

  for (std::size_t i = 0; i + 1 < n; ++i) {
    std::string swapped = original;
    std::swap(swapped[i], swapped[i + 1]);
    s.Try(swapped);
  }
  // A two-letter word would leave a single character, which Known refuses anyway.
  if (n > 2) {
    for (std::size_t i = 0; i < n; ++i) s.Try(std::string(original).erase(i, 1));
  }
  // Doubling the first n of "begining" gives "beginning".
  for (std::size_t i = 0; i + 1 < n; ++i) s.Try(std::string(original).insert(i, 1, original[i]));

  // The count is tested in both loops, so the step stops in the middle of the alphabet once the
  // limit is reached.
  for (std::size_t i = 0; i + 1 < n && s.count() < kInsertionsBelow; ++i) {
    if (!LetterOrAbove(original[i])) continue;
    for (int letter = 0; letter < 26 && s.count() < kInsertionsBelow; ++letter) {
      s.Try(std::string(original).insert(i + 1, 1, LetterLike(original[i], letter)));
    }
  }
  for (std::size_t i = 0; i < n && s.count() < kSubstitutionsBelow; ++i) {
    if (!LetterOrAbove(original[i])) continue;
    for (int letter = 0; letter < 26 && s.count() < kSubstitutionsBelow; ++letter) {
      std::string changed = original;
      changed[i] = LetterLike(original[i], letter);
      if (changed != original) s.Try(changed);
    }
  }

  // With 7 found, up to 3 listed words are asked for; with 8 or more the step is skipped. The
  // lookup uses lower case, and the capitals are put back on each result.
  if (n >= kPrefixWordLength && s.count() < kPrefixWordsBelow) {
    for (std::string& listed :
         lists.MainWordsBeginning(LowerCaseWord(original), kPrefixWordsUpTo - s.count())) {
      s.Add(CapitalisedLike(std::move(listed), original));
    }
  }
  return s.Take();
}

}  // namespace reports
