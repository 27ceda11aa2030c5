#pragma once
// What text and shape drawing draws on: a surface, the program's RenderState, and the strokes
// waiting to be drawn. Strokes are collected per pen and drawn with one batched call per pen
// when something else is drawn, when asked, when a batch has grown long, or when the canvas
// ends; so fills, arcs and texts still lie over the strokes drawn before them.
#include <vector>

#include "platform/surface.h"
#include "render/pens.h"
#include "render/render_state.h"

namespace render {

class Canvas {
 public:
  // The surface starts with the black pen; the brush is whatever the caller set.
  Canvas(platform::Surface& surface, RenderState& state, platform::Brush brush = kBlackBrush);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  RenderState& state() { return state_; }
  const RenderState& state() const { return state_; }

  // Pen of the following strokes and outlines. Always select pens here, never on surface().
  void SetPen(const platform::Pen& pen) { pen_ = pen; }
  const platform::Pen& pen() const { return pen_; }
  // Fill of the following ellipses, polygons and rectangles.
  void SetBrush(const platform::Brush& brush);
  const platform::Brush& brush() const { return brush_; }

  // A segment between device points with the current pen. A segment of zero length draws
  // nothing and is dropped.
  void AddSegment(const platform::PointF& from, const platform::PointF& to) {
    if (from.x == to.x && from.y == to.y) return;
    if (current_ >= batches_.size() || batches_[current_].pen != pen_) SelectBatch();
    std::vector<platform::LineF>& lines = batches_[current_].lines;
    // Stored field by field: copying the points whole makes the compiler stall on them.
    platform::LineF& line = lines.emplace_back();
    line.from.x = from.x;
    line.from.y = from.y;
    line.to.x = to.x;
    line.to.y = to.y;
    // Long batches are drawn early, so that their storage stays small and warm.
    if (lines.size() >= kFlushSegments) Flush();
  }

  // The surface for everything other than strokes, once the pending strokes are drawn and the
  // current pen is in force on it.
  platform::Surface& surface();

  // Draws the pending strokes: one batched call per pen.
  void Flush();

 private:
  // Makes the batch of the current pen the one added to.
  void SelectBatch();

  struct Batch {
    platform::Pen pen;
    std::vector<platform::LineF> lines;
  };

  static constexpr std::size_t kFlushSegments = 4096;

  platform::Surface& surface_;
  RenderState& state_;
  platform::Pen pen_ = kBlackPen;
  platform::Pen surfacePen_ = kBlackPen;
  platform::Brush brush_;
  std::vector<Batch> batches_;  // one per pen, kept between flushes for their storage
  std::size_t current_ = 0;     // the batch last added to
};

}  // namespace render
