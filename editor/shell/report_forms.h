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

// A folder of a report form's own for the path and report files it writes, in the system's
// temporary folder, so that an editor's files in WorkDir are left alone; removed with it. Its
// path ends in "/"; it is empty when the folder could not be made.
class ReportScratchFolder {
 public:
  ReportScratchFolder();
  ~ReportScratchFolder();
  ReportScratchFolder(const ReportScratchFolder&) = delete;
  ReportScratchFolder& operator=(const ReportScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Copies the file's bytes to `out`; false when it cannot be read or `out` fails.
bool CopyFileTo(const std::string& path, std::ostream& out);

// `druvan6 --report analysis CHART`: the chart analysis, a line a finding; exit 0 also when
// there are findings.
int RunAnalysisReportForm(std::span<const std::string> arguments);

}  // namespace editor
