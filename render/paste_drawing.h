#pragma once
// A paste buffer's symbols drawn at a cell of the chart view: in blue, or with the records
// that would collide in red (the paste preview); and the cross that marks a chosen cell.
#include "model/paste_buffer.h"
#include "model/paste_collisions.h"
#include "render/canvas.h"
#include "render/chart_painter.h"

namespace render {

// Draws the buffer's symbols with its origin at (column, row), without their texts. With
// `collisions`, the records they flag are red.
void DrawPasteBuffer(Canvas& canvas, const model::PasteBuffer& buffer, int column, int row,
                     const PaintArea& area, const model::PasteCollisions* collisions = nullptr);

// A cross centred on the cell: a horizontal and a vertical stroke `arm` device units each way
// from its centre, in the pen given.
void DrawCellCross(Canvas& canvas, int column, int row, const PaintArea& area, double arm,
                   const platform::Pen& pen);

}  // namespace render
