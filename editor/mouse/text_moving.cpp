/*
 * Turns pointer input into text moves while the text-moving mode is active. Press offers the point
 * to the mover's handles first, then picks up another symbol's text or grabs the magnifier frame;
 * Moved and Released serve whichever drag is under way. Press ignores new presses during a drag,
 * so the two kinds never overlap.
 */
#include "editor/mouse/text_moving.h"

#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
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
  if (mover_.dragging() || draggingMagnifier_) return;
  if (mover_.StartDrag(shell_.chart(), shell_.state().view, press.x, press.y)) return;
  // A press off the handles picks up the text of another symbol, or drags the magnifier.
  if (const ClickCell* click = PressedCell(shell_, press)) PickUpAt(*click);
}

void TextMovingMode::PickUpAt(const ClickCell& click) {
  model::CellHit hit;
  if (SymbolHitAt(shell_.chart(), click, click.column, click.row, tool(), hit) == 0) {
    // The frame can be grabbed only while no text is picked up. This is also the one place that
    // sets draggingMagnifier_, after the null test, so the other methods may use magnifier_
    // unchecked whenever the flag is set.
    if (!mover_.pickedUp() && magnifier_ && magnifier_->magnifierShown()) {
      draggingMagnifier_ = true;
      magnifier_->StartMagnifierDrag(click.x, click.y);
    }
    return;
  }
  if (hit.kind == model::kConnector) {
    shell_.messages().ShowMessage(kMsgConnectorTextStays, platform::Severity::Error);
    return;
  }
  // Pressing the same symbol again keeps the present pick-up.
  if (mover_.pickedUp() && hit.kind == mover_.kind() && hit.slot == mover_.slot()) return;
  if (mover_.PickUp(shell_.chart(), shell_.state().view, hit.kind, hit.slot)) {
    shell_.RepaintChartArea();
  }
}

void TextMovingMode::Moved(int x, int y, bool leftButtonDown) {
  if (!leftButtonDown) return;
  if (draggingMagnifier_) {
    magnifier_->MoveMagnifierDrag(x, y);
  } else if (mover_.dragging()) {
    mover_.DragTo(shell_.chart(), shell_.state().view, x, y);
    shell_.RepaintChartArea();
  }
}

void TextMovingMode::Released(int x, int y) {
  if (draggingMagnifier_) {
    draggingMagnifier_ = false;
    magnifier_->EndMagnifierDrag(x, y);
  } else if (mover_.dragging()) {
    mover_.EndDrag(shell_.chart());
    shell_.RedrawToolBar();
    shell_.RepaintChartArea();
  }
}

void TextMovingMode::DrawOverlay(render::Canvas& canvas) {
  mover_.Draw(canvas, shell_.chart(), shell_.state().view);
}

// A text drag still under way is finished and journalled, not taken back. EndDrag has to come
// before the mover is reset, since it needs the target, kind and slot.
void TextMovingMode::Ended() {
  mover_.EndDrag(shell_.chart());
  if (draggingMagnifier_) magnifier_->EndMagnifierDrag(0, 0);
  draggingMagnifier_ = false;
  mover_ = {};
  shell_.RepaintChartArea();
}

bool TextMovingMode::RightPress(const std::optional<ClickCell>& click) {
  if (!click) return true;
  EndMode(shell_);
  shell_.state().currentTool = kToolPointer;
  shell_.ShowToolCursor();
  shell_.RepaintChartArea();
  return true;
}

void RegisterTextMovingCommands(CommandTable& table, MagnifierFrameDrag* magnifier) {
  // Starting the mode again while it runs leaves the picked-up text alone. The captured pointer is
  // used by every mode started here, so a magnifier that isn't null must outlive them.
  table.Set(kCmdTextMoving, [magnifier](Shell& shell, int, int) {
    if (shell.state().mode.As<TextMovingMode>()) return 1;
    CancelModes(shell);
    StartMode(shell, std::make_shared<TextMovingMode>(shell, magnifier));
    return 1;
  });
  table.Set(kCmdEndTextMoving, [](Shell& shell, int, int) {
    // During a handle drag the command returns 0 and the mode goes on; a magnifier drag does not
    // hold it back, as moving() asks only the mover.
    if (const auto* mode = shell.state().mode.As<TextMovingMode>(); mode && mode->moving()) {
      return 0;
    }
    CancelModes(shell);
    shell.state().currentTool = kToolPointer;
    shell.ShowToolCursor();
    return 1;
  });
}

}  // namespace editor
