/*
 * Handles the mouse while text moving is on: a press that hits a Connector shows an error, and a
 * right press on a cell ends the mode, selects the pointer tool and repaints the chart area.
 */
#include "editor/mouse/text_moving.h"

#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "model/symbols.h"

namespace editor {
namespace {

constexpr int kMsgConnectorTextStays = 32;
constexpr int kHelpTextMoving = 255;

}  // namespace

int TextMovingMode::helpContext() const { return kHelpTextMoving; }

void TextMovingMode::Press(const PointerPress& press) {
  const ClickCell* click = PressedCell(shell_, press);
  if (!click) return;
  model::CellHit hit;
  if (HitAt(shell_.chart(), *click, click->column, click->row, tool(), hit) == 0) return;
  if (hit.kind == model::kConnector)
    shell_.messages().ShowMessage(kMsgConnectorTextStays, platform::Severity::Error);
}

bool TextMovingMode::RightPress(const std::optional<ClickCell>& click) {
  // A right press outside the cells leaves the mode on.
  if (!click) return true;
  EndMode(shell_);
  shell_.state().currentTool = kToolPointer;
  shell_.ShowToolCursor();
  shell_.RepaintChartArea();
  return true;
}

}  // namespace editor
