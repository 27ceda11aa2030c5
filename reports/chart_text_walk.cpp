/*
 * Visits the texts of a chart's three symbol tables for the text tools and supplies the helpers
 * that split and refill those texts. A tool passes two callbacks to WalkChartTexts, takes a line
 * apart with ScreenLinePart or a note with SplitNoteAction, and writes a changed line back into
 * its record with SetLineText. A callback that returns false stops the whole walk.
 */
#include "reports/chart_text_walk.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "model/kinds.h"

namespace reports {
namespace {

constexpr int kFieldsBeforeAction = 5;

bool IsLinkType(char type) { return type == '&' || type == '~'; }

bool IsLinkCaption(const std::string& text) {
  return text.size() >= 2 && text[1] == '[' &&
         std::string_view("CEHO").find(text[0]) != std::string_view::npos;
}

TextPlace PlaceOf(int slot, const model::Type1Symbol& s) {
  return {1, slot, s.kind, s.column, s.row, s.row};
}
// Only Alternatives and Corrections use the second row as viewRow: with rows 5 and 9 they give 9,
// other kinds 5.
TextPlace PlaceOf(int slot, const model::Type2Symbol& s) {
  const bool fromSecondRow = s.kind == model::kAlternative || s.kind == model::kCorrection;
  return {2, slot, s.kind, s.column1, s.row1, fromSecondRow ? s.row2 : s.row1};
}
TextPlace PlaceOf(int slot, const model::Type3Symbol& s) {
  return {3, slot, s.kind, s.column, s.row, s.row};
}

template <class Table>
bool WalkTable(const Table& table, bool screenTexts, bool notes, const VisitText& screenText,
               const VisitText& noteText) {
  for (const auto [slot, symbol] : table) {
    TextPlace place = PlaceOf(slot, symbol);
    // A negative reference means that the symbol has no such text. A stop here also skips the
    // symbol's own note.
    if (screenTexts && symbol.textRef >= 0 && !screenText(place, symbol.textRef)) {
      return false;
    }
    place.part = TextPart::NoteText;
    if (notes && symbol.noteRef >= 0 && !noteText(place, symbol.noteRef)) return false;
  }
  return true;
}

}  // namespace

void SetLineText(model::TextRecord& line, const std::string& text) {
  // Longer text is cut to leave the last byte alone; shorter text is padded with zeros so that
  // nothing of the old text remains.
  const std::size_t length = std::min<std::size_t>(text.size(), model::kLineTextBytes - 1);
  std::memcpy(line.lineText.data(), text.data(), length);
  std::fill(line.lineText.begin() + length, line.lineText.end() - 1, '\0');
}

CheckedPart ScreenLinePart(const model::TextRecord& line) {
  const std::string text = line.text();
  const bool link = IsLinkCaption(text);
  const int room = link || IsLinkType(line.lineType) ? kLinkLineRoom : kLineRoom;
  if (!link) return {{}, text, {}, room};
  // Without a closing bracket the caption runs to the end of the line and `after` is empty.
  // "C[Plan]x" splits into "C[", "Plan" and "]x", and the room is 39 - 2 - 2 = 35.
  const std::size_t close = std::min(text.find(']', 2), text.size());
  CheckedPart part{text.substr(0, 2), text.substr(2, close - 2), text.substr(close), room};
  part.room -= static_cast<int>(part.before.size() + part.after.size());
  return part;
}

void WalkChartTexts(const model::Chart& chart, bool screenTexts, bool notes,
                    const VisitText& screenText, const VisitText& noteText) {
  // The && chain keeps the table order and leaves out the later tables once a visit has stopped
  // the walk.
  WalkTable(chart.Type1Table, screenTexts, notes, screenText, noteText) &&
      WalkTable(chart.Type2Table, screenTexts, notes, screenText, noteText) &&
      WalkTable(chart.Type3Table, screenTexts, notes, screenText, noteText);
}

NoteAction SplitNoteAction(const std::string& note) {
  std::size_t start = 0;
  for (int field = 0; field < kFieldsBeforeAction; ++field) {
    const std::size_t delimiter = note.find('^', start);
    // With too few delimiters the whole note is returned as fields, so joining both parts gives
    // the note back in either case. Any "^" after the fifth belongs to the action.
    if (delimiter == std::string::npos) return {note, {}, false};
    start = delimiter + 1;
  }
  return {note.substr(0, start), note.substr(start), true};
}

}  // namespace reports
