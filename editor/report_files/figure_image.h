#pragma once
// The figures of a time report as a PNG image, for the command line's --figures.
#include <string>

#include "render/time_figures_drawing.h"
#include "reports/time_figures.h"

namespace editor {

// Draws the figures on a white image 1200 pixels wide and as high as they reach, and writes it
// whole to `path` (or leaves the file as it was). Needs a Qt application (EnsureWindowlessQt).
bool WriteFigureImage(const reports::TimeFigures& figures, int hoursPerDay,
                      const render::TimeFigureTexts& texts, const std::string& path);

}  // namespace editor
