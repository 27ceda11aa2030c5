#pragma once
// What text and shape drawing draws on: a surface, the program's RenderState, and the strokes
// waiting to be drawn. Strokes are collected per pen (and smoothing) and drawn with one
// batched call per pen when something else is drawn, when asked, when a batch has grown long,
// or when the canvas ends; so fills, arcs and texts still lie over the strokes drawn before them.
#include <cstdint>
#include <vector>

#include "platform/surface.h"
#include "render/glyph_cache.h"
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
  void SetPen(const platform::Pen& pen) {
    if (pen == pen_) return;
    pen_ = pen;
    batch_ = nullptr;
  }
  const platform::Pen& pen() const { return pen_; }
  // Fill of the following ellipses, polygons and rectangles.
  void SetBrush(const platform::Brush& brush);
  const platform::Brush& brush() const { return brush_; }
  // Whether the following strokes and shapes may be smoothed by the surface: shapes are,
  // texts of the vector font are not (see platform::Surface::SetSmoothing). On at the start.
  void SetSmoothing(bool on) {
    if (on == smoothing_) return;
    smoothing_ = on;
    batch_ = nullptr;
  }
  bool smoothing() const { return smoothing_; }

  // A segment between device points with the current pen. A segment of zero length draws
  // nothing and is dropped.
  void AddSegment(const platform::PointF& from, const platform::PointF& to) {
    Add(from, to, false);
  }
  // The segment from `from` to `to` and the one back, kept as one entry of the batch.
  void AddSegmentThereAndBack(const platform::PointF& from, const platform::PointF& to) {
    Add(from, to, true);
  }

  // Room for `count` more segments of the current pen, each drawn back as well where `back`:
  // the caller writes up to `count` segments from the pointer returned and then passes how
  // many it wrote to EndSegments, before anything else is done with the canvas. For many
  // segments at a time (the strokes of a glyph), without AddSegment's cost per segment.
  platform::LineF* BeginSegments(std::size_t count, bool back);
  void EndSegments(std::size_t written) {
    batch_->used += written;
    if (batch_->used >= kFlushSegments) Flush();
  }

  // Whether the surface takes runs of the vector font as text (platform::Surface::DrawStrokeText).
  bool TakesStrokeText() const { return surface_.TakesStrokeText(); }
  // Draws a run of glyphs as text with the current pen. The strokes still pending are drawn
  // later: texts and strokes lie side by side, as the strokes of different pens do.
  void DrawStrokeText(const platform::StrokeText& text) {
    SelectOnSurface(pen_, smoothing_);
    surface_.DrawStrokeText(text);
  }

  // The glyphs of the vector font at the sizes this canvas's texts are drawn at.
  GlyphCache& glyphs() { return glyphs_; }

  // The surface for everything other than strokes, once the pending strokes are drawn and the
  // current pen is in force on it.
  platform::Surface& surface();

  // Draws the pending strokes: one batched call per pen.
  void Flush();

 private:
  // Makes the batch of the current pen and smoothing the one added to.
  void SelectBatch();
  // Puts a pen and smoothing in force on the surface where they are not.
  void SelectOnSurface(const platform::Pen& pen, bool smoothing);

  // Writes the segment and whether it is drawn back after the batch's last and counts it
  // unless it has zero length: the many strokes of small texts that truncate to a point would
  // make a branch on the length mispredict.
  void Add(const platform::PointF& from, const platform::PointF& to, bool back) {
    if (!batch_) SelectBatch();
    if (batch_->used == batch_->lines.size()) MakeRoom(1);
    Store(batch_->lines[batch_->used], from, to);
    batch_->back[batch_->used] = back;
    const bool drawn = from.x != to.x || from.y != to.y;
    batch_->used += drawn;
    // Long batches are drawn early, so that their storage stays small and warm.
    if (batch_->used >= kFlushSegments) Flush();
  }

  // Stored field by field: copying the points whole makes the compiler stall on them.
  static void Store(platform::LineF& line, const platform::PointF& from,
                    const platform::PointF& to) {
    line.from.x = from.x;
    line.from.y = from.y;
    line.to.x = to.x;
    line.to.y = to.y;
  }

  // Grows the current batch's room to at least `count` more segments.
  void MakeRoom(std::size_t count);

  struct Batch {
    platform::Pen pen;
    bool smoothing = true;
    std::vector<platform::LineF> lines;  // room for segments; the first `used` are pending
    std::vector<std::uint8_t> back;      // of each segment: drawn back as well
    std::size_t used = 0;
  };

  static constexpr std::size_t kFlushSegments = 4096;

  platform::Surface& surface_;
  RenderState& state_;
  platform::Pen pen_ = kBlackPen;
  platform::Pen surfacePen_ = kBlackPen;
  bool smoothing_ = true;
  bool surfaceSmoothing_ = true;
  platform::Brush brush_;
  // One per pen and smoothing, kept between flushes for their storage.
  std::vector<Batch> batches_;
  Batch* batch_ = nullptr;  // the batch of the current pen and smoothing, once selected
  GlyphCache glyphs_;
};

}  // namespace render
