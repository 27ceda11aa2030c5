/*
 * Turns drawing calls into ops that hold copies of the pen and geometry, so tests can inspect them
 * later.
 */
#include "support/recording_surface.h"

namespace testing_support {

void RecordingSurface::LineTo(double x, double y) {
  ops.push_back(LineOp{{current_, {x, y}}, pen_, xor_});
  current_ = {x, y};
}

// Counts one batch per call, even for an empty span, and leaves the current position alone.
void RecordingSurface::DrawSegments(std::span<const platform::LineF> segments) {
  ++batches_;
  for (const platform::LineF& s : segments) ops.push_back(LineOp{s, pen_, xor_});
}

std::vector<platform::LineF> RecordingSurface::Lines() const {
  std::vector<platform::LineF> out;
  for (const LineOp& op : All<LineOp>()) out.push_back(op.line);
  return out;
}

// Copies the run out of its views. The strokes are taken for the first code only, and an empty run
// has none to look up.
void RecordingSurface::DrawStrokeText(const platform::StrokeText& text) {
  StrokeTextOp op{std::string(text.codes.begin(), text.codes.end()),
                  {text.penX.begin(), text.penX.end()},
                  text.top,
                  text.lineWidth,
                  text.glyphs->Width(),
                  text.glyphs->Height(),
                  text.codes.empty() ? std::vector<platform::LineF>{}
                                     : text.glyphs->Strokes(text.codes[0]),
                  pen_};
  ops.push_back(std::move(op));
}

}  // namespace testing_support
