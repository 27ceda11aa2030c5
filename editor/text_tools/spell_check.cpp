/*
 * Checks the spelling of the open chart by passing a session object to reports::RunSpellCheck,
 * which asks it about unknown words and gives it the changed texts to store. The word lists are
 * opened anew for each check and shared by the run and the session, so what the user decides in
 * one prompt goes into the same lists the run works with. The check box values come from the
 * preferences and return to them after the call.
 */
#include "editor/text_tools/spell_check.h"

#include <QTimer>
#include <memory>

#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "editor/text_tools/spell_options_dialog.h"
#include "editor/text_tools/spell_texts.h"
#include "editor/text_tools/text_tool_view.h"
#include "editor/text_tools/unknown_word_dialog.h"
#include "gui/chart_widget.h"
#include "reports/chart_spelling.h"
#include "reports/spell_suggestions.h"
#include "reports/word_lists.h"

namespace editor {
namespace {

// Asks the user about each unknown word on the chart's view and stores the changed texts
// through the model, which journals the on-screen texts for Undo.
class ChartSpellSession final : public reports::SpellSession {
 public:
  ChartSpellSession(Shell& shell, gui::ChartWidget& view, reports::WordLists& lists)
      : shell_(shell), view_(view), lists_(lists) {}

  // The answer holds the word that is to stand in the text. With "teh" found and "the" typed, both
  // replace actions give "the", the add and ignore actions give "teh" back, and Cancel gives "teh"
  // with the second member true, which ends the check.
  reports::WordAnswer Ask(const reports::TextPlace& place,
                          const reports::UnknownWord& word) override {
    ShowPlace(shell_, view_, place, kLangCheckingSpelling);
    const WordPromptPlace prompt{
        Location(shell_, place),
        place.part == reports::TextPart::NoteText ? kLangNotepadText : kLangOnScreenText,
        reports::SuggestWords(word.word, lists_)};
    UnknownWordDialog dialog(shell_, view_.window(), word, prompt);
    PlaceBesideSymbol(dialog, view_);
    // The window's tool bar is drawn anew when the prompt takes the focus from it: the status
    // goes back once the prompt is up.
    QTimer::singleShot(0, &dialog, [this] { ShowStatus(); });
    dialog.exec();
    ShowStatus();
    switch (dialog.action()) {
      case WordAction::kReplace:
        return {dialog.replacement()};
      case WordAction::kReplaceAll:
        // The list is updated before the answer is returned. If its file cannot be written, the
        // user gets a message, but this occurrence is still replaced.
        Written(lists_.AddReplaceAll(word.word, dialog.replacement()));
        return {dialog.replacement()};
      case WordAction::kAddToList:
        Written(lists_.AddOwnWord(word.word));
        return {word.word};
      case WordAction::kIgnoreAll:
        Written(lists_.IgnoreAll(word.word));
        return {word.word};
      case WordAction::kIgnore:
        return {word.word};
      case WordAction::kCancel:
        break;
    }
    // Reached by Cancel, which is also the action a dialog starts with, so closing the window
    // without a choice ends here too.
    return {word.word, true};
  }

  void StoreLines(const reports::TextPlace& place,
                  const std::vector<model::TextRecord>& lines) override {
    StoreToolLines(shell_, place, lines);
  }
  void StoreNote(const reports::TextPlace& place, const std::string& note) override {
    StoreToolNote(shell_, place, note);
  }

  void ShowStatus() { shell_.ShowStatus(shell_.lang().LangText(kLangCheckingSpelling)); }

 private:
  // Reports a failed list write with the path of the file concerned and lets the check go on; the
  // caller's answer does not depend on it.
  void Written(bool written) {
    if (!written) {
      shell_.messages().ShowMessage(kMsgWordListNotWritten, platform::Severity::Error,
                                    platform::Buttons::Ok, lists_.failedFile());
    }
  }

  Shell& shell_;
  gui::ChartWidget& view_;
  reports::WordLists& lists_;
};

}  // namespace

int SpellCheckChart(Shell& shell, gui::ChartWidget& view, reports::SpellOptions& options) {
  CancelModes(shell);
  if (!ChooseSpellOptions(shell, view.window(), options)) return 0;
  EditorState& s = shell.state();
  reports::WordLists lists;
  // The lists are opened only after OK and before the view is changed, so a failure here has
  // nothing to put back. Like Cancel, it returns 0.
  if (lists.Open(s.ProgramDir, s.WorkDir) != 1) {
    shell.messages().ShowMessage(kMsgNoWordLists, platform::Severity::Warning);
    return 0;
  }
  lists.StartRun();

  reports::SpellRun run;
  {
    // The block ends the tool's zoom before the repaint and the closing message; the run is
    // declared outside because its count is needed afterwards.
    ToolView toolView(shell);
    ChartSpellSession session(shell, view, lists);
    session.ShowStatus();
    run = reports::RunSpellCheck(shell.chart(), lists, options, session);
  }
  shell.ShowStatus({});
  shell.RepaintWindow();
  const platform::LangTable& lang = shell.lang();
  shell.ui().MessageBox(lang.LangTextUtf8(kLangSpellCheckComplete),
                        std::to_string(run.changes) + " " + lang.LangTextUtf8(kLangWordsChanged),
                        platform::Buttons::Ok, platform::Icon::Information);
  return run.changes;
}

void RegisterSpellCheck(CommandTable& table, gui::ChartWidget& view) {
  // The boxes of "Spell1" keep their last values while the program runs; the settings file
  // records them at shut-down.
  table.Set(kCmdSpellCheck, [&view](Shell& shell, int, int) {
    Preferences& kept = shell.state().preferences;
    // Filled by position: the on-screen choice first, then the notepad choice, the same pairing as
    // in the copy back below.
    reports::SpellOptions options{kept.spellOnScreen, kept.spellNotepad};
    const int changed = SpellCheckChart(shell, view, options);
    // Copied back whatever the outcome, so choices confirmed with OK are kept even when the check
    // then stops for missing word lists.
    kept.spellOnScreen = options.screenText;
    kept.spellNotepad = options.noteText;
    return changed;
  });
}

}  // namespace editor
