#include "reports/chart_spelling.h"

#include <algorithm>
#include <cstring>

#include "model/kinds.h"
#include "model/note_string.h"
#include "model/notes.h"
#include "model/text_store.h"
#include "reports/spell_suggestions.h"

namespace reports {
namespace {

// The action text of a note follows its fifth "^".
constexpr int kFieldsBeforeAction = 5;

bool IsLinkType(char type) { return type == '&' || type == '~'; }

bool IsLinkCaption(const std::string& text) {
  return text.size() >= 2 && text[1] == '[' &&
         std::string_view("CEHO").find(text[0]) != std::string_view::npos;
}

// The line's text replaced; a link line's letter in its last byte stays.
void SetLineText(model::TextRecord& line, const std::string& text) {
  const std::size_t length = std::min<std::size_t>(text.size(), model::kLineTextBytes - 1);
  std::memcpy(line.lineText.data(), text.data(), length);
  std::fill(line.lineText.begin() + length, line.lineText.end() - 1, '\0');
}

SpellPlace PlaceOf(int slot, const model::Type1Symbol& s) {
  return {1, slot, s.kind, s.column, s.row, s.row};
}
SpellPlace PlaceOf(int slot, const model::Type2Symbol& s) {
  const bool fromSecondRow = s.kind == model::kAlternative || s.kind == model::kCorrection;
  return {2, slot, s.kind, s.column1, s.row1, fromSecondRow ? s.row2 : s.row1};
}
SpellPlace PlaceOf(int slot, const model::Type3Symbol& s) {
  return {3, slot, s.kind, s.column, s.row, s.row};
}

class ChartCheck {
 public:
  ChartCheck(const model::Chart& chart, const WordLists& lists, SpellSession& session)
      : chart_(chart), lists_(lists), session_(session) {}

  const SpellRun& run() const { return run_; }

  // Checks the texts of every symbol of the table in list order, until a cancel.
  template <class Table>
  void VisitTable(const Table& table, const SpellOptions& options) {
    for (const auto [slot, symbol] : table) {
      if (run_.cancelled) return;
      VisitSymbol(slot, symbol, options);
    }
  }

 private:
  template <class Record>
  void VisitSymbol(int slot, const Record& symbol, const SpellOptions& options) {
    SpellPlace place = PlaceOf(slot, symbol);
    if (options.screenText && symbol.textRef >= 0) ScreenText(place, symbol.textRef);
    if (!run_.cancelled && options.noteText && symbol.noteRef >= 0) {
      place.part = SpellPart::NoteText;
      NoteText(place, symbol.noteRef);
    }
  }

  CheckedText Check(const SpellPlace& place, const std::string& text, int room) {
    CheckedText checked = SpellCheckText(text, room, lists_, [&](const UnknownWord& word) {
      return session_.Ask(place, word);
    });
    run_.changes += checked.changes;
    run_.cancelled = checked.cancelled;
    return checked;
  }

  void ScreenText(const SpellPlace& place, int textRef) {
    std::vector<model::TextRecord> lines = model::SymbolTextLines(chart_, textRef);
    bool changed = false;
    for (model::TextRecord& line : lines) {
      if (line.lineType == 'c') continue;
      const CheckedPart part = ScreenLinePart(line);
      const CheckedText checked = Check(place, part.text, part.room);
      if (checked.changes > 0) {
        SetLineText(line, part.before + checked.text + part.after);
        changed = true;
      }
      if (checked.cancelled) break;
    }
    if (changed) session_.StoreLines(place, lines);
  }

  void NoteText(const SpellPlace& place, int noteRef) {
    const std::string note = model::ReadNoteString(chart_, noteRef);
    std::size_t start = 0;
    for (int field = 0; field < kFieldsBeforeAction; ++field) {
      const std::size_t delimiter = note.find('^', start);
      if (delimiter == std::string::npos) return;
      start = delimiter + 1;
    }
    const std::string fields = note.substr(0, start);
    const CheckedText checked =
        Check(place, note.substr(start), model::kMaxNoteLength - static_cast<int>(start));
    if (checked.changes > 0) session_.StoreNote(place, fields + checked.text);
  }

  const model::Chart& chart_;
  const WordLists& lists_;
  SpellSession& session_;
  SpellRun run_;
};

// Asks nothing: notes each unknown word with its suggestions and leaves it as it is.
class ListingSession final : public SpellSession {
 public:
  explicit ListingSession(const WordLists& lists) : lists_(lists) {}

  WordAnswer Ask(const SpellPlace& place, const UnknownWord& word) override {
    entries.push_back({place, word.word, SuggestWords(word.word, lists_)});
    return {word.word};
  }
  void StoreLines(const SpellPlace&, const std::vector<model::TextRecord>&) override {}
  void StoreNote(const SpellPlace&, const std::string&) override {}

  std::vector<UnknownWordEntry> entries;

 private:
  const WordLists& lists_;
};

}  // namespace

CheckedPart ScreenLinePart(const model::TextRecord& line) {
  const std::string text = line.text();
  const bool link = IsLinkCaption(text);
  const int room = link || IsLinkType(line.lineType) ? kLinkLineRoom : kLineRoom;
  if (!link) return {{}, text, {}, room};
  const std::size_t close = std::min(text.find(']', 2), text.size());
  CheckedPart part{text.substr(0, 2), text.substr(2, close - 2), text.substr(close), room};
  part.room -= static_cast<int>(part.before.size() + part.after.size());
  return part;
}

SpellRun RunSpellCheck(const model::Chart& chart, const WordLists& lists,
                       const SpellOptions& options, SpellSession& session) {
  ChartCheck check(chart, lists, session);
  check.VisitTable(chart.Type1Table, options);
  check.VisitTable(chart.Type2Table, options);
  check.VisitTable(chart.Type3Table, options);
  return check.run();
}

std::vector<UnknownWordEntry> ListUnknownWords(const model::Chart& chart, const WordLists& lists,
                                               const SpellOptions& options) {
  ListingSession session(lists);
  RunSpellCheck(chart, lists, options, session);
  return std::move(session.entries);
}

}  // namespace reports
