#pragma once
// Antialiased ellipses drawn once per size, pen and fill into small images and copied from
// there: a chart holds many equal circles, and copying one costs a fraction of drawing it.
#include <QImage>

#include "platform/surface.h"

namespace platform {

// The largest box, across or down, whose ellipse is kept as an image.
inline constexpr int kLargestEllipseSprite = 256;

// The ellipse inscribed in a box of `width` x `height` pixels (at most kLargestEllipseSprite
// each), outlined with a solid one-pixel pen of `pen` and filled with `brush`, antialiased
// through the centres of the box's edge pixels, on a transparent image of the box's size.
const QImage& SmoothEllipseSprite(int width, int height, Rgb pen, const Brush& brush);

}  // namespace platform
