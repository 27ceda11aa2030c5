#pragma once
// The autosave dialog ("Autosave"): how often the chart is saved on its own.
class QWidget;

namespace editor {

class Shell;

// SASDlgProc: five choices, off and every 5, 10, 15 or 20 minutes, with `seconds` checked.
// A choice takes effect at once; OK or the close box ends the dialog. Returns the seconds
// chosen (0 for off).
int ShowAutosaveDialog(Shell& shell, QWidget* parent, int seconds);

}  // namespace editor
