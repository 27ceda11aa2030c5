/*
 * Loads the field types offered to the user and lets them be edited in a small dialog. Additions
 * and deletions touch only the list widget; Ok writes the whole list to WorkDir and Cancel drops
 * the changes. ReadFieldTypes goes to disk at each call, so a caller sees a saved edit by calling
 * it again.
 */
#include "editor/label_database/field_types.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/text_files.h"
#include "platform/lang_table.h"
#include "platform/ui.h"

namespace editor {
namespace {

constexpr const char* kFieldTypeFile = "dbftype.xxx";
constexpr int kTypeLength = 40;
constexpr int kLangAdd = 344;
constexpr int kLangDelete = 345;

// The types of a list file, without trailing blanks and empty lines.
std::vector<std::string> ReadTypes(const std::string& path) {
  std::vector<std::string> types;
  // No result from ReadTextLines counts as an empty list. value_or gives the loop its own vector,
  // so lines can be trimmed in place and moved out. Only spaces at the end go: "INT  " becomes
  // "INT", and a line of nothing but spaces is dropped.
  for (std::string& line : model::ReadTextLines(path).value_or(std::vector<std::string>{})) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) types.push_back(std::move(line));
  }
  return types;
}

}  // namespace

std::vector<std::string> ReadFieldTypes(Shell& shell) {
  const EditorState& s = shell.state();
  std::vector<std::string> types = ReadTypes(s.WorkDir + kFieldTypeFile);
  // An empty user list falls back to the shipped one just as a missing one does. Both directories
  // are joined to the name as they are, so they must end in a separator.
  return types.empty() ? ReadTypes(s.ProgramDir + kFieldTypeFile) : types;
}

FieldTypeDialog::FieldTypeDialog(Shell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell), list_(new QListWidget), type_(new QLineEdit) {
  setObjectName(QStringLiteral("TLstEdit"));
  setWindowTitle(QStringLiteral("Edit Type List"));
  const platform::LangTable& lang = shell.lang();
  list_->setObjectName(ControlName(101));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (const std::string& type : ReadFieldTypes(shell)) list_->addItem(FromChartText(type));
  type_->setObjectName(ControlName(102));
  type_->setMaxLength(kTypeLength);
  auto* box = new QVBoxLayout(this);
  box->addWidget(list_);
  auto* entry = new QHBoxLayout;
  auto* add = MakeButton(this, 103, LangString(lang, kLangAdd));
  auto* remove = MakeButton(this, 104, LangString(lang, kLangDelete));
  entry->addWidget(type_);
  entry->addWidget(add);
  entry->addWidget(remove);
  box->addLayout(entry);
  auto* row = new QHBoxLayout;
  auto* ok = MakeButton(this, 1, LangString(lang, kLangOk));
  auto* cancel = MakeButton(this, 2, LangString(lang, kLangCancel));
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  box->addLayout(row);
  connect(add, &QPushButton::clicked, this, [this] { Add(); });
  connect(remove, &QPushButton::clicked, this, [this] { qDeleteAll(list_->selectedItems()); });
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  type_->setFocus();
}

void FieldTypeDialog::Add() {
  const QString type = type_->text().trimmed();
  if (type.isEmpty()) return;
  // A type already listed is not added twice, but the entry is cleared all the same, ready for the
  // next.
  if (list_->findItems(type, Qt::MatchExactly).isEmpty()) list_->addItem(type);
  type_->clear();
  type_->setFocus();
}

void FieldTypeDialog::Ok() {
  std::string text;
  for (int i = 0; i < list_->count(); ++i) text += ToChartText(list_->item(i)->text()) + "\n";
  const std::string path = shell_.state().WorkDir + kFieldTypeFile;
  // On failure the dialog stays open with its list, so OK can be tried again.
  if (!model::ReplaceTextFile(path, text)) {
    shell_.ui().MessageBox("Error", path, platform::Buttons::Ok, platform::Icon::Error);
    return;
  }
  accept();
}

}  // namespace editor
