#pragma once
// The suggestions offered for an unknown word.
#include <string>
#include <string_view>
#include <vector>

#include "reports/word_lists.h"

namespace reports {

inline constexpr int kMaxSuggestions = 15;
inline constexpr int kSuggestionLength = 19;

// Listed words near `word`, at most kMaxSuggestions, each cut to kSuggestionLength characters,
// tried in this order: the word without its hyphens (when that is known it is the only
// suggestion); two neighbours swapped; one character left out; one doubled; while fewer than
// 10 are found, a letter put between two characters; while fewer than 5, a letter changed;
// and, for words of 5 characters or more while fewer than 8 are found, main-list words that
// begin with the word, up to 10 suggestions in all. Letters keep the case of the character
// they follow or replace, and list words take the word's capitalisation. Repeats stay.
std::vector<std::string> SuggestWords(std::string_view word, const WordLists& lists);

}  // namespace reports
