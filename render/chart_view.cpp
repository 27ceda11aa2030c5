/*
 * Paints the view from back to front, so that each step lies over the ones before it. SetZoom runs
 * first because its failure must end the repaint before anything reaches the canvas. The symbols,
 * the arrow and the labels then share one PaintArea, which keeps them aligned. The invalid box
 * bounds the white fill and decides whether labels and tool bar are drawn, while grid dots and
 * symbols are issued without it.
 */
#include "render/chart_view.h"

#include "render/pens.h"
#include "render/view_marks.h"

namespace render {
namespace {

constexpr int kTitleBlockColumns = 4;
constexpr int kTitleBlockRows = 6;

// The screen's repaints over shapes: grid dots under Handles and effects, and the tool bar
// band when a line or bracket has crossed into it.
class ScreenRepaint final : public ViewRepaint {
 public:
  ScreenRepaint(const ViewState& view, const ScreenPaint& paint) : view_(view), paint_(paint) {}

  void RedrawGridDot(Canvas& canvas, int column, int row) override {
    // The limit matches the one for the full grid, so at 61 visible columns no lone dot appears
    // where none was drawn.
    if (view_.visibleColumns <= kGridDotColumnLimit) {
      RedrawGridDots(canvas, view_, column, column, row);
    }
  }

  void RedrawToolBar(Canvas& canvas) override {
    if (!paint_.toolBar || !paint_.status) return;
    // This can run in the middle of a shape, so the pen and brush are put back for its remaining
    // strokes.
    const platform::Pen pen = canvas.pen();
    const platform::Brush fill = canvas.brush();
    DrawToolBar(canvas, *paint_.toolBar, *paint_.status, view_.clientWidth);
    canvas.SetPen(pen);
    canvas.SetBrush(fill);
  }

 private:
  const ViewState& view_;
  const ScreenPaint& paint_;
};

bool IsEmpty(const platform::Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

}  // namespace

bool PaintChartView(Canvas& canvas, const VectorFont& font, const model::Chart& chart,
                    ViewState& view, ScreenPaint& paint) {
  if (!SetZoom(view, view.ColumnsAcross)) return false;
  const platform::Rect whole{0, 0, view.clientWidth, view.clientHeight};
  const platform::Rect invalid = IsEmpty(paint.invalid) ? whole : paint.invalid;
  canvas.surface().FillRect(invalid, platform::kWhite);

  canvas.SetPen(kBlackPen);
  canvas.SetBrush(kBlackBrush);
  if (view.visibleColumns <= kGridDotColumnLimit) DrawGridDots(canvas, view);
  if (paint.layers && view.ViewOrigin.column <= kTitleBlockColumns &&
      view.ViewOrigin.row <= kTitleBlockRows) {
    paint.layers->DrawTitleBlock(canvas);
  }

  const PaintArea area = ScreenPaintArea(view);
  ScreenRepaint repaint(view, paint);
  // The pointer to the local repaint goes into a copy, since in paint.options it would dangle
  // after the return.
  PaintOptions options = paint.options;
  options.view = &repaint;
  PaintChart(canvas, font, chart, PaintMode::Screen, area, options);

  if (paint.targetArrow) {
    ShapeFrame frame;
    frame.cell = area.cell;
    frame.top = area.top;
    frame.firstColumn = area.firstColumn;
    frame.firstRow = area.firstRow;
    DrawTargetArrow(canvas, paint.targetArrow->column, paint.targetArrow->row, frame);
    paint.targetArrow.reset();
  }
  if (paint.layers) paint.layers->DrawOverlays(canvas);

  canvas.SetPen(kBluePen);
  const bool leftEdge = invalid.left <= 0;
  // With chartTop 40, a box starting at 40 redraws the column labels but not the tool bar, which
  // needs a smaller top.
  const bool topBand = invalid.top <= view.chartTop;
  if (leftEdge || topBand) UpdateScrollBars(view, chart);
  if (leftEdge) DrawRowLabels(canvas, font, area, view.visibleRows);
  if (topBand) DrawColumnLabels(canvas, font, area, view.visibleColumns);
  // A repaint below the band leaves the buttons, and their pressed flags, as they are.
  if (paint.toolBar && paint.status && invalid.top < view.chartTop) {
    DrawToolBar(canvas, *paint.toolBar, *paint.status, view.clientWidth);
  }
  canvas.SetPen(kBlackPen);
  canvas.Flush();
  return true;
}

}  // namespace render
