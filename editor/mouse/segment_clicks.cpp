#include "editor/mouse/segment_clicks.h"

#include "editor/mouse/edit_operation.h"
#include "editor/shell/shell.h"
#include "model/edit_ops.h"

namespace editor {

namespace {

enum Operation { kMoveSegment = 5, kInsertItem = 6, kDeleteItem = 7, kDeleteSegment = 8 };

// First click of a move: the segment through a symbol's cell is picked and framed.
void PickSegment(Shell& shell, EditDisplay& display, EditOperation& op, const ClickCell& click) {
  const model::Chart& chart = shell.chart();
  model::CellHit hit;
  if (HitAt(chart, click, click.column, click.row, shell.state().currentTool, hit) == 0) return;
  model::PathSegment segment;
  if (model::FindSegment(chart, click.column, click.row, segment) == 0) return;
  op.picked = segment;
  op.firstClickDone = true;
  display.ShowPreview(
      SegmentFrame(shell.state().view, segment.row, segment.startColumn, segment.endColumn));
}

// Second click: the picked segment moves to the clicked row when its columns are free there;
// otherwise it stays picked.
bool MovePickedSegment(Shell& shell, EditOperation& op, const ClickCell& click) {
  model::Chart& chart = shell.chart();
  const model::PathSegment& picked = op.picked;
  if (model::IsRowSpanOccupied(chart, click.row, picked)) return false;
  model::MoveSegment(chart, picked.row, picked.startColumn, picked.endColumn, click.row);
  op.firstClickDone = false;
  return true;
}

}  // namespace

bool SegmentClick(Shell& shell, EditDisplay& display, EditOperation& op, const ClickCell& click) {
  model::Chart& chart = shell.chart();
  chart.PendingMove = {};  // a bulk operation moves the slots a lifted symbol refers to
  switch (op.number) {
    case kMoveSegment:
      if (!op.firstClickDone) {
        PickSegment(shell, display, op, click);
        return false;
      }
      return MovePickedSegment(shell, op, click);
    case kInsertItem: model::InsertItem(chart, click.column, click.row); return true;
    case kDeleteItem: model::DeleteItem(chart, click.column, click.row); return true;
    case kDeleteSegment: model::DeleteSegment(chart, click.column, click.row); return true;
    default: return false;
  }
}

}  // namespace editor
