#pragma once
// The editor's command-line forms that print: `--print CHART OUT.pdf [--across N] [--down N]`
// and `--image CHART OUT.png [--columns N]`. Both run on Qt's windowless platform, chosen
// here, so they need no display; they write OUT whole or leave it as it was.
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace editor {

// Qt for fonts, PDF and images, on its windowless platform, for the forms that draw: they never
// need a display.
void EnsureWindowlessQt();

// Prints the chart through the print layout to a PDF file of letter pages. Without a page
// count it keeps the grid size the chart was last printed at (or fits one page across);
// with --across or --down it fits that many pages (with both, the smaller scale). The chart's
// stored line thickness is used. `dataFolder` holds the shipped files (font, texts). Returns
// the exit code: 0 printed, 1 when the chart does not load or OUT cannot be written.
int PrintChartToPdf(const std::string& chartPath, const std::string& outPath,
                    std::optional<double> across, std::optional<double> down,
                    const std::string& dataFolder, std::ostream& err);

// Writes the chart as the view paints it, `columns` across a 1920-pixel wide image (Show All
// when none are given) and down to its last row, to a PNG file. Exit code as above.
int WriteChartImage(const std::string& chartPath, const std::string& outPath,
                    std::optional<int> columns, const std::string& dataFolder, std::ostream& err);

// The two forms' runners for the command-line table: the arguments after the option. An
// option that is not theirs, or a count that is not a positive number, is a usage error (2).
int RunPrintForm(std::span<const std::string> arguments);
int RunImageForm(std::span<const std::string> arguments);

}  // namespace editor
