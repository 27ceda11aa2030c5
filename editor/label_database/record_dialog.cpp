/*
 * Collects a database record from the user and passes it to the caller's save function; it writes
 * no record to disk itself. The editing form saves once and closes, while the adding form can
 * save, clear and go on to the next record, so save_ may run many times. Both go through
 * SaveRecord, whose result decides whether the dialog may close or clear. The list of types can be
 * changed from here through FieldTypeDialog.
 */
#include "editor/label_database/record_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/label_database/field_types.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "platform/lang_table.h"

namespace editor {
namespace {

constexpr int kMsgNoFieldName = 132;
constexpr int kLangTable = 339;
constexpr int kLangField = 340;
constexpr int kLangType = 341;
constexpr int kLangLength = 342;
constexpr int kFieldLength = 40;
constexpr int kLengthLength = 10;

QComboBox* Choice(int id, const std::vector<std::string>& items, std::size_t length) {
  auto* choice = new QComboBox;
  choice->setObjectName(ControlName(id));
  // The line edit exists only once the box is editable, so this must come before the length is set
  // on it. NoInsert keeps Enter from adding typed text to the list.
  choice->setEditable(true);
  choice->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& item : items) choice->addItem(FromChartText(item));
  choice->lineEdit()->setMaxLength(static_cast<int>(length));
  // Adding the first item makes it current and puts it in the edit field; this blanks the field
  // again.
  choice->setEditText({});
  return choice;
}

QLineEdit* Field(int id, int length) {
  auto* field = new QLineEdit;
  field->setObjectName(ControlName(id));
  field->setMaxLength(length);
  return field;
}

}  // namespace

RecordDialog::RecordDialog(Shell& shell, const std::vector<std::string>& tables, bool editing,
                           const model::DatabaseRecord& shown, Save save, QWidget* parent)
    : QDialog(parent), shell_(shell), save_(std::move(save)) {
  setObjectName(editing ? QStringLiteral("DB_RECORD_EDIT") : QStringLiteral("DB_RECORD"));
  const platform::LangTable& lang = shell.lang();
  setWindowTitle(LangString(lang, 346));
  auto* box = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  table_ = Choice(101, tables, model::kDatabaseTableLength);
  field_ = Field(102, kFieldLength);
  type_ = Choice(103, ReadFieldTypes(shell), kFieldLength);
  length_ = Field(111, kLengthLength);
  form->addRow(LangString(lang, kLangTable), table_);
  form->addRow(LangString(lang, kLangField), field_);
  auto* typeRow = new QHBoxLayout;
  auto* editTypes = MakeButton(this, 104, QStringLiteral("Edit Type List"));
  typeRow->addWidget(type_, 1);
  typeRow->addWidget(editTypes);
  form->addRow(LangString(lang, kLangType), typeRow);
  connect(editTypes, &QPushButton::clicked, this, [this] { EditTypes(); });
  form->addRow(LangString(lang, kLangLength), length_);
  box->addLayout(form);
  // The texts are set after the choices are filled, so they replace the blank left by Choice. When
  // adding, DatabaseDialog passes an empty record and the form starts blank.
  table_->setEditText(FromChartText(shown.table));
  field_->setText(FromChartText(shown.field));
  type_->setEditText(FromChartText(shown.type));
  length_->setText(FromChartText(shown.length));

  auto* row = new QHBoxLayout;
  if (editing) {
    auto* ok = MakeButton(this, 1, LangString(lang, kLangOk));
    ok->setDefault(true);
    auto* cancel = MakeButton(this, 2, LangString(lang, kLangCancel));
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, [this] {
      if (SaveRecord()) accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  } else {
    auto* another = MakeButton(this, 1, QStringLiteral("Save and Clear for Another Record"));
    another->setDefault(true);
    auto* saveExit = MakeButton(this, 105, QStringLiteral("Save and Exit"));
    auto* clear = MakeButton(this, 106, QStringLiteral("Clear"));
    auto* close = MakeButton(this, 2, QStringLiteral("Close"));
    for (QPushButton* b : {another, saveExit, clear, close}) row->addWidget(b);
    connect(another, &QPushButton::clicked, this, [this] {
      if (SaveRecord()) Clear();
    });
    connect(saveExit, &QPushButton::clicked, this, [this] {
      if (SaveRecord()) accept();
    });
    connect(clear, &QPushButton::clicked, this, [this] { Clear(); });
    connect(close, &QPushButton::clicked, this, [this] { reject(); });
  }
  box->addLayout(row);
  field_->setFocus();
}

bool RecordDialog::SaveRecord() {
  // The number is not set here; the save functions that DatabaseDialog supplies fill it in.
  model::DatabaseRecord record;
  record.table = ToChartText(table_->currentText().trimmed());
  record.field = ToChartText(field_->text().trimmed());
  record.type = ToChartText(type_->currentText().trimmed());
  record.length = ToChartText(length_->text().trimmed());
  // Only the field name is required. It is checked after trimming, so a name of spaces is refused,
  // while table, type and length may be empty. Returning false keeps the dialog open with its
  // entries.
  if (record.field.empty()) {
    shell_.messages().ShowMessage(kMsgNoFieldName, platform::Severity::Error);
    return false;
  }
  save_(record);
  // The table name just used is offered again.
  if (table_->findText(table_->currentText()) < 0) table_->addItem(table_->currentText());
  return true;
}

void RecordDialog::EditTypes() {
  FieldTypeDialog dialog(shell_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  const QString chosen = type_->currentText();
  // clear() also empties the edit field, and the first addItem fills it with that item, so the
  // text is saved beforehand and put back at the end. A type just deleted from the list therefore
  // still stays in the field.
  type_->clear();
  for (const std::string& type : ReadFieldTypes(shell_)) type_->addItem(FromChartText(type));
  type_->setEditText(chosen);
}

// The table is left as it is, so several fields of one table can be entered in a row: after ORDERS
// with field ID, only the next field, type and length need typing.
void RecordDialog::Clear() {
  field_->clear();
  type_->setEditText({});
  length_->clear();
  field_->setFocus();
}

}  // namespace editor
