/*
 * Forwards the shell's mode calls to the path selection feature, which holds the selection's
 * state; a press for which PressedCell gives no click is dropped without a message.
 */
#include "editor/path_selection/selection_click_mode.h"

#include "editor/path_selection/path_selection_feature.h"
#include "editor/shell/modes.h"

namespace editor {

ToolId SelectionClickMode::tool() const { return feature_.ClickTool(); }

int SelectionClickMode::helpContext() const { return feature_.ClickHelpContext(); }

void SelectionClickMode::Press(const PointerPress& press) {
  if (const ClickCell* click = PressedCell(shell_, press)) feature_.Click(*click);
}

void SelectionClickMode::Cancelled() { feature_.selection().End(); }

}  // namespace editor
