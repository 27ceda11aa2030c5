#pragma once
// A canvas over a RecordingSurface, for tests of text and shape drawing.
#include <ostream>
#include <vector>

#include "platform/surface.h"
#include "render/canvas.h"
#include "render/render_state.h"
#include "support/recording_surface.h"

namespace platform {
// Readable failure messages for the geometry types.
inline void PrintTo(const PointF& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }
inline void PrintTo(const LineF& l, std::ostream* os) {
  PrintTo(l.from, os);
  *os << "->";
  PrintTo(l.to, os);
}
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "[" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
}  // namespace platform

namespace render_test {

struct CanvasFixture {
  explicit CanvasFixture(bool printer = false) : surface(printer) {}

  template <class Draw>
  void Run(Draw draw) {
    render::Canvas canvas(surface, state);
    draw(canvas);
  }
  // Runs draw on a fresh canvas and returns the segments drawn, as integer points.
  template <class Draw>
  std::vector<platform::LineF> Lines(Draw draw) {
    Run(draw);
    return surface.Lines();
  }

  testing_support::RecordingSurface surface;
  render::RenderState state;
};

inline platform::LineF L(double x1, double y1, double x2, double y2) {
  return {{x1, y1}, {x2, y2}};
}

}  // namespace render_test
