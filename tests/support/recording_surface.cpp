/*
 * Turns line drawing into LineOps that carry the pen and xor mode of the moment, and reads them
 * back as bare geometry.
 */
#include "support/recording_surface.h"

namespace testing_support {

void RecordingSurface::LineTo(double x, double y) {
  ops.push_back(LineOp{{current_, {x, y}}, pen_, xor_});
  current_ = {x, y};
}

void RecordingSurface::DrawSegments(std::span<const platform::LineF> segments) {
  // One call counts as one batch however many segments it holds, and current_ stays where it was.
  ++batches_;
  for (const platform::LineF& s : segments) ops.push_back(LineOp{s, pen_, xor_});
}

std::vector<platform::LineF> RecordingSurface::Lines() const {
  std::vector<platform::LineF> out;
  for (const LineOp& op : All<LineOp>()) out.push_back(op.line);
  return out;
}

}  // namespace testing_support
