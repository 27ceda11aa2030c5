#pragma once
// One-pixel solid segments written straight into an image's pixels: the chart's strokes are
// many and short, and QPainter's per-line cost dominates them. Pixels follow the rule of a
// flat-capped cosmetic pen: from the first end point up to, not including, the last one.
// Smoothed, a slanted segment covers the same steps along its longer axis, each shared by the
// two pixels across it that the exact line passes between (antialiased).
#include <QPainter>
#include <cstdint>
#include <span>

#include "platform/surface.h"

class QImage;

namespace platform {

// Draws `segments` with a solid one-pixel pen of `colour` into `image`, when `painter` paints
// on that image in a state the direct path reproduces: an opaque 32-bit format, source-over
// drawing without antialiasing or opacity, at most an integer translation, no clip or one
// rectangle, and end points at whole pixels. False, drawing nothing, otherwise.
// `back`, when not empty, holds one entry per segment: a non-zero one draws the segment there
// and back, which covers its pixels with the last one included. With `smooth`, slanted
// segments are antialiased; those along an axis stay exact.
bool RasterSegments(QPainter& painter, QImage& image, std::span<const LineF> segments,
                    Rgb colour, std::span<const std::uint8_t> back = {}, bool smooth = false);

}  // namespace platform
