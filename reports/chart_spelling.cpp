/*
 * Runs the word check over the texts of a chart and reports the number of changes and whether it
 * was cancelled. WalkChartTexts hands each text to a ChartCheck, which cuts out the part to check,
 * lets SpellCheckText ask the session about unknown words, and gives the rebuilt text back to the
 * session to store. The chart is only read here. ListUnknownWords uses the same path with a
 * session that collects words instead of changing them.
 */
#include "reports/chart_spelling.h"

#include "model/note_string.h"
#include "model/notes.h"
#include "model/text_store.h"
#include "reports/spell_suggestions.h"

namespace reports {
namespace {

// One object serves the whole walk, so that run_ adds up the changes of all its texts. Its visit
// methods return false after a cancel, which ends the walk.
class ChartCheck {
 public:
  ChartCheck(const model::Chart& chart, const WordLists& lists, SpellSession& session)
      : chart_(chart), lists_(lists), session_(session) {}

  const SpellRun& run() const { return run_; }

  bool ScreenText(const TextPlace& place, int textRef) {
    std::vector<model::TextRecord> lines = model::SymbolTextLines(chart_, textRef);
    bool changed = false;
    for (model::TextRecord& line : lines) {
      // Records of type 'c' are not checked, but they stay in `lines` because StoreLines takes the
      // whole chain.
      if (line.lineType == 'c') continue;
      const CheckedPart part = ScreenLinePart(line);
      const CheckedText checked = Check(place, part.text, part.room);
      if (checked.changes > 0) {
        SetLineText(line, part.before + checked.text + part.after);
        changed = true;
      }
      // Leaves the loop only after the line has been rebuilt, so words changed before the cancel
      // are still stored below.
      if (checked.cancelled) break;
    }
    if (changed) session_.StoreLines(place, lines);
    return !run_.cancelled;
  }

  bool NoteText(const TextPlace& place, int noteRef) {
    const NoteAction note = SplitNoteAction(model::ReadNoteString(chart_, noteRef));
    // A note without an action text is skipped, and the walk goes on.
    if (!note.found) return true;
    const CheckedText checked = Check(place, note.action,
                                      model::kMaxNoteLength - static_cast<int>(note.fields.size()));
    if (checked.changes > 0) session_.StoreNote(place, note.fields + checked.text);
    return !run_.cancelled;
  }

 private:
  CheckedText Check(const TextPlace& place, const std::string& text, int room) {
    CheckedText checked = SpellCheckText(text, room, lists_, [&](const UnknownWord& word) {
      return session_.Ask(place, word);
    });
    run_.changes += checked.changes;
    // Plain assignment is enough, since no further text is checked once this is true.
    run_.cancelled = checked.cancelled;
    return checked;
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

  WordAnswer Ask(const TextPlace& place, const UnknownWord& word) override {
    entries.push_back({place, word.word, SuggestWords(word.word, lists_)});
    // Answers with the word itself, so the text stays as it was.
    return {word.word};
  }
  void StoreLines(const TextPlace&, const std::vector<model::TextRecord>&) override {}
  void StoreNote(const TextPlace&, const std::string&) override {}

  std::vector<UnknownWordEntry> entries;

 private:
  const WordLists& lists_;
};

}  // namespace

SpellRun RunSpellCheck(const model::Chart& chart, const WordLists& lists,
                       const SpellOptions& options, SpellSession& session) {
  ChartCheck check(chart, lists, session);
  WalkChartTexts(
      chart, options.screenText, options.noteText,
      [&](const TextPlace& place, int ref) { return check.ScreenText(place, ref); },
      [&](const TextPlace& place, int ref) { return check.NoteText(place, ref); });
  return check.run();
}

std::vector<UnknownWordEntry> ListUnknownWords(const model::Chart& chart, const WordLists& lists,
                                               const SpellOptions& options) {
  ListingSession session(lists);
  RunSpellCheck(chart, lists, options, session);
  // The entries are a member of a local object, so without the move they would be copied.
  return std::move(session.entries);
}

}  // namespace reports
