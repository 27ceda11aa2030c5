#include "editor/mouse/segment_clicks.h"

#include "editor/shell/shell.h"
#include "model/edit_ops.h"

namespace editor {

using namespace model;

namespace {

enum Operation { kMoveSegment = 5, kInsertItem = 6, kDeleteItem = 7, kDeleteSegment = 8 };

// First click of a move: the segment through a symbol's cell is picked and framed.
void PickSegment(Shell& shell, EditDisplay& display, const ClickCell& click, PathSegment& picked) {
  const Chart& chart = shell.chart();
  CellHit hit;
  if (HitAt(chart, click, click.column, click.row, shell.state().currentTool, hit) == 0) return;
  PathSegment segment;
  if (FindSegment(chart, click.column, click.row, segment) == 0) return;
  picked = segment;
  EditOperation& op = shell.state().editOperation;
  op.firstClickDone = true;
  op.segmentRow = segment.row;
  op.segmentFirstColumn = segment.startColumn;
  op.segmentLastColumn = segment.endColumn;
  display.ShowPreview(
      SegmentFrame(shell.state().view, segment.row, segment.startColumn, segment.endColumn));
}

// Second click: the picked segment moves to the clicked row when its columns are free there;
// otherwise it stays picked.
bool MovePickedSegment(Shell& shell, const ClickCell& click, const PathSegment& picked) {
  Chart& chart = shell.chart();
  if (IsRowSpanOccupied(chart, click.row, picked)) return false;
  MoveSegment(chart, picked.row, picked.startColumn, picked.endColumn, click.row);
  shell.state().editOperation.firstClickDone = false;
  return true;
}

}  // namespace

bool SegmentClick(Shell& shell, EditDisplay& display, const ClickCell& click, PathSegment& picked) {
  Chart& chart = shell.chart();
  const EditOperation& op = shell.state().editOperation;
  chart.PendingMove = {};  // a bulk operation moves the slots a lifted symbol refers to
  switch (op.number) {
    case kMoveSegment:
      if (!op.firstClickDone) {
        PickSegment(shell, display, click, picked);
        return false;
      }
      return MovePickedSegment(shell, click, picked);
    case kInsertItem: InsertItem(chart, click.column, click.row); return true;
    case kDeleteItem: DeleteItem(chart, click.column, click.row); return true;
    case kDeleteSegment: DeleteSegment(chart, click.column, click.row); return true;
    default: return false;
  }
}

}  // namespace editor
