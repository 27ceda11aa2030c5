#pragma once
// The mouse editing engine: routes each press in the chart area to the mode that owns it and
// carries out the drawing click, the edit operations and the right button. It takes presses
// as points with their grid cells, so it runs without a window; what it changes it reports
// to the shell and the display. The shell answers the press right after a menu opened, the
// splash screen, the tool bar and a pending zoom before a press reaches it.
#include "editor/mouse/click_cell.h"
#include "editor/mouse/edit_display.h"
#include "editor/shell/mode_hooks.h"
#include "model/segments.h"

namespace editor {

class Shell;

class MouseEngine {
 public:
  MouseEngine(Shell& shell, EditDisplay& display, const ModeHooks& hooks)
      : shell_(shell), display_(display), hooks_(hooks) {}

  void LeftButtonDown(const PointerPress& press);
  void RightButtonDown(const PointerPress& press);
  void LeftButtonUp(int x, int y);
  void PointerMoved(int x, int y, bool leftButtonDown);
  // The view moved along 'H' or 'V'. A horizontal scroll abandons a pending placement, a
  // vertical one keeps it; either ends a pending edit operation.
  void ViewScrolled(char axis);

 private:
  void EditOperationClick(const PointerPress& press);
  void BlockClick(const PointerPress& press);
  void PointerToolClick(const ClickCell& click);
  void TextMovingClick(const PointerPress& press);
  void AttributeViewClick(const ClickCell& click);
  void GoToConnectorClick(const ClickCell& click);
  void DrawingClick(const ClickCell& click);
  // The cell of a press that needs one; without it the status field says the point lies
  // outside the usable grid.
  const ClickCell* CellOf(const PointerPress& press);

  Shell& shell_;
  EditDisplay& display_;
  const ModeHooks& hooks_;
  model::PathSegment pickedSegment_;  // the first click of a segment move
  bool draggingOverviewFrame_ = false;
};

}  // namespace editor
