#pragma once
// Chart texts: stroked with the vector font, or with a platform font when a print job asks for
// one. Texts are Windows-1252 bytes of at most 40 characters.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "render/canvas.h"
#include "render/vector_font.h"

namespace render {

// Scale s, height factor h, width factor w and spacing factor p of a text. The glyph box is
// s·h tall and s·w·0.9 wide; letters are s·p·1.1 apart.
// A glyph whose strokes all lie at or right of device x `clipRight` is walked but not stroked.
struct TextStyle {
  double scale = 1;
  double height = 0;
  double width = 0;
  double spacing = 0;
  double clipRight = std::numeric_limits<double>::infinity();
};

// 0 proportional; 3 proportional with every stroke drawn once (for exclusive-or drawing);
// any other value fixed pitch.
enum PitchMode : std::uint8_t {
  kProportional = 0,
  kFixedPitch = 1,
  kSinglePass = 3,
};

// Draws `text` with its top-left corner at (x, y). A placed text is a line of a symbol's text
// and `lineType` is its type byte: "^" bold red, "L" large bold red, "l" large (the caller
// passes the tripled factors for both), "~" and "&" links drawn as their visible part in the
// link colour, "c" and "h" not drawn. Leaves the black pen selected after a bold run or a
// link, and a prefix's palette pen selected after an actor, location or label-type text.
void DrawChartText(Canvas& canvas, const VectorFont& font, std::string_view text, double x,
                   double y, const TextStyle& style, PitchMode pitch, bool placed,
                   char lineType = 0);

// Width, in grid cells of a view whose cells are cellSize device units wide, of a text drawn
// in proportional pitch with scale s, width factor w and spacing factor p. A link type
// measures only the visible text; a leading "::" is not measured.
double MeasureChartText(const VectorFont& font, std::string_view text, char lineType, double s,
                        double w, double p, double cellSize);

// When `text` begins with the location prefix, puts the Transport's location text in its place.
void ReplaceLocationPrefix(std::string& text, const RenderState& state);

// The normal (large = false) or large platform font of a print job for fontChoice 2..5, whose
// print text height is textHeight device units.
platform::FontSpec PrintFont(int fontChoice, double textHeight, bool large);

}  // namespace render
