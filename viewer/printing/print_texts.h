#pragma once
// The viewer's own texts of printing: the title block, the paper and font names of its print
// dialog, and the progress line.
#include <array>
#include <string>

#include "model/chart.h"
#include "render/title_block.h"

namespace viewer {

// The title block: the heading "Druvan Divuraz Chart", the chart's shown name (UTF-8, as the
// caption shows it), the process, "By" and the charted-by name, the approval and version line
// and, on paper, `printedLine`; the legend's kind names and counts. Texts in Windows-1252.
render::TitleBlockTexts ViewerTitleTexts(const model::Chart& chart, const std::string& shownName,
                                         const std::string& printedLine = {});

// The name the print dialog shows for a paper code (platform::PrintSettings::paperCode).
std::string PaperName(int paperCode);

// The fonts of the print dialog, by font choice 0 to 5.
inline constexpr std::array<const char*, 6> kPrintFontNames{
    "Druvan Vector", "Druvan Vector Bold", "Arial", "Arial Bold", "Times New Roman",
    "Times New Roman Bold"};

}  // namespace viewer
