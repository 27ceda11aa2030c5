/*
 * Collects strokes in batches by pen and smoothing and sends them to the surface on Flush. The pen
 * callers choose and the one in force on the surface are tracked apart, so a pen change costs
 * nothing until something is drawn.
 */
#include "render/canvas.h"

#include <algorithm>

namespace render {

Canvas::Canvas(platform::Surface& surface, RenderState& state, platform::Brush brush)
    : surface_(surface), state_(state), brush_(brush) {
  // Brings the surface in line with the remembered pen and smoothing, which SelectOnSurface later
  // trusts.
  surface_.SetPen(surfacePen_);
  surface_.SetBrush(brush_);
  surface_.SetSmoothing(surfaceSmoothing_);
}

Canvas::~Canvas() { Flush(); }

void Canvas::SetBrush(const platform::Brush& brush) {
  brush_ = brush;
  surface_.SetBrush(brush);
}

void Canvas::SelectBatch() {
  const auto batch = std::find_if(batches_.begin(), batches_.end(), [this](const Batch& b) {
    return b.pen == pen_ && b.smoothing == smoothing_;
  });
  if (batch != batches_.end()) {
    batch_ = &*batch;
    return;
  }
  batches_.push_back(Batch{pen_, smoothing_, {}, {}, 0});
  // Growing the vector may move the batches, so the pointer is taken afterwards.
  batch_ = &batches_.back();
}

void Canvas::MakeRoom(std::size_t count) {
  // A batch is drawn when it reaches kFlushSegments, so it needs room for more only to take
  // `count` at once.
  const std::size_t size =
      std::max(std::clamp<std::size_t>(2 * batch_->lines.size(), 64, kFlushSegments),
               batch_->used + count);
  batch_->lines.resize(size);
  batch_->back.resize(size);
}

platform::LineF* Canvas::BeginSegments(std::size_t count, bool back) {
  if (!batch_) SelectBatch();
  if (batch_->used + count > batch_->lines.size()) MakeRoom(count);
  std::fill_n(batch_->back.begin() + static_cast<std::ptrdiff_t>(batch_->used), count, back);
  return batch_->lines.data() + batch_->used;
}

platform::Surface& Canvas::surface() {
  Flush();
  // Flushing may leave another batch's pen in force.
  SelectOnSurface(pen_, smoothing_);
  return surface_;
}

void Canvas::SelectOnSurface(const platform::Pen& pen, bool smoothing) {
  if (surfacePen_ != pen) {
    surfacePen_ = pen;
    surface_.SetPen(pen);
  }
  if (surfaceSmoothing_ != smoothing) {
    surfaceSmoothing_ = smoothing;
    surface_.SetSmoothing(smoothing);
  }
}

void Canvas::Flush() {
  for (Batch& batch : batches_) {
    if (batch.used == 0) continue;
    SelectOnSurface(batch.pen, batch.smoothing);
    surface_.DrawSegmentsAndBack(
        std::span<const platform::LineF>(batch.lines.data(), batch.used),
        std::span<const std::uint8_t>(batch.back.data(), batch.used));
    // The storage stays, and batch_ remains valid for the next strokes.
    batch.used = 0;
  }
}

}  // namespace render
