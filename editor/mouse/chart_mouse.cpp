#include "editor/mouse/chart_mouse.h"

#include "editor/mouse/edit_operation.h"
#include "editor/shell/shell.h"
#include "model/kind_roles.h"

namespace editor {

void ChartMouse::Pressed(const gui::ChartPress& press) {
  const render::ViewState& view = shell_.state().view;
  if (press.y < view.chartTop) return;  // the tool bar band belongs to the shell
  PointerPress pointer{press.x, press.y, {}};
  if (press.cell) {
    const render::CellPoint& c = *press.cell;
    pointer.cell = ClickCell{press.x,
                             press.y,
                             c.column,
                             c.row,
                             static_cast<float>(c.fx),
                             static_cast<float>(c.fy),
                             c.betweenColumns};
  }
  if (press.button == gui::MouseButton::kLeft) {
    engine_.LeftButtonDown(pointer);
  } else if (press.button == gui::MouseButton::kRight) {
    engine_.RightButtonDown(pointer);
  }
  ShowPendingPlacement();
}

void ChartMouse::Released(int x, int y, gui::MouseButton button) {
  if (button == gui::MouseButton::kLeft) engine_.LeftButtonUp(x, y);
}

void ChartMouse::Moved(int x, int y, bool leftButtonDown) {
  engine_.PointerMoved(x, y, leftButtonDown);
}

void ChartMouse::RegisterCommands(CommandTable& table) {
  RegisterEditOperationCommands(table, *this);
}

void ChartMouse::ViewScrolled(render::ScrollAxis axis) {
  engine_.ViewScrolled(axis);
  ShowPendingPlacement();
}

void ChartMouse::ShowPendingPlacement() {
  const EditorState& s = shell_.state();
  render::PendingPlacement& shown = widget_.screenPaint().options.placement;
  shown = {};
  const int kind = s.placementTool;
  const bool marked = kind == model::kEffect || model::IsBranchLine(kind) || model::IsBracket(kind);
  if (s.placement.step == 0 || !marked) return;
  shown.kind = kind;
  shown.first = {s.placement.startColumn, s.placement.startRow};
  if (s.placement.step == 2) shown.secondRow = s.placement.secondRow;
}

void ChartMouse::ShowPreview(const Preview& preview) {
  widget_.DrawOnView([&](render::Canvas& canvas) { DrawPreview(canvas.surface(), preview); });
}

// The view paints its whole chart area from its backing image well within a frame, and
// that also draws the texts of the changed symbols, which reach beyond their cells.
void ChartMouse::RepaintCells(int, int, int, int) { shell_.RepaintChartArea(); }

// The overview window paints from the chart on its own; it has nothing to be told yet.
void ChartMouse::RepaintOverview() {}

int ChartMouse::ChooseContextMenuCommand(int x, int y) {
  return chooseContextMenu_ ? chooseContextMenu_(x, y) : 0;
}

}  // namespace editor
