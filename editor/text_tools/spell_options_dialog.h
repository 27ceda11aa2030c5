#pragma once
// The spell check's first dialog ("Spell1"): which texts to check.
class QWidget;

namespace reports {
struct SpellOptions;
}

namespace editor {

class Shell;

// SSPDlgProc: the on-screen text (802) and notepad text (803) boxes show `options`; OK takes
// them into it and returns true, Cancel leaves it and returns false.
bool ChooseSpellOptions(Shell& shell, QWidget* parent, reports::SpellOptions& options);

}  // namespace editor
