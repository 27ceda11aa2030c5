/*
 * Produces a playscript report from command-line arguments and writes it to a stream. The
 * arguments are parsed and checked first; then, inside RunReportForm, the chart's selection is
 * rebuilt from them, the report is built in a scratch folder and its file is copied to the output.
 * The result is 2 for wrong usage, 1 when a later step here fails and 0 on success.
 */
#include "editor/playscript/playscript_command_line.h"

#include <iostream>
#include <variant>

#include "editor/shell/command_line.h"
#include "editor/shell/report_forms.h"
#include "model/chart.h"
#include "model/path_selection.h"
#include "platform/command_forms.h"
#include "platform/program_dir.h"
#include "reports/playscript_multi_path.h"
#include "reports/playscript_print.h"
#include "reports/selection_options.h"

namespace editor {
namespace {

int UsageError(const std::string& reason, std::ostream& err) {
  err << "druvan6: --report playscript: " << reason << '\n' << platform::UsageText(EditorForms());
  return 2;
}

}  // namespace

int PlayscriptChart(std::span<const std::string> arguments, const std::string& dataFolder,
                    std::ostream& out, std::ostream& err) {
  auto parsed = reports::ParseSelectionOptions(arguments);
  if (auto* error = std::get_if<std::string>(&parsed)) return UsageError(*error, err);
  // A reference into `parsed`, which the callback below uses too, so `parsed` has to stay in place
  // until RunReportForm returns.
  const reports::SelectionOptions& options = std::get<reports::SelectionOptions>(parsed);
  if (options.rest.empty()) return UsageError("the chart is needed", err);
  if (options.rest.size() > 1) return UsageError("unknown option " + options.rest[1], err);
  const bool multiPath = options.start.has_value();
  // Equal values mean that both options were given (true and true) or neither (false and false);
  // exactly one is accepted.
  if (multiPath == !options.path.empty()) return UsageError("give either --path or --start", err);

  return RunReportForm(
      options.rest[0], {}, dataFolder, out, err,
      [&](ReportFormInput& input, std::ostream& out, std::ostream& err) {
        // Declared before the selection, so it is destroyed after it; the selection's path files
        // lie in this folder.
        const ReportScratchFolder scratch;
        if (scratch.path().empty()) {
          err << "cannot make a folder for the playscript files\n";
          return 1;
        }
        model::Chart& chart = input.chart;
        model::PathSelection selection(chart, scratch.path());
        const reports::AppliedSelection applied = reports::ApplySelectionOptions(
            options, reports::PathKind::Playscript, chart, selection, *chart.messages);
        if (!applied.complete()) {
          err << "the selection stops at " << applied.stoppedAt << '\n';
          return 1;
        }
        const reports::PlayscriptBuild built =
            multiPath ? reports::BuildPlayscriptMultiPath(chart, selection, scratch.path())
                      : reports::BuildPlayscriptPrint(chart, selection, scratch.path());
        // A message can come with a successful build too, so it is shown before, and apart from,
        // the test of the result.
        if (built.message) {
          chart.messages->ShowMessage(built.message.number, built.message.severity,
                                      platform::Buttons::Ok, built.message.insert);
        }
        if (built.result != 1) return 1;
        return CopyFileTo(built.dataFile, out) ? 0 : 1;
      });
}

int RunPlayscriptReportForm(std::span<const std::string> arguments) {
  // Uses the program's own folder for the data and the process's standard streams for report and
  // errors.
  return PlayscriptChart(arguments, platform::ProgramDir(), std::cout, std::cerr);
}

}  // namespace editor
