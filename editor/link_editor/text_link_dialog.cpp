/*
 * Runs the modal dialog on its own copy of the group. The constructor builds the widgets, and Show
 * fills them from LinkFormOf. The radio buttons' signals drive the display: a type runs
 * TypeChosen, which swaps fields and texts and then runs TargetChosen, which sets the example and,
 * for a chart, fills the name list through FillList. Ok hands what Read collects to StoreLinkForm
 * and closes only when the link was stored or removed; EditTextLink then copies the group back.
 */
#include "editor/link_editor/text_link_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/files/choose_file.h"
#include "editor/link_editor/chart_target_names.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/link_paths.h"
#include "platform/codepage.h"
#include "platform/lang_table.h"
#include "platform/ui.h"

namespace editor {
namespace {

constexpr int kLangTitle = 306;
constexpr int kLangLinkTo = 312;
constexpr int kLangPath = 113;
constexpr int kLangFile = 112;
constexpr int kLangBrowse = 114;
constexpr int kLangClear = 409;
constexpr int kLangChartTargets = 447;
constexpr int kLangHelpTargets = 442;
constexpr int kLangParameters = 592;
// The tables go by radio button: entry i of the type tables belongs to types_[i], entry i of the
// choice tables to the TargetChoice with value i. Changing the order of one means changing its
// partner and, for choices, the enum.
constexpr int kTypeRecords[] = {308, 310, 408, 309};
constexpr char kTypeLetters[] = {kChartLink, kHelpLink, kDocumentLink, kProgramLink};
constexpr int kChartChoiceRecords[] = {448, 449, 450, 71};
constexpr int kHelpChoiceRecords[] = {443, 444, 445, 446};

constexpr int kMsgNameTooLong = 53;
constexpr int kMsgNoFileName = 149;
constexpr int kMsgLinkTooLong = 167;
constexpr int kMsgNoGridCell = 172;
// A chosen file's path of this length or more is not taken.
constexpr std::size_t kLongestBrowsedPath = 250;

QLabel* Label(int id, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(ControlName(id));
  return label;
}

QLineEdit* Field(int id, std::size_t length) {
  auto* field = new QLineEdit;
  field->setObjectName(ControlName(id));
  field->setMaxLength(static_cast<int>(length));
  return field;
}

// A list of names to choose from that also keeps a stored name the chart no longer has.
QComboBox* NameList(int id) {
  auto* list = new QComboBox;
  list->setObjectName(ControlName(id));
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->lineEdit()->setMaxLength(static_cast<int>(kTargetValueLength));
  list->setMinimumContentsLength(static_cast<int>(kTargetValueLength) / 2);
  return list;
}

// Read takes its texts through here, so a field holding only blanks counts as empty when
// StoreLinkForm looks for a file name.
std::string Trimmed(const QLineEdit* field) { return ToChartText(field->text().trimmed()); }

int FileTypeOf(char type) {
  switch (type) {
    case kChartLink: return kFileChartOpen;
    case kHelpLink: return kFileHelp;
    case kProgramLink: return kFileProgram;
    default: return kFileDocument;
  }
}

}  // namespace

int EditTextLink(Shell& shell, QWidget* parent, DialogLineGroup& group) {
  // Over the text dialog that asked for it.
  QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : parent;
  TextLinkDialog dialog(shell, owner, group);
  if (dialog.exec() != QDialog::Accepted) return 0;
  group = dialog.group();
  // This is TextLinkDialog::result(), which hides the one of QDialog: kLinkStored or kLinkRemoved,
  // not the Accepted code.
  return dialog.result();
}

TextLinkDialog::TextLinkDialog(Shell& shell, QWidget* parent, const DialogLineGroup& group)
    : QDialog(parent), shell_(shell), group_(group) {
  setObjectName(QStringLiteral("TextLink"));
  setWindowTitle(LangString(shell.lang(), kLangTitle));
  auto* box = new QVBoxLayout(this);
  // The dialog takes the size of the fields the chosen type shows.
  box->setSizeConstraint(QLayout::SetFixedSize);
  BuildTypes(box);
  BuildFile(box);
  BuildTargets(box);
  BuildButtons(box);
  // Show must follow all four Build calls: checking a type button runs TypeChosen at once, which
  // uses the file, parameter and target widgets.
  Show(LinkFormOf(group_));
  file_->setFocus();
}

void TextLinkDialog::BuildTypes(QVBoxLayout* box) {
  auto* frame = new QGroupBox(LangString(shell_.lang(), kLangLinkTo));
  frame->setObjectName(ControlName(1365));
  auto* row = new QHBoxLayout(frame);
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    types_[i] = new QRadioButton(LangString(shell_.lang(), kTypeRecords[i]));
    types_[i]->setObjectName(ControlName(1350 + i));
    group->addButton(types_[i]);
    row->addWidget(types_[i]);
    // toggled comes for the button going off as well as the one going on; reacting only to `on`
    // runs TypeChosen once for a change.
    connect(types_[i], &QRadioButton::toggled, this, [this](bool on) {
      if (on) TypeChosen();
    });
  }
  box->addWidget(frame);
}

void TextLinkDialog::BuildFile(QVBoxLayout* box) {
  const platform::LangTable& lang = shell_.lang();
  auto* grid = new QGridLayout;
  path_ = Field(1360, kLinkPathLength);
  path_->setMinimumWidth(path_->fontMetrics().averageCharWidth() * 50);
  file_ = Field(1359, kLinkFileLength);
  parameters_ = Field(115, kLinkSpecLength);
  parametersLabel_ = new QLabel(LangString(lang, kLangParameters));
  auto* browse = MakeButton(this, 1354, LangString(lang, kLangBrowse));
  grid->addWidget(Label(1357, LangString(lang, kLangPath)), 0, 0);
  grid->addWidget(path_, 0, 1, 1, 2);
  grid->addWidget(Label(1358, LangString(lang, kLangFile)), 1, 0);
  grid->addWidget(file_, 1, 1);
  grid->addWidget(browse, 1, 2);
  grid->addWidget(parametersLabel_, 2, 0);
  grid->addWidget(parameters_, 2, 1, 1, 2);
  connect(browse, &QPushButton::clicked, this, [this] { Browse(); });
  box->addLayout(grid);
}

void TextLinkDialog::BuildTargets(QVBoxLayout* box) {
  auto* frame = new QGroupBox;
  frame->setObjectName(ControlName(107));
  targetFrame_ = frame;
  auto* grid = new QGridLayout(frame);
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    targets_[i] = new QRadioButton;
    targets_[i]->setObjectName(ControlName(507 + i));
    group->addButton(targets_[i]);
    grid->addWidget(targets_[i], i, 0);
    connect(targets_[i], &QRadioButton::toggled, this, [this](bool on) {
      if (on) TargetChosen();
    });
  }
  // One field serves the grid position and the help context; both limits are nine characters, so
  // the one length suits either.
  number_ = Field(114, kGridValueLength);
  example_ = Label(102, {});
  targetList_ = NameList(1801);
  page_ = Field(113, kHelpNumberLength);
  pageExample_ = Label(103, QStringLiteral("example: 100"));
  labelList_ = NameList(1802);
  keyword_ = Field(112, kKeywordLength);
  grid->addWidget(number_, 1, 1);
  grid->addWidget(example_, 1, 2);
  // targetList_ and page_ share this cell, as labelList_ and keyword_ share the one below;
  // TypeChosen must keep one of each pair hidden or they would lie on top of each other.
  grid->addWidget(targetList_, 2, 1);
  grid->addWidget(page_, 2, 1);
  grid->addWidget(pageExample_, 2, 2);
  grid->addWidget(labelList_, 3, 1);
  grid->addWidget(keyword_, 3, 1);
  box->addWidget(frame);
}

void TextLinkDialog::BuildButtons(QVBoxLayout* box) {
  const platform::LangTable& lang = shell_.lang();
  auto* row = new QHBoxLayout;
  auto* clear = MakeButton(this, 101, LangString(lang, kLangClear));
  auto* ok = MakeButton(this, 1, LangString(lang, kLangOk));
  ok->setDefault(true);
  auto* cancel = MakeButton(this, 2, LangString(lang, kLangCancel));
  auto* help = MakeButton(this, 9, LangString(lang, kLangHelp));
  row->addWidget(clear);
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(help);
  box->addLayout(row);
  connect(clear, &QPushButton::clicked, this, [this] { Clear(); });
  // OK is not tied to accept(), because Ok() may refuse the form and keep the dialog open.
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this,
          [this] { shell_.ui().ShowHelp(kTextLinkHelpContext); });
}

void TextLinkDialog::Show(const LinkForm& form) {
  // The path and file go in before any button is checked, because the signals read them:
  // TypeChosen looks whether both are empty, and FillList opens the chart they name.
  path_->setText(FromChartText(form.directory));
  file_->setText(FromChartText(form.file));
  parameters_->setText(FromChartText(form.parameters));
  const QString value = FromChartText(form.value);
  if (form.type == kChartLink) {
    if (form.choice == kChoiceGrid) number_->setText(value);
    // Set as edit text, not picked as an entry: the list is still empty, and FillList keeps the
    // text when it adds the names.
    if (form.choice == kChoiceTarget) targetList_->setEditText(value);
    if (form.choice == kChoiceLabel) labelList_->setEditText(value);
  } else if (form.type == kHelpLink) {
    if (form.choice == kChoiceContext) number_->setText(value);
    if (form.choice == kChoicePage) page_->setText(value);
    if (form.choice == kChoiceKeyword) keyword_->setText(value);
  }
  for (int i = 0; i < 4; ++i)
    if (kTypeLetters[i] == form.type) types_[i]->setChecked(true);
  targets_[form.choice]->setChecked(true);
  // Called outright so that the display suits the form even where setChecked changed nothing and
  // sent no signal.
  TypeChosen();
}

char TextLinkDialog::ChosenType() const {
  for (int i = 0; i < 4; ++i)
    if (types_[i]->isChecked()) return kTypeLetters[i];
  return kChartLink;
}

// While Show checks the type button, no target is checked yet; the answer is then kChoiceNone,
// which fills no list.
int TextLinkDialog::ChosenTarget() const {
  for (int i = 0; i < 4; ++i)
    if (targets_[i]->isChecked()) return i;
  return kChoiceNone;
}

// Of the target fields, only the one for the chosen type and target is read. A page number typed
// before switching to the keyword stays in its widget but does not reach the form.
LinkForm TextLinkDialog::Read() const {
  LinkForm form;
  form.type = ChosenType();
  form.directory = Trimmed(path_);
  form.file = Trimmed(file_);
  form.choice = ChosenTarget();
  if (form.type == kChartLink) {
    if (form.choice == kChoiceGrid) form.value = Trimmed(number_);
    if (form.choice == kChoiceTarget) form.value = Trimmed(targetList_->lineEdit());
    if (form.choice == kChoiceLabel) form.value = Trimmed(labelList_->lineEdit());
  } else if (form.type == kHelpLink) {
    if (form.choice == kChoiceContext) form.value = Trimmed(number_);
    if (form.choice == kChoicePage) form.value = Trimmed(page_);
    if (form.choice == kChoiceKeyword) form.value = Trimmed(keyword_);
  }
  if (form.type == kProgramLink) form.parameters = Trimmed(parameters_);
  return form;
}

void TextLinkDialog::TypeChosen() {
  const platform::LangTable& lang = shell_.lang();
  const char type = ChosenType();
  const bool chart = type == kChartLink;
  const bool help = type == kHelpLink;
  targetFrame_->setVisible(chart || help);
  parametersLabel_->setVisible(type == kProgramLink);
  parameters_->setVisible(type == kProgramLink);
  // BuildTargets stores a QGroupBox in this QWidget pointer, which is what makes the cast valid.
  static_cast<QGroupBox*>(targetFrame_)
      ->setTitle(LangString(lang, chart ? kLangChartTargets : kLangHelpTargets));
  for (int i = 0; i < 4; ++i)
    targets_[i]->setText(LangString(lang, chart ? kChartChoiceRecords[i] : kHelpChoiceRecords[i]));
  targetList_->setVisible(chart);
  labelList_->setVisible(chart);
  page_->setVisible(help);
  pageExample_->setVisible(help);
  keyword_->setVisible(help);
  // This program's own help is the help file a new help link most likely names.
  if (help && file_->text().isEmpty() && path_->text().isEmpty())
    file_->setText(QStringLiteral("druvan.hlp"));
  // A change of type leaves the same target button checked, so no signal comes from it; the
  // example and list for the new type need this call.
  TargetChosen();
}

void TextLinkDialog::TargetChosen() {
  const char type = ChosenType();
  const int choice = ChosenTarget();
  if (type == kChartLink) {
    example_->setText(QStringLiteral("example: G42"));
    FillList(choice);
  } else {
    example_->setText(choice == kChoiceKeyword ? QStringLiteral("example: THING")
                                               : QStringLiteral("example: 100"));
  }
}

void TextLinkDialog::FillList(int choice) {
  if (choice != kChoiceTarget && choice != kChoiceLabel) return;
  QComboBox* list = choice == kChoiceTarget ? targetList_ : labelList_;
  // clear() empties the edit field, and the first name added to an empty box becomes its text, so
  // what was shown is kept here and put back at the end.
  const QString shown = list->currentText();
  list->clear();
  const LinkForm form = Read();
  std::string written = form.directory;
  // Joined as LinkSpecText does it: "charts" and "a.dvn" give "charts/a.dvn". With both fields
  // empty the name is empty, which lists the chart in memory.
  if (!written.empty() && !model::IsPathSeparator(written.back())) written += '/';
  for (const std::string& name :
       ListChartTargets(shell_, written + form.file, choice == kChoiceTarget ? 'T' : 'L'))
    list->addItem(FromChartText(name));
  list->setEditText(shown);
}

void TextLinkDialog::Browse() {
  const ChosenFile chosen = ChooseFile(shell_, FileTypeOf(ChosenType()), FileDialogMode::Open);
  if (!chosen.confirmed) return;
  const std::string path = platform::Utf8ToCp1252(chosen.path);
  const std::size_t separator = model::LastSeparator(path);
  // The separator stays with the path: "C:\charts\a.dvn" has its last one at 9, so nameAt is 10
  // and the fields get "C:\charts\" and "a.dvn". Without a separator the whole text is the name.
  const std::size_t nameAt = separator == std::string::npos ? 0 : separator + 1;
  // A line edit cuts a set text at its maximum length, so a longer path would turn into another
  // file's name unless refused here.
  if (path.size() > kLongestBrowsedPath || nameAt > kLinkPathLength ||
      path.size() - nameAt > kLinkFileLength) {
    shell_.messages().ShowMessage(kMsgNameTooLong, platform::Severity::Error,
                                  platform::Buttons::Ok, path);
    return;
  }
  path_->setText(FromChartText(path.substr(0, nameAt)));
  file_->setText(FromChartText(path.substr(nameAt)));
  FillList(ChosenTarget());
}

// The type stays as chosen. Checking kChoiceNone runs at most TargetChosen, so the lists stay
// empty and no help file name is filled in; OK then removes the link of a link line.
void TextLinkDialog::Clear() {
  for (QLineEdit* field : {path_, file_, parameters_, number_, page_, keyword_}) field->clear();
  targetList_->clear();
  labelList_->clear();
  targetList_->setEditText({});
  labelList_->setEditText({});
  targets_[kChoiceNone]->setChecked(true);
}

// A refusal returns before accept(), leaving the dialog open with its fields as typed and group_
// unchanged.
void TextLinkDialog::Ok() {
  switch (StoreLinkForm(Read(), group_)) {
    case LinkStoreResult::kStored: result_ = kLinkStored; break;
    case LinkStoreResult::kRemoved: result_ = kLinkRemoved; break;
    case LinkStoreResult::kNoFileName:
      shell_.messages().ShowMessage(kMsgNoFileName, platform::Severity::Error,
                                    platform::Buttons::OkCancel);
      return;
    case LinkStoreResult::kTooLong:
      shell_.messages().ShowMessage(kMsgLinkTooLong, platform::Severity::Error);
      return;
    case LinkStoreResult::kNoGridCell:
      shell_.messages().ShowMessage(kMsgNoGridCell, platform::Severity::Error,
                                    platform::Buttons::Ok, Trimmed(number_));
      number_->setFocus();
      return;
  }
  accept();
}

}  // namespace editor
