#pragma once
// The non-interactive spell check as text, for the command line.
#include <string>
#include <vector>

#include "model/chart.h"
#include "reports/word_lists.h"

namespace reports {

// One line per unknown word of the chart's on-screen texts and notes, in the order the check
// meets them, UTF-8, its fields separated by tabs: the symbol's cell ("G42"), the name of its
// kind, "text" or "note", the word, and the suggestions separated by blanks.
std::vector<std::string> SpellingListing(const model::Chart& chart, const WordLists& lists);

}  // namespace reports
