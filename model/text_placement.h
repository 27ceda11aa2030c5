#pragma once
// Placement of a symbol's text lines around the symbol: the dx and dy offsets, in cells, of
// each line from the symbol's anchor cell.
#include <span>
#include <string_view>

#include "model/text_records.h"

namespace model {

struct Chart;
struct TextStore;

// Placement modes of StoreSymbolText. For Label and Stop/Start, modes 1 and 2 spread the
// lines inside the symbol.
enum PlacementMode {
  kPlaceUnchanged = 0,
  kPlaceLeftBelow = 1,
  kPlaceCentredBelow = 2,
  kPlaceLeftAbove = 3,
  kPlaceCentredAbove = 4,
  kPlaceRemembered = 5,
};

// The chart view's text width and spacing factors, as fractions of a cell.
inline constexpr double kTextWidthFactor = 0.09;
inline constexpr double kTextSpacingFactor = 0.055;
// A centred text whose first line is large and bold is measured with these multiples.
inline constexpr double kLargeWidthScale = 2.2;
inline constexpr double kLargeSpacingScale = 2.6;

// Measures a line as the chart view draws it with the vector font. The rendering code
// provides it; the model has no font.
class TextWidthMeasure {
 public:
  virtual ~TextWidthMeasure() = default;
  // Width in cells of `text` (a line's text, at most 40 characters) of line type `lineType`,
  // at scale 1 with the given width and spacing factors (fractions of a cell). Drops a
  // leading "::"; for link types "~" and "&" only the text between "[" and "]" counts.
  virtual double WidthInCells(std::string_view text, char lineType, double widthFactor,
                              double spacingFactor) const = 0;
};

// Sets dx and dy of `lines`, the text of the symbol at `slot` of the kind's table, by `mode`.
// Mode 0 and unknown modes leave them. Centred modes measure with chart.measure, or with a
// plain estimate when the chart has none.
void PlaceTextLines(const Chart& chart, int kind, int slot, int mode, std::span<TextRecord> lines);

// Remembers the positions of the visible lines of the working lines for mode 5; slots beyond
// the last visible line continue the column one line step apart.
void RememberLinePositions(TextStore& store);

}  // namespace model
