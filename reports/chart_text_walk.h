#pragma once
// The walk of the text tools over a whole chart: every symbol of the three tables in list
// order, its on-screen text, then its note; and where the changed texts go back.
#include <functional>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/text_records.h"

namespace reports {

// How long a line's text may become: an on-screen line, a link line (whose last byte holds
// the link letter) and a note.
inline constexpr int kLineRoom = 40;
inline constexpr int kLinkLineRoom = 39;

enum class TextPart { ScreenText, NoteText };

// The symbol whose text a tool is at.
struct TextPlace {
  int table = 0;
  int slot = 0;
  int kind = 0;
  int column = 0;   // its cell: column1 and row1 for a line
  int row = 0;
  int viewRow = 0;  // the row the view shows it from: row2 for Alternatives and Corrections
  TextPart part = TextPart::ScreenText;
};

// Visits the on-screen texts and/or the notes of every symbol with its text or note reference; a visit that
// gives false ends the walk.
using VisitText = std::function<bool(const TextPlace& place, int ref)>;
void WalkChartTexts(const model::Chart& chart, bool screenTexts, bool notes,
                    const VisitText& screenText, const VisitText& noteText);

// The part a text tool reads and changes of an on-screen line: the caption of a link line (a link letter C, E, H
// or O, then '['), else the whole line, with what stands before and after it.
struct CheckedPart {
  std::string before;
  std::string text;
  std::string after;
  int room = kLineRoom;  // the longest the part may become
};
CheckedPart ScreenLinePart(const model::TextRecord& line);

// The line's text replaced; a link line's letter in its last byte stays.
void SetLineText(model::TextRecord& line, const std::string& text);

// A note split where its action text begins, after the fifth "^"; `found` is false for a
// note with fewer delimiters, whose action text is empty.
struct NoteAction {
  std::string fields;  // up to and with the fifth "^"
  std::string action;
  bool found = false;
};
NoteAction SplitNoteAction(const std::string& note);

// Where a tool hands the texts it changed, which may change the texts and notes of the symbol
// it is told about and nothing else.
class TextSink {
 public:
  virtual ~TextSink() = default;
  // The symbol's on-screen lines after the change: the records in chain order, each with its
  // type and place; fewer or more than before drop or add records.
  virtual void StoreLines(const TextPlace& place, const std::vector<model::TextRecord>& lines) = 0;
  // The symbol's whole note after the change of its action text.
  virtual void StoreNote(const TextPlace& place, const std::string& note) = 0;
};

}  // namespace reports
