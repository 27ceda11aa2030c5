#pragma once
// The 20 x 20 pictures of the tool bar buttons, drawn black on white with the symbol shapes'
// own strokes and icons.
#include "render/canvas.h"

namespace render {

// Draws the picture of tool bar button `button` (0..28) with its top-left at (left, top),
// inside a one-pixel margin that the button edges use. Other numbers draw nothing.
void DrawToolPicture(Canvas& canvas, int button, int left, int top);

}  // namespace render
