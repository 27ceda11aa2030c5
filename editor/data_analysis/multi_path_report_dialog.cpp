/*
 * Builds the report of a segment group into one file in WorkDir and shows it in a modal window.
 * Showing, printing and copying all work from that one file, so nothing of the window is made
 * until the build has succeeded. The figures are computed apart from it, from the chart and the
 * group's common() part.
 */
#include "editor/data_analysis/multi_path_report_dialog.h"

#include <QListWidget>

#include "editor/report_files/print_report_file.h"
#include "editor/report_files/report_copy.h"
#include "editor/report_files/report_figures.h"
#include "editor/report_files/figure_view.h"
#include "editor/report_files/report_list_dialog.h"
#include "editor/shell/commands.h"
#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/segment_group.h"
#include "reports/multi_path_report.h"

namespace editor {
namespace {

constexpr int kHelpDataReport = 330;

// LangTable records of the window.
constexpr int kLangTitle = 232;
constexpr int kLangClose = 236;
constexpr int kLangPrint = 237;
constexpr int kLangCopyToFile = 238;

// Controls of the layout.
constexpr int kPrintId = 101;
constexpr int kListId = 102;
constexpr int kCopyId = 1;
constexpr int kCloseId = 2;

constexpr const char* kCopySuffix = "(MData).txt";
const CopyFailureTexts kCopyFailures{"DAP File Open 1 Failure",
                                     "File is being used by another program."};

}  // namespace

int CreateMultiPathReport(Shell& shell, const model::SegmentGroup& group, QWidget* parent,
                          platform::PrintSettings& printSettings) {
  const std::string& workDir = shell.state().WorkDir;
  if (reports::BuildMultiPathReport(shell.chart(), shell.lang(), group, workDir,
                                    shell.messages()) != 1) {
    return 0;
  }
  const std::string file = workDir + std::string(reports::kMultiPathReportFile);
  const platform::LangTable& lang = shell.lang();
  // Used twice, beside the lines in the window and on the printed figure page, so both show the
  // same numbers.
  const reports::TimeFigures figures = reports::GroupFigures(shell.chart(), group.common());
  const FigurePage figurePage{figures, shell.chart().header.workingHoursPerDay,
                              render::TimeFigureTextsFrom(shell.lang())};
  ReportListDialog dialog("DATARPTMULTI", LangString(lang, kLangTitle), kListId, parent);
  dialog.AddButton(kPrintId, LangString(lang, kLangPrint), [&] {
    PrintReportFile(shell.ui(), shell.messages(), file, printSettings, &figurePage);
  });
  dialog.AddButton(kCopyId, LangString(lang, kLangCopyToFile), [&] {
    const std::optional<std::string> destination = SaveReportCopyDialog(
        shell.ui(), shell.chart().path, kCopySuffix, TextAsName(shell, kLangCopyToFile));
    // A dialog left without a destination copies nothing; the report file itself is only read
    // here.
    if (destination) CopyReportFile(shell.ui(), file, *destination, kCopyFailures);
  });
  dialog.AddButton(kCloseId, LangString(lang, kLangClose), [&] { dialog.accept(); });
  dialog.AddButton(9, LangString(lang, kLangHelp), [&] { ShowHelp(shell, kHelpDataReport); });
  dialog.ShowFigures(MakeFigureView(shell, figures));
  dialog.ShowFile(file);
  dialog.list()->setFocus();
  // Blocks until the window is closed, which keeps the locals that the handlers refer to alive.
  // Its result is not used: the 1 returned below tells that the window was shown, whatever was
  // done in it.
  dialog.exec();
  return 1;
}

}  // namespace editor
