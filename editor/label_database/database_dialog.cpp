/*
 * Shows a label database in three linked lists and saves what the user makes of them. The list
 * widgets are the working data: a line of text is a whole record, parsed again when its number is
 * needed. Load fills the lists from the database file and the record numbers in the chart's notes;
 * MakeChanges writes the lines back to the file and the numbers back to the notes. Until then both
 * stay as they were, so Cancel just closes. OpenObjectDatabase works out the target for a chart
 * symbol, then runs the dialog.
 */
#include "editor/label_database/database_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "editor/files/choose_file.h"
#include "editor/label_database/record_dialog.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/chart.h"
#include "model/item_start.h"
#include "model/kinds.h"
#include "model/label_database.h"
#include "model/notes.h"
#include "model/text_files.h"
#include "model/symbols.h"
#include "platform/lang_table.h"
#include "platform/ui.h"

namespace editor {
namespace {

constexpr int kMsgNoItemStart = 128;
constexpr int kMsgItemNotAtLabel = 129;
constexpr int kMsgDefaultDatabase = 133;
constexpr int kMsgNoDatabaseFile = 134;
constexpr int kMsgReplaceExport = 170;
constexpr const char* kWriteFailedCaption = "Could not open Database write file";

// The list gets no parent here; it passes to the dialog when the grid it sits in joins the
// dialog's layout. Extended selection lets one button press act on several records.
QListWidget* List(int id) {
  auto* list = new QListWidget;
  list->setObjectName(ControlName(id));
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return list;
}

std::vector<std::string> LinesOf(const QListWidget* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->count(); ++i) lines.push_back(ToChartText(list->item(i)->text()));
  return lines;
}

std::vector<int> NumbersOf(const QListWidget* list) {
  std::vector<int> numbers;
  for (const std::string& line : LinesOf(list))
    numbers.push_back(model::ParseDatabaseLine(line).number);
  return numbers;
}

// A negative number never matches, even if the vector holds one. Load therefore keeps such a line
// out of the lower lists, and Copy does not take it for a duplicate.
bool Holds(const std::vector<int>& numbers, int n) {
  return n >= 0 && std::find(numbers.begin(), numbers.end(), n) != numbers.end();
}

}  // namespace

std::string ChartDatabasePath(Shell& shell) {
  const std::string& setting = shell.state().preferences.labelDatabase;
  const std::string path = model::DatabasePath(setting, shell.document().path());
  // Only a setting of fewer than three characters draws the notice; the path comes from
  // DatabasePath either way.
  if (setting.size() < 3)
    shell.messages().ShowMessage(kMsgDefaultDatabase, platform::Severity::Warning,
                                 platform::Buttons::Ok, path);
  return path;
}

// path_ is set in the initializer list, so the default-database notice can appear before the
// dialog has any content. Build must run before Load, which adds items to the lists Build creates.
DatabaseDialog::DatabaseDialog(Shell& shell, const DatabaseTarget& target, QWidget* parent)
    : QDialog(parent), shell_(shell), target_(target), path_(ChartDatabasePath(shell)) {
  // Indexed by the mode's value, so the order must follow DatabaseMode: kLabel is 1 and gives
  // "DB_LABEL".
  static const char* const kNames[] = {"DBM", "DB_LABEL", "DB"};
  setObjectName(QString::fromLatin1(kNames[static_cast<int>(target.mode)]));
  setWindowTitle(LangString(shell.lang(), 346) + ": " + QString::fromStdString(path_));
  Build();
  Load();
}

void DatabaseDialog::Build() {
  const platform::LangTable& lang = shell_.lang();
  const DatabaseMode mode = target_.mode;
  auto* box = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  master_ = List(101);
  document_ = List(107);
  symbol_ = List(112);
  // The dictionary across the top; the document list below it, the symbol list beside that.
  const int character = master_->fontMetrics().averageCharWidth();
  master_->setMinimumWidth(character * 90);
  document_->setMinimumWidth(character * 45);
  symbol_->setMinimumWidth(character * 45);
  auto heading = [&](int id, int record) {
    auto* label = new QLabel(LangString(lang, record));
    label->setObjectName(ControlName(id));
    return label;
  };
  // Each pair is a control id and a language record. The buttons come back in the order of the
  // pairs, and the connects below rely on it: masterButtons[1] comes from {109, 343} and runs
  // EditSelected.
  auto buttons = [&](QBoxLayout* line, std::initializer_list<std::pair<int, int>> items) {
    std::vector<QPushButton*> made;
    for (const auto& [id, record] : items) {
      made.push_back(MakeButton(this, id, LangString(lang, record)));
      line->addWidget(made.back());
    }
    line->addStretch();
    return made;
  };
  auto* columns = new QLabel(LangString(lang, 339) + "  /  " + LangString(lang, 340) + "  /  " +
                             LangString(lang, 341) + "  /  " + LangString(lang, 342));
  columns->setObjectName(ControlName(4));
  auto* masterColumn = new QVBoxLayout;
  auto* documentRow = new QHBoxLayout;
  auto* symbolColumn = new QVBoxLayout;
  // With this stretch above and the one buttons() adds below, the symbol buttons sit in the middle
  // of the column's height.
  symbolColumn->addStretch();
  const std::vector<QPushButton*> masterButtons =
      buttons(masterColumn, {{105, 344}, {109, 343}, {106, 345}});
  const std::vector<QPushButton*> documentButtons = buttons(documentRow, {{116, 348}, {117, 349}});
  const std::vector<QPushButton*> symbolButtons = buttons(symbolColumn, {{118, 351}, {119, 349}});
  grid->addWidget(heading(26, 346), 0, 0, 1, 3);
  grid->addWidget(columns, 1, 0, 1, 3);
  grid->addWidget(master_, 2, 0, 1, 3);
  grid->addLayout(masterColumn, 2, 3);
  grid->addLayout(documentRow, 3, 0);
  grid->addWidget(heading(103, 347), 4, 0);
  grid->addWidget(heading(6, 350), 4, 2);
  grid->addWidget(document_, 5, 0);
  grid->addLayout(symbolColumn, 5, 1);
  grid->addWidget(symbol_, 5, 2);
  box->addLayout(grid);
  connect(masterButtons[0], &QPushButton::clicked, this, [this] { Add(); });
  connect(masterButtons[1], &QPushButton::clicked, this, [this] { EditSelected(); });
  connect(masterButtons[2], &QPushButton::clicked, this, [this] { DeleteSelected(); });
  connect(documentButtons[0], &QPushButton::clicked, this,
          [this] { Copy(master_, document_, documentChanges_); });
  connect(documentButtons[1], &QPushButton::clicked, this,
          [this] { RemoveSelected(document_, documentChanges_); });
  connect(symbolButtons[0], &QPushButton::clicked, this,
          [this] { Copy(document_, symbol_, symbolChanges_); });
  connect(symbolButtons[1], &QPushButton::clicked, this,
          [this] { RemoveSelected(symbol_, symbolChanges_); });
  // The lists open up with the mode: kMaster leaves just the top one usable, kLabel adds the
  // document list, kStep adds the symbol list too. The buttons of a disabled list cannot raise its
  // change counter, so MakeChanges skips that list.
  const bool documents = mode != DatabaseMode::kMaster;
  const bool symbols = mode == DatabaseMode::kStep;
  document_->setEnabled(documents);
  for (QPushButton* b : documentButtons) b->setEnabled(documents);
  symbol_->setEnabled(symbols);
  for (QPushButton* b : symbolButtons) b->setEnabled(symbols);

  auto* row = new QHBoxLayout;
  if (mode == DatabaseMode::kMaster) {
    auto* output = MakeButton(this, 102, LangString(lang, 352));
    row->addWidget(output);
    connect(output, &QPushButton::clicked, this, [this] { OutputList(); });
  }
  row->addStretch();
  auto* ok = MakeButton(this, 1, QStringLiteral("Make Changes"));
  auto* cancel = MakeButton(this, 2, LangString(lang, kLangCancel));
  auto* help = MakeButton(this, 9, LangString(lang, kLangHelp));
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(help);
  box->addLayout(row);
  connect(ok, &QPushButton::clicked, this, [this] { MakeChanges(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this,
          [this] { shell_.ui().ShowHelp(kDatabaseHelpContext); });
}

void DatabaseDialog::Load() {
  const model::Chart& chart = shell_.chart();
  std::vector<int> documentRefs;
  std::vector<int> symbolRefs;
  // A step needs two sets of numbers: those of the Label that starts its item, and its own.
  if (target_.mode != DatabaseMode::kMaster)
    documentRefs =
        model::ParseRecordRefs(model::ReadNoteLabelRefs(chart, model::kLabel, target_.labelSlot));
  if (target_.mode == DatabaseMode::kStep)
    symbolRefs = model::ParseRecordRefs(
        model::ReadNoteLabelRefs(chart, target_.stepKind, target_.stepSlot));
  std::vector<std::string> lines;
  // A failed read is reported but does not stop the dialog: the loop below runs over whatever is
  // in lines, and Add still works.
  if (!model::ReadDatabaseFile(path_, lines)) {
    shell_.messages().ShowMessage(kMsgNoDatabaseFile, platform::Severity::Error,
                                  platform::Buttons::Ok, path_);
  }
  // The lower lists follow the order of the file, not of the references: with records 1, 2, 3 and
  // references 3, 1 the document list shows 1, then 3. A reference with no record in the file gets
  // no line.
  for (const std::string& line : lines) {
    const QString shown = FromChartText(line);
    master_->addItem(shown);
    const int number = model::ParseDatabaseLine(line).number;
    if (Holds(documentRefs, number)) document_->addItem(shown);
    if (Holds(symbolRefs, number)) symbol_->addItem(shown);
  }
}

std::vector<std::string> DatabaseDialog::MasterLines() const { return LinesOf(master_); }

void DatabaseDialog::Add() {
  // The callback may run several times while this one dialog is open, so the number is worked out
  // anew from the list at each save, and a record just added counts towards the next number. The
  // table names are gathered once, before the dialog opens.
  RecordDialog dialog(shell_, model::TableNames(MasterLines()), false, {},
                      [this](const model::DatabaseRecord& r) {
                        model::DatabaseRecord record = r;
                        record.number = model::NextRecordNumber(MasterLines());
                        master_->addItem(FromChartText(model::DatabaseLine(record)));
                      },
                      this);
  dialog.exec();
}

void DatabaseDialog::EditSelected() {
  // The selected records are edited one after another, each in its own dialog; cancelling one
  // moves on to the next.
  for (QListWidgetItem* item : master_->selectedItems()) {
    const int number = model::ParseDatabaseLine(ToChartText(item->text())).number;
    RecordDialog dialog(shell_, model::TableNames(MasterLines()), true,
                        model::ParseDatabaseLine(ToChartText(item->text())),
                        [item, number](const model::DatabaseRecord& r) {
                          model::DatabaseRecord record = r;
                          // RecordDialog hands back a record without the old number, so it is put
                          // back here. Notes refer to records by number and keep pointing at this
                          // one.
                          record.number = number;
                          item->setText(FromChartText(model::DatabaseLine(record)));
                        },
                        this);
    dialog.exec();
  }
}

// Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed.
void DatabaseDialog::DeleteSelected() { qDeleteAll(master_->selectedItems()); }

void DatabaseDialog::Copy(QListWidget* from, QListWidget* to, int& changes) {
  // Records are compared by number, not by text. With 3, 5 and 7 selected and 5 already in the
  // target, 3 and 7 are added and the counter rises by 2.
  const std::vector<int> present = NumbersOf(to);
  for (const QListWidgetItem* item : from->selectedItems()) {
    if (Holds(present, model::ParseDatabaseLine(ToChartText(item->text())).number)) continue;
    to->addItem(item->text());
    ++changes;
  }
}

void DatabaseDialog::RemoveSelected(QListWidget* list, int& changes) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  // The counters only rise: copying one record and removing it again leaves 2, and the list is
  // still written by MakeChanges.
  changes += static_cast<int>(selected.size());
  qDeleteAll(selected);
}

void DatabaseDialog::OutputList() {
  const ChosenFile chosen = ChooseFile(shell_, kFileDelimited, FileDialogMode::SaveCallerAsks);
  if (!chosen.confirmed) return;
  // The extension is settled first, so that the question below concerns the very file that gets
  // written.
  const std::string path = model::WithExtension(chosen.path, "csv");
  std::error_code error;
  // Given an error code, exists() does not throw; a check that fails yields false and no question
  // is asked.
  if (std::filesystem::exists(path, error) &&
      shell_.messages().ShowMessage(kMsgReplaceExport, platform::Severity::Warning,
                                    platform::Buttons::OkCancel, path) != platform::Answer::Ok) {
    return;
  }
  // The export takes the list as it stands, including edits that Make Changes has not saved yet.
  if (!model::ReplaceTextFile(path, model::DatabaseCsv(MasterLines())))
    shell_.ui().MessageBox("Error", path, platform::Buttons::Ok, platform::Icon::Error);
}

void DatabaseDialog::MakeChanges() {
  // The database goes first: if it cannot be written, the notes are left alone and the dialog
  // stays open with the user's edits. The master list is written in every mode, edited or not.
  if (model::WriteDatabaseFile(path_, model::WithExtension(path_, "dbk"), MasterLines()) != 1) {
    shell_.ui().MessageBox(kWriteFailedCaption, path_, platform::Buttons::Ok,
                           platform::Icon::Error);
    return;
  }
  model::Chart& chart = shell_.chart();
  bool changed = false;
  if (documentChanges_ > 0) {
    // The references are rebuilt from the lines now in the list. Only a result above zero counts
    // as a change to the chart.
    changed |= model::WriteNoteLabelRefs(chart, model::kLabel, target_.labelSlot,
                                         model::FormatRecordRefs(NumbersOf(document_))) > 0;
  }
  if (symbolChanges_ > 0) {
    changed |= model::WriteNoteLabelRefs(chart, target_.stepKind, target_.stepSlot,
                                         model::FormatRecordRefs(NumbersOf(symbol_))) > 0;
  }
  // Edits to the master list alone change the database file but not the chart, so they do not mark
  // it modified.
  if (changed) shell_.document().MarkModified();
  accept();
}

void OpenObjectDatabase(Shell& shell, int kind, int slot, QWidget* parent) {
  if (!model::HoldsLabelRefs(kind)) return;
  DatabaseTarget target;
  model::Chart& chart = shell.chart();
  if (kind == model::kLabel) {
    target = {DatabaseMode::kLabel, slot, 0, 0};
  } else {
    // Kinds that get this far must be ones whose slot indexes Type1Table.
    const model::Type1Symbol& step = chart.Type1Table[slot];
    const int start = model::FindItemStart(chart, model::kItemStartLookup, step.column, step.row);
    if (start <= 0) {
      shell.messages().ShowMessage(kMsgNoItemStart, platform::Severity::Error,
                                   platform::Buttons::Ok, model::KindName(chart, kind));
      return;
    }
    // start is a Type3Table slot. It must hold a Label, because that symbol's notes supply the
    // document list.
    if (chart.Type3Table[start].kind != model::kLabel) {
      shell.messages().ShowMessage(kMsgItemNotAtLabel, platform::Severity::Error);
      return;
    }
    // Both ends are kept: start for the document list, kind and slot for the step's own symbol
    // list.
    target = {DatabaseMode::kStep, start, kind, slot};
  }
  DatabaseDialog dialog(shell, target, parent);
  dialog.exec();
}

}  // namespace editor
