/*
 * Writes the data reports to a stream without opening a window. Both forms work alike: the
 * arguments are parsed and checked first, so a usage error is told before any chart is loaded.
 * RunSelectionForm then loads the chart, replays the selection in a scratch folder and calls the
 * form's own body, which builds the report files there and copies one of them to `out`. The checks
 * return 2; a body returns 1 for a step that fails and 0 once the file is copied.
 */
#include "editor/data_analysis/report_command_line.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <variant>

#include "editor/printing/print_command_line.h"
#include "editor/report_files/figure_image.h"
#include "editor/shell/command_line.h"
#include "editor/shell/report_forms.h"
#include "model/chart.h"
#include "model/path_selection.h"
#include "platform/command_forms.h"
#include "platform/program_dir.h"
#include "reports/data_report.h"
#include "reports/multi_path_report.h"
#include "reports/selection_options.h"
#include "reports/time_figures.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// Returns the exit code 2 itself, so that a caller can tell the error and leave in one statement.
int UsageError(const std::string& reason, std::ostream& err) {
  err << "druvan6: --report: " << reason << '\n' << platform::UsageText(EditorForms());
  return 2;
}

// The figures as a PNG image at `path`; a file that cannot be written is told on `err`.
bool WriteFigures(const reports::TimeFigures& figures, const model::Chart& chart,
                  const platform::LangTable& lang, const std::string& path, std::ostream& err) {
  // Comes before the image is made, because Qt needs its application object before it can draw
  // text, and a command-line run has not opened any window.
  EnsureWindowlessQt();
  if (WriteFigureImage(figures, chart.header.workingHoursPerDay,
                       render::TimeFigureTextsFrom(lang), path)) {
    return true;
  }
  err << "cannot write the figures to " << path << '\n';
  return false;
}

// What a selection form does once the chart is loaded and the selection made: the report's
// body, given the folder (ending in "/") that holds the path and report files.
using SelectionFormBody =
    std::function<int(model::Chart& chart, const platform::LangTable& lang,
                      model::PathSelection& selection, const std::string& scratch,
                      std::ostream& out, std::ostream& err)>;

// Loads the chart, clicks the selection of `options` as a user would, with its path files in a
// scratch folder of the form's own, and runs `body`. A selection that stops is told on `err`.
int RunSelectionForm(const std::string& chartPath, const reports::SelectionOptions& options,
                     const std::string& dataFolder, std::ostream& out, std::ostream& err,
                     const SelectionFormBody& body) {
  // The inner `out` and `err` hide the outer ones, so all that follows goes to the streams that
  // RunReportForm hands in.
  return RunReportForm(
      chartPath, {}, dataFolder, out, err,
      [&](ReportFormInput& input, std::ostream& out, std::ostream& err) {
        // Declared before the selection, so it is destroyed after it: the path files keep their
        // folder for as long as the selection exists. The body has to copy its report out before
        // it returns, as the folder goes when this block ends.
        const ReportScratchFolder scratch;
        // An empty path means that no folder was made. It must be caught here, because file names
        // are appended straight to this path, and with an empty one the report files would land in
        // the current folder.
        if (scratch.path().empty()) {
          err << "cannot make a folder for the report files in " << fs::temp_directory_path()
              << '\n';
          return 1;
        }
        model::Chart& chart = input.chart;
        model::PathSelection selection(chart, scratch.path());
        // Both forms select with the DataPath kind; what differs is the body, which takes either
        // dataPath() or group() from the finished selection.
        const reports::AppliedSelection applied = reports::ApplySelectionOptions(
            options, reports::PathKind::DataPath, chart, selection, *chart.messages);
        if (!applied.complete()) {
          err << "the selection stops at " << applied.stoppedAt << '\n';
          return 1;
        }
        return body(chart, input.lang, selection, scratch.path(), out, err);
      });
}

}  // namespace

int ReportChart(std::span<const std::string> arguments, const std::string& dataFolder,
                std::ostream& out, std::ostream& err) {
  auto parsed = reports::ParseSelectionOptions(arguments);
  // The variant holds either an error text or the options, so the std::get below is reached only
  // when the options are there.
  if (auto* error = std::get_if<std::string>(&parsed)) return UsageError(*error, err);
  const reports::SelectionOptions& options = std::get<reports::SelectionOptions>(parsed);
  const std::vector<std::string>& rest = options.rest;
  if (rest.empty()) return UsageError("the chart is needed", err);
  bool detail = false;
  bool delimited = false;
  std::string figures;
  // The first word left over is the chart, so options start at index 1.
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == "--detail") {
      detail = true;
    } else if (rest[i] == "--csv") {
      delimited = true;
    } else if (rest[i] == "--figures" && i + 1 < rest.size()) {
      // Takes the next word as the file name and steps over it. With CHART --detail --figures
      // a.png, index 2 finds the option, index 3 gives the name, and the loop ends at 4. As the
      // last word, --figures has no name to take and is refused as an unknown option.
      figures = rest[++i];
    } else {
      return UsageError("unknown option " + rest[i], err);
    }
  }
  if (detail && delimited) return UsageError("--detail and --csv exclude each other", err);
  if (options.path.empty()) return UsageError("the data report needs --path", err);
  if (options.start) return UsageError("the data report takes no --start or --end", err);

  return RunSelectionForm(
      rest[0], options, dataFolder, out, err,
      [&](model::Chart& chart, const platform::LangTable& lang, model::PathSelection& selection,
          const std::string& scratch, std::ostream& out, std::ostream& err) {
        const model::DataPathSelection& path = selection.dataPath();
        if (reports::BuildSinglePathReport(chart, lang, path.pathFile(), path.reportTime(),
                                           scratch, *chart.messages) != 1) {
          return 1;
        }
        // The image is written before the report is copied, so a failure here returns 1 without
        // putting the report file on `out`.
        if (!figures.empty()) {
          std::vector<model::DataPathLine> lines;
          model::ReadDataPath(chart, path.pathFile(), lines);
          if (!WriteFigures(reports::DataPathFigures(chart, lines), chart, lang, figures, err))
            return 1;
        }
        // At most one of the two flags is set, since the check above refuses both together; with
        // neither, the summary is written.
        const std::string_view file = delimited ? reports::kDataDelimitedFile
                                      : detail  ? reports::kDataDetailFile
                                                : reports::kDataSummaryFile;
        return CopyFileTo(scratch + std::string(file), out) ? 0 : 1;
      });
}

int MultiPathReportChart(std::span<const std::string> arguments, const std::string& dataFolder,
                         std::ostream& out, std::ostream& err) {
  auto parsed = reports::ParseSelectionOptions(arguments);
  if (auto* error = std::get_if<std::string>(&parsed)) return UsageError(*error, err);
  const reports::SelectionOptions& options = std::get<reports::SelectionOptions>(parsed);
  if (options.rest.empty()) return UsageError("the chart is needed", err);
  std::string figures;
  // A single option is possible here, so the exact form is tested instead of looping: three words
  // with --figures in the middle. CHART --figures without a name has only two words and ends in
  // the error below.
  if (options.rest.size() == 3 && options.rest[1] == "--figures") {
    figures = options.rest[2];
  } else if (options.rest.size() > 1) {
    return UsageError("unknown option " + options.rest[1], err);
  }
  if (!options.path.empty()) return UsageError("the multi-path report takes no --path", err);

  return RunSelectionForm(
      options.rest[0], options, dataFolder, out, err,
      [&](model::Chart& chart, const platform::LangTable& lang, model::PathSelection& selection,
          const std::string& scratch, std::ostream& out, std::ostream& err) {
        if (reports::BuildMultiPathReport(chart, lang, selection.group(), scratch,
                                          *chart.messages) != 1) {
          return 1;
        }
        // An empty name means that no image was asked for, and the && then keeps WriteFigures from
        // being called.
        if (!figures.empty() &&
            !WriteFigures(reports::GroupFigures(chart, selection.group().common()), chart, lang,
                          figures, err)) {
          return 1;
        }
        return CopyFileTo(scratch + std::string(reports::kMultiPathReportFile), out) ? 0 : 1;
      });
}

// Texts are loaded from the program's folder; the report goes to standard output and messages to
// standard error, so redirecting the report does not mix the two.
int RunMultiPathReportForm(std::span<const std::string> arguments) {
  return MultiPathReportChart(arguments, platform::ProgramDir(), std::cout, std::cerr);
}

int RunDataReportForm(std::span<const std::string> arguments) {
  return ReportChart(arguments, platform::ProgramDir(), std::cout, std::cerr);
}

}  // namespace editor
