/*
 * Composes the counts and text lines of a chart's title block and draws the block over the grid
 * from cell (1, 1). LegendCounts, StatusLine and PrintedLine produce values for TitleBlockTexts,
 * which DrawTitleBlock only reads. Drawing goes from background to foreground: outer frame, header
 * icons and text lines, legend rows with a running total, then the rulings. These steps share the
 * canvas pen, brush and two RenderState flags, so their order decides which strokes may thicken.
 */
#include "render/title_block.h"

#include <cmath>
#include <cstdio>

#include "model/chart.h"
#include "render/chart_text.h"
#include "render/pens.h"
#include "render/strokes.h"
#include "render/symbol_shapes.h"

namespace render {
namespace {

// The header's icons, left to right: Handle, Transport, Inspect, Store/Delay.
constexpr std::array<int, 4> kHeaderKinds{3, 4, 5, 6};
// On paper the header's texts sit this many device units higher.
constexpr double kPaperLift = 5;
// Width of the inner frame and of the rules, in cells.
constexpr double kRuleWidth = 4.3025;

// Right-aligns in four characters, so 7 becomes three blanks and a 7 and the units line up in
// fixed pitch; longer numbers just widen the text.
std::string Count(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", n);
  return text;
}

int Trunc(double v) { return static_cast<int>(std::trunc(v)); }

}  // namespace

std::array<int, 8> LegendCounts(const model::Chart& chart) {
  std::array<int, 8> counts{};
  // Results follow the order of kLegendKinds, not kind numbers: counts[0] belongs to kind 22. The
  // drawing loop relies on the same index for names and counts.
  for (std::size_t i = 0; i < kLegendKinds.size(); ++i) {
    counts[i] = chart.KindCounts[static_cast<std::size_t>(kLegendKinds[i])];
  }
  return counts;
}

std::string StatusLine(const std::string& statusWord, const std::string& versionWord,
                       const std::string& versionText, const std::string& versionSuffix,
                       const std::string& chartDate) {
  return statusWord + " " + versionWord + versionText + versionSuffix + " " + chartDate;
}

std::string PrintedLine(const std::string& date, const std::string& time, double gridInches) {
  char text[96];
  std::snprintf(text, sizeof text, "PRT: %s %s Grid=%4.2f in.", date.c_str(), time.c_str(),
                gridInches);
  // The format ends in a period, so the trimming acts only when the 95-character limit has cut the
  // text at a blank or newline.
  std::string line = text;
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
  return line;
}

void DrawTitleBlock(Canvas& canvas, const VectorFont& font, TitleBlockMode mode,
                    const PaintArea& frame, const TitleBlockTexts& texts) {
  RenderState& state = canvas.state();
  const bool paper = mode == TitleBlockMode::Paper;
  const double c = frame.cell, cy = frame.cell * frame.scaleY;
  // The origin moves with scrolling: at cell size 20, firstColumn 1 gives x0 = 10, while
  // firstColumn 3 gives -30 and pushes the block off to the left.
  const double x0 = (0.5 - (frame.firstColumn - 1)) * c;
  double y0 = (0.5 - (frame.firstRow - 1)) * cy + frame.top;
  const TextStyle style{1, frame.textHeight, frame.textWidth, frame.textSpacing};
  const auto text = [&](const std::string& line, double x, double y, PitchMode pitch) {
    DrawChartText(canvas, font, line, x, y, style, pitch, false);
  };
  const auto black = [&] {
    canvas.SetPen(kBlackPen);
    canvas.SetBrush(kBlackBrush);
  };

  state.suppressThick = true;
  state.drawingShape = false;
  black();
  const double left = x0 - 0.0625 * c, top = y0 - 0.0625 * cy, right = x0 + 4.3675 * c;
  if (paper) {
    DrawBox(canvas, left, top, right, y0 + 4.6425 * cy);
  } else {
    canvas.SetBrush(kWhiteBrush);
    // The white fill covers what lies beneath, while the black pen still selected outlines it.
    canvas.surface().Rectangle({Trunc(left), Trunc(top), Trunc(right), Trunc(y0 + 4.6125 * cy)});
    black();
  }

  if (paper) y0 -= kPaperLift;
  for (std::size_t i = 0; i < kHeaderKinds.size(); ++i) {
    DrawLegendIcon(canvas, kHeaderKinds[i], x0 + (0.15 + 0.3 * i) * c, y0 + 0.175 * cy, c,
                   frame.scaleY, 0.4);
    black();
  }
  text(texts.heading, x0 + 1.35 * c, y0 + 0.085 * cy, kProportional);
  double y1 = y0 + 0.3 * cy;
  const double lineX = x0 + 0.1 * c;
  text(texts.chartName, lineX, y1 + 0.085 * cy, kProportional);
  text(texts.processName, lineX, y1 + 0.385 * cy, kProportional);
  text(texts.chartedBy, lineX, y1 + 0.685 * cy, kProportional);
  text(texts.status, lineX, y1 + 0.985 * cy, kProportional);
  if (paper) text(texts.printedLine, lineX, y1 + 1.285 * cy, kProportional);

  // The lift applies to the header only, so y0 and the y1 derived from it are set back before the
  // legend is placed.
  if (paper) y0 += kPaperLift;
  y1 = y0 + 0.3 * cy;
  int total = 0;
  for (std::size_t i = 0; i < kLegendKinds.size(); ++i) {
    // Rows are 0.3 cell apart; the eighth text starts at 1.6 + 2.1 = 3.7, and the total follows
    // one step lower at 4.0.
    const double row = 0.3 * static_cast<double>(i);
    DrawLegendIcon(canvas, kLegendKinds[i], x0 + 0.675 * c, y1 + (1.7 + row) * cy, c,
                   frame.scaleY, 0.5);
    black();
    text(texts.kindNames[i], x0 + 1.1 * c, y1 + (1.6 + row) * cy, kProportional);
    text(Count(texts.counts[i]), x0 + 3.5 * c, y1 + (1.6 + row) * cy, kFixedPitch);
    total += texts.counts[i];
  }
  text(texts.totalName, x0 + 0.25 * c, y1 + 4.0 * cy, kProportional);
  text(Count(total), x0 + 3.5 * c, y1 + 4.0 * cy, kFixedPitch);

  // The rulings thicken as shape lines do.
  state.suppressThick = false;
  state.drawingShape = true;
  black();
  const double ruleRight = x0 + kRuleWidth * c;
  DrawStroke(canvas, x0, y1 - 0.3 * cy, ruleRight, y1 - 0.3 * cy);
  DrawStroke(canvas, ruleRight, y1 - 0.3 * cy, ruleRight, y1 + 4.25 * cy);
  DrawStroke(canvas, ruleRight, y1 + 4.25 * cy, x0, y1 + 4.25 * cy);
  DrawStroke(canvas, x0, y1 + 4.25 * cy, x0, y1 - 0.3 * cy);
  // Six rules bound the five text lines; the fifth line stays empty on screen.
  for (int k = 0; k <= 5; ++k) {
    const double y = y1 + 0.3 * k * cy;
    DrawStroke(canvas, x0, y, ruleRight, y);
  }
}

}  // namespace render
