#pragma once
// The mouse editing engine: hands each press in the chart area to the active mode, or else to
// the current tool: the press a feature gave its tool, or the drawing click of a symbol tool.
// It also takes the right button. It takes presses as points with their grid cells, so it
// runs without a window; what it changes it reports to the shell and the display. The shell
// answers the press right after a menu opened, the splash screen and the tool bar before a
// press reaches it.
#include <functional>
#include <map>
#include <optional>

#include "editor/mouse/edit_display.h"
#include "editor/shell/click_cell.h"
#include "editor/shell/tool_id.h"
#include "render/view_geometry.h"

namespace editor {

class Shell;

// What a tool that places nothing does with a press: `hit` is the symbol at the pressed cell
// as the tool finds it (none for an empty cell), found with the between-columns flag cleared.
using ToolPress =
    std::function<void(const std::optional<model::CellHit>& hit, const ClickCell& click)>;

class MouseEngine {
 public:
  MouseEngine(Shell& shell, EditDisplay& display) : shell_(shell), display_(display) {}

  // Gives a tool that places nothing (the pointer, the go-to-connector tool) its press.
  void SetToolPress(ToolId tool, ToolPress press) { toolPresses_[tool] = std::move(press); }

  void LeftButtonDown(const PointerPress& press);
  void RightButtonDown(const PointerPress& press);
  // The pointer moved, and the left button was released: the active mode hears of both.
  void PointerMoved(int x, int y, bool leftButtonDown);
  void LeftButtonUp(int x, int y);
  // The view moved along the axis. A horizontal scroll abandons a pending placement, a
  // vertical one keeps it; either ends a mode that ends when the view changes.
  void ViewScrolled(render::ScrollAxis axis);

 private:
  void ToolClick(const ToolPress& press, const ClickCell& click);
  void DrawingClick(const ClickCell& click);

  Shell& shell_;
  EditDisplay& display_;
  std::map<ToolId, ToolPress> toolPresses_;
};

}  // namespace editor
