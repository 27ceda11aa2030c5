/*
 * Runs a command-line report from loading to exit code. RunReportForm keeps the shared order of
 * texts, chart and body, and RunAnalysisReportForm passes it a body that prints the chart
 * analysis. The scratch folder and file copy serve reports that pass through files on disk.
 */
#include "editor/shell/report_forms.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "editor/shell/start_up.h"
#include "editor/shell/stream_messages.h"
#include "model/chart.h"
#include "model/chart_loader.h"
#include "platform/lang_table.h"
#include "platform/program_dir.h"
#include "reports/chart_analysis.h"

namespace editor {

namespace fs = std::filesystem;

ReportScratchFolder::ReportScratchFolder() {
  // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string. On
  // failure path_ stays empty and the destructor removes nothing.
  std::string pattern = (fs::temp_directory_path() / "druvan6-report-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern + "/";
}

ReportScratchFolder::~ReportScratchFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

bool CopyFileTo(const std::string& path, std::ostream& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out << in.rdbuf();
  out.flush();
  return static_cast<bool>(out);
}

int RunReportForm(const std::string& chartPath, std::span<const std::string> options,
                  const std::string& dataFolder, std::ostream& out, std::ostream& err,
                  const ReportFormBody& body) {
  StreamMessages messages(err, CatalogIn(dataFolder));
  platform::LangTable lang;
  if (lang.Open(dataFolder + "lang6.xxx") != 1) {
    err << "cannot read the interface texts " << dataFolder << "lang6.xxx\n";
    return 1;
  }
  model::Chart chart(messages);
  // Kind names and prefixes must be set before the chart loads, because the loader gathers actors
  // and locations by the prefixes.
  TakeKindNames(lang, chart.texts);
  TakePrefixes(lang, chart.texts);
  if (!LoadFormChart(chart, messages, chartPath, err)) return 1;
  ReportFormInput input{chart, lang, options};
  const int code = body(input, out, err);
  out.flush();
  // A body that returns 0 still gives 1 when its output could not be written.
  return out ? code : 1;
}

int RunAnalysisReportForm(std::span<const std::string> arguments) {
  return RunReportForm(
      arguments[0], arguments.subspan(1), platform::ProgramDir(), std::cout, std::cerr,
      [](ReportFormInput& input, std::ostream& out, std::ostream&) {
        out << reports::AnalysisReportText(reports::AnalyzeChart(input.chart, input.lang));
        return 0;
      });
}

}  // namespace editor
