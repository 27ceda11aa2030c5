#pragma once
// Surface over a QPainter: a widget's backing image, a printer or a PDF file.
//
// Drawing lands on the device pixels the integer boxes and end points name. On a device with
// a pixel ratio other than 1 (a high-density screen's backing image) every unit is several
// pixels: shapes are drawn through the centres of the units with a pen one unit wide, so that
// they cover the same units as on a plain device.
#include <QPainter>

#include "platform/surface.h"

class QImage;

namespace platform {

class QtSurface final : public Surface {
 public:
  // painter must be active; image, when given, is the device behind it (for CopyArea).
  QtSurface(QPainter& painter, bool printer, QImage* image = nullptr);

  void SetPen(const Pen& pen) override;
  void SetBrush(const Brush& brush) override;
  void MoveTo(double x, double y) override;
  void LineTo(double x, double y) override;
  void DrawSegments(std::span<const LineF> segments) override;
  void DrawSegmentsAndBack(std::span<const LineF> segments,
                           std::span<const std::uint8_t> back) override;
  void Ellipse(const Rect& box) override;
  void Arc(const Rect& box, PointF start, PointF end) override;
  void Polygon(std::span<const PointF> points) override;
  void Rectangle(const Rect& box) override;
  void FillRect(const Rect& box, Rgb colour) override;
  void SetFont(const FontSpec& font) override;
  void SetTextColour(Rgb colour) override;
  void DrawText(double x, double y, std::string_view cp1252) override;
  Extent MeasureText(std::string_view cp1252) override;
  void SetXorMode(bool on) override;
  void SetSmoothing(bool on) override { smoothing_ = on; }
  // The screen's look: ellipses, arcs, polygons and slanted strokes antialiased while
  // smoothing is on and exclusive-or is off; strokes along an axis stay on whole pixels. Off
  // until turned on, as printers and paper images keep it.
  void SetAntialiased(bool on) { antialiased_ = on; }
  void CopyArea(const Rect& source, int destX, int destY) override;
  bool IsPrinter() const override { return printer_; }
  Extent Size() const override;

 private:
  void ApplyBrush(const Brush& brush);
  bool Smooth() const { return antialiased_ && smoothing_ && !xor_; }
  // Curves a few pixels across stay on whole pixels: smoothed they would fade to a smudge.
  static constexpr int kSmallestSmoothedCurve = 4;
  bool SmoothsCurve(const Rect& box) const;
  // Strokes through unit centres, covering the units the pixel-exact ones would.
  void DrawCentred(std::span<const LineF> segments, std::span<const std::uint8_t> back,
                   bool smooth);

  QPainter& painter_;
  bool printer_;
  QImage* image_;
  double ratio_;  // device pixels per unit
  bool scaled_;
  bool antialiased_ = false;
  bool smoothing_ = true;
  bool xor_ = false;
  QPointF current_;
  QColor textColour_ = Qt::black;
  Pen pen_;
  // The brush in force on the painter: setting an equal one again is skipped, since each
  // QPainter::setBrush makes the paint engine rebuild its fill state.
  Brush brush_;
};

}  // namespace platform
