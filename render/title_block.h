#pragma once
// The title block over the chart's first cells: the chart's identification, a legend of the
// eight step kinds with their counts and their total. Printed on the first page, and drawn on
// the chart view while the view shows the chart's top-left corner. The texts are composed by
// each program (the editor from its interface texts, the viewer from its own).
#include <array>
#include <string>

#include "render/canvas.h"
#include "render/chart_painter.h"
#include "render/vector_font.h"

namespace model {
struct Chart;
}

namespace render {

// The legend's kinds, top to bottom: Do Operation, Originate, Add/Alter, Handle, Transport,
// Inspect, Store/Delay, Destroy.
inline constexpr std::array<int, 8> kLegendKinds{22, 1, 2, 3, 4, 5, 6, 8};

struct TitleBlockTexts {
  std::string heading;      // beside the four header icons
  std::string chartName;    // the chart's short name
  std::string processName;
  std::string chartedBy;    // "By NAME"
  std::string status;       // approval, version and chart date: StatusLine
  std::string printedLine;  // on paper only: PrintedLine
  std::array<std::string, 8> kindNames;  // of kLegendKinds
  std::string totalName;
  std::array<int, 8> counts{};  // of kLegendKinds, from KindCounts
};

// The counts of the legend's kinds.
std::array<int, 8> LegendCounts(const model::Chart& chart);

// "STATUS VERS: 1.2x 03/04/2024": the status word, the version word directly followed by the
// version text and its suffix, then the chart date. Blanks around the words are the texts'.
std::string StatusLine(const std::string& statusWord, const std::string& versionWord,
                       const std::string& versionText, const std::string& versionSuffix,
                       const std::string& chartDate);

// "PRT: MM/DD/YYYY hh:mm Grid=0.30 in.": when the chart was printed, at which grid size.
std::string PrintedLine(const std::string& date, const std::string& time, double gridInches);

// Where the block is drawn: on the screen (white box, no printed line) or on paper (a ruled
// frame and the printed line).
enum class TitleBlockMode : char { Screen = 'S', Paper = 'P' };

// Draws the block with cell (1, 1) of the frame's grid as its top-left cell, in the frame's
// cell size and text factors. Only the final rulings may thicken on paper.
void DrawTitleBlock(Canvas& canvas, const VectorFont& font, TitleBlockMode mode,
                    const PaintArea& frame, const TitleBlockTexts& texts);

}  // namespace render
