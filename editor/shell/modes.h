#pragma once
// Starting and ending the active mode (active_mode.h), and ending every pending interaction.
#include <chrono>
#include <memory>

#include "editor/shell/active_mode.h"

namespace editor {

class Shell;

// Makes `mode` the active mode, ending the one before; its tool becomes the current tool and
// shows its cursor.
void StartMode(Shell& shell, std::shared_ptr<Mode> mode);
// Ends the active mode, if any, and restores the last symbol tool and its cursor.
void EndMode(Shell& shell);

// Ends every pending interaction: the active mode and a pending placement. Repaints the chart
// area, restores the last symbol tool and its cursor, and runs CheckAutosave when autosave is
// on.
void CancelModes(Shell& shell);

// Saves the chart (command 103) when more than autosaveSeconds have passed since the last
// automatic save. `now` is the time of the check.
void CheckAutosave(Shell& shell, std::chrono::system_clock::time_point now);

// The cell of a press that needs one; for a press past the usable grid, null, and the status
// field says the point lies outside the grid.
const ClickCell* PressedCell(Shell& shell, const PointerPress& press);

}  // namespace editor
