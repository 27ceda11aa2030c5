#pragma once
// The line primitives of texts and shapes, in floating-point device units. Every conversion
// to a device point truncates toward zero.
#include "render/canvas.h"

namespace render {

// One segment from (x1, y1) to (x2, y2) with the current pen.
void DrawSegment(Canvas& canvas, double x1, double y1, double x2, double y2);

// One segment, thickened when printing (unless suppressThick): a shape stroke when
// lineThickness is not 0, a text stroke when it is bold. A thick stroke is three segments one
// unit apart across its direction (y for a horizontal one, else x); a shape stroke at
// lineThickness 2 gets two more, two units out.
void DrawStroke(Canvas& canvas, double x1, double y1, double x2, double y2);

// How many units wide DrawStroke's strokes are in the state: 1, 3 or 5.
int StrokeWidth(const RenderState& state);

// A dashed line whose dashes and gaps are 0.2·s long along its longer axis, each dash drawn
// with DrawStroke; tripled one unit apart when lineThickness is not 0. A vertical line, or a
// scale of 0 or less, draws nothing.
void DrawDashedLine(Canvas& canvas, double x1, double y1, double x2, double y2, double s);

// One dashed line made of plain segments: never tripled nor thickened.
void DrawPlainDashedLine(Canvas& canvas, double x1, double y1, double x2, double y2, double s);

}  // namespace render
