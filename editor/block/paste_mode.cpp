/*
 * Moves a preview of the buffer over the chart by clicks and arrow keys and pastes it at cell_ on
 * request. placed_ stays true from the first click on, while shown_ goes off after a successful
 * drop and comes back with the next click or arrow key. Collisions are never stored but worked out
 * anew for each drawing and each attempt to drop.
 */
#include "editor/block/paste_mode.h"

#include <Qt>
#include <algorithm>

#include "editor/block/block_select_mode.h"
#include "editor/playscript/playscript_reports.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "model/block_copy.h"
#include "model/paste_collisions.h"
#include "render/paste_drawing.h"
#include "render/pens.h"

namespace editor {
namespace {

constexpr int kHelpBlockMode = 230;
constexpr double kTargetCrossArm = 15;  // pixels each way: a cross 30 pixels across

}  // namespace

int PasteMode::helpContext() const { return kHelpBlockMode; }

bool PasteMode::keepsThroughCommand(int id) const { return IsBlockCommand(id); }

bool PasteMode::Collides() const {
  return model::FindPasteCollisions(shell_.chart(), buffer_, cell_.column, cell_.row).count > 0;
}

void PasteMode::Press(const PointerPress& press) {
  DiscardPlayscriptOutput(shell_);
  const ClickCell* click = PressedCell(shell_, press);
  if (!click) return;
  const render::GridCell cell{click->column, click->row};
  // A second press on a cell where something collides falls through and only shows the preview
  // again. After a drop shown_ is false, so the same cell takes two more clicks to paste again.
  if (shown_ && cell == cell_ && !Collides()) {
    Drop();
    return;
  }
  placed_ = shown_ = true;
  cell_ = cell;
  shell_.RepaintChartArea();
}

bool PasteMode::Key(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Period:  // the main keyboard's "." acts as Left
      MoveBy(-1, 0);
      break;
    case Qt::Key_Right: MoveBy(1, 0); break;
    case Qt::Key_Up: MoveBy(0, -1); break;
    case Qt::Key_Down: MoveBy(0, 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!shown_) return false;
      // Enter over a collision pastes nothing but still counts as handled.
      if (!Collides()) Drop();
      return true;
    default: return false;
  }
  // False until the first click, so that the arrow keys are left to scroll the chart.
  return placed_;
}

void PasteMode::MoveBy(int columns, int rows) {
  if (!placed_) return;  // no preview yet: the keys scroll
  // With the preview hidden by a drop, the first key only brings it back in place: after a drop at
  // (5, 3), Right shows it at (5, 3) and the next Right at (6, 3).
  if (shown_) {
    // Columns and rows stop at 1; no upper limit is applied here.
    cell_.column = std::max(cell_.column + columns, 1);
    cell_.row = std::max(cell_.row + rows, 1);
  }
  shown_ = true;
  shell_.RepaintChartArea();
}

void PasteMode::Drop() {
  // With any other result the preview stays where it is, to be moved or tried again.
  if (model::PasteBlock(shell_.chart(), buffer_, cell_.column, cell_.row) == 1) shown_ = false;
  shell_.RepaintWindow();
}

void PasteMode::DrawOverlay(render::Canvas& canvas) {
  if (!shown_) return;
  const render::PaintArea area = render::ScreenPaintArea(shell_.state().view);
  const model::PasteCollisions collisions =
      model::FindPasteCollisions(shell_.chart(), buffer_, cell_.column, cell_.row);
  render::DrawPasteBuffer(canvas, buffer_, cell_.column, cell_.row, area, &collisions);
  render::DrawCellCross(canvas, cell_.column, cell_.row, area, kTargetCrossArm,
                        collisions.count > 0 ? render::kRedPen : render::kBluePen);
}

}  // namespace editor
