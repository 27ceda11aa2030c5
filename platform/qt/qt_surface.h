#pragma once
// Surface over a QPainter: a widget's backing image, a printer or a PDF file.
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
  void CopyArea(const Rect& source, int destX, int destY) override;
  bool IsPrinter() const override { return printer_; }
  Extent Size() const override;

 private:
  void ApplyBrush(const Brush& brush);

  QPainter& painter_;
  bool printer_;
  QImage* image_;
  QPointF current_;
  QColor textColour_ = Qt::black;
  Pen pen_;
  // The brush in force on the painter: setting an equal one again is skipped, since each
  // QPainter::setBrush makes the paint engine rebuild its fill state.
  Brush brush_;
};

}  // namespace platform
