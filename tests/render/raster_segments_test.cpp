// Segments written straight into an image's pixels: the same pixels as QPainter's flat-capped
// cosmetic lines where these are unambiguous, one pixel per step otherwise, the painter's clip
// and translation respected, and QPainter itself where the direct path does not apply.
#include "platform/qt/raster_segments.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using platform::LineF;

constexpr QRgb kWhite = 0xFFFFFFFF;

QImage White(int w = 64, int h = 48) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

QPen HairPen() {
  QPen pen(Qt::black);
  pen.setWidth(0);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// Draws with the direct path; `setUp` may change the painter first.
template <class SetUp>
bool Raster(QImage& image, const std::vector<LineF>& lines, SetUp setUp) {
  QPainter painter(&image);
  painter.setPen(HairPen());
  setUp(painter);
  return platform::RasterSegments(painter, image, lines, {0, 0, 0});
}
bool Raster(QImage& image, const std::vector<LineF>& lines) {
  return Raster(image, lines, [](QPainter&) {});
}

std::vector<QPoint> Inked(const QImage& image) {
  std::vector<QPoint> out;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kWhite) out.emplace_back(x, y);
    }
  }
  return out;
}

TEST(RasterSegmentsTest, MatchesQPainterOnAxisAndDiagonalLinesDrawnRightOrDown) {
  const std::vector<LineF> lines{{{5, 5}, {30, 5}}, {{40, 2}, {40, 30}}, {{5, 12}, {20, 27}},
                                 {{10, 20}, {30, 40}}, {{50, 10}, {60, 0}}};
  for (const LineF& line : lines) {
    QImage direct = White(), painted = White();
    ASSERT_TRUE(Raster(direct, {line}));
    {
      QPainter painter(&painted);
      painter.setPen(HairPen());
      painter.drawLine(QLineF(line.from.x, line.from.y, line.to.x, line.to.y));
    }
    EXPECT_EQ(direct, painted) << line.from.x << "," << line.from.y << " -> " << line.to.x << ","
                               << line.to.y;
  }
}

// QPainter leaves out the right or lower end whichever way a line runs; here the first point
// is always drawn and the last left out, so that a closed outline has all its corners.
TEST(RasterSegmentsTest, DrawsTheFirstPointAndLeavesOutTheLastWhicheverWayALineRuns) {
  QImage image = White();
  ASSERT_TRUE(Raster(image, {{{30, 9}, {5, 9}}, {{44, 30}, {44, 2}}}));
  EXPECT_NE(image.pixel(30, 9), kWhite);
  EXPECT_EQ(image.pixel(5, 9), kWhite);
  EXPECT_NE(image.pixel(44, 30), kWhite);
  EXPECT_EQ(image.pixel(44, 2), kWhite);
  QImage box = White();
  ASSERT_TRUE(Raster(box, {{{10, 10}, {10, 20}}, {{10, 20}, {30, 20}}, {{30, 20}, {30, 10}},
                           {{30, 10}, {10, 10}}}));
  for (const QPoint corner : {QPoint(10, 10), QPoint(10, 20), QPoint(30, 20), QPoint(30, 10)}) {
    EXPECT_NE(box.pixel(corner), kWhite);
  }
  EXPECT_EQ(Inked(box).size(), 2u * 20u + 2u * 10u);
}

TEST(RasterSegmentsTest, StepsOncePerPixelAlongTheLongerAxisAndStaysOnTheLine) {
  std::mt19937 random(7);
  for (int n = 0; n < 200; ++n) {
    const double x0 = random() % 60, y0 = random() % 44, x1 = random() % 60, y1 = random() % 44;
    QImage image = White();
    ASSERT_TRUE(Raster(image, {{{x0, y0}, {x1, y1}}}));
    const std::vector<QPoint> ink = Inked(image);
    const double major = std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
    EXPECT_EQ(static_cast<double>(ink.size()), major);
    const double length = std::hypot(x1 - x0, y1 - y0);
    for (const QPoint& p : ink) {
      // Distance of the pixel from the exact line, at most half a pixel along the minor axis.
      const double cross = std::fabs((p.x() - x0) * (y1 - y0) - (p.y() - y0) * (x1 - x0));
      EXPECT_LE(cross / length, 0.5 + 1e-9);
      EXPECT_FALSE(p.x() == x1 && p.y() == y1);  // the last point is left out
    }
  }
}

// A segment flagged to be drawn back covers its own pixels and its last point; unflagged
// segments of the same batch still leave theirs out, also where the clip cuts them.
TEST(RasterSegmentsTest, ASegmentFlaggedThereAndBackAlsoCoversItsLastPoint) {
  std::mt19937 random(11);
  for (int n = 0; n < 100; ++n) {
    std::vector<LineF> lines;
    std::vector<std::uint8_t> back;
    for (int k = 0; k < 4; ++k) {
      const auto draw = [&](int below) { return static_cast<int>(random() % below); };
      const double x0 = draw(70) - 3, y0 = draw(52) - 2;
      lines.push_back({{x0, y0}, {x0 + draw(31) - 15, y0 + draw(31) - 15}});
      back.push_back(static_cast<std::uint8_t>(random() % 2));
    }
    QImage flagged = White(), expected = White();
    {
      QPainter painter(&flagged);
      painter.setPen(HairPen());
      ASSERT_TRUE(platform::RasterSegments(painter, flagged, lines, {0, 0, 0}, back));
    }
    ASSERT_TRUE(Raster(expected, lines));
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const QPoint end(static_cast<int>(lines[k].to.x), static_cast<int>(lines[k].to.y));
      const bool drawn = lines[k].from != lines[k].to;  // a point drawn there and back is none
      if (back[k] && drawn && expected.rect().contains(end)) expected.setPixel(end, 0xFF000000);
    }
    EXPECT_EQ(flagged, expected) << "case " << n;
  }
}

// Every segment at most two pixels long on each axis, with and without its last point: one
// pixel per step along the longer axis, the other coordinate rounded half up from the exact
// line; a point draws nothing, even there and back.
TEST(RasterSegmentsTest, DrawsEveryShortSegmentOnePixelPerStep) {
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      for (const std::uint8_t there : {0, 1}) {
        constexpr int x0 = 20, y0 = 15;
        QImage image = White();
        const std::vector<LineF> line{{{x0, y0}, {double(x0 + dx), double(y0 + dy)}}};
        const std::vector<std::uint8_t> back{there};
        {
          QPainter painter(&image);
          painter.setPen(HairPen());
          ASSERT_TRUE(platform::RasterSegments(painter, image, line, {0, 0, 0}, back));
        }
        std::vector<QPoint> expected;
        const int major = std::max(std::abs(dx), std::abs(dy));
        const int minor = std::min(std::abs(dx), std::abs(dy));
        for (int i = 0; major > 0 && i <= (there ? major : major - 1); ++i) {
          const int b = (2 * i * minor + major) / (2 * major);
          const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
          expected.emplace_back(std::abs(dx) >= std::abs(dy) ? QPoint(x0 + sx * i, y0 + sy * b)
                                                             : QPoint(x0 + sx * b, y0 + sy * i));
        }
        std::sort(expected.begin(), expected.end(), [](QPoint a, QPoint b) {
          return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        });
        EXPECT_EQ(Inked(image), expected) << dx << ", " << dy << " back " << int(there);
      }
    }
  }
}

TEST(RasterSegmentsTest, KeepsToTheClipAndFollowsTheTranslation) {
  QImage image = White();
  ASSERT_TRUE(Raster(image, {{{-1000000, 20}, {1000000, 20}}, {{20, -50}, {20, 500}}},
                     [](QPainter& p) {
                       p.translate(2, 3);
                       p.setClipRect(QRect(10, 10, 20, 20));  // device (12, 13) to (31, 32)
                     }));
  for (const QPoint& p : Inked(image)) {
    EXPECT_GE(p.x(), 12);
    EXPECT_LE(p.x(), 31);
    EXPECT_GE(p.y(), 13);
    EXPECT_LE(p.y(), 32);
  }
  EXPECT_NE(image.pixel(12, 23), kWhite);
  EXPECT_NE(image.pixel(31, 23), kWhite);
  EXPECT_NE(image.pixel(22, 13), kWhite);
  EXPECT_NE(image.pixel(22, 32), kWhite);
  EXPECT_EQ(Inked(image).size(), 20u + 20u - 1u);
}

TEST(RasterSegmentsTest, RefusesABatchWithAnyCoordinateNotAWholePixel) {
  const double bad[] = {0.5, -3.25, 2e9, -2e9, std::nan(""), 1e300};
  for (int place = 0; place < 4; ++place) {
    for (const double value : bad) {
      std::vector<LineF> lines(9, LineF{{1, 1}, {9, 5}});
      double* coordinates[] = {&lines[5].from.x, &lines[5].from.y, &lines[5].to.x,
                               &lines[5].to.y};
      *coordinates[place] = value;
      QImage image = White();
      EXPECT_FALSE(Raster(image, lines)) << "coordinate " << place << " = " << value;
      EXPECT_TRUE(Inked(image).empty());
    }
  }
}

TEST(RasterSegmentsTest, LeavesOtherPainterStatesAndFractionalPointsToQPainter) {
  const std::vector<LineF> whole{{{1, 1}, {9, 1}}}, fractional{{{1.5, 1}, {9, 1}}};
  const auto refuses = [](const std::vector<LineF>& lines, auto setUp) {
    QImage image = White();
    const bool drawn = Raster(image, lines, setUp);
    return !drawn && Inked(image).empty();
  };
  EXPECT_TRUE(refuses(whole, [](QPainter& p) {
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  }));
  EXPECT_TRUE(refuses(whole, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }));
  EXPECT_TRUE(refuses(whole, [](QPainter& p) { p.scale(2, 2); }));
  EXPECT_TRUE(refuses(whole, [](QPainter& p) { p.setOpacity(0.5); }));
  EXPECT_TRUE(refuses(whole, [](QPainter& p) {
    p.setClipRegion(QRegion(0, 0, 4, 4) + QRegion(10, 10, 4, 4));
  }));
  EXPECT_TRUE(refuses(whole, [](QPainter& p) {
    QPen pen(Qt::black, 2);
    p.setPen(pen);
  }));
  EXPECT_TRUE(refuses(fractional, [](QPainter&) {}));
  QImage sixteenBits(16, 16, QImage::Format_RGB16);
  sixteenBits.fill(Qt::white);
  QPainter painter(&sixteenBits);
  EXPECT_FALSE(platform::RasterSegments(painter, sixteenBits, whole, {0, 0, 0}));
}

}  // namespace
