#pragma once
// A surface that passes everything on to another in black and white: every colour but white
// becomes black. Prints whose line colours are "Black" go through it, so that no colour (of
// symbols, marks, bold or link texts, prefixes) reaches the paper.
#include "platform/surface.h"

namespace render {

class BlackSurface final : public platform::Surface {
 public:
  explicit BlackSurface(platform::Surface& inner) : inner_(inner) {}

  void SetPen(const platform::Pen& pen) override;
  void SetBrush(const platform::Brush& brush) override;
  void MoveTo(double x, double y) override { inner_.MoveTo(x, y); }
  void LineTo(double x, double y) override { inner_.LineTo(x, y); }
  void DrawSegments(std::span<const platform::LineF> segments) override {
    inner_.DrawSegments(segments);
  }
  void DrawSegmentsAndBack(std::span<const platform::LineF> segments,
                           std::span<const std::uint8_t> back) override {
    inner_.DrawSegmentsAndBack(segments, back);
  }
  void Ellipse(const platform::Rect& box) override { inner_.Ellipse(box); }
  void Arc(const platform::Rect& box, platform::PointF start, platform::PointF end) override {
    inner_.Arc(box, start, end);
  }
  void Polygon(std::span<const platform::PointF> points) override { inner_.Polygon(points); }
  void Rectangle(const platform::Rect& box) override { inner_.Rectangle(box); }
  void FillRect(const platform::Rect& box, platform::Rgb colour) override;
  bool TakesStrokeText() const override { return inner_.TakesStrokeText(); }
  void DrawStrokeText(const platform::StrokeText& text) override { inner_.DrawStrokeText(text); }
  void SetFont(const platform::FontSpec& font) override { inner_.SetFont(font); }
  void SetTextColour(platform::Rgb colour) override;
  void DrawText(double x, double y, std::string_view cp1252) override {
    inner_.DrawText(x, y, cp1252);
  }
  platform::Extent MeasureText(std::string_view cp1252) override {
    return inner_.MeasureText(cp1252);
  }
  void SetXorMode(bool on) override { inner_.SetXorMode(on); }
  void SetSmoothing(bool on) override { inner_.SetSmoothing(on); }
  void CopyArea(const platform::Rect& source, int destX, int destY) override {
    inner_.CopyArea(source, destX, destY);
  }
  bool IsPrinter() const override { return inner_.IsPrinter(); }
  platform::Extent Size() const override { return inner_.Size(); }

 private:
  platform::Surface& inner_;
};

}  // namespace render
