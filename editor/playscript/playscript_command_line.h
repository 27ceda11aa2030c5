#pragma once
// The playscript's report form of the command line: `druvan6 --report playscript CHART --path
// CELLS [--exclude CELLS]` writes the playscript data of the path a user would click through
// CELLS (DrvPsc.dat as the playscript program reads it) to standard output; with `--start CELL
// [--end CELL]` in place of the path, the multi-path data of the segment group (plwhole.dat).
// It runs without a window and starts no program; its files go to a folder of its own.
#include <ostream>
#include <span>
#include <string>

namespace editor {

// `arguments` are those after "--report playscript". Returns the exit code: 0 written, 1 when
// the chart or texts do not load or the selection or the build is refused (its message on
// `err`), 2 for a usage error.
int PlayscriptChart(std::span<const std::string> arguments, const std::string& dataFolder,
                    std::ostream& out, std::ostream& err);

// The form's runner for the command-line table.
int RunPlayscriptReportForm(std::span<const std::string> arguments);

}  // namespace editor
