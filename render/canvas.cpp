#include "render/canvas.h"

#include <algorithm>

namespace render {

Canvas::Canvas(platform::Surface& surface, RenderState& state, platform::Brush brush)
    : surface_(surface), state_(state), brush_(brush) {
  surface_.SetPen(surfacePen_);
  surface_.SetBrush(brush_);
}

Canvas::~Canvas() { Flush(); }

void Canvas::SetBrush(const platform::Brush& brush) {
  brush_ = brush;
  surface_.SetBrush(brush);
}

void Canvas::SelectBatch() {
  const auto batch = std::find_if(batches_.begin(), batches_.end(),
                                  [this](const Batch& b) { return b.pen == pen_; });
  current_ = static_cast<std::size_t>(batch - batches_.begin());
  if (batch == batches_.end()) batches_.push_back(Batch{pen_, {}});
}

platform::Surface& Canvas::surface() {
  Flush();
  if (surfacePen_ != pen_) {
    surfacePen_ = pen_;
    surface_.SetPen(pen_);
  }
  return surface_;
}

void Canvas::Flush() {
  for (Batch& batch : batches_) {
    if (batch.lines.empty()) continue;
    if (surfacePen_ != batch.pen) {
      surfacePen_ = batch.pen;
      surface_.SetPen(batch.pen);
    }
    surface_.DrawSegments(batch.lines);
    batch.lines.clear();
  }
}

}  // namespace render
