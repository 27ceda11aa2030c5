/*
 * Runs the analysis, keeps its lines in lines_ and shows them in a window that is made once and
 * then reused. The same lines go to a report file, and it is that file, not lines_, that printing
 * and copying read. Going to a finding works from lines_ instead, by the row chosen in the list,
 * so list and lines_ have to be filled together.
 */
#include "editor/chart_analysis/chart_analysis_feature.h"

#include <QListWidget>
#include <algorithm>

#include "editor/report_files/print_report_file.h"
#include "editor/report_files/report_copy.h"
#include "editor/report_files/report_list_dialog.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/shell.h"
#include "model/chart_paths.h"
#include "model/text_files.h"
#include "model/today.h"
#include "platform/codepage.h"

namespace editor {
namespace {

constexpr int kHelpContext = 363;
constexpr int kLangTitle = 327;
constexpr int kLangPrint = 237;
constexpr int kLangCopy = 238;
constexpr int kLangClose = 109;
constexpr int kLangHelp = 120;
constexpr int kLangGoTo = 650;
constexpr int kLangRerun = 651;
constexpr int kLangNoFindings = 681;
// The window's controls.
constexpr int kList = 764;
constexpr int kPrint = 762;
constexpr int kClose = 763;
constexpr int kHelp = 9;
constexpr int kCopy = 765;
constexpr int kRerun = 766;
constexpr int kGoTo = 767;
// A language table record like those above, not a control.
constexpr int kLangChooseALine = 567;
constexpr const char* kReportFile = "dsegrpt.xxx";
constexpr const char* kCopySuffix = "(Analysis).txt";

}  // namespace

ChartAnalysisFeature::ChartAnalysisFeature(Shell& shell, QWidget* parent)
    : shell_(shell), parent_(parent) {}

// Defined here, where ReportListDialog is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
ChartAnalysisFeature::~ChartAnalysisFeature() = default;

void ChartAnalysisFeature::RegisterCommands(CommandTable& table) {
  // The handler holds a pointer to this object, so the feature has to outlive the table's use of
  // it.
  table.Set(kCmdChartAnalysis, [this](Shell&, int, int) { return Run(); });
}

std::string ChartAnalysisFeature::ReportPath() const {
  // Joined without a separator, so WorkDir has to end with one.
  return shell_.state().WorkDir + kReportFile;
}

// Serves both the menu command and the Rerun button. Row i of the list is lines_[i], headings
// included, and GoTo relies on that; a row added or left out here would send it to the wrong cell.
int ChartAnalysisFeature::Run() {
  lines_ = reports::AnalyzeChart(shell_.chart(), shell_.lang());
  // The list shows the findings even when the report file cannot be written; Print and Copy
  // then say that they cannot read it.
  model::ReplaceTextFile(ReportPath(), reports::AnalysisReportText(lines_));
  // Has to come before the first use of window_; later runs find the window already made, perhaps
  // hidden by Close.
  if (!window_) Create();
  QListWidget* list = window_->list();
  list->clear();
  for (const reports::AnalysisLine& line : lines_)
    list->addItem(QString::fromStdString(platform::Cp1252ToUtf8(line.text)));
  // An empty list would leave the user wondering whether the analysis ran.
  if (lines_.empty())
    list->addItem(
        QString::fromStdString(platform::Cp1252ToUtf8(shell_.lang().LangText(kLangNoFindings))));
  // The first line is current but not chosen: Goto Sel Msg asks for a choice first.
  if (list->count() > 0) list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  // The window may be hidden, or open behind another one on a rerun, so it is shown, raised and
  // activated each time.
  window_->show();
  window_->raise();
  window_->activateWindow();
  list->setFocus();
  return 1;
}

void ChartAnalysisFeature::Create() {
  const platform::LangTable& lang = shell_.lang();
  // Captures the local lang by reference, which is fine only because it is called within Create;
  // the button handlers below run later and capture this instead.
  const auto text = [&lang](int n) {
    return QString::fromStdString(platform::Cp1252ToUtf8(lang.LangText(n)));
  };
  window_ = std::make_unique<ReportListDialog>("ANALYSISRPT", text(kLangTitle), kList, parent_);
  window_->AddButton(kGoTo, text(kLangGoTo), [this] { GoTo(); });
  window_->AddButton(kRerun, text(kLangRerun), [this] { Run(); });
  window_->AddButton(kPrint, text(kLangPrint), [this] { Print(); });
  window_->AddButton(kCopy, text(kLangCopy), [this] { Copy(); });
  window_->AddButton(kClose, text(kLangClose), [this] { window_->hide(); });
  window_->AddButton(kHelp, text(kLangHelp), [this] { shell_.ui().ShowHelp(kHelpContext); });
  // Activating a line, for instance by a double click, does the same as the Goto button.
  QObject::connect(window_->list(), &QListWidget::itemActivated, window_.get(),
                   [this](QListWidgetItem*) { GoTo(); });
}

void ChartAnalysisFeature::GoTo() {
  // Reads the selection and not the current row, since Run makes row 0 current without selecting
  // it. With nothing selected, line is -1.
  const QList<QListWidgetItem*> chosen = window_->list()->selectedItems();
  const int line = chosen.isEmpty() ? -1 : window_->list()->row(chosen.front());
  // Has to stand before the range check: with no findings the list still has one row, and row 0
  // against a size of 0 would bring up the request to choose a line.
  if (lines_.empty()) return;  // the list only says there are no findings
  if (line < 0 || line >= static_cast<int>(lines_.size())) {
    shell_.ui().MessageBox(shell_.lang().LangText(kLangTitle),
                           shell_.lang().LangText(kLangChooseALine), platform::Buttons::Ok,
                           platform::Icon::Information);
    return;
  }
  const reports::AnalysisLine& finding = lines_[static_cast<std::size_t>(line)];
  // Headings take up rows as well but lead to no cell.
  if (finding.IsHeading()) return;
  shell_.ShowReportedCell(finding.column, finding.row);
}

void ChartAnalysisFeature::Print() {
  PrintReportFile(shell_.ui(), shell_.messages(), ReportPath(), printSettings_);
}

void ChartAnalysisFeature::Copy() {
  const std::string chartPath = shell_.document().path();
  const std::optional<std::string> destination =
      SaveReportCopyDialog(shell_.ui(), chartPath, kCopySuffix, shell_.lang().LangText(kLangTitle));
  // Without a destination nothing is copied.
  if (!destination) return;
  // Two lines that go only into the copy: the chart's file name in brackets, then today's date.
  const std::string header = "Chart Analysis (" + std::string(model::FileNamePart(chartPath)) +
                             ")\n" + model::TodayDate() + "\n";
  CopyReportFile(shell_.ui(), ReportPath(), *destination,
                 {.sourceUnreadable = "Chart Analysis File Open 1 Failure",
                  .destinationUnwritable = "Chart Analysis File Open 2 Failure"},
                 header);
}

}  // namespace editor
