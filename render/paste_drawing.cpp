/*
 * Draws each record of a paste buffer through the symbol routine for its list, shifted by the
 * target cell, in a colour chosen by the record's index in the matching collision flags. FrameOf
 * carries the area's geometry over to those routines, while DrawCellCross works out its centre
 * from the area itself.
 */
#include "render/paste_drawing.h"

#include "render/pens.h"
#include "render/strokes.h"
#include "render/symbol_shapes.h"

namespace render {
namespace {

ShapeFrame FrameOf(const PaintArea& area) {
  ShapeFrame frame;
  frame.cell = area.cell;
  frame.scaleY = area.scaleY;
  frame.top = area.top;
  frame.firstColumn = area.firstColumn;
  frame.firstRow = area.firstRow;
  return frame;
}

// Pen and brush change together, so the outlined and filled parts of a symbol share one colour.
void SelectPen(Canvas& canvas, bool collides) {
  canvas.SetPen(collides ? kRedPen : kBluePen);
  canvas.SetBrush(collides ? platform::Brush{kRed} : kBlueBrush);
}

bool Flagged(const std::vector<bool>* flags, std::size_t i) {
  // A missing or shorter flag list counts as no collision for the records it does not cover.
  return flags != nullptr && i < flags->size() && (*flags)[i];
}

}  // namespace

void DrawPasteBuffer(Canvas& canvas, const model::PasteBuffer& buffer, int column, int row,
                     const PaintArea& area, const model::PasteCollisions* collisions) {
  const ShapeFrame frame = FrameOf(area);
  const platform::Brush fill = canvas.brush();
  for (std::size_t i = 0; i < buffer.icons.size(); ++i) {
    const model::Type1Symbol& s = buffer.icons[i];
    SelectPen(canvas, Flagged(collisions ? &collisions->icons : nullptr, i));
    DrawType1Symbol(canvas, s.kind, s.column + column, s.row + row, frame);
  }
  for (std::size_t i = 0; i < buffer.lines.size(); ++i) {
    const model::Type2Symbol& s = buffer.lines[i];
    SelectPen(canvas, Flagged(collisions ? &collisions->lines : nullptr, i));
    DrawType2Symbol(canvas, s.kind, s.column1 + column, s.row1 + row, s.column2 + column,
                    s.row2 + row, frame);
  }
  for (std::size_t i = 0; i < buffer.rowElements.size(); ++i) {
    const model::Type3Symbol& s = buffer.rowElements[i];
    SelectPen(canvas, Flagged(collisions ? &collisions->rowElements : nullptr, i));
    DrawType3Symbol(canvas, s.kind, s.column + column, s.row + row, s.topRow + row,
                    s.bottomRow + row, frame);
  }
  // The brush goes back to the caller's, but the pen is left black whatever it was on entry.
  canvas.SetPen(kBlackPen);
  canvas.SetBrush(fill);
}

void DrawCellCross(Canvas& canvas, int column, int row, const PaintArea& area, double arm,
                   const platform::Pen& pen) {
  // Adding 0.5 moves from the cell's left edge to its centre: column 5 with firstColumn 3 and cell
  // 20 gives 2.5 * 20 = 50.
  const double x = (column - area.firstColumn + 0.5) * area.cell;
  const double y = (row - area.firstRow + 0.5) * area.cell * area.scaleY + area.top;
  const platform::Pen before = canvas.pen();
  canvas.SetPen(pen);
  DrawStroke(canvas, x - arm, y, x + arm, y);
  DrawStroke(canvas, x, y - arm, x, y + arm);
  canvas.SetPen(before);
}

}  // namespace render
