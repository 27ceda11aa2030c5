#include "render/highlight_strokes.h"

#include "model/kind_roles.h"
#include "render/strokes.h"

namespace render {
namespace {

// Calls copy(o) for the offsets of the two colour bands: -(b + w) .. -b and b .. b + w.
template <class Copy>
void ForBandOffsets(int b, int w, Copy copy) {
  for (int o = -(b + w); o <= -b; ++o) copy(o);
  for (int o = b; o <= b + w; ++o) copy(o);
}

// Calls copy(o) for the offsets of the black core: -b .. b - 1.
template <class Copy>
void ForCoreOffsets(int b, Copy copy) {
  for (int o = -b; o < b; ++o) copy(o);
}

}  // namespace

// Each phase is flushed before the next pen's phase, since the later copies must lie over the
// earlier ones where they meet.
void DrawHighlightLine(Canvas& canvas, int xa, int xb, int ya, int yb, int blackHalf,
                       int colourWidth, int kind) {
  const platform::Pen colour = canvas.pen();
  canvas.SetPen(kBlackPen);
  if (colour == kBlackPen) return;
  const bool alongX = xa == xb || (model::IsBracket(kind) && ya != yb);
  const auto copy = [&](int o) {
    if (alongX) {
      DrawSegment(canvas, xa + o, ya, xb + o, yb);
    } else {
      DrawSegment(canvas, xa, ya + o, xb, yb + o);
    }
  };
  const auto core = [&] {
    canvas.SetPen(kBlackPen);
    ForCoreOffsets(blackHalf, copy);
    canvas.Flush();
  };
  const auto bands = [&] {
    canvas.SetPen(colour);
    ForBandOffsets(blackHalf, colourWidth, copy);
    canvas.Flush();
  };
  if (alongX) {
    core();
    bands();
  } else {
    bands();
    core();
  }
  canvas.SetPen(colour);
}

void DrawHighlightDashedLine(Canvas& canvas, int xa, int xb, int ya, int yb, int blackHalf,
                             int colourWidth, double dashScale) {
  const platform::Pen colour = canvas.pen();
  canvas.SetPen(kBlackPen);
  if (colour == kBlackPen) return;
  ForCoreOffsets(blackHalf, [&](int o) {
    DrawPlainDashedLine(canvas, xa, ya + o, xb, yb + o, dashScale);
  });
  canvas.Flush();
  canvas.SetPen(colour);
  ForBandOffsets(blackHalf, colourWidth,
                 [&](int o) { DrawSegment(canvas, xa, ya + o, xb, yb + o); });
  canvas.Flush();
}

}  // namespace render
