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
#include "platform/qt/ellipse_sprites.h"
#include "platform/qt/raster_segments.h"

namespace platform {
namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// The box's inclusive outline rectangle: right and bottom are exclusive in Rect.
QRect OutlineBox(const Rect& box) {
  return QRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1);
}

// The outline through the centres of the box's edge units: a pen one unit wide covers the box.
QRectF CentredBox(const Rect& box) {
  return QRectF(box.left + 0.5, box.top + 0.5, box.right - box.left - 1, box.bottom - box.top - 1);
}

// A segment through the centres of its units that covers what the pixel-exact stroke covers:
// from its first unit up to its last one, or up to and including it when drawn back as well.
// The ends move half a step along the longer axis, where the pixel-exact stroke steps.
QLineF CentredLine(const LineF& s, bool back) {
  const double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
  const double major = std::max(std::abs(dx), std::abs(dy));
  const double hx = 0.5 * dx / major, hy = 0.5 * dy / major;
  const double endX = back ? hx : -hx, endY = back ? hy : -hy;
  return QLineF(s.from.x + 0.5 - hx, s.from.y + 0.5 - hy, s.to.x + 0.5 + endX,
                s.to.y + 0.5 + endY);
}

bool IsSlanted(const LineF& s) { return s.from.x != s.to.x && s.from.y != s.to.y; }

// Turns the painter's antialiasing on for one drawing call.
class Antialiasing {
 public:
  Antialiasing(QPainter& painter, bool on) : painter_(painter), on_(on) {
    if (on_) painter_.setRenderHint(QPainter::Antialiasing, true);
  }
  ~Antialiasing() {
    if (on_) painter_.setRenderHint(QPainter::Antialiasing, false);
  }
  Antialiasing(const Antialiasing&) = delete;
  Antialiasing& operator=(const Antialiasing&) = delete;

 private:
  QPainter& painter_;
  bool on_;
};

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
    : painter_(painter),
      printer_(printer),
      image_(image),
      ratio_(painter.device() ? painter.device()->devicePixelRatioF() : 1.0),
      scaled_(ratio_ != 1.0) {
  SetPen(Pen{});
  ApplyBrush(Brush{});
}

void QtSurface::SetPen(const Pen& pen) {
  pen_ = pen;
  QPen qpen(ToQColor(pen.colour));
  // One device pixel (a cosmetic pen) on a plain screen device; one unit on a scaled one and
  // on paper, where lines then keep their width at any zoom of a PDF viewer.
  if (scaled_ || printer_) {
    qpen.setWidth(std::max(pen.width, 1));
  } else {
    qpen.setWidth(pen.width <= 1 ? 0 : pen.width);
  }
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
  const LineF segment{{current_.x(), current_.y()}, {x, y}};
  DrawSegments(std::span<const LineF>(&segment, 1));
  current_ = QPointF(x, y);
}

void QtSurface::DrawSegments(std::span<const LineF> segments) {
  DrawSegmentsAndBack(segments, {});
}

void QtSurface::DrawSegmentsAndBack(std::span<const LineF> segments,
                                    std::span<const std::uint8_t> back) {
  const bool smooth = Smooth();
  if (scaled_) {
    DrawCentred(segments, back, smooth);
    return;
  }
  if (image_ && RasterSegments(painter_, *image_, segments, pen_.colour, back, smooth)) return;
  // Through QPainter: strokes along an axis on whole pixels, slanted ones smoothed if asked.
  QVarLengthArray<QLineF, 512> exact, centred;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const LineF& s = segments[i];
    const bool drawnBack = !back.empty() && back[i];
    if (smooth && IsSlanted(s)) {
      centred.append(CentredLine(s, drawnBack));
      continue;
    }
    exact.append(QLineF(s.from.x, s.from.y, s.to.x, s.to.y));
    // On paper a stroke drawn back covers nothing more: each goes to the printer once.
    if (drawnBack && !printer_) exact.append(QLineF(s.to.x, s.to.y, s.from.x, s.from.y));
  }
  if (!exact.isEmpty()) painter_.drawLines(exact.constData(), static_cast<int>(exact.size()));
  if (centred.isEmpty()) return;
  const Antialiasing antialiasing(painter_, true);
  painter_.drawLines(centred.constData(), static_cast<int>(centred.size()));
}

void QtSurface::DrawCentred(std::span<const LineF> segments, std::span<const std::uint8_t> back,
                            bool smooth) {
  QVarLengthArray<QLineF, 512> lines;
  lines.reserve(static_cast<qsizetype>(segments.size()));
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const LineF& s = segments[i];
    if (s.from == s.to) continue;
    lines.append(CentredLine(s, !back.empty() && back[i]));
  }
  if (lines.isEmpty()) return;
  const Antialiasing antialiasing(painter_, smooth);
  painter_.drawLines(lines.constData(), static_cast<int>(lines.size()));
}

bool QtSurface::SmoothsCurve(const Rect& box) const {
  return Smooth() && box.right - box.left >= kSmallestSmoothedCurve &&
         box.bottom - box.top >= kSmallestSmoothedCurve;
}

void QtSurface::Ellipse(const Rect& box) {
  const bool smooth = SmoothsCurve(box);
  if (!smooth && !scaled_) {
    painter_.drawEllipse(OutlineBox(box));
    return;
  }
  const int width = box.right - box.left, height = box.bottom - box.top;
  if (smooth && !scaled_ && pen_.width <= 1 && pen_.style == PenStyle::Solid &&
      width <= kLargestEllipseSprite && height <= kLargestEllipseSprite) {
    painter_.drawImage(QPoint(box.left, box.top),
                       SmoothEllipseSprite(width, height, pen_.colour, brush_));
    return;
  }
  const Antialiasing antialiasing(painter_, smooth);
  painter_.drawEllipse(CentredBox(box));
}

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
  const Antialiasing antialiasing(painter_, SmoothsCurve(box));
  painter_.drawArc(outline, static_cast<int>(std::lround(from * 16)),
                   static_cast<int>(std::lround(span * 16)));
}

void QtSurface::Polygon(std::span<const PointF> points) {
  // Smoothed or scaled, the outline runs through the centres of the units it names.
  const bool smooth = Smooth();
  const double shift = smooth || scaled_ ? 0.5 : 0;
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const PointF& p : points) polygon.append(QPointF(p.x + shift, p.y + shift));
  const Antialiasing antialiasing(painter_, smooth);
  painter_.drawPolygon(polygon);
}

void QtSurface::Rectangle(const Rect& box) {
  if (scaled_) {
    painter_.drawRect(CentredBox(box));
  } else {
    painter_.drawRect(OutlineBox(box));
  }
}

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
  xor_ = on;
  painter_.setCompositionMode(on ? QPainter::RasterOp_SourceXorDestination
                                 : QPainter::CompositionMode_SourceOver);
}

void QtSurface::CopyArea(const Rect& source, int destX, int destY) {
  if (image_ == nullptr) return;
  const QRectF units(source.left, source.top, source.right - source.left,
                     source.bottom - source.top);
  const QRect from(QRectF(units.topLeft() * ratio_, units.size() * ratio_).toRect());
  QImage copy = image_->copy(from);
  copy.setDevicePixelRatio(ratio_);
  const auto mode = painter_.compositionMode();
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.drawImage(QPoint(destX, destY), copy);
  painter_.setCompositionMode(mode);
}

Extent QtSurface::Size() const {
  if (image_ != nullptr) {
    const QSizeF units = image_->deviceIndependentSize();
    return Extent{static_cast<int>(units.width()), static_cast<int>(units.height())};
  }
  const QPaintDevice* device = painter_.device();
  return device ? Extent{device->width(), device->height()} : Extent{};
}

}  // namespace platform
