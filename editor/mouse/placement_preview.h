#pragma once
// The feedback figures drawn over the chart while an element is being placed: stubs, start
// dots, the Effect's start marks, a bracket's vertical run and tick, the guide line of a row
// or column operation, a picked segment's frame and white erasures. They are in client
// pixels and last until the chart area is next painted, which draws the real shapes.
#include <optional>
#include <vector>

#include "platform/surface.h"
#include "render/view_geometry.h"

namespace editor {

struct PreviewDot {
  platform::PointF centre;
  int radius = 0;
};

struct Preview {
  platform::Pen pen;
  std::vector<platform::LineF> strokes;
  std::optional<PreviewDot> dot;  // filled with the pen's colour
  friend bool operator==(const Preview&, const Preview&) = default;
};

// A stroke on the centre line of cell (column, row) from `from` to `to` cells right of its
// centre, in the pen given.
Preview CentreLineStroke(const render::ViewState& view, int column, int row, double from, double to,
                         const platform::Pen& pen);
// The filled black dot at a line's start: radius 0.12 cell.
Preview StartDot(const render::ViewState& view, int column, int row);
// The two short marks either side of an Effect's start.
Preview EffectStartMarks(const render::ViewState& view, int column, int row);
// A bracket's vertical run from (x, startY) to the centre of `row` with a quarter-cell tick
// there, to the right for an Opening Bracket and to the left for a Closing Bracket.
Preview BracketRun(const render::ViewState& view, double x, double startY, int row, bool tickRight,
                   const platform::Pen& pen);
// The guide line on the boundary after `row` across the chart area, or after `column` down it.
Preview RowBoundaryGuide(const render::ViewState& view, int row);
Preview ColumnBoundaryGuide(const render::ViewState& view, int column);
// A frame round columns first..last of a row.
Preview SegmentFrame(const render::ViewState& view, int row, int firstColumn, int lastColumn);
// White over the centre line of a row from column1 - 0.25 * scale to column2 + 0.25 * scale.
Preview EraseSpanStroke(const render::ViewState& view, int column1, int column2, int row,
                        double scale);

// Draws a preview on a surface.
void DrawPreview(platform::Surface& surface, const Preview& preview);

inline constexpr platform::Pen kPreviewPen{{0, 0, 255}};
inline constexpr platform::Pen kDashedPreviewPen{{0, 0, 255}, 1, platform::PenStyle::Dashed};

}  // namespace editor
