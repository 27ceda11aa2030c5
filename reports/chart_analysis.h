#pragma once
// The chart analysis: every segment of the chart checked against the charting conventions
// (symbols joined, flows ending at a terminal, branch frequencies adding up to 100, texts,
// actors and locations, rework, brackets and bypasses), then the elements that belong to no
// segment and the item starts that more than one Originate reaches. The report window and
// the command line both show these lines.
#include <string>
#include <vector>

namespace model {
struct Chart;
}
namespace platform {
class LangTable;
}

namespace reports {

// One line of the analysis list (Windows-1252, as the chart's texts) and the cell it concerns;
// a heading has (0, 0).
struct AnalysisLine {
  std::string text;
  int column = 0;
  int row = 0;
  bool IsHeading() const { return column == 0 && row == 0; }
  friend bool operator==(const AnalysisLine&, const AnalysisLine&) = default;
};

// Analyses the whole chart: first the findings of every segment, sorted by segment start,
// row, element column and the order they were found, each segment with findings headed by
// its row and columns; then the sections of unvisited elements and of item starts reached
// twice. The texts come from the interface texts. The chart's symbols are left as they are
// (the block selection too); only its item trail, which the flow walks use, is overwritten.
std::vector<AnalysisLine> AnalyzeChart(model::Chart& chart, const platform::LangTable& lang);

// The report file's text, as the command line prints it too: each line in UTF-8 followed by
// "\n".
std::string AnalysisReportText(const std::vector<AnalysisLine>& lines);

}  // namespace reports
