/*
 * Builds the single-path data report into files in WorkDir and shows those files in a modal
 * window. CreateDataReport runs the build first and stops if it fails, so its window opens only
 * over files just written. The window keeps one piece of state, whether the summary or the detail
 * is chosen: the radio buttons set it, and Print and the text copy read it when clicked. The
 * delimited copy ignores that choice, as it has a file of its own.
 */
#include "editor/data_analysis/data_report_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "editor/report_files/print_report_file.h"
#include "editor/report_files/report_copy.h"
#include "editor/report_files/report_figures.h"
#include "editor/report_files/figure_view.h"
#include "editor/report_files/report_list_dialog.h"
#include "editor/shell/commands.h"
#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/path_files.h"
#include "reports/data_report.h"

namespace editor {
namespace {

constexpr int kHelpDataReport = 330;

// LangTable records of the window.
constexpr int kLangTitle = 232;
constexpr int kLangSummary = 233;
constexpr int kLangDetail = 234;
constexpr int kLangClose = 236;
constexpr int kLangPrint = 237;
constexpr int kLangCopyToFile = 238;
constexpr int kLangCopyDelimited = 573;

// Controls of the layout.
constexpr int kSummaryId = 750;
constexpr int kDetailId = 751;
constexpr int kPrintId = 752;
constexpr int kCloseId = 753;
constexpr int kListId = 754;
constexpr int kCopyId = 755;
constexpr int kCopyDelimitedId = 101;

constexpr const char* kTextCopySuffix = "(Data).txt";

// The fixed texts of the window's boxes.
constexpr const char* kDetailUnreadable = " DAP_RAD File Open Failure";
const CopyFailureTexts kCopyFailures{"DAP File Open 1 Failure",
                                     "File is being used by another program."};

}  // namespace

int CreateDataReport(Shell& shell, const std::string& pathFile, std::time_t reportTime,
                     QWidget* parent, platform::PrintSettings& printSettings) {
  const std::string& workDir = shell.state().WorkDir;
  if (reports::BuildSinglePathReport(shell.chart(), shell.lang(), pathFile, reportTime, workDir,
                                     shell.messages()) != 1) {
    return 0;
  }
  // The figures come from a second reading of the path file, not from the report files that the
  // build has written, so the path file must still be in place here.
  std::vector<model::DataPathLine> path;
  model::ReadDataPath(shell.chart(), pathFile, path);
  ShowDataReportDialog(shell, parent, printSettings,
                       reports::DataPathFigures(shell.chart(), path));
  return 1;
}

// Only shows, prints and copies: the report files must already be in WorkDir when this is called.
void ShowDataReportDialog(Shell& shell, QWidget* parent, platform::PrintSettings& printSettings,
                          const reports::TimeFigures& figures) {
  const platform::LangTable& lang = shell.lang();
  const std::string workDir = shell.state().WorkDir;
  const std::string summaryFile = workDir + std::string(reports::kDataSummaryFile);
  const std::string detailFile = workDir + std::string(reports::kDataDetailFile);
  const std::string delimitedFile = workDir + std::string(reports::kDataDelimitedFile);
  // Read at the time of a click, so Print and Copy follow the latest choice: once the detail
  // button has set this to true, viewFile() gives detailFile.
  bool detail = false;
  const auto viewFile = [&] { return detail ? detailFile : summaryFile; };
  const auto copy = [&](const std::string& source, std::string_view suffix) {
    const std::optional<std::string> destination = SaveReportCopyDialog(
        shell.ui(), shell.chart().path, suffix, TextAsName(shell, kLangCopyToFile));
    // Without a destination nothing is copied and no message is shown.
    if (destination) CopyReportFile(shell.ui(), source, *destination, kCopyFailures);
  };

  ReportListDialog dialog("DATAREPORT", LangString(lang, kLangTitle), kListId, parent);
  dialog.AddChoice(kSummaryId, LangString(lang, kLangSummary), [&] {
    detail = false;
    dialog.ShowFile(summaryFile);
  })->setChecked(true);
  dialog.AddChoice(kDetailId, LangString(lang, kLangDetail), [&] {
    // Switched before the file is shown, and not switched back when showing fails, so Print and
    // Copy then still take the detail file.
    detail = true;
    if (!dialog.ShowFile(detailFile)) {
      shell.ui().MessageBox("Error", kDetailUnreadable, platform::Buttons::Ok,
                            platform::Icon::Error);
    }
  });
  // The print handler passes the address of this page, so it has to live as long as the window
  // does.
  const FigurePage figurePage{figures, shell.chart().header.workingHoursPerDay,
                              render::TimeFigureTextsFrom(shell.lang())};
  dialog.AddButton(kPrintId, LangString(lang, kLangPrint), [&] {
    PrintReportFile(shell.ui(), shell.messages(), viewFile(), printSettings, &figurePage);
  });
  dialog.AddButton(kCopyId, LangString(lang, kLangCopyToFile),
                   [&] { copy(viewFile(), kTextCopySuffix); });
  dialog.AddButton(kCopyDelimitedId, LangString(lang, kLangCopyDelimited),
                   [&] { copy(delimitedFile, kDelimitedCopySuffix); });
  dialog.AddButton(kCloseId, LangString(lang, kLangClose), [&] { dialog.accept(); });
  dialog.AddButton(9, LangString(lang, kLangHelp), [&] { ShowHelp(shell, kHelpDataReport); });
  dialog.ShowFigures(MakeFigureView(shell, figures));
  dialog.ShowFile(summaryFile);
  dialog.list()->setFocus();
  // The handlers hold references to locals of this function. They stay valid because exec()
  // returns only when the window is closed; a window shown without waiting would outlive them.
  dialog.exec();
}

}  // namespace editor
