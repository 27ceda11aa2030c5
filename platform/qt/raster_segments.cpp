#include "platform/qt/raster_segments.h"

#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Segment for one that lies inside the box with both its end points: no step needs clipping.
[[gnu::always_inline]] inline void SegmentInside(int x0, int y0, int x1, int y1, bool withEnd,
                                                  std::uint32_t pixel, std::uint32_t* bits,
                                                  qsizetype stride) {
  const int dx = x1 - x0, dy = y1 - y0;
  const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const int major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
  if (major == 0) return;
  const qsizetype stepX = dx < 0 ? -1 : 1, stepY = dy < 0 ? -stride : stride;
  const qsizetype stepA = xMajor ? stepX : stepY, stepB = xMajor ? stepY : stepX;
  std::uint32_t* at = bits + y0 * stride + x0;
  const int count = withEnd ? major + 1 : major;
  if (minor == 0) {
    for (int i = 0; i < count; ++i, at += stepA) *at = pixel;
    return;
  }
  const int twoMajor = 2 * major, twoMinor = 2 * minor;
  int numerator = major;
  // Without a branch on the minor step, whose pattern short strokes make unpredictable.
  for (int i = 0; i < count; ++i) {
    *at = pixel;
    numerator += twoMinor;
    const bool minorStep = numerator >= twoMajor;
    numerator -= minorStep ? twoMajor : 0;
    at += minorStep ? stepA + stepB : stepA;
  }
}

// `pixel` laid over *at with coverage a of 256, channel by channel.
void Blend(std::uint32_t* at, std::uint32_t pixel, std::uint32_t a) {
  const std::uint32_t d = *at;
  const std::uint32_t rb = ((pixel & 0xFF00FFu) * a + (d & 0xFF00FFu) * (256 - a)) >> 8;
  const std::uint32_t g = ((pixel & 0x00FF00u) * a + (d & 0x00FF00u) * (256 - a)) >> 8;
  *at = 0xFF000000u | (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

// A slanted segment antialiased: at each step along the longer axis the exact line through
// the pixel centres runs between two pixels across it, which share the step's ink by their
// distance from it. The first step lies wholly on the first pixel.
void SmoothSegment(int x0, int y0, int x1, int y1, bool withEnd, const PixelBox& box,
                   std::uint32_t pixel, std::uint32_t* bits, qsizetype stride) {
  const int dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int major = std::abs(xMajor ? dx : dy);
  if (major == 0) return;
  const int sa = (xMajor ? dx : dy) < 0 ? -1 : 1;
  // The position across, in 1/65536 of a pixel, advanced per step.
  const std::int64_t step = (static_cast<std::int64_t>(xMajor ? dy : dx) << 16) / major;
  std::int64_t across = static_cast<std::int64_t>(xMajor ? y0 : x0) << 16;
  const int count = withEnd ? major + 1 : major;
  const auto put = [&](int x, int y, std::uint32_t a) {
    if (a == 0 || x < box.left || x >= box.right || y < box.top || y >= box.bottom) return;
    Blend(bits + y * stride + x, pixel, a);
  };
  int along = xMajor ? x0 : y0;
  for (int i = 0; i < count; ++i, along += sa, across += step) {
    const int near = static_cast<int>(across >> 16);
    const std::uint32_t far = static_cast<std::uint32_t>((across & 0xFFFF) >> 8);
    if (xMajor) {
      put(along, near, 256 - far);
      put(along, near + 1, far);
    } else {
      put(near, along, 256 - far);
      put(near + 1, along, far);
    }
  }
}

// Half of a step of at most two pixels, rounded away from zero: the middle pixel's offset.
int HalfStep(int d) { return (d + (d > 0) - (d < 0)) / 2; }

// SegmentInside for a segment at most two pixels long on either axis and not a point: the
// first pixel, the middle one of a two-pixel step (one pixel for a single step) and the last
// one with the end, written without a loop. Text at small scales is mostly such strokes.
[[gnu::always_inline]] inline void TinySegmentInside(int x0, int y0, int dx, int dy, bool withEnd,
                                                      std::uint32_t pixel, std::uint32_t* bits,
                                                      qsizetype stride) {
  const qsizetype start = y0 * stride + x0;
  const bool twoSteps = dx == 2 || dx == -2 || dy == 2 || dy == -2;
  const qsizetype middle = twoSteps ? start + HalfStep(dy) * stride + HalfStep(dx) : start;
  const qsizetype end = start + dy * stride + dx;
  bits[start] = pixel;
  bits[middle] = pixel;
  bits[withEnd ? end : start] = pixel;
}

// A segment's end points in whole pixels.
struct PixelLine {
  std::int32_t x0, y0, x1, y1;  // as LineF orders them
};

// The end points of every segment in whole pixels, or false when one is not whole (or lies
// beyond a billion). All are converted without an early exit: a branch per coordinate costs
// more here than the rare batch with a fractional point saves.
#if defined(__SSE2__)
bool ToPixels(std::span<const LineF> segments, std::vector<PixelLine>& out) {
  out.resize(segments.size());
  // Through a local pointer: stores through out[i] could alias the vector itself.
  PixelLine* const lines = out.data();
  const __m128d limit = _mm_set1_pd(1e9);
  const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
  __m128d whole = _mm_castsi128_pd(_mm_set1_epi32(-1));
  // A point's two coordinates at a time; a value out of the int range converts to INT_MIN,
  // which the range test refuses anyway.
  const auto convert = [&](const PointF& p) {
    const __m128d v = _mm_loadu_pd(&p.x);
    const __m128i n = _mm_cvttpd_epi32(v);
    const __m128d inRange = _mm_cmplt_pd(_mm_and_pd(v, magnitude), limit);
    whole = _mm_and_pd(whole, _mm_and_pd(inRange, _mm_cmpeq_pd(_mm_cvtepi32_pd(n), v)));
    return n;
  };
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const __m128i from = convert(segments[i].from), to = convert(segments[i].to);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&lines[i]), _mm_unpacklo_epi64(from, to));
  }
  return _mm_movemask_pd(whole) == 3;
}
#else
// v as a whole int in `out`, or false when v is not one.
bool WholePart(double v, int& out) {
  const bool inRange = v > -1e9 && v < 1e9;
  out = static_cast<int>(inRange ? v : 0);
  return inRange & (v == out);
}

bool ToPixels(std::span<const LineF> segments, std::vector<PixelLine>& out) {
  out.resize(segments.size());
  bool whole = true;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const LineF& s = segments[i];
    PixelLine& p = out[i];
    whole &= WholePart(s.from.x, p.x0) & WholePart(s.from.y, p.y0) & WholePart(s.to.x, p.x1) &
             WholePart(s.to.y, p.y1);
  }
  return whole;
}
#endif

// One segment on exact pixels, the quickest way its place allows. `there` draws it there and
// back: a stroke drawn so covers the same pixels as one that keeps its end point.
// Always inlined: the loop over the strokes of texts must not pay a call per stroke.
[[gnu::always_inline]] inline void ExactSegment(int x0, int y0, int x1, int y1, bool there,
                                                 const PixelBox& box, std::uint32_t pixel,
                                                 std::uint32_t* bits, qsizetype stride) {
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  if (right < box.left || left >= box.right || bottom < box.top || top >= box.bottom) return;
  if (left >= box.left && right < box.right && top >= box.top && bottom < box.bottom) {
    const int dx = x1 - x0, dy = y1 - y0;
    if (right - left <= 2 && bottom - top <= 2 && (dx | dy) != 0) {
      TinySegmentInside(x0, y0, dx, dy, there, pixel, bits, stride);
      return;
    }
    SegmentInside(x0, y0, x1, y1, there, pixel, bits, stride);
  } else {
    Segment(x0, y0, x1, y1, there, box, pixel, bits, stride);
  }
}

// Smoothed segments: the slanted ones antialiased, the others exact. Only shapes are drawn so;
// they are few beside the strokes of texts, which take the plain loop.
void DrawSmoothLines(std::span<const PixelLine> lines, std::span<const std::uint8_t> back, int ox,
                     int oy, const PixelBox& box, std::uint32_t pixel, std::uint32_t* bits,
                     qsizetype stride) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PixelLine& s = lines[i];
    const bool there = !back.empty() && back[i];
    const int x0 = s.x0 + ox, y0 = s.y0 + oy, x1 = s.x1 + ox, y1 = s.y1 + oy;
    if (x0 != x1 && y0 != y1) {
      SmoothSegment(x0, y0, x1, y1, there, box, pixel, bits, stride);
    } else {
      ExactSegment(x0, y0, x1, y1, there, box, pixel, bits, stride);
    }
  }
}

}  // namespace

bool RasterSegments(QPainter& painter, QImage& image, std::span<const LineF> segments,
                    Rgb colour, std::span<const std::uint8_t> back, bool smooth) {
  if (!DirectPathApplies(painter, image)) return false;
  const QTransform& transform = painter.deviceTransform();
  if (transform.type() > QTransform::TxTranslate || !IsWhole(transform.dx()) ||
      !IsWhole(transform.dy())) {
    return false;
  }
  thread_local std::vector<PixelLine> lines;  // kept between calls for its storage
  if (!ToPixels(segments, lines)) return false;
  const QPointF offset(transform.dx(), transform.dy());
  PixelBox box;
  if (!ClipBox(painter, image, offset, box)) return false;
  if (box.left >= box.right || box.top >= box.bottom) return true;
  const std::uint32_t pixel = 0xFF000000u | (std::uint32_t(colour.r) << 16) |
                              (std::uint32_t(colour.g) << 8) | colour.b;
  auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
  const qsizetype stride = image.bytesPerLine() / 4;
  const int ox = static_cast<int>(offset.x()), oy = static_cast<int>(offset.y());
  if (smooth) {
    DrawSmoothLines(lines, back, ox, oy, box, pixel, bits, stride);
    return true;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PixelLine& s = lines[i];
    ExactSegment(s.x0 + ox, s.y0 + oy, s.x1 + ox, s.y1 + oy, !back.empty() && back[i], box, pixel,
                 bits, stride);
  }
  return true;
}

}  // namespace platform
