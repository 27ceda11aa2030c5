#pragma once
// The spell check of a whole chart: every symbol of the three tables in list order, its
// on-screen lines (of a link line only the caption) and the action text of its note.
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/text_records.h"
#include "reports/spell_text.h"
#include "reports/word_lists.h"

namespace reports {

// How long a checked text may become: an on-screen line, a link line (whose last byte holds
// the link letter) and a note.
inline constexpr int kLineRoom = 40;
inline constexpr int kLinkLineRoom = 39;

struct SpellOptions {
  bool screenText = true;
  bool noteText = true;
};

enum class SpellPart { ScreenText, NoteText };

// The symbol whose text is being checked.
struct SpellPlace {
  int table = 0;
  int slot = 0;
  int kind = 0;
  int column = 0;   // its cell: column1 and row1 for a line
  int row = 0;
  int viewRow = 0;  // the row the view shows it from: row2 for Alternatives and Corrections
  SpellPart part = SpellPart::ScreenText;
};

// What a check asks of its user and hands back to be stored.
class SpellSession {
 public:
  virtual ~SpellSession() = default;
  virtual WordAnswer Ask(const SpellPlace& place, const UnknownWord& word) = 0;
  // The symbol's on-screen lines after checking: each record as it was but for its text.
  virtual void StoreLines(const SpellPlace& place, const std::vector<model::TextRecord>& lines) = 0;
  // The symbol's whole note after checking its action text.
  virtual void StoreNote(const SpellPlace& place, const std::string& note) = 0;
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

// The checked part of an on-screen line: the caption of a link line (a link letter C, E, H
// or O, then '['), else the whole line, with what stands before and after it.
struct CheckedPart {
  std::string before;
  std::string text;
  std::string after;
  int room = kLineRoom;  // the longest the checked part may become
};
CheckedPart ScreenLinePart(const model::TextRecord& line);

// The non-interactive check: each unknown word where it stands, with its suggestions.
// Nothing is changed.
struct UnknownWordEntry {
  SpellPlace place;
  std::string word;
  std::vector<std::string> suggestions;
};
std::vector<UnknownWordEntry> ListUnknownWords(const model::Chart& chart, const WordLists& lists,
                                               const SpellOptions& options);

}  // namespace reports
