#pragma once
// PrintReportFile: every report's Print. The lines of a report text file (UTF-8), one below
// the other in the printer's fixed-pitch font, on as many pages as they need, after the print
// dialog (a printer, or a PDF file).
#include <string>

#include "render/time_figures_drawing.h"
#include "reports/time_figures.h"

namespace platform {
class Ui;
class Messages;
struct PrintSettings;
}  // namespace platform

namespace editor {

// Shows the print dialog with `settings` (kept by the caller for the next print) and prints the
// file: a line height h of the font, a left margin of 3h, the first line at 2h from the top,
// and a new page where the next line would come within 2h of the page's foot. Control
// characters print as blanks; a line is cut at 199 characters. A cancelled dialog prints
// nothing. A file that cannot be read (message 168), or a printer or file that fails (160), is
// told.
// Returns 1 when printed, 0 when cancelled, -1 after a failure.
// With `figures`, a page of the report's figures follows the lines.
struct FigurePage {
  const reports::TimeFigures& figures;
  int hoursPerDay = 8;
  render::TimeFigureTexts texts;
};
int PrintReportFile(platform::Ui& ui, platform::Messages& messages, const std::string& file,
                    platform::PrintSettings& settings, const FigurePage* figures = nullptr);

}  // namespace editor
