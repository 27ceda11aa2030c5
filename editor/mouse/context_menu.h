#pragma once
// The right button (also Esc's and the "." key's press): it ends a pending operation or
// placement, switches between the pointer and text moving, picks up the kind of the symbol
// under the pointer as the tool, or, over an empty cell with no mode active, shows the
// context menu and runs the command chosen.
#include <optional>

#include "editor/shell/click_cell.h"
#include "editor/mouse/edit_display.h"

namespace editor {

class Shell;
struct EditorState;

// The press; no click for a point outside the usable grid.
void RightButtonPress(Shell& shell, EditDisplay& display, const std::optional<ClickCell>& click);

// True when no mode that a right button ends is active, so that it shows the context menu.
bool NoModeActive(const EditorState& state);

}  // namespace editor
