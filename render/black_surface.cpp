/*
 * Sends each colour through BlackOrWhite before handing the call to the inner surface; pens and
 * brushes are copied first, so their other properties pass unchanged.
 */
#include "render/black_surface.h"

namespace render {
namespace {

// There is no brightness threshold: even a very light grey becomes black.
platform::Rgb BlackOrWhite(platform::Rgb colour) {
  return colour == platform::kWhite ? colour : platform::kBlack;
}

}  // namespace

void BlackSurface::SetPen(const platform::Pen& pen) {
  platform::Pen black = pen;
  black.colour = BlackOrWhite(pen.colour);
  inner_.SetPen(black);
}

void BlackSurface::SetBrush(const platform::Brush& brush) {
  platform::Brush black = brush;
  black.colour = BlackOrWhite(brush.colour);
  inner_.SetBrush(black);
}

void BlackSurface::FillRect(const platform::Rect& box, platform::Rgb colour) {
  inner_.FillRect(box, BlackOrWhite(colour));
}

void BlackSurface::SetTextColour(platform::Rgb colour) {
  inner_.SetTextColour(BlackOrWhite(colour));
}

}  // namespace render
