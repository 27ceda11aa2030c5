#pragma once
// Strokes of printed lines whose colours are shown as highlights: a black line 2·blackHalf
// units wide with a band of colourWidth + 1 units of the line's colour on each side.
#include "render/canvas.h"

namespace render {

// Draws the highlight form of (xa, ya) -> (xb, yb) in the pen in force, which stays selected.
// Copies are offset along x for a vertical segment, and for a slanted one of a bracket (kinds
// 16 and 17); along y otherwise. When the pen in force is the black pen there is no colour to
// show and nothing is drawn.
void DrawHighlightLine(Canvas& canvas, int xa, int xb, int ya, int yb, int blackHalf,
                      int colourWidth, int kind);

// The same for a dashed line, offset along y: the black core dashed with dashScale, the bands
// solid.
void DrawHighlightDashedLine(Canvas& canvas, int xa, int xb, int ya, int yb, int blackHalf,
                            int colourWidth, double dashScale);

}  // namespace render
