// The shapes drawn through the Qt surface cover the device pixels their integer boxes and end
// points name: boxes exclude their right and bottom edges, segments their end point, and
// arcs run counter-clockwise between their rays.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/qt/qt_surface.h"
#include "render/canvas.h"
#include "render/strokes.h"
#include "render/symbol_shapes.h"

namespace {

struct PixelFixture {
  PixelFixture() : image(120, 120, QImage::Format_RGB32) { image.fill(Qt::white); }

  template <class Draw>
  void Paint(Draw draw) {
    QPainter painter(&image);
    platform::QtSurface surface(painter, false, &image);
    render::Canvas canvas(surface, state, render::kWhiteBrush);
    draw(canvas);
  }
  bool Inked(int x, int y) const { return image.pixel(x, y) != qRgb(255, 255, 255); }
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

}  // namespace
