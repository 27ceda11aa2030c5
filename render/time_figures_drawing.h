#pragma once
// Draws the time figures (reports/time_figures) through a Surface, alike on the screen, on
// paper and in a PNG: each path's time as a bar stacked by class with its total and value-added
// share, each route's bar with its probability and the expected time, the distances the
// transports carry, and the longest steps with bars of their shares of the total. The class
// fills differ in lightness and the delay's is hatched, so a black and white print keeps the
// classes apart.
#include <array>
#include <string>
#include <vector>

#include "platform/lang_table.h"
#include "platform/surface.h"
#include "reports/time_figures.h"

namespace render {

// The words of the figures, Windows-1252.
struct TimeFigureTexts {
  std::array<std::string, reports::kFigureClasses.size()> classNames{
      "Value-added", "Non-value-added", "Inspection", "Transport", "Delay"};
  std::string path = "Path";
  std::string valueAdded = "value-added";
  std::string distance = "Distance:";
  std::string longestSteps = "Longest steps";
  std::string expected = "Expected time:";
  std::string noTime = "No step of the path has a time in its note.";
};

struct TimeFigureLayout {
  std::vector<platform::Rect> longStepRows;  // one per figures.longest, where it was drawn
  int height = 0;                            // what the figures took below the area's top
};

// The words from the interface texts; a record the file lacks keeps the built-in word.
TimeFigureTexts TimeFigureTextsFrom(const platform::LangTable& lang);

// Draws into `area` with platform-font texts `lineHeight` device units high; times are written
// as the reports write them, with working days of `hoursPerDay` hours.
TimeFigureLayout DrawTimeFigures(platform::Surface& surface, const reports::TimeFigures& figures,
                                 const TimeFigureTexts& texts, const platform::Rect& area,
                                 int lineHeight, int hoursPerDay);

// The fill of the class at `index` of reports::kFigureClasses.
platform::Rgb FigureClassColour(std::size_t index);

}  // namespace render
