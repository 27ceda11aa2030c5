/*
 * Turns chart cells and view geometry into small Preview values, a pen with line segments or a
 * dot, and draws them on a surface. The builders only compute: they take a cell centre or a grid
 * boundary in client pixels, scale offsets by view.cellSize and return the figure. DrawPreview is
 * the step that touches a surface, so a figure can be built and compared without one.
 */
#include "editor/mouse/placement_preview.h"

#include <cmath>

#include "editor/shell/click_cell.h"

namespace editor {
namespace {

constexpr platform::Pen kErasePen{platform::kWhite, 3};

Preview WithStrokes(const platform::Pen& pen, std::vector<platform::LineF> strokes) {
  Preview p;
  p.pen = pen;
  p.strokes = std::move(strokes);
  return p;
}

}  // namespace

Preview CentreLineStroke(const render::ViewState& view, int column, int row, double from, double to,
                         const platform::Pen& pen) {
  const platform::PointF c = CellCentre(view, column, row);
  const double cell = view.cellSize;
  return WithStrokes(pen, {{{c.x + from * cell, c.y}, {c.x + to * cell, c.y}}});
}

Preview StartDot(const render::ViewState& view, int column, int row) {
  Preview p;
  p.pen = platform::Pen{platform::kBlack};
  // The radius is rounded down to whole pixels: a cell size of 20 gives 2.4 and so 2, and a cell
  // size of 8 gives 0.
  p.dot =
      PreviewDot{CellCentre(view, column, row), static_cast<int>(std::floor(0.12 * view.cellSize))};
  return p;
}

Preview EffectStartMarks(const render::ViewState& view, int column, int row) {
  Preview left = CentreLineStroke(view, column, row, -0.25, -0.125, kPreviewPen);
  const Preview right = CentreLineStroke(view, column, row, 0.125, 0.25, kPreviewPen);
  // Each CentreLineStroke holds exactly one stroke, so front() is there to take. At a cell size of
  // 40 the marks run from 10 to 5 pixels left of the centre and from 5 to 10 right of it.
  left.strokes.push_back(right.strokes.front());
  return left;
}

Preview BracketRun(const render::ViewState& view, double x, double startY, int row, bool tickRight,
                   const platform::Pen& pen) {
  // Only y is taken from this centre, and the caller gives x, so the column passed has no meaning
  // here.
  const double y = CellCentre(view, 1, row).y;
  const double tick = (tickRight ? 0.25 : -0.25) * view.cellSize;
  return WithStrokes(pen, {{{x, startY}, {x, y}}, {{x, y}, {x + tick, y}}});
}

Preview RowBoundaryGuide(const render::ViewState& view, int row) {
  // The + 1 puts the line on the far edge of the row. With the origin at row 5, a cell size of 20
  // and chartTop 30, row 5 gives y = 50 and row 4 gives 30, the top of the chart area.
  const double y = (row - view.ViewOrigin.row + 1) * view.cellSize + view.chartTop;
  return WithStrokes(kPreviewPen, {{{0, y}, {static_cast<double>(view.clientWidth), y}}});
}

Preview ColumnBoundaryGuide(const render::ViewState& view, int column) {
  const double x = (column - view.ViewOrigin.column + 1) * view.cellSize;
  return WithStrokes(kPreviewPen, {{{x, static_cast<double>(view.chartTop)},
                                    {x, static_cast<double>(view.clientHeight)}}});
}

Preview SegmentFrame(const render::ViewState& view, int row, int firstColumn, int lastColumn) {
  const double half = 0.5 * view.cellSize;
  const platform::PointF a = CellCentre(view, firstColumn, row);
  const platform::PointF b = CellCentre(view, lastColumn, row);
  const double left = a.x - half, right = b.x + half, top = a.y - half, bottom = a.y + half;
  return WithStrokes(kPreviewPen, {{{left, top}, {right, top}},
                                   {{right, top}, {right, bottom}},
                                   {{right, bottom}, {left, bottom}},
                                   {{left, bottom}, {left, top}}});
}

Preview EraseSpanStroke(const render::ViewState& view, int column1, int column2, int row,
                        double scale) {
  // column1 must be the left end: the reach goes left from it and right from column2, so swapped
  // columns would shorten the stroke. At a cell size of 20 and scale 2 the reach is 10 pixels,
  // half a cell.
  const double reach = 0.25 * scale * view.cellSize;
  const platform::PointF a = CellCentre(view, column1, row);
  const platform::PointF b = CellCentre(view, column2, row);
  return WithStrokes(kErasePen, {{{a.x - reach, a.y}, {b.x + reach, b.y}}});
}

void DrawPreview(platform::Surface& surface, const Preview& preview) {
  surface.SetPen(preview.pen);
  if (!preview.strokes.empty()) surface.DrawSegments(preview.strokes);
  if (preview.dot) {
    const PreviewDot& d = *preview.dot;
    const int x = static_cast<int>(d.centre.x), y = static_cast<int>(d.centre.y);
    surface.SetBrush(platform::Brush{preview.pen.colour});
    // The + 1 makes the box 2 * radius + 1 across, even about the centre pixel: radius 2 at x = 10
    // gives 8 to 13.
    surface.Ellipse({x - d.radius, y - d.radius, x + d.radius + 1, y + d.radius + 1});
  }
}

}  // namespace editor
