#include "editor/mouse/context_menu.h"

#include "editor/shell/commands.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "model/kind_roles.h"

namespace editor {

namespace {

constexpr int kTextMovingStatus = 325;
constexpr int kOverviewStatus = 96;

bool IsOtherFreeText(int kind, int tool) {
  return (kind == model::kFreeText && tool == model::kFreeTextDeletedOnPrint) ||
         (kind == model::kFreeTextDeletedOnPrint && tool == model::kFreeText);
}

void EndTextMoving(EditorState& s) {
  s.currentTool = kToolPointer;
  s.textMoving = false;
  s.textMoveStep = 0;
}

}  // namespace

bool NoModeActive(const EditorState& s) {
  return !s.textView && !s.labelTrace && !s.attributeView && !s.textMoving && !s.databasePick &&
         s.placement.step == 0 && s.blockMode == kBlockModeOff && s.playscriptSelectionMode == 0 &&
         !s.dataSelectionMode && !s.dataPointPicking && !s.zoomPending;
}

void RightButtonPress(Shell& shell, EditDisplay& display, const std::optional<ClickCell>& pressed) {
  EditorState& s = shell.state();
  s.placement.openingBracketColour = s.placement.closingBracketColour = model::kUnmarked;
  if (s.editOperation.number != 0) {
    s.editOperation = {};
    CancelModes(shell);
    EndTextModes(shell);
    shell.ShowToolCursor();
    return;
  }
  if (!pressed) return;
  ClickCell click = *pressed;
  click.betweenColumns = true;
  model::CellHit hit;
  const bool found = HitAt(shell.chart(), click, click.column, click.row, s.currentTool, hit) != 0;

  if (!found && s.currentTool == kToolPointer) {
    s.currentTool = kToolTextMoving;
    s.textMoving = true;
    s.textMoveStep = 0;
    shell.ShowStatus(
        shell.lang().LangText(s.overviewVisible ? kOverviewStatus : kTextMovingStatus));
  } else if (found && (hit.kind == s.currentTool || IsOtherFreeText(hit.kind, s.currentTool))) {
    EndTextMoving(s);
  } else if (s.currentTool == kToolTextMoving) {
    EndTextMoving(s);
    shell.RepaintChartArea();
  } else if (s.placement.step != 0) {
    CancelModes(shell);  // the placement is abandoned
  } else if (found && !s.textMoving) {
    const ToolId tool = static_cast<ToolId>(
        hit.kind == model::kFreeTextDeletedOnPrint ? model::kFreeText : hit.kind);
    s.currentTool = s.lastSymbolTool = s.placementTool = tool;
    CancelModes(shell);
  } else if (!found && NoModeActive(s)) {
    const int command = display.ChooseContextMenuCommand(click.x, click.y);
    if (command > 0) ExecuteCommand(shell, command);
  } else {
    EndTextModes(shell);
    CancelModes(shell);
  }
  shell.ShowToolCursor();
}

}  // namespace editor
