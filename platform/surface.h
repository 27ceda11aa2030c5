#pragma once
// The drawing surface every renderer draws through. Coordinates are device units
// (pixels or printer dots) as doubles; integer boxes follow the rules below so that
// shape code can be written exactly as the chart's geometry is defined.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

enum class PenStyle { Solid, Dotted, Dashed };

struct Pen {
  Rgb colour = kBlack;
  int width = 1;
  PenStyle style = PenStyle::Solid;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// A brush fills ellipses, polygons and rectangles; a hollow brush fills nothing.
struct Brush {
  Rgb colour = kWhite;
  bool hollow = false;
  friend bool operator==(const Brush&, const Brush&) = default;
};

struct PointF {
  double x = 0, y = 0;
  friend bool operator==(PointF, PointF) = default;
};

struct LineF {
  PointF from, to;
  friend bool operator==(LineF, LineF) = default;
};

// A box in device units. Right and bottom are exclusive: the box covers
// left..right-1 and top..bottom-1, as the shape definitions assume.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(Rect, Rect) = default;
};

struct Extent {
  int width = 0, height = 0;
  friend bool operator==(Extent, Extent) = default;
};

// A font of the platform, used for printed texts and dialogs. Height in device units.
struct FontSpec {
  std::string face = "Sans";
  int height = 12;
  bool bold = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The glyphs of a single-stroke font at one size, in device units: each glyph's strokes as
// offsets from its pen position and the text's top, and its advance width. Codes are the
// font's character codes (glyph code - 1).
class StrokeGlyphs {
 public:
  virtual ~StrokeGlyphs() = default;
  virtual double Width() const = 0;   // the nominal glyph width
  virtual double Height() const = 0;  // the height of the glyph box
  virtual std::vector<LineF> Strokes(int code) const = 0;
  virtual double Advance(int code) const = 0;
};

// A run of glyphs of one font size and pen: the character code of each and its pen position,
// all on the text line whose top is `top`. lineWidth is the width of every stroke in device
// units (thickened texts are wider).
struct StrokeText {
  const StrokeGlyphs* glyphs = nullptr;
  std::span<const std::uint8_t> codes;
  std::span<const double> penX;
  double top = 0;
  int lineWidth = 1;
};

class Surface {
 public:
  virtual ~Surface() = default;

  virtual void SetPen(const Pen& pen) = 0;
  virtual void SetBrush(const Brush& brush) = 0;

  virtual void MoveTo(double x, double y) = 0;
  // Draws from the current position to (x, y) with the current pen; (x, y) becomes current.
  virtual void LineTo(double x, double y) = 0;
  // Draws a batch of separate segments with the current pen in one call.
  virtual void DrawSegments(std::span<const LineF> segments) = 0;
  // Draws a batch as DrawSegments would, where each segment whose `back` entry is non-zero is
  // followed by the same segment reversed; `back` holds one entry per segment. A stroke drawn
  // there and back (the vector font's) is passed once. The default expands the pairs.
  virtual void DrawSegmentsAndBack(std::span<const LineF> segments,
                                   std::span<const std::uint8_t> back);

  // The ellipse inscribed in the box, outlined with the pen and filled with the brush.
  virtual void Ellipse(const Rect& box) = 0;
  // An arc of the ellipse inscribed in the box, drawn counter-clockwise from the ray
  // through start to the ray through end (both rays from the box centre).
  virtual void Arc(const Rect& box, PointF start, PointF end) = 0;
  // A closed polygon, outlined with the pen and filled with the brush.
  virtual void Polygon(std::span<const PointF> points) = 0;
  // A rectangle outlined with the pen and filled with the brush.
  virtual void Rectangle(const Rect& box) = 0;
  // Fills the box with a colour, without an outline.
  virtual void FillRect(const Rect& box, Rgb colour) = 0;

  // Whether the surface keeps the single-stroke font's glyphs as a font of its own (a PDF file
  // holds each glyph once and shows a text as a line of text); other surfaces are given the
  // glyphs' strokes.
  virtual bool TakesStrokeText() const { return false; }
  // Where TakesStrokeText: draws a run of glyphs with the current pen's colour.
  virtual void DrawStrokeText(const StrokeText& text) {}

  // Platform-font text. Texts are single-byte Windows-1252, drawn with their top-left at (x, y).
  virtual void SetFont(const FontSpec& font) = 0;
  virtual void SetTextColour(Rgb colour) = 0;
  virtual void DrawText(double x, double y, std::string_view cp1252) = 0;
  virtual Extent MeasureText(std::string_view cp1252) = 0;

  // While on, every stroke inverts what is under it, so drawing it twice removes it.
  virtual void SetXorMode(bool on) = 0;

  // Whether the curves and slanted strokes drawn from now on may be smoothed (antialiased) by a
  // surface that smooths at all; on until turned off. Texts of the vector font turn it off.
  virtual void SetSmoothing(bool on) {}

  // Copies a box of this surface to another place on it (scrolling, saved backgrounds).
  virtual void CopyArea(const Rect& source, int destX, int destY) = 0;

  // True for printers and PDF files: lines are thickened and highlight colours differ there.
  virtual bool IsPrinter() const = 0;
  // The size of the drawable area in device units.
  virtual Extent Size() const = 0;
};

}  // namespace platform
