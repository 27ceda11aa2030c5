#pragma once
// The report form of the command line: `druvan6 --report data CHART --path CELLS [--detail]
// [--csv]` writes the data report of the path a user would click through CELLS: its summary,
// its detail, or its delimited form. It runs without a window; the path files and report files
// go to a folder of its own that is removed afterwards, so an editor's selection in WorkDir is
// left alone. Messages go to `err`, one a line.
#include <ostream>
#include <span>
#include <string>

namespace editor {

// `arguments` are those after "--report data". Returns the exit code: 0 written, 1 when the
// chart or texts do not load or the path is refused (its message on `err`), 2 for a usage error.
int ReportChart(std::span<const std::string> arguments, const std::string& dataFolder,
                std::ostream& out, std::ostream& err);

// `druvan6 --report multipath CHART --start CELL [--end CELL]`: the multi-path report of the
// segment group from the start to the end segment. `arguments` are those after "--report
// multipath"; exit codes as above (a group without its end is refused with message 140).
int MultiPathReportChart(std::span<const std::string> arguments, const std::string& dataFolder,
                         std::ostream& out, std::ostream& err);
int RunMultiPathReportForm(std::span<const std::string> arguments);

// The form's runner for the command-line table.
int RunDataReportForm(std::span<const std::string> arguments);

}  // namespace editor
