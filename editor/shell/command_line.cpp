/*
 * Runs the editor's jobs that need no window, each as a function that returns a process exit code.
 * A table pairs every command-line form with its function; the small functions behind the rows
 * fill in the program folder and the standard streams, then call a worker that takes its paths and
 * streams as parameters. The workers defined here write results to one stream and messages to
 * another, so redirected output holds only the result.
 */
#include "editor/shell/command_line.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "editor/data_analysis/report_command_line.h"
#include "editor/diagnostics/links_report_form.h"
#include "editor/playscript/playscript_command_line.h"
#include "editor/printing/print_command_line.h"
#include "editor/shell/report_forms.h"
#include "editor/shell/stream_messages.h"
#include "model/chart.h"
#include "model/chart_json.h"
#include "model/chart_loader.h"
#include "model/chart_paths.h"
#include "model/chart_saver.h"
#include "model/file_commit.h"
#include "platform/program_dir.h"
#include "platform/work_dir.h"
#include "reports/spelling_listing.h"
#include "reports/symbol_counts.h"
#include "reports/table_of_contents.h"
#include "reports/word_lists.h"

namespace editor {
namespace {

constexpr int kMsgNoWordLists = 126;

}  // namespace

// The message sink is built before the chart, which is constructed with it, so that it also
// outlives the chart. The same order is kept in the other functions here that load a chart
// themselves.
int DumpChart(const std::string& chartPath, const std::string& dataFolder, std::ostream& out,
              std::ostream& err) {
  StreamMessages messages(err, CatalogIn(dataFolder));
  model::Chart chart(messages);
  if (!LoadFormChart(chart, messages, chartPath, err)) return 1;
  out << model::ChartJson(chart);
  // Buffered output can fail as late as the flush, for example on a full disk, so the stream is
  // tested only after it and a failed write gives exit code 1.
  out.flush();
  return out ? 0 : 1;
}

// The read-only test uses the path ChartSavePath makes from outPath, because that name can differ
// from the one typed. It comes before the save, so a read-only target ends with message 136 and
// SaveChart is not called.
int ConvertChart(const std::string& inPath, const std::string& outPath,
                 const std::string& dataFolder, std::ostream& err) {
  StreamMessages messages(err, CatalogIn(dataFolder));
  model::Chart chart(messages);
  if (!LoadFormChart(chart, messages, inPath, err)) return 1;
  const std::string target = model::ChartSavePath(outPath);
  if (model::IsReadOnlyFile(target)) {
    messages.ShowMessage(136, platform::Severity::Error, platform::Buttons::Ok, target);
    return 1;
  }
  // Only a result of 0 gets message 137 here. Any result other than 1 still gives exit code 1, so
  // a further failure code would need its own message.
  const int saved = model::SaveChart(chart, outPath);
  if (saved == 0) messages.ShowMessage(137, platform::Severity::Warning, platform::Buttons::Ok, {});
  return saved == 1 ? 0 : 1;
}

// The chart is loaded before the word lists are opened, so when both would fail only the chart's
// failure is told. Both must succeed before the first line is written to out.
int SpellChart(const std::string& chartPath, const std::string& dataFolder,
               const std::string& workDir, std::ostream& out, std::ostream& err) {
  StreamMessages messages(err, CatalogIn(dataFolder));
  model::Chart chart(messages);
  if (!LoadFormChart(chart, messages, chartPath, err)) return 1;
  reports::WordLists lists;
  if (lists.Open(dataFolder, workDir) != 1) {
    messages.ShowMessage(kMsgNoWordLists, platform::Severity::Warning, platform::Buttons::Ok, {});
    return 1;
  }
  for (const std::string& line : reports::SpellingListing(chart, lists)) out << line << '\n';
  out.flush();
  return out ? 0 : 1;
}

// RunReportForm hands the callback an input that holds the chart, and a stream for the lines. The
// callback picks one of two line lists and returns 0 as its own result; any listing other than
// kContents falls to the symbol counts, so a third kind needs its own branch.
int ListChart(ChartListing listing, const std::string& chartPath, const std::string& dataFolder,
              std::ostream& out, std::ostream& err) {
  return RunReportForm(chartPath, {}, dataFolder, out, err,
                       [listing](ReportFormInput& input, std::ostream& lines, std::ostream&) {
                         const model::Chart& chart = input.chart;
                         for (const std::string& line :
                              listing == ChartListing::kContents
                                  ? reports::TocDisplayLines(reports::TableOfContents(chart))
                                  : reports::CountsListing(chart))
                           lines << line << '\n';
                         return 0;
                       });
}

namespace {

// WorkDir as the editor takes it from WST, without the editor's box: a WST that names no
// usable folder is told on standard error.
std::string CommandLineWorkDir() {
  // An unset WST takes the default folder silently. One that is set but names no folder, an empty
  // value included, takes the default too, with a line on standard error so that standard output
  // stays free for the listing.
  const char* wst = std::getenv("WST");
  if (wst == nullptr) return platform::DefaultWorkDir();
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing. The slash is
  // added because SpellChart expects a folder ending in one: /tmp/w becomes /tmp/w/.
  if (std::filesystem::is_directory(wst, error)) return std::string(wst) + "/";
  const std::string fallback = platform::DefaultWorkDir();
  std::cerr << "WST names no folder (" << wst << "); " << fallback << " is used\n";
  return fallback;
}

// Like the other functions of this kind below, it indexes its arguments without counting them, so
// the caller must pass at least the operands its row in kForms names.
int RunSpell(std::span<const std::string> arguments) {
  return SpellChart(arguments[0], platform::ProgramDir(), CommandLineWorkDir(), std::cout,
                    std::cerr);
}

int RunDump(std::span<const std::string> arguments) {
  return DumpChart(arguments[0], platform::ProgramDir(), std::cout, std::cerr);
}

int RunContentsReport(std::span<const std::string> arguments) {
  return ListChart(ChartListing::kContents, arguments[0], platform::ProgramDir(), std::cout,
                   std::cerr);
}

int RunCountsReport(std::span<const std::string> arguments) {
  return ListChart(ChartListing::kCounts, arguments[0], platform::ProgramDir(), std::cout,
                   std::cerr);
}

// The order follows the operands "IN OUT" of its row: the first is read and the second is written,
// so swapping them would save over the source.
int RunConvert(std::span<const std::string> arguments) {
  return ConvertChart(arguments[0], arguments[1], platform::ProgramDir(), std::cerr);
}

// Each row holds the option, its operands, the help text and the function that runs it. The first
// row has no function because it opens the editor window. A row's operand text and the argument
// positions its function reads have to change together.
constexpr platform::CommandForm kForms[] = {
    {"", "[CHART]", "open the chart, or a new one, in the editor window"},
    {"--dump", "CHART", "write the chart as JSON to standard output", RunDump},
    {"--convert", "IN OUT", "save the chart IN as a version 6 chart at OUT", RunConvert},
    {"--spell", "CHART", "list the unknown words of the chart's texts and notes", RunSpell},
    {"--print", "CHART OUT.pdf [--across N] [--down N]",
     "print the chart to the PDF file OUT.pdf, over N pages across or down", RunPrintForm},
    {"--image", "CHART OUT.png [--columns N]",
     "write the chart as the view shows it, N columns across, to the PNG file OUT.png",
     RunImageForm},
    {"--report toc", "CHART", "list the chart's Labels by name with their cells",
     RunContentsReport},
    {"--report counts", "CHART",
     "list how many symbols of each kind the chart holds and its size beside the limits",
     RunCountsReport},
    {"--report data", "CHART --path CELLS [--detail] [--csv] [--figures OUT.png]",
     "write the data report of the path through CELLS (C9,E14: the cells a user would click) "
     "to standard output: its summary, its detail, or its delimited form; with --figures also "
     "where its time goes, drawn in the PNG file OUT.png",
     RunDataReportForm},
    {"--report multipath", "CHART --start CELL [--end CELL] [--figures OUT.png]",
     "write the multi-path data report of the segments from the start to the end segment, "
     "with its paths and their frequencies, to standard output; with --figures also a bar "
     "of each path's time, drawn in the PNG file OUT.png",
     RunMultiPathReportForm},
    {"--report analysis", "CHART",
     "check the chart against the charting conventions and list the findings",
     RunAnalysisReportForm},
    {"--report playscript", "CHART [--path CELLS] [--exclude CELLS] [--start CELL] [--end CELL]",
     "write the playscript data of the path through CELLS, or (with --start in its place) of "
     "every segment from the start to the end segment, to standard output as the playscript "
     "program reads it",
     RunPlayscriptReportForm},
    {"--report links", "CHART",
     "check the chart's GOTO connectors and text links and list the broken ones",
     RunLinksReportForm},
};

}  // namespace

// The static is built on the first call and lives until the program ends, so callers may keep the
// reference.
const platform::ProgramForms& EditorForms() {
  static const platform::ProgramForms forms = {
      .program = "druvan6",
      .summary = "process chart editor",
      .description =
          "druvan6 creates, edits, checks, saves, prints and reports on process charts: the "
          "steps of a work procedure drawn as symbols on a grid of cells, joined by lines, each "
          "with its texts and notes. It reads chart files of versions 2 to 6 (.dv2 to .dv6) and "
          "saves version 6.",
      .forms = kForms,
  };
  return forms;
}

}  // namespace editor
