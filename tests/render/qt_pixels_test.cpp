// The shapes drawn through the Qt surface cover the device pixels their integer boxes and end
// points name: boxes exclude their right and bottom edges, segments their end point, and
// arcs run counter-clockwise between their rays. With the screen's antialiasing, curves and
// slanted strokes are smoothed within the same pixels, while strokes along an axis, texts and
// exclusive-or drawing stay exact; on a device of twice the pixel density every unit is two by
// two pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/messages.h"
#include "platform/qt/qt_surface.h"
#include "render/canvas.h"
#include "render/chart_text.h"
#include "render/strokes.h"
#include "render/symbol_shapes.h"
#include "render/vector_font.h"
#include "support/shipped_files.h"

namespace {

struct PixelFixture {
  // ratio: device pixels per unit.
  explicit PixelFixture(double ratio = 1)
      : image(static_cast<int>(120 * ratio), static_cast<int>(120 * ratio), QImage::Format_RGB32) {
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
  }

  // antialiased: the chart window's look. direct: the surface may write strokes straight into
  // the image's pixels; without, they go through QPainter.
  template <class Draw>
  void Paint(Draw draw, bool antialiased = false, bool direct = true) {
    QPainter painter(&image);
    platform::QtSurface surface(painter, false, direct ? &image : nullptr);
    surface.SetAntialiased(antialiased);
    render::Canvas canvas(surface, state, render::kWhiteBrush);
    draw(canvas);
  }
  bool Inked(int x, int y) const { return image.pixel(x, y) != qRgb(255, 255, 255); }
  // Pixels neither white nor black: the smoothed edges of black drawing.
  int GreyPixels() const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        n += p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0);
      }
    }
    return n;
  }
  // The inked pixels' bounding box, right and bottom exclusive.
  platform::Rect InkBox() const {
    platform::Rect box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (!Inked(x, y)) continue;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
    }
    return box;
  }

  QImage image;
  render::RenderState state;
};

TEST(QtPixelsTest, ASegmentLeavesOutItsEndPoint) {
  PixelFixture f;
  f.Paint([](render::Canvas& c) { render::DrawSegment(c, 10, 5, 20, 5); });
  EXPECT_EQ(f.InkBox(), (platform::Rect{10, 5, 20, 6}));
}

// Drawn there and back, a stroke keeps both its ends, on the direct path and through QPainter
// (here with a fractional point, which the direct path leaves to it).
TEST(QtPixelsTest, AStrokeDrawnThereAndBackKeepsBothEnds) {
  for (const double end : {20.0, 20.25}) {
    PixelFixture f;
    f.Paint([end](render::Canvas& c) { c.AddSegmentThereAndBack({10, 5}, {end, 5}); });
    EXPECT_EQ(f.InkBox(), (platform::Rect{10, 5, 21, 6})) << end;
  }
}

TEST(QtPixelsTest, AnEllipseFillsItsBoxWithoutTheRightAndBottomEdges) {
  PixelFixture f;
  f.Paint([](render::Canvas& c) { c.surface().Ellipse({25, 51, 35, 61}); });
  EXPECT_EQ(f.InkBox(), (platform::Rect{25, 51, 35, 61}));
}

TEST(QtPixelsTest, AFullArcCoversTheSameBoxAsTheEllipse) {
  for (const platform::Rect box : {platform::Rect{25, 51, 35, 61}, platform::Rect{10, 20, 41, 29}}) {
    PixelFixture f;
    // Start and end on one ray: the whole ellipse.
    f.Paint([&](render::Canvas& c) { c.surface().Arc(box, {0, 0}, {0, 0}); });
    EXPECT_EQ(f.InkBox(), box);
  }
}

TEST(QtPixelsTest, AnInspectBoxCoversTheStatedColumnsAndRows) {
  PixelFixture f;
  render::ShapeFrame frame;
  frame.cell = 20;
  // Cell (2, 2): DrawBox (25, 51, 34, 61); the last stroke ends where the first began.
  f.Paint([&](render::Canvas& c) { render::DrawType1Symbol(c, 5, 2, 2, frame); });
  EXPECT_EQ(f.InkBox(), (platform::Rect{25, 51, 35, 62}));
}

TEST(QtPixelsTest, ALeftBypassArcIsTheUpperLeftQuarterOfItsBox) {
  PixelFixture f;
  // Box (30, 51, 50, 71), from the top middle counter-clockwise to the left middle.
  f.Paint([](render::Canvas& c) { c.surface().Arc({30, 51, 50, 71}, {40, 51}, {30, 61}); });
  const platform::Rect ink = f.InkBox();
  EXPECT_EQ(ink.left, 30);
  EXPECT_EQ(ink.top, 51);
  EXPECT_LE(ink.right, 41);
  EXPECT_LE(ink.bottom, 62);
}

TEST(QtPixelsTest, AnArcOnAnEllipseFollowsItsRaysNotItsAngles) {
  PixelFixture f;
  // A wide box; the arc runs counter-clockwise from the ray towards its bottom-right corner to
  // the ray towards its top-right corner, so only the right-hand side of the ellipse shows.
  f.Paint([](render::Canvas& c) { c.surface().Arc({10, 40, 110, 60}, {110, 60}, {110, 40}); });
  const platform::Rect ink = f.InkBox();
  EXPECT_EQ(ink.right, 110);
  // The corner rays meet the ellipse at x = 60 + 50·cos 45° ≈ 95; reading the rays' own
  // angle (about 11°) as an angle on the ellipse would start the arc near x = 109.
  EXPECT_GE(ink.left, 94);
  EXPECT_LE(ink.left, 96);
}

// Slanted strokes are smoothed the same way whether the surface writes them into the pixels
// itself or leaves them to QPainter: grey edges, within the columns the exact stroke covers and
// at most a row beside it.
TEST(QtPixelsTest, AntialiasedSlantedStrokesStayWithinTheirPixels) {
  for (const bool direct : {true, false}) {
    SCOPED_TRACE(direct);
    PixelFixture exact;
    exact.Paint([](render::Canvas& c) { render::DrawSegment(c, 10, 20, 50, 33); });
    PixelFixture smooth;
    smooth.Paint([](render::Canvas& c) { render::DrawSegment(c, 10, 20, 50, 33); }, true, direct);
    EXPECT_EQ(exact.GreyPixels(), 0);
    EXPECT_GT(smooth.GreyPixels(), 20);
    const platform::Rect box = smooth.InkBox();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.right, 50);  // the end point is left out, as on exact pixels
    EXPECT_GE(box.top, 19);
    EXPECT_LE(box.bottom, 34);
    EXPECT_LT(qRed(smooth.image.pixel(10, 20)), 64);  // the first step lies on the first pixel
  }
}

TEST(QtPixelsTest, AntialiasingLeavesStrokesAlongAnAxisExact) {
  PixelFixture f;
  f.Paint(
      [](render::Canvas& c) {
        render::DrawSegment(c, 10, 5, 20, 5);
        render::DrawSegment(c, 30, 40, 30, 60);
      },
      true);
  EXPECT_EQ(f.GreyPixels(), 0);
  EXPECT_EQ(f.InkBox(), (platform::Rect{10, 5, 31, 60}));
}

// Curves are smoothed inside their boxes, whether copied from a kept image (the pen of a chart
// symbol) or drawn each time (a wide pen); curves of a few pixels stay exact.
TEST(QtPixelsTest, AntialiasedCurvesStayInsideTheirBoxes) {
  struct Case {
    const char* what;
    platform::Rect box;
    int penWidth;
    bool grey;
  };
  for (const Case& c : {Case{"kept image", {25, 51, 45, 67}, 1, true},
                        Case{"drawn", {25, 51, 45, 67}, 2, true},
                        Case{"tiny", {25, 51, 28, 54}, 1, false}}) {
    SCOPED_TRACE(c.what);
    PixelFixture f;
    f.Paint(
        [&](render::Canvas& canvas) {
          canvas.SetBrush(render::kBlackBrush);
          canvas.SetPen(platform::Pen{platform::kBlack, c.penWidth});
          canvas.surface().Ellipse(c.box);
        },
        true);
    EXPECT_EQ(f.GreyPixels() > 0, c.grey);
    const platform::Rect ink = f.InkBox();
    EXPECT_GE(ink.left, c.box.left - (c.penWidth - 1));
    EXPECT_LE(ink.right, c.box.right + (c.penWidth - 1));
    EXPECT_GE(ink.top, c.box.top - (c.penWidth - 1));
    EXPECT_LE(ink.bottom, c.box.bottom + (c.penWidth - 1));
  }
  PixelFixture arc;
  arc.Paint([](render::Canvas& c) { c.surface().Arc({30, 51, 50, 71}, {40, 51}, {30, 61}); },
            true);
  EXPECT_GT(arc.GreyPixels(), 0);
  EXPECT_GE(arc.InkBox().left, 30);
  EXPECT_GE(arc.InkBox().top, 51);
}

// The kept image of an ellipse lands where drawing it would: the same pixels, to rounding.
TEST(QtPixelsTest, AKeptEllipseMatchesOneDrawnInPlace) {
  PixelFixture kept;
  kept.Paint([](render::Canvas& c) { c.surface().Ellipse({33, 17, 57, 35}); }, true);
  QImage drawn(kept.image.size(), QImage::Format_RGB32);
  drawn.fill(Qt::white);
  {
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(33.5, 17.5, 23, 17));
  }
  int differing = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      differing += std::abs(qRed(kept.image.pixel(x, y)) - qRed(drawn.pixel(x, y))) > 2;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(kept.GreyPixels(), 0);
}

// Exclusive-or drawing inverts whole pixels (white inverts them to black), so drawing a figure
// twice takes it away.
TEST(QtPixelsTest, ExclusiveOrDrawingIsNeverSmoothed) {
  PixelFixture f;
  const auto figure = [](render::Canvas& c) {
    c.surface().SetXorMode(true);
    c.SetPen(render::kWhitePen);
    render::DrawSegment(c, 10, 20, 50, 33);
    c.SetBrush(render::kWhiteBrush);
    c.surface().Ellipse({60, 60, 90, 80});
    c.Flush();
    c.surface().SetXorMode(false);
  };
  f.Paint(figure, true);
  EXPECT_EQ(f.GreyPixels(), 0);
  EXPECT_NE(f.InkBox(), (platform::Rect{120, 120, 0, 0}));
  f.Paint(figure, true);
  EXPECT_EQ(f.InkBox(), (platform::Rect{120, 120, 0, 0}));  // nothing inked
}

// Chart texts a few pixels high keep whole pixels on the antialiased surface; the shape drawn
// after them is smoothed.
TEST(QtPixelsTest, VectorTextStaysUnsmoothedBesideSmoothedShapes) {
  render::VectorFont font;
  platform::SilentMessages messages;
  ASSERT_EQ(render::LoadVectorFont(font, testing_support::ShippedFilesFolder().string(), messages),
            0);
  PixelFixture f;
  const render::TextStyle style{1, 9, 6, 3};
  f.Paint(
      [&](render::Canvas& c) {
        render::DrawChartText(c, font, "WAXY NOW", 5, 5, style, render::kProportional, false);
      },
      true);
  EXPECT_EQ(f.GreyPixels(), 0);
  EXPECT_GT(f.InkBox().right, 30);
  f.Paint([](render::Canvas& c) { render::DrawSegment(c, 10, 60, 50, 73); }, true);
  EXPECT_GT(f.GreyPixels(), 0);
}

// On a device of twice the density a unit is two by two pixels: boxes and strokes cover the
// doubled pixels of the units they cover on a plain device.
TEST(QtPixelsTest, OnADoubleDensityImageEveryUnitIsTwoPixelsSquare) {
  PixelFixture f(2);
  f.Paint([](render::Canvas& c) { render::DrawSegment(c, 10, 5, 20, 5); });
  EXPECT_EQ(f.InkBox(), (platform::Rect{20, 10, 40, 12}));

  PixelFixture box(2);
  box.Paint([](render::Canvas& c) { c.surface().Ellipse({25, 51, 35, 61}); });
  EXPECT_EQ(box.InkBox(), (platform::Rect{50, 102, 70, 122}));

  PixelFixture copy(2);
  copy.Paint([](render::Canvas& c) {
    c.surface().FillRect({10, 10, 12, 12}, platform::kBlack);
    c.surface().CopyArea({10, 10, 12, 12}, 40, 50);
  });
  EXPECT_TRUE(copy.Inked(80, 100));
  EXPECT_TRUE(copy.Inked(83, 103));
  EXPECT_FALSE(copy.Inked(84, 104));
}

}  // namespace
