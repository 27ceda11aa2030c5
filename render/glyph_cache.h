#pragma once
// The strokes of a vector font's glyphs at one glyph size, their ends as offsets from the pen
// position and the text's top. The texts of a paint come in a few sizes, so a text adds these
// offsets to its position instead of scaling every point of every letter again. The offsets
// are computed with the same expressions as the scaling, so the drawn points are the same to
// the last bit.
#include <array>
#include <cstddef>
#include <vector>

#include "render/vector_font.h"

namespace render {

// A stroke from a drawing point `to` back to the point before it, `from`.
struct GlyphStroke {
  double toX, toY, fromX, fromY;
};

struct ScaledGlyphs {
  const VectorFont* font = nullptr;
  double width = 0;   // W, the nominal glyph width
  double height = 0;  // H, the height of the glyph box
  std::array<GlyphRange, VectorFont::kGlyphs> ranges{};  // of each glyph's strokes
  std::array<double, VectorFont::kGlyphs> advance{};     // advance widths, in device units
  std::vector<GlyphStroke> strokes;  // in the order of the font's points, glyph after glyph
  double reach = 0;  // the largest magnitude of any stroke offset

  // The strokes of a glyph; an index outside 0..kGlyphs-1 has none.
  GlyphRange Strokes(int glyph) const {
    return glyph >= 0 && glyph < VectorFont::kGlyphs ? ranges[glyph] : GlyphRange{};
  }
  double Advance(int glyph) const {
    return glyph >= 0 && glyph < VectorFont::kGlyphs ? advance[glyph] : 0.0;
  }
};

// The scaled glyphs of the last few sizes asked for. A font must not change while a cache
// holds it: a canvas keeps one for the paint it serves.
class GlyphCache {
 public:
  // The glyphs of `font` at glyph width `width` and height `height`, scaled on first use. The
  // reference holds until the next call.
  const ScaledGlyphs& At(const VectorFont& font, double width, double height);

 private:
  static constexpr std::size_t kSizes = 4;
  std::vector<ScaledGlyphs> sizes_;
  std::size_t last_ = 0;  // the entry found last
  std::size_t next_ = 0;  // the entry replaced next once all are in use
};

}  // namespace render
