#pragma once
// The command-line report forms ("druvan6 --report KIND CHART ..."): the chart loads with the
// shipped interface texts, as the editor window would have it, and the report's lines go to
// standard output. They run before any QApplication exists and need no display.
#include <functional>
#include <iosfwd>
#include <span>
#include <string>

namespace model {
struct Chart;
}
namespace platform {
class LangTable;
}

namespace editor {

// What a report form runs on.
struct ReportFormInput {
  model::Chart& chart;
  const platform::LangTable& lang;
  std::span<const std::string> options;  // the arguments after the chart's path
};

// Writes the report to `out` (messages to `err`); returns the exit code.
using ReportFormBody =
    std::function<int(ReportFormInput& input, std::ostream& out, std::ostream& err)>;

// Loads the interface texts from `dataFolder` (ending in "/") and the chart at `chartPath`,
// then runs `body`. A chart or texts that do not load are told on `err` with exit code 1.
int RunReportForm(const std::string& chartPath, std::span<const std::string> options,
                  const std::string& dataFolder, std::ostream& out, std::ostream& err,
                  const ReportFormBody& body);

// `druvan6 --report analysis CHART`: the chart analysis, a line a finding; exit 0 also when
// there are findings.
int RunAnalysisReportForm(std::span<const std::string> arguments);

}  // namespace editor
