/*
 * Draws the start-up picture in the middle of the client area: a white panel with two frames,
 * three centred texts and a small sample chart made with the same symbol functions as real charts.
 * DrawSplash works out the panel's corner, which the other functions take their positions from,
 * and puts the canvas's own pen and brush back at the end. The sample chart sits on a grid that
 * starts at the client's left edge, not the panel's, so it can shift slightly against the texts.
 */
#include "render/splash.h"

#include <cmath>
#include <string_view>

#include "model/symbols.h"
#include "render/chart_text.h"
#include "render/pens.h"
#include "render/symbol_shapes.h"

namespace render {
namespace {

constexpr double kSplashCell = 44;

// Draws a capital text centred on x with its top at y, `height` units tall.
void CentredText(Canvas& canvas, const VectorFont& font, std::string_view text, double x,
                 double y, double height) {
  const TextStyle style{1, height, height * 0.62, height * 0.38};
  // The measure includes a margin of one letter, which an empty text measures alone.
  const auto measure = [&](std::string_view t) {
    return MeasureChartText(font, t, 0, 1, style.width, style.spacing, 1);
  };
  const double width = measure(text) - measure("");
  DrawChartText(canvas, font, text, x - width / 2, y, style, kProportional, false);
}

// A small chart: a labelled item through the step symbols with a branch below.
void DrawSampleChart(Canvas& canvas, const VectorFont& font, int left, int rowTop) {
  ShapeFrame frame;
  frame.cell = kSplashCell;
  frame.top = rowTop;
  // The column whose centre lies nearest the chart's first position.
  const int k = static_cast<int>(std::lround((left + 116) / kSplashCell + 0.5));
  canvas.SetPen(kBlackPen);
  canvas.SetBrush(kBlackBrush);
  DrawType3Symbol(canvas, model::kLabel, k, 1, 1, 1, frame);
  const int steps[] = {model::kOriginate, model::kTransport, model::kInspect, model::kAddAlter,
                       model::kStoreDelay, model::kDoOperation, model::kDestroy};
  // The label box reaches 2.25 cells right of its centre, which is where a line starting in column
  // k + 2 begins.
  DrawType2Symbol(canvas, model::kSolidLine, k + 2, 1, k + 3, 1, frame);
  for (int i = 0; i < 7; ++i) {
    DrawType1Symbol(canvas, steps[i], k + 3 + i, 1, frame);
    if (i < 6) DrawType2Symbol(canvas, model::kSolidLine, k + 3 + i, 1, k + 4 + i, 1, frame);
  }
  canvas.SetPen(kBluePen);
  canvas.SetBrush(kBlueBrush);
  // Branches off the Inspect symbol in column k + 5. Its landing stub ends a quarter cell past the
  // centre of column k + 6, just where the next solid line starts.
  DrawType2Symbol(canvas, model::kAlternative, k + 5, 1, k + 6, 3, frame);
  DrawType2Symbol(canvas, model::kSolidLine, k + 6, 3, k + 7, 3, frame);
  DrawType1Symbol(canvas, model::kHandle, k + 7, 3, frame);
  DrawType2Symbol(canvas, model::kSolidLine, k + 7, 3, k + 8, 3, frame);
  DrawType1Symbol(canvas, model::kStoreDelay, k + 8, 3, frame);
  canvas.SetPen(kRedPen);
  // Both offsets of 6 are half the text height of 12: the text is centred on the row's middle and
  // starts slightly left of the label's centre.
  const double labelX = (k - 1) * kSplashCell + 0.5 * kSplashCell - 6;
  const TextStyle small{1, 12, 7.5, 4.5};
  DrawChartText(canvas, font, "ITEM", labelX, rowTop + 0.5 * kSplashCell - 6, small,
                kProportional, false);
}

}  // namespace

void DrawSplash(Canvas& canvas, const VectorFont& font, int clientWidth, int clientHeight) {
  // A client area smaller than the picture gives a negative corner, and the picture then sticks
  // out about equally on both sides.
  const int left = (clientWidth - kSplashWidth) / 2;
  const int top = (clientHeight - kSplashHeight) / 2;
  const platform::Pen pen = canvas.pen();
  const platform::Brush fill = canvas.brush();
  canvas.surface().FillRect({left, top, left + kSplashWidth, top + kSplashHeight},
                            platform::kWhite);
  canvas.SetPen(kLightGreyPen);
  DrawBox(canvas, left + 8, top + 8, left + kSplashWidth - 9, top + kSplashHeight - 9);

  const double centre = left + kSplashWidth / 2.0;
  canvas.SetPen(kBluePen);
  CentredText(canvas, font, "DRUVAN", centre, top + 40, 64);
  canvas.SetPen(kRedPen);
  CentredText(canvas, font, "PROCESS CHARTS", centre, top + 124, 22);
  DrawSampleChart(canvas, font, left, top + 190);
  canvas.SetPen(kDarkGreyPen);
  CentredText(canvas, font, "VERSION 6", centre, top + kSplashHeight - 52, 16);

  canvas.SetPen(kDarkGreyPen);
  DrawBox(canvas, left - 1, top - 1, left + kSplashWidth, top + kSplashHeight);
  canvas.Flush();
  canvas.SetPen(pen);
  canvas.SetBrush(fill);
}

}  // namespace render
