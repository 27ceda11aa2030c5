/*
 * Paints the chart at the overview's geometry, then puts the blue labels and, for an overview, the
 * main view's frame on top. The chart has to come first so that it does not cover them, and the
 * flush last, once everything is drawn.
 */
#include "render/overview_paint.h"

#include "render/pens.h"

namespace render {

void DrawOutline(Canvas& canvas, const platform::Rect& r) {
  platform::Surface& surface = canvas.surface();
  surface.MoveTo(r.left, r.top);
  surface.LineTo(r.right, r.top);
  surface.LineTo(r.right, r.bottom);
  surface.LineTo(r.left, r.bottom);
  surface.LineTo(r.left, r.top);
}

platform::Rect PaintOverview(Canvas& canvas, const VectorFont& font, const model::Chart& chart,
                             const ViewState& main, const OverviewView& overview,
                             const PaintOptions& options) {
  const PaintArea area = OverviewPaintArea(main, overview);
  // Only these three choices carry over; any other option keeps its default instead of the chart
  // view's value.
  PaintOptions own;
  own.showColours = options.showColours;
  own.blockInProgress = options.blockInProgress;
  own.connectorTexts = options.connectorTexts;
  PaintChart(canvas, font, chart, PaintMode::Overview, area, own);
  canvas.SetPen(kBluePen);
  DrawRowLabels(canvas, font, area, overview.rows);
  DrawColumnLabels(canvas, font, area, overview.columns);
  platform::Rect frame{};
  if (overview.overview) {
    frame = MainFrame(main, overview);
    canvas.SetPen(kBluePen);
    DrawOutline(canvas, frame);
  }
  canvas.SetPen(kBlackPen);
  canvas.Flush();
  return frame;
}

}  // namespace render
