/*
 * Draws time figures from top to bottom: a colour legend, a stacked bar for each route or path,
 * then the longest steps. DrawTimeFigures chooses one scale for all bars, so their lengths
 * compare, and drives a FigurePainter. The painter's running y is the shared state: each part
 * starts where the previous one ended, so the order of calls is the layout. The final y gives the
 * height returned to the caller, along with the rectangles of the step rows.
 */
#include "render/time_figures_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/grid_pos.h"
#include "reports/durations.h"

namespace render {
namespace {

using platform::Rect;
using platform::Surface;

// Position of delay in kFills. The same index selects a class's seconds and its name, so a change
// of order must be made in all of them and here.
constexpr std::size_t kDelayIndex = 4;
constexpr platform::Rgb kFills[reports::kFigureClasses.size()] = {
    {20, 100, 45},    // value-added: dark green
    {240, 170, 50},   // non-value-added: orange
    {70, 120, 205},   // inspection: blue
    {215, 215, 215},  // transport: light grey
    {255, 255, 255},  // delay: white, hatched
};
constexpr platform::Rgb kShareBar{110, 110, 110};

// Takes a fraction, not a percentage: 0.256 gives "26 %".
std::string Percent(double share) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f %%", share * 100);
  return text;
}

// Shows at most two decimals: 12.5 becomes "12.50", then "12.5"; 100 becomes "100.00", then "100".
// The point stops the stripping of zeros, so those of the whole part survive.
std::string Amount(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string s = text;
  std::replace(s.begin(), s.end(), ',', '.');  // whatever the locale
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Diagonal strokes (x + y constant) across the box, every `step` units.
void Hatch(Surface& s, const Rect& box, int step) {
  std::vector<platform::LineF> strokes;
  // Each c is one diagonal x + y = c, clipped to the box. For a box from (0, 0) to (10, 6) and
  // step 4, c = 10 runs from (4, 6) to (10, 0). The step must be positive or the loop would not
  // end; callers pass at least 4.
  for (int c = box.left + box.top + step / 2; c < box.right + box.bottom; c += step) {
    const double x0 = std::max(box.left, c - box.bottom);
    const double x1 = std::min(box.right, c - box.top);
    if (x1 > x0) strokes.push_back({{x0, c - x0}, {x1, c - x1}});
  }
  s.SetPen({platform::kBlack, 1});
  s.DrawSegments(strokes);
}

// Keeps references to the surface and texts, which must outlive it. Sizes and spacings derive from
// u_, the line height, held to at least 1.
class FigurePainter {
 public:
  FigurePainter(Surface& s, const TimeFigureTexts& texts, const Rect& area, int lineHeight,
                int hoursPerDay)
      : s_(s), texts_(texts), area_(area), u_(std::max(lineHeight, 1)), hoursPerDay_(hoursPerDay),
        y_(area.top) {
    s_.SetFont({"Sans", u_});
    s_.SetTextColour(platform::kBlack);
  }

  int y() const { return y_; }
  // Counts in half line heights, so the default gap is half a line.
  void Gap(int lines = 1) { y_ += u_ * lines / 2; }

  void Text(int x, const std::string& text) { s_.DrawText(x, y_, text); }
  void Line(const std::string& text) {
    Text(area_.left, text);
    y_ += u_ + u_ / 3;
  }
  int Width(const std::string& text) { return s_.MeasureText(text).width; }

  std::string Time(double seconds) const {
    std::string text = reports::FormatDuration(seconds, hoursPerDay_).display;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  // A bar of the class times, `scale` units a second, at the current line.
  void StackedBar(const reports::ClassTimes& times, double scale) {
    const int height = u_ + u_ / 2;
    int x = area_.left;
    for (std::size_t i = 0; i < times.seconds.size(); ++i) {
      // Each class is rounded on its own, so a bar can differ by a few units from its rounded
      // total. A class that rounds to nothing is left out, without an outline.
      const int w = static_cast<int>(std::lround(times.seconds[i] * scale));
      if (w <= 0) continue;
      const Rect box{x, y_, x + w, y_ + height};
      s_.SetPen({platform::kBlack, 1});
      s_.SetBrush({kFills[i]});
      s_.Rectangle(box);
      if (i == kDelayIndex) Hatch(s_, box, std::max(4, u_ / 2));
      x += w;
    }
    y_ += height + u_ / 3;
  }

  // With `shares`, each name gets its part of the total; a null pointer or a total of 0 leaves
  // plain names, which also avoids dividing by zero.
  void Legend(const reports::ClassTimes* shares) {
    int x = area_.left;
    const int box = u_;
    for (std::size_t i = 0; i < texts_.classNames.size(); ++i) {
      std::string name = texts_.classNames[i];
      if (shares != nullptr && shares->Total() > 0)
        name += " " + Percent(shares->seconds[i] / shares->Total());
      // A legend wider than the area goes on below.
      const int entry = box + u_ / 3 + Width(name);
      // The first entry of a line is never moved down, so one wider than the area is still drawn
      // there.
      if (x > area_.left && x + entry > area_.right) {
        x = area_.left;
        y_ += u_ + u_ / 2;
      }
      const Rect swatch{x, y_, x + box, y_ + box};
      s_.SetPen({platform::kBlack, 1});
      s_.SetBrush({kFills[i]});
      s_.Rectangle(swatch);
      if (i == kDelayIndex) Hatch(s_, swatch, std::max(4, u_ / 2));
      s_.SetTextColour(platform::kBlack);
      s_.DrawText(x + box + u_ / 3, y_, name);
      x += entry + u_;
    }
    y_ += u_ + u_ / 2;
  }

  // Returns one rectangle per step, in the order of `steps`, so a row's index is also its step's
  // index. The rows touch: each begins at the bottom of the one before. Bars use the left quarter
  // of the area, which a share of 1 fills.
  std::vector<Rect> LongSteps(const std::vector<reports::LongStep>& steps) {
    std::vector<Rect> rows;
    const int barWidth = (area_.right - area_.left) / 4;
    const int textX = area_.left + barWidth + u_;
    for (const reports::LongStep& step : steps) {
      const Rect row{area_.left, y_, area_.right, y_ + u_ + u_ / 3};
      const int w = static_cast<int>(std::lround(step.share * barWidth));
      if (w > 0) s_.FillRect({area_.left, y_ + u_ / 6, area_.left + w, y_ + u_}, kShareBar);
      s_.SetTextColour(platform::kBlack);
      s_.DrawText(textX, y_,
                  Percent(step.share) + "  " + model::FormatCell(step.column, step.row) + "  " +
                      Time(step.seconds) + "  " + step.text);
      rows.push_back(row);
      y_ = row.bottom;
    }
    return rows;
  }

 private:
  Surface& s_;
  const TimeFigureTexts& texts_;
  Rect area_;
  int u_;
  int hoursPerDay_;
  int y_;
};

}  // namespace

// An empty language record leaves the default text in place. Class names are read from record 670
// upward, and a sixth would run into 675, the path text.
TimeFigureTexts TimeFigureTextsFrom(const platform::LangTable& lang) {
  constexpr int kFirstClassRecord = 670;
  TimeFigureTexts texts;
  const auto take = [&lang](int record, std::string& into) {
    if (std::string text = lang.LangText(record); !text.empty()) into = std::move(text);
  };
  for (std::size_t i = 0; i < texts.classNames.size(); ++i)
    take(kFirstClassRecord + static_cast<int>(i), texts.classNames[i]);
  take(675, texts.path);
  take(676, texts.valueAdded);
  take(677, texts.distance);
  take(678, texts.longestSteps);
  take(679, texts.expected);
  take(680, texts.noTime);
  return texts;
}

platform::Rgb FigureClassColour(std::size_t index) {
  return index < std::size(kFills) ? kFills[index] : platform::kBlack;
}

TimeFigureLayout DrawTimeFigures(Surface& surface, const reports::TimeFigures& figures,
                                 const TimeFigureTexts& texts, const Rect& area, int lineHeight,
                                 int hoursPerDay) {
  FigurePainter p(surface, texts, area, lineHeight, hoursPerDay);
  TimeFigureLayout layout;
  const bool routes = !figures.routes.empty();
  double longest = 0;
  for (const reports::PathFigure& f : figures.paths) longest = std::max(longest, f.times.Total());
  for (const reports::RouteFigure& r : figures.routes) longest = std::max(longest, r.times.Total());
  // Without any positive time there is nothing to scale by: only the notice is drawn, no step rows
  // are returned, and the division below is never reached with 0.
  if (longest <= 0) {
    p.Line(texts.noTime);
    layout.height = p.y() - area.top;
    return layout;
  }
  // The longest total spans 80% of the width. In an area 500 wide with a longest total of 2000
  // seconds the scale is 0.2, so a class of 300 seconds is 60 units wide.
  const double scale = (area.right - area.left) * 0.8 / longest;

  // The legend can show the shares of one bar only, so it does so just when a single path is
  // drawn.
  const reports::ClassTimes* legendShares =
      figures.paths.size() == 1 && !routes ? &figures.paths.front().times : nullptr;
  p.Legend(legendShares);
  p.Gap();
  if (routes) {
    for (const reports::RouteFigure& r : figures.routes) {
      p.Line(r.name + "  p = " + Percent(r.probability) + "  " + p.Time(r.times.Total()) + "  " +
             Percent(r.times.ValueAddedShare()) + " " + texts.valueAdded);
      p.StackedBar(r.times, scale);
    }
    p.Line(texts.expected + " " + p.Time(figures.expectedSeconds));
    p.Gap();
  }
  for (const reports::PathFigure& f : figures.paths) {
    // Routes take the place of paths: when there are any, no path is drawn.
    if (routes) break;
    p.Line(texts.path + " " + std::to_string(f.path) + "  " + p.Time(f.times.Total()) + "  " +
           Percent(f.times.ValueAddedShare()) + " " + texts.valueAdded);
    p.StackedBar(f.times, scale);
    if (!f.distances.empty()) {
      std::string line = texts.distance;
      for (const reports::Distance& d : f.distances) line += " " + Amount(d.amount) + " " + d.unit;
      p.Line(line);
    }
    p.Gap();
  }
  if (!figures.longest.empty()) {
    p.Line(texts.longestSteps);
    layout.longStepRows = p.LongSteps(figures.longest);
  }
  // Includes the gap after the last route or path when no steps follow.
  layout.height = p.y() - area.top;
  return layout;
}

}  // namespace render
