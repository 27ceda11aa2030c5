#pragma once
// The spell check of one text: each word looked up, each unknown one put to the user, the
// text rebuilt with the words the user chose.
#include <functional>
#include <string>
#include <string_view>

#include "reports/word_lists.h"

namespace reports {

// The width of the context line shown with an unknown word, and how far before the word it
// starts where the text allows.
inline constexpr int kContextWidth = 40;
inline constexpr int kContextLead = 20;

// Letters (those of Windows-1252 too), digits, apostrophes, hyphens and underscores.
bool IsWordCharacter(char c);

struct UnknownWord {
  std::string word;     // as the text has it
  std::string context;  // the text around the word, its non-word characters shown as blanks
  int longest = 0;      // the longest replacement the text has room for
};

// The user's answer: the word to put in its place (the word itself leaves the text as it
// is), or cancel, which ends the check.
struct WordAnswer {
  std::string word;
  bool cancel = false;
};
using AskAboutWord = std::function<WordAnswer(const UnknownWord&)>;

struct CheckedText {
  std::string text;
  int changes = 0;  // words that changed
  bool cancelled = false;
};

// Checks the words of `text`, which may become `room` characters long. A text beginning "<<"
// or "XX" keeps those two characters as they are, and so does a word beginning "XX". A word
// the replace-all pairs name is replaced where its replacement fits; any other unknown word
// is put to `ask`, whose answer is taken when it fits. After a cancel the rest of the text
// stays as it was; the words changed before it stay changed.
CheckedText SpellCheckText(std::string_view text, int room, const WordLists& lists,
                           const AskAboutWord& ask);

}  // namespace reports
