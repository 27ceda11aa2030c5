/*
 * Records each drawing call as a value in one list, ops, in drawing order. The setters only change
 * the current state; a drawing call then copies the parts of that state its op has fields for, so
 * later changes do not touch ops already recorded. Tests read the list directly or pick one kind
 * with All, and use Clear between drawings.
 */
#pragma once
// A Surface that keeps everything drawn on it, for tests of the drawing code.
#include <string>
#include <variant>
#include <vector>

#include "platform/surface.h"

namespace testing_support {

struct LineOp {
  platform::LineF line;
  platform::Pen pen;
  // Only lines carry the mode; the other ops do not show whether it was on.
  bool xorMode = false;
};
struct EllipseOp {
  platform::Rect box;
  platform::Pen pen;
  platform::Brush brush;
};
struct ArcOp {
  platform::Rect box;
  platform::PointF start, end;
  platform::Pen pen;
};
struct PolygonOp {
  std::vector<platform::PointF> points;
  platform::Pen pen;
  platform::Brush brush;
};
struct RectangleOp {
  platform::Rect box;
  platform::Pen pen;
  platform::Brush brush;
};
struct FillOp {
  platform::Rect box;
  platform::Rgb colour;
};
struct TextOp {
  double x, y;
  // The bytes as passed to DrawText, in Windows-1252 and not converted to UTF-8.
  std::string text;
  platform::FontSpec font;
  platform::Rgb colour;
};
// A run of the vector font given to a surface that takes stroke texts, with the strokes of its
// first glyph.
struct StrokeTextOp {
  std::string codes;
  std::vector<double> penX;
  double top;
  int lineWidth;
  double glyphWidth, glyphHeight;
  std::vector<platform::LineF> firstGlyphStrokes;
  platform::Pen pen;
};
struct CopyOp {
  platform::Rect source;
  int destX, destY;
};

using DrawOp = std::variant<LineOp, EllipseOp, ArcOp, PolygonOp, RectangleOp, FillOp, TextOp,
                            StrokeTextOp, CopyOp>;

class RecordingSurface final : public platform::Surface {
 public:
  // The size is only reported back by Size; nothing drawn is clipped to it.
  explicit RecordingSurface(bool printer = false, platform::Extent size = {1920, 1080})
      : printer_(printer), size_(size) {}

  void SetPen(const platform::Pen& pen) override { pen_ = pen; }
  void SetBrush(const platform::Brush& brush) override { brush_ = brush; }
  // Records nothing by itself; the point shows up as the start of the next LineTo.
  void MoveTo(double x, double y) override { current_ = {x, y}; }
  void LineTo(double x, double y) override;
  void DrawSegments(std::span<const platform::LineF> segments) override;
  void Ellipse(const platform::Rect& box) override { ops.push_back(EllipseOp{box, pen_, brush_}); }
  void Arc(const platform::Rect& box, platform::PointF start, platform::PointF end) override {
    ops.push_back(ArcOp{box, start, end, pen_});
  }
  void Polygon(std::span<const platform::PointF> points) override {
    ops.push_back(PolygonOp{{points.begin(), points.end()}, pen_, brush_});
  }
  void Rectangle(const platform::Rect& box) override {
    ops.push_back(RectangleOp{box, pen_, brush_});
  }
  void FillRect(const platform::Rect& box, platform::Rgb colour) override {
    ops.push_back(FillOp{box, colour});
  }
  // Answers from the public flag, so a test can choose the kind of text calls before it draws.
  bool TakesStrokeText() const override { return takesStrokeText; }
  void DrawStrokeText(const platform::StrokeText& text) override;
  void SetFont(const platform::FontSpec& font) override { font_ = font; }
  void SetTextColour(platform::Rgb colour) override { textColour_ = colour; }
  void DrawText(double x, double y, std::string_view cp1252) override {
    ops.push_back(TextOp{x, y, std::string(cp1252), font_, textColour_});
  }
  // Every character is 0.6 of the font height wide, so widths are predictable.
  platform::Extent MeasureText(std::string_view cp1252) override {
    // Multiplies before dividing to keep whole numbers exact: 5 characters at height 10 give 5 *
    // 10 * 6 / 10 = 30. A fraction is cut off.
    return {static_cast<int>(cp1252.size() * font_.height * 6 / 10), font_.height};
  }
  void SetXorMode(bool on) override { xor_ = on; }
  void CopyArea(const platform::Rect& source, int destX, int destY) override {
    ops.push_back(CopyOp{source, destX, destY});
  }
  bool IsPrinter() const override { return printer_; }
  platform::Extent Size() const override { return size_; }

  // Every op of one kind, in drawing order.
  template <class Op>
  std::vector<Op> All() const {
    std::vector<Op> out;
    for (const DrawOp& op : ops) {
      if (const Op* o = std::get_if<Op>(&op)) out.push_back(*o);
    }
    return out;
  }
  std::vector<platform::LineF> Lines() const;
  // The number of DrawSegments calls since the last Clear; single LineTo calls do not count.
  int batches() const { return batches_; }
  // Forgets what was drawn but keeps the pen, brush, font, position and XOR mode, as a real
  // surface keeps its state between drawings.
  void Clear() {
    ops.clear();
    batches_ = 0;
  }

  std::vector<DrawOp> ops;
  bool takesStrokeText = false;  // vector-font texts come as runs of glyphs (a PDF's font)

 private:
  bool printer_;
  platform::Extent size_;
  platform::Pen pen_;
  platform::Brush brush_;
  platform::FontSpec font_;
  platform::Rgb textColour_ = platform::kBlack;
  // Where the next LineTo starts; moved by MoveTo and LineTo only.
  platform::PointF current_;
  bool xor_ = false;
  int batches_ = 0;
};

}  // namespace testing_support
