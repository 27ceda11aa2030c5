/*
 * Checks the chart's connectors, writes the result to a report file in WorkDir and shows it in a
 * modal window. The check returns its lines in memory, but the window reads them back from the
 * file, so the file has to be written first. Print and Save both start from the lines read: Print
 * splits them into a file of its own, while Save passes them unsplit to SavedLinkReport with the
 * chart's file name and the date. The command returns the number of go-to errors even when the
 * report cannot be written or shown.
 */
#include "editor/diagnostics/connector_diagnostics.h"

#include <QListWidget>
#include <memory>

#include "editor/report_files/print_report_file.h"
#include "editor/report_files/report_copy.h"
#include "editor/report_files/report_list_dialog.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/commands.h"
#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/chart.h"
#include "model/chart_paths.h"
#include "model/text_files.h"
#include "platform/ui.h"
#include "reports/connector_check.h"

namespace editor {
namespace {

constexpr int kMsgReportNotCreated = 18;
constexpr int kMsgCopyNotCreated = 131;
constexpr int kHelpConnectorDiagnostics = 310;

// LangTable records of the window.
constexpr int kLangTitle = 106;
constexpr int kLangPrint = 237;
constexpr int kLangSave = 238;
constexpr int kLangClose = 109;

// Controls of the layout.
constexpr int kListId = 101;
constexpr int kPrintId = 1817;
constexpr int kSaveId = 1818;
constexpr int kCloseId = 703;
constexpr int kHelpId = 9;

constexpr const char* kCopySuffix = "(LinkErrors).txt";
// The report's lines as printed, beside the report in WorkDir.
constexpr const char* kPrintFile = "chktargs.prt";
constexpr const char* kEmptyEntry = ".  ";

// Ends every line with a newline, the last one included; no lines give an empty text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Prints from a second file, so the report file stays as the check wrote it. The lines are split
// as for the window's list, but an empty one stays empty on paper.
void PrintReport(Shell& shell, const std::vector<std::string>& lines,
                 platform::PrintSettings& printSettings) {
  const std::string file = shell.state().WorkDir + kPrintFile;
  if (!model::ReplaceTextFile(file, Joined(reports::SplitReportLines(lines)))) {
    shell.messages().ShowMessage(kMsgReportNotCreated, platform::Severity::Error,
                                 platform::Buttons::Ok, file);
    // Going on would print whatever an earlier run had left under this name.
    return;
  }
  PrintReportFile(shell.ui(), shell.messages(), file, printSettings);
}

void SaveReport(Shell& shell, const std::vector<std::string>& lines) {
  const std::string& chartPath = shell.chart().path;
  const std::optional<std::string> destination =
      SaveReportCopyDialog(shell.ui(), chartPath, kCopySuffix, TextAsName(shell, kLangSave));
  // Leaves before the copy is composed, with no message, when no destination was given.
  if (!destination) return;
  const std::vector<std::string> saved = reports::SavedLinkReport(
      std::string(model::FileNamePart(chartPath)), shell.state().todayDate, lines);
  if (!model::ReplaceTextFile(*destination, Joined(saved))) {
    shell.messages().ShowMessage(kMsgCopyNotCreated, platform::Severity::Error);
  }
}

// The window over the report file: its lines as entries, an empty one shown as ".  ".
void ShowReportWindow(Shell& shell, QWidget* parent, const std::string& reportFile,
                      platform::PrintSettings& printSettings) {
  // Read once and kept for the whole run of the window: Print and Save use these lines when
  // clicked, not the file.
  const std::optional<std::vector<std::string>> lines = model::ReadTextLines(reportFile);
  if (!lines) {
    shell.messages().ShowMessage(kMsgReportNotCreated, platform::Severity::Error,
                                 platform::Buttons::Ok, reportFile);
    return;
  }
  const platform::LangTable& lang = shell.lang();
  ReportListDialog dialog("CONNECTDIAGNOSTICS", LangString(lang, kLangTitle), kListId, parent);
  for (const std::string& entry : reports::SplitReportLines(*lines))
    dialog.list()->addItem(QString::fromStdString(entry.empty() ? kEmptyEntry : entry));
  // Has to follow the loop, since an empty list has no row to select.
  dialog.list()->setCurrentRow(0);
  dialog.AddButton(kPrintId, LangString(lang, kLangPrint),
                   [&] { PrintReport(shell, *lines, printSettings); });
  dialog.AddButton(kSaveId, LangString(lang, kLangSave), [&] { SaveReport(shell, *lines); });
  dialog.AddButton(kCloseId, LangString(lang, kLangClose), [&] { dialog.accept(); });
  dialog.AddButton(kHelpId, LangString(lang, kLangHelp),
                   [&] { ShowHelp(shell, kHelpConnectorDiagnostics); });
  dialog.list()->setFocus();
  // Keeps this function, and with it the lines that the handlers refer to, alive until the window
  // is closed.
  dialog.exec();
}

}  // namespace

int RunConnectorDiagnostics(Shell& shell, QWidget* parent, platform::PrintSettings& printSettings) {
  const std::string reportFile = shell.state().WorkDir + std::string(reports::kConnectorReportFile);
  const reports::ConnectorCheck check =
      reports::CheckConnectors(shell.chart(), shell.lang(), shell.ui());
  // Asked for before the window opens, as its exec() would hold this call back until the user
  // closes it.
  shell.RepaintChartArea();
  if (!model::ReplaceTextFile(reportFile, Joined(check.lines))) {
    shell.messages().ShowMessage(kMsgReportNotCreated, platform::Severity::Error,
                                 platform::Buttons::Ok, reportFile);
    return check.counts.goToErrors;
  }
  ShowReportWindow(shell, parent, reportFile, printSettings);
  return check.counts.goToErrors;
}

void RegisterConnectorDiagnostics(CommandTable& table, QWidget* parent) {
  // The handler outlives this function, so it shares ownership of the settings. Every run of the
  // command gets the same object, which carries the settings of one print over to the next. The
  // parent is held as a plain pointer and must exist whenever the command runs.
  auto printSettings = std::make_shared<platform::PrintSettings>();
  table.Set(kCmdConnectorDiagnostics, [parent, printSettings](Shell& shell, int, int) {
    return RunConnectorDiagnostics(shell, parent, *printSettings);
  });
}

}  // namespace editor
