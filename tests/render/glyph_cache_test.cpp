/*
 * Compares what a canvas draws after earlier scales or fonts have filled its glyph cache with what
 * a first-time canvas draws, so a stale or mixed-up entry shows as a difference in lines. A small
 * synthetic font goes through the chart text routine into a recording surface, and the flushed
 * lines come back as the result. One test bypasses the canvas and reads stroke ranges from the
 * cache itself.
 */
#include "render/glyph_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "canvas_fixture.h"
#include "render/chart_text.h"

namespace {

using platform::LineF;
using render::TextStyle;

// "A" strokes a slanted line, "B" moves, draws two strokes, moves and draws one more; both at
// point coordinates that land between pixels at most scales.
render::VectorFont MakeFont(int shift) {
  render::VectorFont font;
  // Counts points over the whole font. GlyphStart holds this count plus one, so 'A' starts at 1,
  // 'B' at 3 and the glyph after it at 8; a glyph without points starts where its successor does.
  int next = 0;
  const auto point = [&](int x, int y, int pen) {
    font.PointX[next] = static_cast<std::int8_t>(x + shift);
    font.PointY[next] = static_cast<std::int8_t>(y);
    font.PointPen[next] = static_cast<std::uint8_t>(pen);
    ++next;
  };
  for (int g = 0; g < render::VectorFont::kGlyphs; ++g) {
    const int code = g + 1;
    font.GlyphStart[g] = static_cast<std::uint16_t>(next + 1);
    font.Advance[g] = 33;
    if (code == 'A') {
      point(3, 7, 0);
      point(37, 93, 2);
    } else if (code == 'B') {
      point(1, 0, 0);
      point(1, 100, 2);
      point(29, 61, 2);
      point(11, 47, 0);
      point(39, 3, 2);
    }
  }
  font.loaded = true;
  return font;
}

std::vector<LineF> Draw(render::Canvas& canvas, testing_support::RecordingSurface& surface,
                        const render::VectorFont& font, double scale) {
  const TextStyle style{scale, 9.7, 6.3, 3.1};
  render::DrawChartText(canvas, font, "AB BA", 3.3, 5.9, style, render::kProportional, false);
  canvas.Flush();
  std::vector<LineF> lines = surface.Lines();
  // Emptied so that the next call on this surface returns its own lines alone.
  surface.ops.clear();
  return lines;
}

// What a canvas that has drawn nothing before draws.
std::vector<LineF> DrawFresh(const render::VectorFont& font, double scale) {
  render_test::CanvasFixture f;
  std::vector<LineF> lines;
  f.Run([&](render::Canvas& c) { lines = Draw(c, f.surface, font, scale); });
  return lines;
}

TEST(GlyphCacheTest, ACanvasDrawsEveryScaleAsAFreshCanvasDoes) {
  const render::VectorFont font = MakeFont(0);
  // More scales than the cache holds, returning to earlier ones after others replaced them.
  const std::vector<double> scales{1, 2.5, 1, 0.37, 3, 1.7, 2.5, 0.37, 1};
  render_test::CanvasFixture f;
  f.Run([&](render::Canvas& c) {
    for (double scale : scales) {
      const std::vector<LineF> fresh = DrawFresh(font, scale);
      // Two empty lists would compare equal, so the reference must hold lines.
      ASSERT_FALSE(fresh.empty());
      EXPECT_EQ(Draw(c, f.surface, font, scale), fresh) << "scale " << scale;
    }
  });
}

TEST(GlyphCacheTest, KeepsTheGlyphsOfEachFontApart) {
  const render::VectorFont left = MakeFont(0), right = MakeFont(1);
  render_test::CanvasFixture f;
  f.Run([&](render::Canvas& c) {
    // The scale stays at 2, so a lookup by scale alone would give the second font the first one's
    // strokes.
    for (const render::VectorFont* font : {&left, &right, &left}) {
      EXPECT_EQ(Draw(c, f.surface, *font, 2), DrawFresh(*font, 2));
    }
  });
  EXPECT_NE(DrawFresh(left, 2), DrawFresh(right, 2));
}

TEST(GlyphCacheTest, GivesEachGlyphItsDrawnStrokesOnly) {
  const render::VectorFont font = MakeFont(0);
  render::GlyphCache cache;
  const render::ScaledGlyphs& glyphs = cache.At(font, 4, 10);
  const render::GlyphRange a = glyphs.Strokes('A' - 1), b = glyphs.Strokes('B' - 1);
  EXPECT_EQ(a.end - a.first, 1);
  EXPECT_EQ(b.end - b.first, 3);  // the move between "B"'s strokes draws nothing
  // An index just outside either end of the font yields an empty range.
  EXPECT_EQ(glyphs.Strokes(-1).end, glyphs.Strokes(-1).first);
  EXPECT_EQ(glyphs.Strokes(render::VectorFont::kGlyphs).first,
            glyphs.Strokes(render::VectorFont::kGlyphs).end);
}

}  // namespace
