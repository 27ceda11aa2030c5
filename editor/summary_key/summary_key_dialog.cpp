/*
 * Shows the chart header as a form and writes the entries back. The constructor fills the fields,
 * and StoreFields is the way back for what the user typed: it checks the date first and marks the
 * document modified only when the header really differs. OK closes the dialog after a successful
 * store, while Approve stores in the same way, runs ApprovalDialog and then refreshes the version,
 * last approval date and project type from the result. ShowSummaryKey runs the dialog modally.
 */
#include "editor/summary_key/summary_key_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/summary_key/approval_dialog.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/chart_paths.h"

namespace editor {
namespace {

constexpr int kLangTitle = 182;
constexpr int kLangLastApproved = 183, kLangProcessName = 184, kLangVersion = 185;
constexpr int kLangDate = 186, kLangChartedBy = 187, kLangDateHint = 244, kLangStatus = 394;
constexpr int kLangProjectType = 403, kLangApprove = 404, kLangFileName = 405, kLangFolder = 406;
constexpr int kLangApproved = 227, kLangInProgress = 228;
constexpr int kHelpSummaryKey = 365;
constexpr int kMsgBadDate = 49;
constexpr int kProcessNameId = 514, kProjectTypeId = 102, kChartedById = 511, kDateId = 506;
constexpr int kVersionId = 503, kStatusId = 2106, kLastApprovedId = 507, kFileNameId = 110,
              kFolderId = 108, kApproveId = 594;
constexpr int kProcessNameLength = 28, kChartedByLength = 30, kDateLength = 11;
constexpr int kTypedTypeLength = 17;  // of the project type the approval reads

QLabel* Shown(int id, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(ControlName(id));
  return label;
}

QLineEdit* Field(int id, const std::string& text, int length) {
  auto* field = new QLineEdit(FromChartText(text));
  field->setObjectName(ControlName(id));
  // QLineEdit cuts a text that is already longer than the limit, so an overlong header value is
  // shown shortened, and StoreFields then writes the shortened form back.
  field->setMaxLength(length);
  return field;
}

// The chart's date as the field shows it: empty unless it reads like MM/DD/YYYY.
std::string ShownDate(const std::string& date) {
  // The length test comes first because positions 2 and 5 are read after it. Only the separators
  // count: "03/15/2024" is shown, "2024-03-15" gives an empty field.
  return date.size() >= 6 && date[2] == '/' && date[5] == '/' ? date : std::string();
}

}  // namespace

SummaryKeyDialog::SummaryKeyDialog(Shell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell), names_(LoadProjectTypeNames(shell.lang())) {
  setObjectName(QStringLiteral("SUMKEY"));
  const platform::LangTable& lang = shell.lang();
  model::ChartHeader& header = shell.chart().header;
  setWindowTitle(LangString(lang, kLangTitle));
  // This writes to the chart's header as soon as the dialog opens. StoreFields takes its
  // comparison copy later, so the refreshed text alone does not mark the document modified.
  header.VersionText = model::VersionText(model::VersionHundredths(header.currentVersion));
  const bool approved = header.ApprovedFlag != 0;

  processName_ = Field(kProcessNameId, header.ProcessName, kProcessNameLength);
  chartedBy_ = Field(kChartedById, header.ChartedBy, kChartedByLength);
  date_ = Field(kDateId, ShownDate(header.ChartDate), kDateLength);
  projectType_ = new QComboBox;
  projectType_->setObjectName(ControlName(kProjectTypeId));
  // The list only offers the names; any other text can be typed and stored. It is the approval
  // that insists on one of the listed names.
  projectType_->setEditable(true);
  for (const std::string& name : names_) projectType_->addItem(FromChartText(name));
  projectType_->lineEdit()->setMaxLength(static_cast<int>(model::kProjectTypeNameLength));
  projectType_->setEditText(FromChartText(header.ProjectType));
  version_ = Shown(kVersionId, FromChartText(header.VersionText));
  lastApproved_ = Shown(kLastApprovedId, FromChartText(approved ? header.LastApprovedDate : "  "));
  const std::string& path = shell.document().path();

  auto* grid = new QGridLayout(this);
  int row = 0;
  // Adds one line of the form and moves `row` on. After the nine calls below `row` is 9, the grid
  // line that the buttons take.
  auto add = [&](int record, QWidget* value, QWidget* beside = nullptr) {
    grid->addWidget(new QLabel(LangString(lang, record)), row, 0);
    grid->addWidget(value, row, 1);
    if (beside != nullptr) grid->addWidget(beside, row, 2);
    ++row;
  };
  add(kLangProcessName, processName_);
  add(kLangProjectType, projectType_);
  add(kLangVersion, version_);
  add(kLangChartedBy, chartedBy_);
  add(kLangDate, date_, new QLabel(LangString(lang, kLangDateHint)));
  add(kLangStatus, Shown(kStatusId, LangString(lang, approved ? kLangApproved : kLangInProgress)));
  add(kLangLastApproved, lastApproved_);
  add(kLangFileName, Shown(kFileNameId, FromChartText(std::string(model::FileNamePart(path)))));
  add(kLangFolder, Shown(kFolderId, FromChartText(std::string(model::DirectoryPart(path)))));

  auto* approve = MakeButton(this, kApproveId, LangString(lang, kLangApprove));
  // A summary chart is not the chart to approve: the approval would write it over its source.
  approve->setEnabled(!shell.state().summaryShown);
  auto* ok = MakeButton(this, 1, LangString(lang, kLangOk));
  ok->setDefault(true);
  auto* cancel = MakeButton(this, 2, LangString(lang, kLangCancel));
  auto* help = MakeButton(this, 9, LangString(lang, kLangHelp));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(approve);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  grid->addLayout(buttons, row, 0, 1, 3);
  connect(approve, &QPushButton::clicked, this, [this] { Approve(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    // A refused date keeps the dialog open with all entries as typed.
    if (StoreFields()) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] { ShowHelp(shell_, kHelpSummaryKey); });
  if (parent != nullptr) {
    // Left of the window's middle, 400 above the bottom of its client area.
    move(parent->mapToGlobal(QPoint(parent->width() / 2 - 250, parent->height() - 400)));
  }
  processName_->setFocus();
}

bool SummaryKeyDialog::StoreFields() {
  const std::string date = ToChartText(date_->text()).substr(0, kDateLength);
  // The date is checked before the header is touched, so a refused date leaves every field of the
  // chart as it was.
  if (!model::ValidateChartDate(date, CurrentYears(shell_.state()))) {
    shell_.messages().ShowMessage(kMsgBadDate, platform::Severity::Error, platform::Buttons::Ok,
                                  date);
    return false;
  }
  model::ChartHeader& header = shell_.chart().header;
  // Comparing the whole header with this copy keeps an OK without changes from marking the
  // document modified.
  const model::ChartHeader before = header;
  header.ChartDate = date;
  // The field's limit counts Qt characters; this cut applies to the converted chart text, which is
  // what the header receives.
  header.ProcessName = ToChartText(processName_->text()).substr(0, kProcessNameLength);
  header.ChartedBy = ToChartText(chartedBy_->text()).substr(0, kChartedByLength);
  header.ProjectType =
      ToChartText(projectType_->currentText()).substr(0, model::kProjectTypeNameLength);
  if (!(header == before)) shell_.document().MarkModified();
  return true;
}

void SummaryKeyDialog::Approve() {
  // The approval saves the chart: what the key shows now is saved with it.
  if (!StoreFields()) return;
  // The parent is this dialog's own parent, so the approval dialog places itself relative to that
  // window and not to the summary key.
  ApprovalDialog approval(shell_, parentWidget(),
                          ToChartText(projectType_->currentText()).substr(0, kTypedTypeLength));
  approval.exec();
  // Fetched only after exec, because a successful approval reloads the document; a reference taken
  // earlier would rely on the header surviving that.
  const model::ChartHeader& header = shell_.chart().header;
  version_->setText(FromChartText(header.VersionText));
  lastApproved_->setText(FromChartText(header.LastApprovedDate));
  // The items were added in the order of the types, so type 3 is index 2. With 0 nothing was
  // approved and the typed text stays.
  if (approval.approvedType() != 0) projectType_->setCurrentIndex(approval.approvedType() - 1);
}

int ShowSummaryKey(Shell& shell, QWidget* parent) {
  SummaryKeyDialog dialog(shell, parent);
  dialog.exec();
  // The result is 1 for OK and Cancel alike; callers cannot learn from it whether anything was
  // stored.
  return 1;
}

}  // namespace editor
