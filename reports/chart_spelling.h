#pragma once
// The spell check of a whole chart: every symbol of the three tables in list order, its
// on-screen lines (of a link line only the caption) and the action text of its note.
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/text_records.h"
#include "reports/chart_text_walk.h"
#include "reports/spell_text.h"
#include "reports/word_lists.h"

namespace reports {

struct SpellOptions {
  bool screenText = true;
  bool noteText = true;
};

// What a check asks of its user; the checked texts go back through the sink, each record of
// an on-screen text as it was but for its text.
class SpellSession : public TextSink {
 public:
  virtual WordAnswer Ask(const TextPlace& place, const UnknownWord& word) = 0;
};

struct SpellRun {
  int changes = 0;
  bool cancelled = false;
};

// Checks the chart, storing each text that changed through the session, which may change the
// texts and notes of the symbol it is told about and nothing else. A cancel ends the walk at
// once; the text it came in is stored with the words changed before it.
SpellRun RunSpellCheck(const model::Chart& chart, const WordLists& lists,
                       const SpellOptions& options, SpellSession& session);

// The non-interactive check: each unknown word where it stands, with its suggestions.
// Nothing is changed.
struct UnknownWordEntry {
  TextPlace place;
  std::string word;
  std::vector<std::string> suggestions;
};
std::vector<UnknownWordEntry> ListUnknownWords(const model::Chart& chart, const WordLists& lists,
                                               const SpellOptions& options);

}  // namespace reports
