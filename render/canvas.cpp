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
  if (batch != batches_.end()) {
    batch_ = &*batch;
    return;
  }
  batches_.push_back(Batch{pen_, {}, 0});
  batch_ = &batches_.back();
}

void Canvas::MakeRoom() {
  // A batch is drawn when it reaches kFlushSegments, so it never needs room for more than one
  // segment beyond that.
  std::vector<platform::LineF>& lines = batch_->lines;
  lines.resize(std::clamp<std::size_t>(2 * lines.size(), 64, kFlushSegments + 1));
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
    if (batch.used == 0) continue;
    if (surfacePen_ != batch.pen) {
      surfacePen_ = batch.pen;
      surface_.SetPen(batch.pen);
    }
    surface_.DrawSegments(std::span<const platform::LineF>(batch.lines.data(), batch.used));
    batch.used = 0;
  }
}

}  // namespace render
