#include "render/strokes.h"

#include <cmath>
#include <utility>

namespace render {
namespace {

bool IsHorizontal(double y1, double y2) { return std::trunc(y1) == std::trunc(y2); }

bool ThickensStroke(const RenderState& state) {
  if (!state.printing || state.suppressThick) return false;
  if (state.drawingShape) return state.lineThickness != 0;
  return state.boldText || state.boldVectorText;
}

// Walks the dashes of one dashed line and hands each drawn dash to draw(x1, y1, x2, y2).
template <class DrawDash>
void WalkDashes(double x1, double y1, double x2, double y2, double s, DrawDash draw) {
  if (!(s > 0)) return;
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (!(x1 < x2)) return;
  double d = 0.2 * s;
  double e = (y2 - y1) * d / (x2 - x1);
  const double r = std::fabs(e / d);
  if (r > 1) {
    d /= r;
    e /= r;
  }
  // Dash ends are computed from the start rather than accumulated, and an end within a
  // millionth of a unit of x2 is x2, so that rounding never leaves a sliver of a dash.
  constexpr double kReach = 1e-6;
  double x = x1;
  double y = y1;
  bool on = true;
  for (long n = 1; x < x2; ++n) {
    double nx = x1 + n * d;
    double ny = y1 + n * e;
    if (nx >= x2 - kReach) {
      nx = x2;
      ny = y2;
    } else if (nx <= x) {
      break;  // the step no longer advances: the rest is below the precision of x
    }
    if (on) draw(x, y, nx, ny);
    on = !on;
    x = nx;
    y = ny;
  }
}

}  // namespace

void DrawSegment(Canvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.AddSegment({std::trunc(x1), std::trunc(y1)}, {std::trunc(x2), std::trunc(y2)});
}

int StrokeWidth(const RenderState& state) {
  if (!ThickensStroke(state)) return 1;
  return state.drawingShape && state.lineThickness == 2 ? 5 : 3;
}

void DrawStroke(Canvas& canvas, double x1, double y1, double x2, double y2) {
  const RenderState& state = canvas.state();
  if (!ThickensStroke(state)) {
    DrawSegment(canvas, x1, y1, x2, y2);
    return;
  }
  const bool horizontal = IsHorizontal(y1, y2);
  const auto offsetCopy = [&](double o) {
    if (horizontal) {
      DrawSegment(canvas, x1, y1 + o, x2, y2 + o);
    } else {
      DrawSegment(canvas, x1 + o, y1, x2 + o, y2);
    }
  };
  for (double o : {-1.0, 0.0, 1.0}) offsetCopy(o);
  if (state.drawingShape && state.lineThickness == 2) {
    offsetCopy(-2.0);
    offsetCopy(2.0);
  }
}

void DrawDashedLine(Canvas& canvas, double x1, double y1, double x2, double y2, double s) {
  const auto dash = [&canvas](double ax, double ay, double bx, double by) {
    DrawStroke(canvas, ax, ay, bx, by);
  };
  if (canvas.state().lineThickness == 0) {
    WalkDashes(x1, y1, x2, y2, s, dash);
    return;
  }
  const bool horizontal = IsHorizontal(y1, y2);
  for (double o : {-1.0, 0.0, 1.0}) {
    if (horizontal) {
      WalkDashes(x1, y1 + o, x2, y2 + o, s, dash);
    } else {
      WalkDashes(x1 + o, y1, x2 + o, y2, s, dash);
    }
  }
}

void DrawPlainDashedLine(Canvas& canvas, double x1, double y1, double x2, double y2, double s) {
  WalkDashes(x1, y1, x2, y2, s, [&canvas](double ax, double ay, double bx, double by) {
    DrawSegment(canvas, ax, ay, bx, by);
  });
}

}  // namespace render
