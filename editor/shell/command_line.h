#pragma once
// Command-line modes of the editor that run without a window. They must run before any
// QApplication exists, so that they need no display.
#include <iosfwd>
#include <string>

namespace editor {

// `druvan6 --dump CHART`: loads the chart and writes it as JSON to standard output. When the
// chart does not load, nothing goes to standard output and the message ("number: text", from
// the message catalogue beside the program when there is one) goes to standard error.
// Returns the exit code: 0 when dumped, 1 otherwise.
int RunDump(int argc, char** argv);

// The same for one chart path, with the folder that may hold the message catalogue and the
// two streams given.
int DumpChart(const std::string& chartPath, const std::string& dataFolder, std::ostream& out,
              std::ostream& err);

// `druvan6 --convert IN OUT`: loads IN (a chart of version 2 to 6) and saves it as a version-6
// chart at OUT (its extension made "DV6" unless it is "dv6" in any case) through the editor's
// own save. Nothing goes to standard output; a failure's message goes to standard error.
// Returns the exit code: 0 when converted, 1 otherwise.
int RunConvert(int argc, char** argv);

// The same for one pair of paths, with the folder that may hold the message catalogue and the
// error stream given.
int ConvertChart(const std::string& inPath, const std::string& outPath,
                 const std::string& dataFolder, std::ostream& err);

}  // namespace editor
