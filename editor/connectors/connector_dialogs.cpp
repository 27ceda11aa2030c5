/*
 * Builds the two connector dialogs and turns what is typed in them into chart texts. The
 * constructors fill the fields from the connector's stored data or, for a TARGET, from a proposed
 * name; Confirm reads them back in chart bytes, checks them and accepts only once the model has
 * taken them. In the GOTO dialog the folder and file fields also decide which chart's targets the
 * name list offers, and after the start only the buttons refill that list. EditConnector runs
 * either dialog and passes a proposed name on through the session.
 */
#include "editor/connectors/connector_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "editor/connectors/connector_session.h"
#include "editor/connectors/list_targets.h"
#include "editor/files/choose_file.h"
#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/chart_paths.h"
#include "model/chart_targets.h"
#include "platform/codepage.h"

namespace editor {
namespace {

constexpr int kLangGoToTitle = 111;
constexpr int kLangFile = 112;
constexpr int kLangPath = 113;
constexpr int kLangBrowse = 114;
constexpr int kLangThisFile = 115;
constexpr int kLangTargetName = 116;
constexpr int kLangResetList = 117;
constexpr int kLangTargetTitle = 122;
constexpr int kLangTarget = 123;
constexpr int kMsgNoTargetName = 52;
constexpr int kMsgNameTooLong = 53;
constexpr int kHelpGoToConnector = 315;
constexpr int kHelpTargetConnector = 373;
constexpr std::size_t kListedFileLength = 39;
constexpr std::size_t kListedPathLength = 249;

// Controls of the two dialogs.
constexpr int kTargetNameId = 101;
constexpr int kFileId = 102;
constexpr int kPathId = 103;
constexpr int kHideId = 104;
constexpr int kBrowseId = 105;
constexpr int kThisFileId = 106;
constexpr int kResetListId = 107;

// With nothing but blanks, find_last_not_of gives npos, and adding 1 wraps it to 0, so the whole
// text goes; "ab  " is cut from position 2.
std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Typed text is converted before it is trimmed, so callers measure it in chart bytes, and a field
// of blanks counts as empty.
std::string FieldText(const QString& text) { return WithoutTrailingBlanks(ToChartText(text)); }

// The chart's own file name, in chart bytes.
std::string OwnFileName(Shell& shell) {
  // The document path is UTF-8 while the connector texts are chart bytes; without the conversion a
  // name with an accent would not equal the stored one.
  return platform::Utf8ToCp1252(std::string(model::FileNamePart(shell.document().path())));
}

QLineEdit* Field(int id) {
  auto* field = new QLineEdit;
  field->setObjectName(ControlName(id));
  return field;
}

// OK, Cancel and Help in a row; Help opens `helpContext`.
QHBoxLayout* DialogButtons(QDialog* dialog, Shell& shell, int helpContext,
                           std::function<void()> confirm) {
  const platform::LangTable& lang = shell.lang();
  auto* ok = MakeButton(dialog, 1, LangString(lang, kLangOk));
  ok->setDefault(true);
  auto* cancel = MakeButton(dialog, 2, LangString(lang, kLangCancel));
  auto* help = MakeButton(dialog, 9, LangString(lang, kLangHelp));
  // OK closes nothing by itself: the callback calls accept() when the entries pass, and otherwise
  // the dialog stays open.
  QObject::connect(ok, &QPushButton::clicked, dialog, std::move(confirm));
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  // The lambda outlives this call, so it copies the helpContext parameter and refers only to the
  // shell, which must outlast the dialog.
  QObject::connect(help, &QPushButton::clicked, dialog,
                   [&shell, helpContext] { ShowHelp(shell, helpContext); });
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(help);
  return row;
}

// Says that a name is too long to be kept and gives the field the focus back.
void RefuseLong(Shell& shell, QLineEdit* field, const std::string& name) {
  shell.messages().ShowMessage(kMsgNameTooLong, platform::Severity::Error, platform::Buttons::Ok,
                               name);
  field->setFocus();
}

}  // namespace

GoToConnectorDialog::GoToConnectorDialog(ConnectorContext& context, int slot)
    : QDialog(context.parent), context_(context), slot_(slot) {
  setObjectName(QStringLiteral("ConnectDlgG"));
  Shell& shell = context.shell;
  const platform::LangTable& lang = shell.lang();
  setWindowTitle(LangString(lang, kLangGoToTitle));

  targetName_ = new QComboBox;
  targetName_->setObjectName(ControlName(kTargetNameId));
  targetName_->setEditable(true);
  targetName_->setInsertPolicy(QComboBox::NoInsert);
  // A new name may begin like a listed one: typing is not completed to it.
  targetName_->setCompleter(nullptr);
  // This limit keeps the name within its length, since Confirm checks the length of the folder and
  // the file only.
  targetName_->lineEdit()->setMaxLength(static_cast<int>(model::kTargetNameLength));
  targetName_->setMinimumContentsLength(static_cast<int>(model::kTargetNameLength));
  file_ = Field(kFileId);
  path_ = Field(kPathId);
  path_->setMinimumWidth(320);
  hide_ = new QCheckBox(LangString(lang, kLangHide));
  hide_->setObjectName(ControlName(kHideId));
  auto* resetList = MakeButton(this, kResetListId, LangString(lang, kLangResetList));
  auto* thisFile = MakeButton(this, kThisFileId, LangString(lang, kLangThisFile));
  auto* browse = MakeButton(this, kBrowseId, LangString(lang, kLangBrowse));

  // Installing the layout on the dialog makes the dialog the parent of the widgets created without
  // one, so they are deleted with it.
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(LangString(lang, kLangTargetName)), 0, 0);
  grid->addWidget(targetName_, 0, 1);
  grid->addWidget(resetList, 0, 2);
  grid->addWidget(new QLabel(LangString(lang, kLangFile)), 1, 0);
  grid->addWidget(file_, 1, 1);
  grid->addWidget(thisFile, 1, 2);
  grid->addWidget(new QLabel(LangString(lang, kLangPath)), 2, 0);
  grid->addWidget(path_, 2, 1);
  grid->addWidget(browse, 2, 2);
  grid->addWidget(hide_, 3, 1);
  grid->addLayout(DialogButtons(this, shell, kHelpGoToConnector, [this] { Confirm(); }), 4, 0, 1,
                  3);
  connect(resetList, &QPushButton::clicked, this, [this] { RefreshTargets(); });
  connect(thisFile, &QPushButton::clicked, this, [this] { ThisFile(); });
  connect(browse, &QPushButton::clicked, this, [this] { Browse(); });

  const model::ConnectorData data = model::ReadConnectorData(shell.chart(), slot);
  hide_->setChecked(data.hidden);
  path_->setText(FromChartText(data.folder));
  file_->setText(FromChartText(data.file));
  // The targets of this chart are at hand; another chart's are listed when asked for.
  if (data.folder.empty() && (data.file.empty() || data.file == OwnFileName(shell))) {
    for (const model::ChartTarget& t : model::ChartTargets(shell.chart()))
      targetName_->addItem(FromChartText(t.name));
  }
  // Adding the first item to an empty combo box selects it and puts its text in the edit line, so
  // the stored name is set after the list is filled.
  targetName_->setEditText(FromChartText(data.targetName));
  targetName_->setFocus();
}

void GoToConnectorDialog::RefreshTargets() {
  const std::string file = FieldText(file_->text()).substr(0, kListedFileLength);
  const std::string path = FieldText(path_->text()).substr(0, kListedPathLength);
  const TargetList list = ListTargets(context_, path, file);
  // Any other result leaves the old list and the typed name in place.
  if (list.result != 1) return;
  // clear() also empties the edit line, so the typed name is saved here and put back after the
  // refill.
  const QString typed = targetName_->currentText();
  targetName_->clear();
  for (const std::string& name : list.names) targetName_->addItem(FromChartText(name));
  targetName_->setEditText(typed);
}

// The empty folder matters: the file name alone equals the chart's own name in ListTargets, which
// then takes the targets from the chart in memory and reads no file.
void GoToConnectorDialog::ThisFile() {
  file_->setText(FromChartText(OwnFileName(context_.shell)));
  path_->clear();
  RefreshTargets();
}

void GoToConnectorDialog::Browse() {
  Shell& shell = context_.shell;
  const ChosenFile chosen = ChooseFile(shell, kFileChartOpen, FileDialogMode::Open);
  if (!chosen.confirmed) return;
  const std::string folder(model::DirectoryPart(chosen.path));
  const std::string name(model::FileNamePart(chosen.path));
  // Lengths are measured in Windows-1252, the form in which the texts are stored: an accented
  // letter takes two bytes in the UTF-8 path but one there.
  if (platform::Utf8ToCp1252(folder).size() > model::kConnectorFolderLength) {
    RefuseLong(shell, path_, platform::Utf8ToCp1252(folder));
    return;
  }
  if (platform::Utf8ToCp1252(name).size() > model::kConnectorFileLength) {
    RefuseLong(shell, file_, platform::Utf8ToCp1252(name));
    return;
  }
  // Both fields change only after both lengths have passed, so a refused choice does not leave a
  // new folder beside an old file name.
  path_->setText(QString::fromStdString(folder));
  file_->setText(QString::fromStdString(name));
  RefreshTargets();
}

// The checks come before the model is touched; each refusal gives the focus to the field to
// correct and leaves the dialog open.
void GoToConnectorDialog::Confirm() {
  Shell& shell = context_.shell;
  model::GoToSetup setup;
  setup.targetName = FieldText(targetName_->currentText());
  setup.folder = FieldText(path_->text());
  setup.file = FieldText(file_->text());
  setup.hidden = hide_->isChecked();
  if (setup.targetName.empty()) {
    shell.messages().ShowMessage(kMsgNoTargetName, platform::Severity::Warning);
    targetName_->setFocus();
    return;
  }
  // A name cut to what the entries hold would name another file.
  if (setup.folder.size() > model::kConnectorFolderLength) {
    RefuseLong(shell, path_, setup.folder);
    return;
  }
  if (setup.file.size() > model::kConnectorFileLength) {
    RefuseLong(shell, file_, setup.file);
    return;
  }
  if (model::SetGoToConnector(shell.chart(), slot_, setup) < 0) return;
  // If the next connector dialog is for a TARGET, it starts with this name.
  context_.session.proposedTargetName = setup.targetName;
  accept();
}

TargetConnectorDialog::TargetConnectorDialog(ConnectorContext& context, int slot,
                                             const std::string& proposedName)
    : QDialog(context.parent), context_(context), slot_(slot) {
  setObjectName(QStringLiteral("ConnectDlgT"));
  Shell& shell = context.shell;
  const platform::LangTable& lang = shell.lang();
  setWindowTitle(LangString(lang, kLangTargetTitle));
  targetName_ = Field(kTargetNameId);
  targetName_->setMaxLength(static_cast<int>(model::kTargetNameLength));
  targetName_->setMinimumWidth(220);
  // A proposal wins over the stored name, but it reaches the chart only through OK.
  const std::string name = proposedName.empty()
                               ? model::ReadConnectorData(shell.chart(), slot).targetName
                               : proposedName;
  targetName_->setText(FromChartText(name));

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(LangString(lang, kLangTarget)), 0, 0);
  grid->addWidget(targetName_, 0, 1);
  grid->addLayout(DialogButtons(this, shell, kHelpTargetConnector, [this] { Confirm(); }), 1, 0,
                  1, 2);
  targetName_->setFocus();
}

void TargetConnectorDialog::Confirm() {
  Shell& shell = context_.shell;
  const std::string name = FieldText(targetName_->text());
  if (name.empty()) {
    shell.messages().ShowMessage(kMsgNoTargetName, platform::Severity::Warning);
    targetName_->setFocus();
    return;
  }
  if (model::SetTargetConnector(shell.chart(), slot_, name) < 0) return;
  accept();
}

int EditConnector(ConnectorContext& context, int slot, model::ConnectorRole role) {
  // The proposal is taken before a dialog runs: a confirmed GOTO dialog sets a new one, which
  // clearing afterwards would wipe out. A cancelled dialog uses the old one up too.
  const std::string proposed = std::exchange(context.session.proposedTargetName, {});
  if (role == model::ConnectorRole::kGoTo) {
    GoToConnectorDialog dialog(context, slot);
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
  }
  TargetConnectorDialog dialog(context, slot, proposed);
  return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

}  // namespace editor
