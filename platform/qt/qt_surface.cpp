#include "platform/qt/qt_surface.h"

#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPolygonF>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/codepage.h"
#include "platform/qt/raster_segments.h"

namespace platform {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// The box's inclusive outline rectangle: right and bottom are exclusive in Rect.
QRect OutlineBox(const Rect& box) {
  return QRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1);
}

// Qt's angle, in degrees counter-clockwise from the positive x axis, of the point where the
// ray from the centre through p meets an ellipse with radii rx and ry. Qt places an angle on
// the ellipse as (rx·cos, ry·sin), so a ray's direction is scaled by the radii first; on a
// circle this is the ray's own angle. Device y grows downwards.
double EllipseAngle(QPointF centre, double rx, double ry, PointF p) {
  return std::atan2((centre.y() - p.y) / ry, (p.x - centre.x()) / rx) * 180.0 /
         std::numbers::pi;
}

QString FromChartBytes(std::string_view cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

}  // namespace

QtSurface::QtSurface(QPainter& painter, bool printer, QImage* image)
    : painter_(painter), printer_(printer), image_(image) {
  SetPen(Pen{});
  ApplyBrush(Brush{});
}

void QtSurface::SetPen(const Pen& pen) {
  pen_ = pen;
  QPen qpen(ToQColor(pen.colour));
  qpen.setWidth(pen.width <= 1 ? 0 : pen.width);
  qpen.setCapStyle(Qt::FlatCap);
  switch (pen.style) {
    case PenStyle::Solid: qpen.setStyle(Qt::SolidLine); break;
    case PenStyle::Dotted: qpen.setStyle(Qt::DotLine); break;
    case PenStyle::Dashed: qpen.setStyle(Qt::DashLine); break;
  }
  painter_.setPen(qpen);
}

void QtSurface::SetBrush(const Brush& brush) {
  if (brush != brush_) ApplyBrush(brush);
}

void QtSurface::ApplyBrush(const Brush& brush) {
  brush_ = brush;
  painter_.setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush.colour)));
}

void QtSurface::MoveTo(double x, double y) { current_ = QPointF(x, y); }

void QtSurface::LineTo(double x, double y) {
  const QPointF to(x, y);
  painter_.drawLine(current_, to);
  current_ = to;
}

void QtSurface::DrawSegments(std::span<const LineF> segments) {
  if (image_ && RasterSegments(painter_, *image_, segments, pen_.colour)) return;
  QVarLengthArray<QLineF, 512> lines;
  lines.reserve(static_cast<qsizetype>(segments.size()));
  for (const LineF& s : segments) lines.append(QLineF(s.from.x, s.from.y, s.to.x, s.to.y));
  painter_.drawLines(lines.constData(), static_cast<int>(lines.size()));
}

void QtSurface::DrawSegmentsAndBack(std::span<const LineF> segments,
                                    std::span<const std::uint8_t> back) {
  if (image_ && RasterSegments(painter_, *image_, segments, pen_.colour, back)) return;
  Surface::DrawSegmentsAndBack(segments, back);
}

void QtSurface::Ellipse(const Rect& box) { painter_.drawEllipse(OutlineBox(box)); }

void QtSurface::Arc(const Rect& box, PointF start, PointF end) {
  // Arcs are stroked as paths, which land on the pixels their coordinates fall in; through pixel
  // centres the arc covers the same columns and rows as the ellipse of the same box.
  const QRect pixels = OutlineBox(box);
  const QRectF outline(pixels.left() + 0.5, pixels.top() + 0.5, pixels.width(), pixels.height());
  const QPointF centre((box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
  const double rx = std::max(1, box.right - box.left) / 2.0;
  const double ry = std::max(1, box.bottom - box.top) / 2.0;
  const double from = EllipseAngle(centre, rx, ry, start);
  double span = EllipseAngle(centre, rx, ry, end) - from;
  if (span <= 0) span += 360.0;
  painter_.drawArc(outline, static_cast<int>(std::lround(from * 16)),
                   static_cast<int>(std::lround(span * 16)));
}

void QtSurface::Polygon(std::span<const PointF> points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const PointF& p : points) polygon.append(QPointF(p.x, p.y));
  painter_.drawPolygon(polygon);
}

void QtSurface::Rectangle(const Rect& box) { painter_.drawRect(OutlineBox(box)); }

void QtSurface::FillRect(const Rect& box, Rgb colour) {
  painter_.fillRect(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top),
                    ToQColor(colour));
}

void QtSurface::SetFont(const FontSpec& font) {
  QFont qfont(QString::fromStdString(font.face));
  qfont.setPixelSize(font.height > 0 ? font.height : 1);
  qfont.setBold(font.bold);
  painter_.setFont(qfont);
}

void QtSurface::SetTextColour(Rgb colour) { textColour_ = ToQColor(colour); }

void QtSurface::DrawText(double x, double y, std::string_view cp1252) {
  const QPen saved = painter_.pen();
  painter_.setPen(textColour_);
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  painter_.drawText(QPointF(x, y + metrics.ascent()), FromChartBytes(cp1252));
  painter_.setPen(saved);
}

Extent QtSurface::MeasureText(std::string_view cp1252) {
  const QFontMetrics metrics(painter_.font(), painter_.device());
  return Extent{metrics.horizontalAdvance(FromChartBytes(cp1252)), metrics.height()};
}

void QtSurface::SetXorMode(bool on) {
  painter_.setCompositionMode(on ? QPainter::RasterOp_SourceXorDestination
                                 : QPainter::CompositionMode_SourceOver);
}

void QtSurface::CopyArea(const Rect& source, int destX, int destY) {
  if (image_ == nullptr) return;
  const QRect from(source.left, source.top, source.right - source.left,
                   source.bottom - source.top);
  const QImage copy = image_->copy(from);
  const auto mode = painter_.compositionMode();
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.drawImage(QPoint(destX, destY), copy);
  painter_.setCompositionMode(mode);
}

Extent QtSurface::Size() const {
  const QPaintDevice* device = painter_.device();
  return device ? Extent{device->width(), device->height()} : Extent{};
}

}  // namespace platform
