#pragma once
// Command-line modes of the editor that run without a window. They must run before any
// QApplication exists, so that they need no display.
#include <iosfwd>
#include <string>

#include "platform/command_forms.h"

namespace editor {

// The editor's command-line forms: the window, and one row for each form that runs without it.
const platform::ProgramForms& EditorForms();

// `druvan6 --dump CHART`: loads the chart and writes it as JSON to `out`. When the chart does
// not load, nothing goes to `out` and the message ("number: text", from the message catalogue
// in `dataFolder` when there is one) goes to `err`. Returns the exit code: 0 when dumped, 1
// otherwise.
int DumpChart(const std::string& chartPath, const std::string& dataFolder, std::ostream& out,
              std::ostream& err);

// `druvan6 --convert IN OUT`: loads IN (a chart of version 2 to 6) and saves it as a version-6
// chart at OUT (its extension made "DV6" unless it is "dv6" in any case) through the editor's
// own save. A failure's message goes to `err`. Returns the exit code: 0 when converted, 1
// otherwise.
int ConvertChart(const std::string& inPath, const std::string& outPath,
                 const std::string& dataFolder, std::ostream& err);

// `druvan6 --spell CHART`: loads the chart and writes the unknown words of its on-screen texts
// and notes to `out`, one a line with its cell and suggestions (reports::SpellingListing),
// looked up in the word lists in `dataFolder` and the user's own words in `workDir` (both
// ending in "/"). Nothing is changed or written. A chart that does not load, or missing word
// lists (message 126), go to `err`. Returns the exit code: 0 when listed, 1 otherwise.
int SpellChart(const std::string& chartPath, const std::string& dataFolder,
               const std::string& workDir, std::ostream& out, std::ostream& err);

// `druvan6 --report toc CHART` and `druvan6 --report counts CHART`: loads the chart and
// writes its table of contents (the lines the dialog lists) or its symbol counts and limits
// (reports::CountsListing) to `out`. A chart that does not load goes to `err`. Returns the
// exit code: 0 when listed, 1 otherwise.
enum class ChartListing { kContents, kCounts };
int ListChart(ChartListing listing, const std::string& chartPath, const std::string& dataFolder,
              std::ostream& out, std::ostream& err);

}  // namespace editor
