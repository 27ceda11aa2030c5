#pragma once
// The global replace of the open chart (command 191): the "GlobalReplace" dialog names the
// phrases, then each occurrence is confirmed in "GRPrompt" with the view scrolled to its
// symbol, or all are replaced at once; the changes go through the text store and its journal.
namespace gui {
class ChartWidget;
}
namespace reports {
struct PhraseJob;
struct ReplaceOptions;
}  // namespace reports

namespace editor {

class CommandTable;
class Shell;

// Shows "GlobalReplace" with `job` and `options`, which OK updates, replaces throughout the
// chart, restores the view and says how many changes were made. Returns that number.
int GlobalReplaceChart(Shell& shell, gui::ChartWidget& view, reports::PhraseJob& job,
                       reports::ReplaceOptions& options);

// Gives the global replace command its handler; phrases and options are kept from one
// replacement to the next.
void RegisterGlobalReplace(CommandTable& table, gui::ChartWidget& view);

}  // namespace editor
