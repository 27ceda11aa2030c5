#pragma once
// One repaint of the chart view, in its fixed order: background, grid dots, title block,
// symbols, target arrow, overlays, scroll positions and labels, tool bar.
#include <optional>

#include "platform/surface.h"
#include "render/chart_painter.h"
#include "render/tool_bar.h"

namespace render {

// What the program draws into a repaint besides the chart, each at its place in the order.
class ScreenLayers {
 public:
  virtual ~ScreenLayers() = default;
  // The printed title block's area; asked for when the origin is within column 4 and row 6.
  virtual void DrawTitleBlock(Canvas& canvas) = 0;
  // Previews and overlays over the symbols (paste preview, page breaks, block frame).
  virtual void DrawOverlays(Canvas& canvas) = 0;
};

struct ScreenPaint {
  PaintOptions options;  // its view repaint is supplied by the repaint itself
  std::optional<GridCell> targetArrow;  // drawn once, then cleared
  ScreenLayers* layers = nullptr;
  ToolBar* toolBar = nullptr;  // null: the window has no tool bar band
  StatusField* status = nullptr;
  // The part of the client area being repainted; an empty box stands for all of it.
  platform::Rect invalid;
};

// The widest zoom that still shows grid dots.
inline constexpr int kGridDotColumnLimit = 60;

// Repaints the view. False, drawing nothing, when the client area has no width.
bool PaintChartView(Canvas& canvas, const VectorFont& font, const model::Chart& chart,
                    ViewState& view, ScreenPaint& paint);

}  // namespace render
