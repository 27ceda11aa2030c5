#pragma once
// The picture shown over the chart view while the program starts.
#include "render/canvas.h"
#include "render/vector_font.h"

namespace render {

inline constexpr int kSplashWidth = 628;
inline constexpr int kSplashHeight = 434;

// The splash picture centred in a client area of the given size, framed in dark grey.
void DrawSplash(Canvas& canvas, const VectorFont& font, int clientWidth, int clientHeight);

}  // namespace render
