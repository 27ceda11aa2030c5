/*
 * Decides what a right-button press does by trying cases in a fixed order. An active mode may use
 * the press up; otherwise a press without a cell ends there, and the symbol hit, the current tool
 * and any pending placement choose the outcome. Picking up a symbol sets the current, last symbol
 * and placement tools together, whereas going back to the pointer changes the current tool only.
 */
#include "editor/mouse/context_menu.h"

#include "editor/shell/commands.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "model/kind_roles.h"

namespace editor {

namespace {

constexpr int kTextMovingStatus = 325;

// Picking up a kFreeTextDeletedOnPrint symbol selects the kFreeText tool, so kind and tool differ
// on the next press over it. This test lets that press return to the pointer all the same.
bool IsOtherFreeText(int kind, int tool) {
  return (kind == model::kFreeText && tool == model::kFreeTextDeletedOnPrint) ||
         (kind == model::kFreeTextDeletedOnPrint && tool == model::kFreeText);
}

}  // namespace

bool NoModeActive(const EditorState& s) { return !s.mode && s.placement.step == 0; }

void RightButtonPress(Shell& shell, EditDisplay& display, const std::optional<ClickCell>& pressed) {
  EditorState& s = shell.state();
  s.placement.openingBracketColour = s.placement.closingBracketColour = model::kUnmarked;
  if (const auto mode = s.mode.get(); mode && mode->RightPress(pressed)) return;
  if (!pressed) return;
  ClickCell click = *pressed;
  click.betweenColumns = true;
  model::CellHit hit;
  const bool found = HitAt(shell.chart(), click, click.column, click.row, s.currentTool, hit) != 0;

  if (!found && s.currentTool == kToolPointer) {
    ExecuteCommand(shell, kCmdTextMoving);
    shell.ShowStatus(shell.lang().LangText(kTextMovingStatus));
    return;
  }
  if (found && (hit.kind == s.currentTool || IsOtherFreeText(hit.kind, s.currentTool))) {
    s.currentTool = kToolPointer;
  } else if (s.placement.step != 0) {
    CancelModes(shell);  // the placement is abandoned
  } else if (found) {
    const ToolId tool = static_cast<ToolId>(
        hit.kind == model::kFreeTextDeletedOnPrint ? model::kFreeText : hit.kind);
    s.currentTool = s.lastSymbolTool = s.placementTool = tool;
    CancelModes(shell);
  } else if (NoModeActive(s)) {
    const int command = display.ChooseContextMenuCommand(click.x, click.y);
    if (command > 0) ExecuteCommand(shell, command);
  } else {
    CancelModes(shell);
  }
  shell.ShowToolCursor();
}

}  // namespace editor
