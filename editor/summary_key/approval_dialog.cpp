/*
 * Takes an approval through one sequence in Approve: the project type, approver and date are
 * checked, the user confirms, the approval is recorded in the header and SaveApproved writes the
 * file. The header is changed only after the confirmation. A refused entry, a declined question or
 * a failed save leaves the dialog open, and for a failed save the header copy taken before
 * recording is put back. Only a completed save sets the approved type and closes the dialog as
 * accepted, which is how the caller tells an approval from a cancelled dialog.
 */
#include "editor/summary_key/approval_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/shell/caption.h"
#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/summary_key/project_types.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/approval.h"
#include "model/chart_saver.h"
#include "model/kinds.h"
#include "model/library_info.h"

namespace editor {
namespace {

constexpr int kLangTitle = 206;
constexpr int kLangSteps = 202, kLangDate = 203, kLangApprover = 204;
constexpr int kLangConfirmCaption = 432, kLangConfirmText = 434, kLangNewVersion = 211;
constexpr int kLangProjectType = 403;
constexpr int kHelpApproval = 385;
constexpr int kMsgNoApprover = 55, kMsgBadDate = 57, kMsgNotSaved = 58, kMsgUnknownType = 130;
constexpr int kStepsId = 120, kDateId = 103, kApproverId = 104;
constexpr int kApproverLength = 19;
constexpr int kDateLength = 19;

std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

ApprovalDialog::ApprovalDialog(Shell& shell, QWidget* parent, std::string projectType)
    : QDialog(parent), shell_(shell), projectType_(std::move(projectType)) {
  setObjectName(QStringLiteral("V_ersion"));
  const platform::LangTable& lang = shell.lang();
  setWindowTitle(LangString(lang, kLangTitle));
  auto* steps = new QLabel(QString::number(model::StepCount(shell.chart())));
  steps->setObjectName(ControlName(kStepsId));
  date_ = new QLineEdit(FromChartText(shell.state().todayDate));
  date_->setObjectName(ControlName(kDateId));
  date_->setMaxLength(kDateLength);
  // The field starts with a single blank. Approve strips blanks at both ends, so an untouched
  // field is refused like an empty one.
  approver_ = new QLineEdit(QStringLiteral(" "));
  approver_->setObjectName(ControlName(kApproverId));
  approver_->setMaxLength(kApproverLength);
  auto* ok = MakeButton(this, 1, LangString(lang, kLangOk));
  ok->setDefault(true);
  auto* cancel = MakeButton(this, 2, LangString(lang, kLangCancel));
  auto* help = MakeButton(this, 9, LangString(lang, kLangHelp));

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(LangString(lang, kLangSteps)), 0, 0);
  grid->addWidget(steps, 0, 1);
  grid->addWidget(new QLabel(LangString(lang, kLangDate)), 1, 0);
  grid->addWidget(date_, 1, 1);
  grid->addWidget(new QLabel(LangString(lang, kLangApprover)), 2, 0);
  grid->addWidget(approver_, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  grid->addLayout(buttons, 3, 0, 1, 2);
  connect(ok, &QPushButton::clicked, this, [this] { Approve(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { ShowHelp(shell_, kHelpApproval); });
  if (parent != nullptr) {
    // Right of the window's middle, 250 above the bottom of its client area.
    move(parent->mapToGlobal(QPoint(parent->width() / 2 + 100, parent->height() - 250)));
  }
  approver_->setFocus();
  approver_->selectAll();
}

void ApprovalDialog::Approve() {
  platform::Messages& messages = shell_.messages();
  const ProjectTypeNames names = LoadProjectTypeNames(shell_.lang());
  const int type = ProjectTypeNumber(names, projectType_);
  // The type is fixed when the dialog opens and has no field here, so after this message the user
  // has to cancel and correct it in the Summary Key dialog.
  if (type == 0) {
    messages.ShowMessage(kMsgUnknownType, platform::Severity::Error);
    return;
  }
  model::Approval approval;
  approval.projectType = type;
  // Types count from 1 and the array from 0: type 3 takes names[2]. The check for 0 above keeps
  // the index from wrapping round.
  approval.projectTypeName = names[static_cast<std::size_t>(type - 1)];
  approval.approver = TrimmedRight(ToChartText(approver_->text()));
  while (!approval.approver.empty() && approval.approver.front() == ' ')
    approval.approver.erase(0, 1);
  if (approval.approver.empty()) {
    messages.ShowMessage(kMsgNoApprover, platform::Severity::Error);
    return;
  }
  approval.date = ToChartText(date_->text());
  if (!model::ValidateApprovalDate(approval.date, CurrentYears(shell_.state()))) {
    messages.ShowMessage(kMsgBadDate, platform::Severity::Error);
    return;
  }
  model::Chart& chart = shell_.chart();
  const model::ChartHeader& header = chart.header;
  // This number is used only in the confirmation text. RecordApproval is not given it, so both
  // have to follow the same version rule for the user to confirm the version that is recorded.
  const int next = model::NextVersion(type, model::VersionHundredths(header.currentVersion),
                                      header.VersionHistory.empty());
  if (!Confirmed(model::VersionText(next), approval.date, approval.approver)) return;

  // The copy has to be taken before RecordApproval changes the header, because SaveApproved
  // restores the header from it when the file cannot be written.
  const model::ChartHeader before = chart.header;
  approval.steps = model::StepCount(chart);
  model::RecordApproval(chart.header, approval);
  shell_.document().MarkModified();
  if (!SaveApproved(before)) {
    messages.ShowMessage(kMsgNotSaved, platform::Severity::Error);
    return;
  }
  // Set only after the save has succeeded, so approvedType() stays 0 after a cancel or a failure.
  approvedType_ = type;
  accept();
}

bool ApprovalDialog::Confirmed(const std::string& version, const std::string& date,
                               const std::string& approver) {
  const platform::LangTable& lang = shell_.lang();
  // The parts are joined in the chart's own character encoding and converted once as a whole
  // below; the caption is fetched as UTF-8 and needs no conversion.
  const std::string text = lang.LangText(kLangConfirmText) + "\n\n" +
                           lang.LangText(kLangNewVersion) + " " + version + "\n\n" +
                           lang.LangText(kLangProjectType) + " " + projectType_ + "\n\n" +
                           lang.LangText(kLangDate) + " " + date + "\n\n" +
                           lang.LangText(kLangApprover) + " " + approver;
  return shell_.ui().MessageBox(lang.LangTextUtf8(kLangConfirmCaption),
                                FromChartText(text).toStdString(), platform::Buttons::OkCancel,
                                platform::Icon::Information) == platform::Answer::Ok;
}

bool ApprovalDialog::SaveApproved(const model::ChartHeader& before) {
  ChartDocument& document = shell_.document();
  model::Chart& chart = document.chart();
  const std::string path = document.path();
  // A chart without a path has no file to write to and counts as a failed save; the test comes
  // first, so SaveChart is not called with an empty path.
  if (path.empty() || model::SaveChart(chart, path) != 1) {
    chart.header = before;
    return false;
  }
  document.Saved(path);
  // `chart` is used again after the reload, so Reload has to refill the same Chart object;
  // replacing it would leave the reference dangling.
  document.Reload();
  const EditorState& s = shell_.state();
  model::WriteLibraryInfo(chart, true, path, s.todayDate, s.WorkDir);
  UpdateTitle(shell_);
  return true;
}

}  // namespace editor
