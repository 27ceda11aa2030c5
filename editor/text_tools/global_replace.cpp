/*
 * Replaces a phrase throughout the open chart. The command handler loads the text choices from the
 * preferences and calls GlobalReplaceChart, which lets the dialog settle the job and then hands a
 * session object to reports::RunGlobalReplace. The run comes back to that session for the user's
 * answers and for storing changed texts. The tool's zoom lasts only for the block around the run,
 * so the user's own view is back before the final repaint and message.
 */
#include "editor/text_tools/global_replace.h"

#include <QTimer>
#include <memory>

#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "editor/text_tools/replace_dialog.h"
#include "editor/text_tools/replace_prompt_dialog.h"
#include "editor/text_tools/replace_texts.h"
#include "editor/text_tools/spell_texts.h"
#include "editor/text_tools/text_tool_view.h"
#include "gui/chart_widget.h"
#include "reports/phrase_replace.h"

namespace editor {
namespace {

// Asks about each occurrence on the chart's view and stores the changed texts through the
// model, which journals the on-screen texts for Undo.
class ChartReplaceSession final : public reports::ReplaceSession {
 public:
  ChartReplaceSession(Shell& shell, gui::ChartWidget& view) : shell_(shell), view_(view) {}

  reports::PhraseAnswer Confirm(const reports::TextPlace& place,
                                const reports::PhrasePrompt& prompt) override {
    // The place is scrolled to and framed before the prompt is built, so the symbol is already in
    // sight when the user has to decide.
    ShowPlace(shell_, view_, place, kLangReplacingText);
    ReplacePromptDialog dialog(
        shell_, view_.window(), prompt, Location(shell_, place),
        place.part == reports::TextPart::NoteText ? kLangNotepadText : kLangOnScreenText);
    PlaceBesideSymbol(dialog, view_);
    // A zero timer fires only once exec() below runs its event loop, so the status is written
    // after the prompt has come up. With the dialog as context object, the call is dropped if the
    // dialog goes first.
    QTimer::singleShot(0, &dialog, [this] { ShowStatus(); });
    dialog.exec();
    ShowStatus();
    return dialog.answer();
  }

  void StoreLines(const reports::TextPlace& place,
                  const std::vector<model::TextRecord>& lines) override {
    StoreToolLines(shell_, place, lines);
  }
  void StoreNote(const reports::TextPlace& place, const std::string& note) override {
    StoreToolNote(shell_, place, note);
  }

  void ShowStatus() { shell_.ShowStatus(shell_.lang().LangText(kLangReplacingText)); }

 private:
  Shell& shell_;
  gui::ChartWidget& view_;
};

}  // namespace

int GlobalReplaceChart(Shell& shell, gui::ChartWidget& view, reports::PhraseJob& job,
                       reports::ReplaceOptions& options) {
  CancelModes(shell);
  // Cancel leaves before the ToolView exists, so the view stays as it was and no closing message
  // appears.
  if (!ChooseReplace(shell, view.window(), job, options)) return 0;
  reports::ReplaceRun run;
  {
    // Declared before the session and therefore destroyed after it; leaving the block puts the
    // origin and zoom back, which has to happen before RepaintWindow below.
    ToolView toolView(shell);
    ChartReplaceSession session(shell, view);
    session.ShowStatus();
    run = reports::RunGlobalReplace(shell.chart(), job, options, session);
  }
  shell.ShowStatus({});
  shell.RepaintWindow();
  shell.ui().MessageBox("", shell.lang().LangTextUtf8(kLangReplaceFinished) + "\n" +
                                std::to_string(run.changes) + " Change(s)",
                        platform::Buttons::Ok, platform::Icon::Information);
  return run.changes;
}

void RegisterGlobalReplace(CommandTable& table, gui::ChartWidget& view) {
  auto job = std::make_shared<reports::PhraseJob>(reports::PhraseJob{"Old Phrase", "New"});
  // The texts to search are kept with the preferences, which the settings file records at
  // shut-down; the other choices only while the program runs.
  auto options = std::make_shared<reports::ReplaceOptions>();
  // The handler shares ownership of job and options, so both outlive this function and the next
  // dialog opens with the last phrases. The view is held by reference and must outlive the
  // handler.
  table.Set(kCmdGlobalReplace, [&view, job, options](Shell& shell, int, int) {
    Preferences& kept = shell.state().preferences;
    options->screenText = kept.replaceOnScreen;
    options->noteText = kept.replaceNotepad;
    const int changes = GlobalReplaceChart(shell, view, *job, *options);
    kept.replaceOnScreen = options->screenText;
    kept.replaceNotepad = options->noteText;
    return changes;
  });
}

}  // namespace editor
