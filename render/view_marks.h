#pragma once
// Marks the chart view draws over the chart, in screen terms.
#include <optional>

#include "render/canvas.h"
#include "render/symbol_shapes.h"

namespace render {

// The first end of an Alternative or Correction being placed: a stub and a black dot.
void DrawLineStartMark(Canvas& canvas, int column, int row, const ShapeFrame& frame);

// The preview of an Effect (kind 9) or a bracket (16, 17) being placed at (column, row).
// secondRow is the bracket's second row once chosen; a row above the first shown one or beyond
// row 200 shows as the row above the view.
void DrawPlacementPreview(Canvas& canvas, int kind, int column, int row,
                          std::optional<int> secondRow, const ShapeFrame& frame);

// A red arrow pointing down at the top edge of (column, row) from the cell above.
void DrawTargetArrow(Canvas& canvas, int column, int row, const ShapeFrame& frame);

}  // namespace render
