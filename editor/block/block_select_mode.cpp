/*
 * Builds a block from presses: step_ goes from 0 to 1 to 2 and never back, so a new selection
 * needs a new mode object. The marks themselves live in the chart; count_ only follows their
 * number, so that selected() need not scan the chart.
 */
#include "editor/block/block_select_mode.h"

#include <algorithm>

#include "editor/playscript/playscript_reports.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "model/block_copy.h"
#include "model/paste_buffer.h"
#include "model/symbol_tables.h"
#include "render/paste_drawing.h"
#include "render/pens.h"

namespace editor {
namespace {

constexpr int kHelpBlockMode = 230;
constexpr double kCornerCrossArm = 15;  // pixels each way from the cell's centre

}  // namespace

bool IsBlockCommand(int id) {
  return id == kCmdCutBlock || id == kCmdCopyBlock || id == kCmdPasteBlock;
}

int BlockSelectMode::helpContext() const { return kHelpBlockMode; }

bool BlockSelectMode::keepsThroughCommand(int id) const { return IsBlockCommand(id); }

void BlockSelectMode::Press(const PointerPress& press) {
  // Done before the cell is looked up, so a press that hits no cell discards the output too.
  DiscardPlayscriptOutput(shell_);
  const ClickCell* click = PressedCell(shell_, press);
  if (!click) return;
  model::Chart& chart = shell_.chart();
  const render::GridCell cell{click->column, click->row};
  if (step_ == 0) {
    // A new selection discards the block copied before.
    model::DeletePasteBuffer(shell_.state().WorkDir);
    first_ = cell;
    step_ = 1;
  } else if (step_ == 1) {
    // The corners may be clicked in any order: (7, 2) and then (3, 5) give the origin (3, 2).
    origin_ = {std::min(first_.column, cell.column), std::min(first_.row, cell.row)};
    count_ = model::SelectBlockContents(chart, first_.column, first_.row, cell.column, cell.row);
    step_ = 2;
    // tool() depends on step_, so step_ has to be 2 before this line.
    shell_.state().currentTool = tool();
    shell_.ShowToolCursor();
  } else {
    model::CellHit hit;
    if (HitAt(chart, *click, click->column, click->row, tool(), hit) == 0) return;
    // The result is added as the change in the number of marks; at 0 selected() turns false
    // although step_ stays 2.
    count_ += model::ToggleBlockMark(chart, hit.kind, hit.slot);
  }
  shell_.RepaintChartArea();
}

void BlockSelectMode::DrawOverlay(render::Canvas& canvas) {
  if (step_ != 1) return;
  render::DrawCellCross(canvas, first_.column, first_.row,
                        render::ScreenPaintArea(shell_.state().view), kCornerCrossArm,
                        render::kBluePen);
}

void BlockSelectMode::Ended() {
  // Marks are first set by the second corner; a mode ended earlier leaves the chart's marks alone.
  if (step_ < 2) return;
  model::ClearMarks(shell_.chart());
  shell_.RepaintChartArea();
}

}  // namespace editor
