#pragma once
// The connector targets of a chart: of the chart in memory, and of a chart file read from its
// text records, where a saved TARGET connector's first record carries its cell.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace model {

struct Chart;

struct ChartTarget {
  std::string name;
  int column = 0;
  int row = 0;
  bool setUp = true;  // read from a file: its "TARGET:" record carries the set-up mark "*"
};

// The Connectors of the chart whose first text is exactly "TARGET:", in column order, with
// their names (their second texts) and cells.
std::vector<ChartTarget> ChartTargets(const Chart& chart);

// Results of ReadFileTargets besides 1.
inline constexpr int kTargetFileTooShort = -1;  // fewer than 43 bytes
inline constexpr int kTargetFileNotAChart = -2;
inline constexpr int kTargetFileUnknownVersion = -3;
inline constexpr int kTargetFileOldVersion = -4;  // versions 2 and 3 keep no targets

// Reads the targets of a chart file of version 4 to 6 (version text "V4.0", "V5.0", "V5.1"
// or "V6.0" at byte 39): the text records from byte 1200, as many as the count at byte 160
// says and the file holds. A record whose text starts with "TARGET:" gives the cell written
// at its bytes 14 to 21 ("%4d%4d", blanks read as 0), and the record after it the name.
// Returns 1 with the targets in file order, or a negative result above.
int ReadFileTargets(std::span<const std::uint8_t> file, std::vector<ChartTarget>& targets);

// The target a GOTO connector naming `wanted` reaches: the first whose name equals it without
// regard to case, else the first whose name begins with it (compared over its length, without
// regard to case). Null when none does or `wanted` is empty.
const ChartTarget* FindChartTarget(const std::vector<ChartTarget>& targets,
                                   std::string_view wanted);

// The text a link to a Label names it by: the first line of its text without its leading
// blanks, or for a link caption ("C[...]") the text between its brackets.
std::string LabelLinkName(const std::string& firstLine);

// The link names of the chart's Labels (kind 0) that have a text, in column order, each once.
std::vector<std::string> ChartLabelNames(const Chart& chart);

}  // namespace model
