/*
 * Draws temporary marks over the chart with the canvas's current pen and brush, switching to
 * another one where a mark needs its own colour and putting the old one back afterwards. Each
 * function finds the cell's centre with CentreOf and places its strokes as fractions of the cell
 * size, so the marks scale with the zoom.
 */
#include "render/view_marks.h"

#include <cmath>

#include "model/symbols.h"
#include "render/strokes.h"

namespace render {
namespace {

constexpr int kLastPreviewRow = 200;

struct Centre {
  double x, y;
};

// Half a cell is added to reach the centre: with a cell of 20, firstColumn 1 and column 3, x is
// 2.5 * 20 = 50. Rows also add frame.top.
Centre CentreOf(const ShapeFrame& f, int column, int row) {
  return {(column - f.firstColumn + 0.5) * f.cell, (row - f.firstRow + 0.5) * f.cell + f.top};
}

}  // namespace

void DrawLineStartMark(Canvas& canvas, int column, int row, const ShapeFrame& frame) {
  const Centre p = CentreOf(frame, column, row);
  const double q = 0.25 * frame.cell;
  DrawStroke(canvas, p.x - q, p.y, p.x, p.y);
  const int r = static_cast<int>(0.12 * frame.cell);
  // At small zooms the radius truncates to 0, as for a cell of 8 (0.96), and then just the stub is
  // drawn.
  if (r < 1) return;
  const platform::Brush fill = canvas.brush();
  canvas.SetBrush(kBlackBrush);
  const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  canvas.surface().Ellipse({x - r, y - r, x + r, y + r});
  canvas.SetBrush(fill);
}

void DrawPlacementPreview(Canvas& canvas, int kind, int column, int row,
                          std::optional<int> secondRow, const ShapeFrame& frame) {
  const Centre p = CentreOf(frame, column, row);
  const double c = frame.cell;
  const double q = 0.25 * c;
  if (kind == model::kEffect) {
    const platform::Pen pen = canvas.pen();
    // A white stroke first blanks the middle half of the cell. It also covers the grid dot, which
    // is redrawn when the frame has a view, before the two short strokes leave a gap of a quarter
    // cell around it.
    canvas.SetPen(kWhitePen);
    DrawStroke(canvas, p.x - q, p.y, p.x + q, p.y);
    canvas.SetPen(pen);
    if (frame.view) frame.view->RedrawGridDot(canvas, column, row);
    DrawStroke(canvas, p.x - q, p.y, p.x - 0.125 * c, p.y);
    DrawStroke(canvas, p.x + 0.125 * c, p.y, p.x + q, p.y);
    return;
  }
  if (kind != model::kOpeningBracket && kind != model::kClosingBracket) return;
  // The sign mirrors the bracket: an opening one has its stub on the left and its hook on the
  // right, a closing one the reverse.
  const double hook = kind == model::kOpeningBracket ? q : -q;
  DrawStroke(canvas, p.x - hook, p.y, p.x, p.y);
  if (!secondRow) return;
  const bool shown = *secondRow >= frame.firstRow && *secondRow <= kLastPreviewRow;
  // A second row outside the range ends the line one row above the first shown row, so the line
  // runs out of the top of the view.
  const double y2 = CentreOf(frame, column, shown ? *secondRow : frame.firstRow - 1).y;
  DrawStroke(canvas, p.x, p.y, p.x, y2);
  DrawStroke(canvas, p.x, y2, p.x + hook, y2 - q);
}

void DrawTargetArrow(Canvas& canvas, int column, int row, const ShapeFrame& frame) {
  const Centre p = CentreOf(frame, column, row);
  const double c = frame.cell;
  const platform::Pen pen = canvas.pen();
  canvas.SetPen(kRedPen);
  // The tip is at the cell's top edge and the shaft starts at the centre of the cell above; the
  // two arms rise from the tip.
  DrawStroke(canvas, p.x, p.y - 0.5 * c, p.x, p.y - c);
  DrawStroke(canvas, p.x, p.y - 0.5 * c, p.x + 0.15 * c, p.y - 0.75 * c);
  DrawStroke(canvas, p.x, p.y - 0.5 * c, p.x - 0.15 * c, p.y - 0.75 * c);
  canvas.SetPen(pen);
}

}  // namespace render
