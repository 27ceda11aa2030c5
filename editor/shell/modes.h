#pragma once
// Ending the editor's pending modes.
#include <chrono>

namespace editor {

class Shell;

// Ends every pending mode: placements, the edit operation, text moving, a pending zoom,
// symbol colouring, the block and paste modes, the selections; restores the last symbol
// tool (unless the attribute view is on) and its cursor, and runs CheckAutosave when
// autosave is on. A selection kept on purpose (keepSelection) survives.
void CancelModes(Shell& shell);

// Ends the attribute view, label trace, text view and label database pick modes and
// restores the last symbol tool.
void EndTextModes(Shell& shell);

// Saves the chart (command 103) when more than autosaveSeconds have passed since the last
// automatic save. `now` is the time of the check.
void CheckAutosave(Shell& shell, std::chrono::system_clock::time_point now);

}  // namespace editor
