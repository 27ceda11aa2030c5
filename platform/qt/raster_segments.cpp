#include "platform/qt/raster_segments.h"

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

struct PixelBox {
  int left, top, right, bottom;  // right and bottom exclusive
};

// A whole device coordinate that an int holds.
bool IsWhole(double v) { return v > -1e9 && v < 1e9 && v == static_cast<double>(static_cast<int>(v)); }

bool DirectPathApplies(const QPainter& painter, const QImage& image) {
  if (painter.device() != &image) return false;
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: break;
    default: return false;
  }
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver) return false;
  if (painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1.0) return false;
  const QPen& pen = painter.pen();
  return pen.style() == Qt::SolidLine && pen.widthF() <= 1 && pen.brush().style() == Qt::SolidPattern;
}

// The device box drawing may touch, or false when the clip is not one rectangle.
bool ClipBox(const QPainter& painter, const QImage& image, QPointF offset, PixelBox& box) {
  box = {0, 0, image.width(), image.height()};
  if (!painter.hasClipping()) return true;
  const QRegion clip = painter.clipRegion().translated(offset.toPoint());
  if (clip.rectCount() != 1) return false;
  const QRect r = clip.boundingRect();
  box = {std::max(box.left, r.left()), std::max(box.top, r.top()),
         std::min(box.right, r.left() + r.width()), std::min(box.bottom, r.top() + r.height())};
  return true;
}

// Steps along the longer axis from (x0, y0), i = 0 .. major - 1 (or major with the end point);
// the other coordinate is rounded half up from the exact line. Only steps inside the box are
// visited.
void Segment(int x0, int y0, int x1, int y1, bool withEnd, const PixelBox& box,
             std::uint32_t pixel, std::uint32_t* bits, qsizetype stride) {
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const bool xMajor = dx >= dy;
  const std::int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  if (major == 0) return;
  const int sa = (xMajor ? x1 < x0 : y1 < y0) ? -1 : 1;
  const int sb = (xMajor ? y1 < y0 : x1 < x0) ? -1 : 1;
  // The steps whose major coordinate lies inside the box.
  const int a0 = xMajor ? x0 : y0;
  const int low = xMajor ? box.left : box.top, high = (xMajor ? box.right : box.bottom) - 1;
  const std::int64_t first = std::max<std::int64_t>(sa > 0 ? low - a0 : a0 - high, 0);
  const std::int64_t last =
      std::min<std::int64_t>(sa > 0 ? high - a0 : a0 - low, withEnd ? major : major - 1);
  if (first > last) return;
  const int b0 = xMajor ? y0 : x0;
  const int bLow = xMajor ? box.top : box.left, bHigh = (xMajor ? box.bottom : box.right) - 1;
  // b = b0 + sb * floor((2 i minor + major) / (2 major)), kept as quotient and remainder.
  const std::int64_t twoMajor = 2 * major, twoMinor = 2 * minor;
  std::int64_t numerator = major, k = 0;
  if (first > 0) {
    numerator = first * twoMinor + major;
    k = numerator / twoMajor;
    numerator %= twoMajor;
  }
  const std::int64_t stepA = xMajor ? sa : sa * stride, stepB = xMajor ? sb * stride : sb;
  std::int64_t b = b0 + sb * k;
  // The pixel's index; it is only used while b lies inside the box.
  std::int64_t at = xMajor ? b * stride + a0 + sa * first : (a0 + sa * first) * stride + b;
  for (std::int64_t i = first; i <= last; ++i) {
    if (b >= bLow && b <= bHigh) bits[at] = pixel;
    at += stepA;
    numerator += twoMinor;
    if (numerator >= twoMajor) {
      numerator -= twoMajor;
      b += sb;
      at += stepB;
    }
  }
}

bool IsReverse(const LineF& a, const LineF& b) { return a.from == b.to && a.to == b.from; }

}  // namespace

bool RasterSegments(QPainter& painter, QImage& image, std::span<const LineF> segments,
                    Rgb colour) {
  if (!DirectPathApplies(painter, image)) return false;
  const QTransform& transform = painter.deviceTransform();
  if (transform.type() > QTransform::TxTranslate || !IsWhole(transform.dx()) ||
      !IsWhole(transform.dy())) {
    return false;
  }
  const auto fractional = [](const LineF& s) {
    return !IsWhole(s.from.x) || !IsWhole(s.from.y) || !IsWhole(s.to.x) || !IsWhole(s.to.y);
  };
  if (std::any_of(segments.begin(), segments.end(), fractional)) return false;
  const QPointF offset(transform.dx(), transform.dy());
  PixelBox box;
  if (!ClipBox(painter, image, offset, box)) return false;
  if (box.left >= box.right || box.top >= box.bottom) return true;
  const std::uint32_t pixel = 0xFF000000u | (std::uint32_t(colour.r) << 16) |
                              (std::uint32_t(colour.g) << 8) | colour.b;
  auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
  const qsizetype stride = image.bytesPerLine() / 4;
  const int ox = static_cast<int>(offset.x()), oy = static_cast<int>(offset.y());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const LineF& s = segments[i];
    // A stroke drawn there and back covers the same pixels as one that keeps its end point.
    const bool there = i + 1 < segments.size() && IsReverse(s, segments[i + 1]);
    if (there) ++i;
    const int x0 = static_cast<int>(s.from.x) + ox, y0 = static_cast<int>(s.from.y) + oy;
    const int x1 = static_cast<int>(s.to.x) + ox, y1 = static_cast<int>(s.to.y) + oy;
    if (std::max(x0, x1) < box.left || std::min(x0, x1) >= box.right ||
        std::max(y0, y1) < box.top || std::min(y0, y1) >= box.bottom) {
      continue;
    }
    Segment(x0, y0, x1, y1, there, box, pixel, bits, stride);
  }
  return true;
}

}  // namespace platform
