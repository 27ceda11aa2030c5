/*
 * Takes pointer events ahead of the next handler and keeps back the left presses the shell answers
 * itself. Such a press goes to the first taker among a just-opened menu, the splash and the tool
 * bar; other presses, and every release and move, are passed on when a next handler is set. Moves
 * also expire the splash and update the hover text, with the hover state kept in hover_ between
 * calls.
 */
#include "editor/shell/shell_pointer.h"

#include <Qt>
#include <chrono>

#include "editor/shell/keys.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "render/tool_bar.h"

namespace editor {

void ShellPointer::Pressed(const gui::ChartPress& press) {
  EditorState& s = shell_.state();
  if (press.button == gui::MouseButton::kLeft) {
    if (s.menuJustOpened) {
      s.menuJustOpened = false;
      return;
    }
    if (s.splashShown) {
      s.splashShown = false;
      shell_.RepaintWindow();
      return;
    }
    if (press.onToolBar) {
      // The result is one above the tool number: 5 selects tool 4, and 0 selects nothing.
      const int value = widget_.ToolBarPress(press.x, press.y);
      if (value > 0) SelectToolBarTool(value - 1);
      return;
    }
  }
  if (next_ != nullptr) next_->Pressed(press);
}

void ShellPointer::Released(int x, int y, gui::MouseButton button) {
  // A release over the tool bar pops its buttons up; a drag that ends there ends too.
  if (button == gui::MouseButton::kLeft && y <= render::kToolBarHeight) {
    int released = 0;
    widget_.ToolBarRelease(x, y, released);
  }
  if (next_ != nullptr) next_->Released(x, y, button);
}

void ShellPointer::Moved(int x, int y, bool leftButtonDown) {
  EditorState& s = shell_.state();
  // The splash expires only when the pointer moves: a move after 1.9 seconds leaves it up, one
  // after 2 seconds removes it and is still handled below.
  if (s.splashShown &&
      std::chrono::steady_clock::now() - s.startTicks >= std::chrono::seconds(kSplashSeconds)) {
    s.splashShown = false;
    shell_.RepaintWindow();
  }
  TrackHover(x, y);
  if (next_ != nullptr) next_->Moved(x, y, leftButtonDown);
}

void ShellPointer::Left() {
  hover_ = {};
  if (!widget_.statusField().text.empty()) shell_.ShowStatus({});
}

void ShellPointer::SelectToolBarTool(int tool) {
  EditorState& s = shell_.state();
  // This comes first because it restores the last symbol tool and would overwrite a tool chosen
  // before it.
  CancelModes(shell_);
  switch (tool) {
    case kToolPointer:
    // lastSymbolTool stays as it was, so ending a later mode brings back the symbol tool used
    // before.
    case kToolGoToConnector: s.currentTool = static_cast<ToolId>(tool); break;
    case kToolTextMoving: PressKey(shell_, Qt::Key_F4); return;
    case kToolAttributeView: PressKey(shell_, Qt::Key_F11); return;
    default:
      s.currentTool = s.lastSymbolTool = s.placementTool = static_cast<ToolId>(tool);
      break;
  }
  shell_.ShowToolCursor();
}

void ShellPointer::TrackHover(int x, int y) {
  int button = 0;
  switch (TrackToolBarHover(hover_, x, y, button)) {
    case HoverEffect::None: break;
    case HoverEffect::ClearStatus:
      if (!widget_.statusField().text.empty()) shell_.ShowStatus({});
      break;
    case HoverEffect::ShowText: {
      const std::string text = ToolBarHoverText(shell_.lang(), button);
      // Moving within one button yields the same text, so the status field is set only when it
      // changes.
      if (widget_.statusField().text != text) shell_.ShowStatus(text);
      break;
    }
    case HoverEffect::ClearAndRelease:
      if (!widget_.statusField().text.empty()) shell_.ShowStatus({});
      widget_.ReleaseToolButtons();
      break;
  }
}

}  // namespace editor
