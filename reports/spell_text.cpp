#include "reports/spell_text.h"

#include <algorithm>

namespace reports {
namespace {

// Two equal characters from `marks` at the start of `s`: an action code or a mark that is
// not part of the word after it.
bool StartsWithDoubled(std::string_view s, std::string_view marks) {
  return s.size() >= 2 && s[0] == s[1] && marks.find(s[0]) != std::string_view::npos;
}

// kContextWidth characters of before + word + after from kContextLead before the word,
// moved to stay inside the text.
std::string ContextLine(const std::string& before, std::string_view word, std::string_view after) {
  std::string full = before;
  full.append(word).append(after);
  const std::size_t latest = full.size() > kContextWidth ? full.size() - kContextWidth : 0;
  const std::size_t start =
      std::min(before.size() > kContextLead ? before.size() - kContextLead : 0, latest);
  std::string line = full.substr(start, kContextWidth);
  for (char& c : line) {
    if (!IsWordCharacter(c)) c = ' ';
  }
  return line;
}

}  // namespace

bool IsWordCharacter(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) return true;
  if (u == '\'' || u == '-' || u == '_') return true;
  // Windows-1252 letters: the accented ones from 0xC0 on (not the signs for times and
  // division), and the carons, ligatures and Y with diaeresis below.
  if (u >= 0xC0) return u != 0xD7 && u != 0xF7;
  return u == 0x8A || u == 0x8C || u == 0x8E || u == 0x9A || u == 0x9C || u == 0x9E || u == 0x9F;
}

CheckedText SpellCheckText(std::string_view text, int room, const WordLists& lists,
                           const AskAboutWord& ask) {
  CheckedText result;
  std::string& out = result.text;
  std::size_t pos = 0;
  if (StartsWithDoubled(text, "<X")) {
    out.assign(text.substr(0, 2));
    pos = 2;
  }
  while (pos < text.size()) {
    if (!IsWordCharacter(text[pos])) {
      out += text[pos++];
      continue;
    }
    std::size_t end = pos;
    while (end < text.size() && IsWordCharacter(text[end])) ++end;
    std::string_view found = text.substr(pos, end - pos);
    const std::string_view rest = text.substr(end);
    if (StartsWithDoubled(found, "X")) {
      out.append(found.substr(0, 2));
      found.remove_prefix(2);
    }
    const std::string word(found);
    const int longest = room - static_cast<int>(out.size() + rest.size());

    std::string chosen = word;
    const int known = lists.IsKnownWord(chosen, kCheckText);
    const bool replacedToFit =
        known == kWordReplaced && static_cast<int>(chosen.size()) <= longest;
    if (known != kWordKnown && !replacedToFit) {
      const WordAnswer answer = ask({word, ContextLine(out, word, rest), longest});
      if (answer.cancel) {
        out.append(word).append(rest);
        result.cancelled = true;
        return result;
      }
      chosen = static_cast<int>(answer.word.size()) <= longest ? answer.word : word;
    }
    if (chosen != word) ++result.changes;
    out += chosen;
    pos = end;
  }
  return result;
}

}  // namespace reports
