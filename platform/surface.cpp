/*
 * Rewrites a batch with marked strokes as a plain one, for surfaces that do not override this
 * call.
 */
#include "platform/surface.h"

#include <vector>

namespace platform {

void Surface::DrawSegmentsAndBack(std::span<const LineF> segments,
                                  std::span<const std::uint8_t> back) {
  std::vector<LineF> expanded;
  expanded.reserve(2 * segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    expanded.push_back(segments[i]);
    // back must be at least as long as segments.
    if (back[i]) expanded.push_back({segments[i].to, segments[i].from});
  }
  DrawSegments(expanded);
}

}  // namespace platform
