#pragma once
// The spell check of the open chart (command 190): the "Spell1" dialog chooses the texts, then
// every unknown word is shown in "Spell2" with the view scrolled to its symbol, and the
// replacements change the chart through the text store and its journal.
namespace gui {
class ChartWidget;
}
namespace reports {
struct SpellOptions;
}

namespace editor {

class CommandTable;
class Shell;

// Shows "Spell1" with `options`, which OK updates, and checks the chart with the view in
// `view` scrolled to each unknown word's symbol; then restores the view and says how many
// words changed. Missing word lists give message 126 and no check. Returns the number of
// words changed.
int SpellCheckChart(Shell& shell, gui::ChartWidget& view, reports::SpellOptions& options);

// Gives the spell check command its handler; its options are kept from one check to the next.
void RegisterSpellCheck(CommandTable& table, gui::ChartWidget& view);

}  // namespace editor
