#include "editor/text_tools/spell_check.h"

#include <QTimer>
#include <algorithm>
#include <memory>

#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "editor/text_tools/spell_options_dialog.h"
#include "editor/text_tools/spell_texts.h"
#include "editor/text_tools/unknown_word_dialog.h"
#include "gui/chart_widget.h"
#include "model/grid_pos.h"
#include "model/kinds.h"
#include "model/notes.h"
#include "model/text_placement.h"
#include "model/undo_journal.h"
#include "reports/chart_spelling.h"
#include "reports/spell_suggestions.h"
#include "reports/word_lists.h"
#include "render/pens.h"

namespace editor {
namespace {

// The zoom of a spell check run: ten columns across, so that the words can be read.
constexpr int kCheckColumns = 10;
constexpr int kHighlightWidth = 2;
constexpr int kPromptMargin = 40;  // pixels between the prompt and the window's corner

// Where the user was: put back when the check ends.
class KeptView {
 public:
  explicit KeptView(Shell& shell) : shell_(shell), kept_(shell.state().view) {}
  ~KeptView() {
    render::ViewState& view = shell_.state().view;
    view.ViewOrigin = kept_.ViewOrigin;
    view.ColumnsAcross = kept_.ColumnsAcross;
    render::SetZoom(view, view.ColumnsAcross);
    render::UpdateScrollBars(view, shell_.chart());
  }
  KeptView(const KeptView&) = delete;
  KeptView& operator=(const KeptView&) = delete;

 private:
  Shell& shell_;
  render::ViewState kept_;
};

// "Transport at D 12": the kind's name, the row letters and the column.
std::string Location(const model::Chart& chart, const reports::TextPlace& place) {
  if (place.kind == 0 && place.column == 0 && place.row == 0) return {};
  return model::KindName(chart, place.kind) + " at " + model::FormatGridPos(place.row) + " " +
         std::to_string(place.column);
}

// Asks the user about each unknown word on the chart's view and stores the changed texts
// through the model, which journals the on-screen texts for Undo.
class ChartSpellSession final : public reports::SpellSession {
 public:
  ChartSpellSession(Shell& shell, gui::ChartWidget& view, reports::WordLists& lists)
      : shell_(shell), view_(view), lists_(lists) {}

  reports::WordAnswer Ask(const reports::TextPlace& place,
                          const reports::UnknownWord& word) override {
    ShowPlace(place);
    const WordPromptPlace prompt{
        Location(shell_.chart(), place),
        place.part == reports::TextPart::NoteText ? kLangNotepadText : kLangOnScreenText,
        reports::SuggestWords(word.word, lists_)};
    UnknownWordDialog dialog(shell_, view_.window(), word, prompt);
    PlaceBesideSymbol(dialog);
    // The window's tool bar is drawn anew when the prompt takes the focus from it: the status
    // goes back once the prompt is up.
    QTimer::singleShot(0, &dialog, [this] { ShowStatus(); });
    dialog.exec();
    ShowStatus();
    switch (dialog.action()) {
      case WordAction::kReplace:
        return {dialog.replacement()};
      case WordAction::kReplaceAll:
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
    return {word.word, true};
  }

  void StoreLines(const reports::TextPlace& place,
                  const std::vector<model::TextRecord>& lines) override {
    model::Chart& chart = shell_.chart();
    const int loaded = model::RecordTextBefore(chart, place.kind, place.slot);
    std::array<model::TextRecord, model::kWorkingLines> working = chart.text.workingLines;
    const int count = std::min<int>(loaded, static_cast<int>(lines.size()));
    for (int i = 0; i < count; ++i) working[i].lineText = lines[i].lineText;
    StoreEditedText(chart, place.kind, place.slot, model::kPlaceUnchanged, working);
  }

  void StoreNote(const reports::TextPlace& place, const std::string& note) override {
    model::WriteNoteString(shell_.chart(), place.table, place.slot, note);
  }

  void ShowStatus() { shell_.ShowStatus(shell_.lang().LangText(kLangCheckingSpelling)); }

 private:
  // Scrolls the symbol's cell near the top left of the view and frames it.
  void ShowPlace(const reports::TextPlace& place) {
    render::ViewState& view = shell_.state().view;
    view.ViewOrigin = {std::max(place.column - 1, 1), std::max(place.viewRow - 1, 1)};
    render::UpdateScrollBars(view, shell_.chart());
    shell_.RepaintWindow();
    ShowStatus();
    const render::ViewState& shown = shell_.state().view;
    const double cell = shown.cellSize;
    const int left = static_cast<int>((place.column - shown.ViewOrigin.column) * cell);
    const int top = shown.chartTop + static_cast<int>((place.row - shown.ViewOrigin.row) * cell);
    view_.DrawOnView([&](render::Canvas& canvas) {
      platform::Surface& surface = canvas.surface();
      surface.SetPen({render::kBlue, kHighlightWidth});
      surface.SetBrush({platform::kWhite, true});
      surface.Rectangle({left, top, left + static_cast<int>(cell), top + static_cast<int>(cell)});
    });
  }

  // The prompt goes to the lower right of the window, away from the symbol's cell near the
  // top left.
  void PlaceBesideSymbol(QDialog& dialog) {
    dialog.adjustSize();
    const QWidget* window = view_.window();
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const QPoint corner = window->mapToGlobal(QPoint(window->width(), window->height()));
    dialog.move(std::max(origin.x(), corner.x() - dialog.width() - kPromptMargin),
                std::max(origin.y(), corner.y() - dialog.height() - kPromptMargin));
  }

  void Written(bool written) {
    if (!written) {
      shell_.messages().ShowMessage(kMsgWordListNotWritten, 'E', platform::Buttons::Ok,
                                    lists_.failedFile());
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
  if (lists.Open(s.ProgramDir, s.WorkDir) != 1) {
    shell.messages().ShowMessage(kMsgNoWordLists, 'W');
    return 0;
  }
  lists.StartRun();

  reports::SpellRun run;
  {
    KeptView kept(shell);
    render::SetZoom(s.view, kCheckColumns);
    s.view.ColumnsAcross = kCheckColumns;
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
  // The boxes of "Spell1" keep their last values while the program runs.
  auto options = std::make_shared<reports::SpellOptions>();
  table.Set(kCmdSpellCheck, [&view, options](Shell& shell, int, int) {
    return SpellCheckChart(shell, view, *options);
  });
}

}  // namespace editor
