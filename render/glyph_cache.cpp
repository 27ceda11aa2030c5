/*
 * Turns font points into stroke offsets for one glyph size and keeps the results for up to four
 * sizes. At tries the entry used last, then the others, and has Scale fill an entry when none
 * matches.
 */
#include "render/glyph_cache.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

void Scale(ScaledGlyphs& scaled, const VectorFont& font, double width, double height) {
  scaled.font = &font;
  scaled.width = width;
  scaled.height = height;
  scaled.strokes.clear();
  scaled.reach = 0;
  const auto x = [&](int k) { return font.PointX[k] * width * 0.025; };
  // Font y grows upwards and offsets grow downwards: PointY 100 lands at offset 0 and PointY 0 at
  // the full height. Along x, 40 font units span the nominal width.
  const auto y = [&](int k) { return (100 - font.PointY[k]) * height * 0.01; };
  for (int g = 0; g < VectorFont::kGlyphs; ++g) {
    const GlyphRange points = GlyphPoints(font, g);
    const int first = static_cast<int>(scaled.strokes.size());
    // A drawing point needs a point of the same glyph to start from.
    for (int k = points.first + 1; k < points.end; ++k) {
      if (font.PointPen[k] == VectorFont::kPenDraw) {
        const GlyphStroke& s = scaled.strokes.emplace_back(x(k), y(k), x(k - 1), y(k - 1));
        scaled.reach = std::max({scaled.reach, std::fabs(s.toX), std::fabs(s.toY),
                                 std::fabs(s.fromX), std::fabs(s.fromY)});
      }
    }
    scaled.ranges[g] = {first, static_cast<int>(scaled.strokes.size())};
    scaled.advance[g] = font.Advance[g] * width * 0.025;
  }
}

bool Holds(const ScaledGlyphs& scaled, const VectorFont& font, double width, double height) {
  // The font is compared by address and the sizes exactly, so a width that differs in its last bit
  // takes another entry.
  return scaled.font == &font && scaled.width == width && scaled.height == height;
}

}  // namespace

const ScaledGlyphs& GlyphCache::At(const VectorFont& font, double width, double height) {
  if (last_ < sizes_.size() && Holds(sizes_[last_], font, width, height)) return sizes_[last_];
  for (std::size_t i = 0; i < sizes_.size(); ++i) {
    if (Holds(sizes_[i], font, width, height)) {
      last_ = i;
      return sizes_[i];
    }
  }
  if (sizes_.size() < kSizes) {
    sizes_.reserve(kSizes);
    last_ = sizes_.size();
    sizes_.emplace_back();
  } else {
    // Entries are replaced in turn, however recently they were used: the fifth size overwrites
    // entry 0, the sixth entry 1.
    last_ = next_;
    next_ = (next_ + 1) % kSizes;
  }
  Scale(sizes_[last_], font, width, height);
  return sizes_[last_];
}

}  // namespace render
