/*
 * Routes the chart view's pointer events. A left press goes to the active mode if there is one,
 * else to the press handler set for the current tool, else to symbol placement. Moves and releases
 * reach a mode or nothing. The progress of a placement is kept in the shell state, where drawing
 * clicks and scrolls both act on it.
 */
#include "editor/mouse/mouse_engine.h"

#include "editor/mouse/context_menu.h"
#include "editor/mouse/place_at.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "model/kind_roles.h"

namespace editor {
namespace {

constexpr int kTitleBlockColumns = 5;  // the title-block corner takes no symbols
constexpr int kTitleBlockRows = 6;

bool PlacesSymbols(int tool) {
  return tool < kToolPointer || tool == kToolFreeText || tool == kToolInspectAddAlter;
}

}  // namespace

void MouseEngine::LeftButtonDown(const PointerPress& press) {
  if (const auto mode = shell_.state().mode.get()) {
    // The mode gets the press before the cell test, so it must deal with a press outside the grid
    // itself.
    mode->Press(press);
    return;
  }
  const ClickCell* click = PressedCell(shell_, press);
  if (!click) return;
  const auto toolPress = toolPresses_.find(shell_.state().currentTool);
  if (toolPress != toolPresses_.end()) {
    ToolClick(toolPress->second, *click);
  } else {
    DrawingClick(*click);
  }
}

// The handler is called for a miss too, with no hit, so it must accept std::nullopt.
void MouseEngine::ToolClick(const ToolPress& press, const ClickCell& pressed) {
  ClickCell click = pressed;
  click.betweenColumns = false;
  model::CellHit hit;
  if (SymbolHitAt(shell_.chart(), click, click.column, click.row, shell_.state().currentTool,
                  hit) != 0) {
    press(hit, click);
  } else {
    press(std::nullopt, click);
  }
}

void MouseEngine::DrawingClick(const ClickCell& pressed) {
  EditorState& s = shell_.state();
  const int tool = s.placementTool;
  // Both tools are tested because they can differ: a right press may set the current tool to the
  // pointer and leave the placement tool as it was.
  if (!PlacesSymbols(s.currentTool) || !PlacesSymbols(tool)) return;
  if (pressed.row < s.view.ViewOrigin.row) return;
  // Column 5, row 6 is refused, while column 6, row 6 and column 5, row 7 are accepted.
  if (pressed.column <= kTitleBlockColumns && pressed.row <= kTitleBlockRows) return;

  ClickCell click = pressed;
  if (model::IsHorizontalLine(tool)) click.betweenColumns = true;
  model::Chart& chart = shell_.chart();
  const int modifiedBefore = chart.ModifiedCount;
  const PlaceResult result = PlaceAt(chart, s, display_, tool, click);

  // A bypass is followed by its other half.
  if (result.code == model::kLeftBypass || result.code == model::kRightBypass) {
    const ToolId next = result.code == model::kLeftBypass ? kToolRightBypass : kToolLeftBypass;
    s.currentTool = s.lastSymbolTool = s.placementTool = next;
    shell_.ShowToolCursor();
  }
  // ViewScrolled sets the flag during a placement; the full repaint waits until the placement is
  // over.
  if (s.placement.scrolled && s.placement.step == 0) {
    s.placement.scrolled = false;
    shell_.RepaintChartArea();
  }
  if (chart.ModifiedCount != modifiedBefore) display_.RepaintOverview();
  if (result.repaintAll) shell_.RepaintChartArea();
}

void MouseEngine::RightButtonDown(const PointerPress& press) {
  RightButtonPress(shell_, display_, press.cell);
}

void MouseEngine::PointerMoved(int x, int y, bool leftButtonDown) {
  if (const auto mode = shell_.state().mode.get()) mode->Moved(x, y, leftButtonDown);
}

void MouseEngine::LeftButtonUp(int x, int y) {
  if (const auto mode = shell_.state().mode.get()) mode->Released(x, y);
}

// A horizontal scroll drops a pending placement. A vertical one keeps it, so its next click can be
// on a row that was out of view, and leaves a flag for DrawingClick.
void MouseEngine::ViewScrolled(render::ScrollAxis axis) {
  EditorState& s = shell_.state();
  if (axis == render::ScrollAxis::Horizontal) {
    s.placement.step = 0;
  } else if (s.placement.step != 0) {
    s.placement.scrolled = true;
  }
  if (const auto mode = s.mode.get(); mode && mode->endsWhenViewChanges()) EndMode(shell_);
}

}  // namespace editor
