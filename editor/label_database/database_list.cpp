/*
 * Lets the user click a symbol on the chart and read its database records in a window that stays
 * open beside it. The pick mode turns a press into a cell, ShowSymbolAt turns the cell into a
 * symbol, and Show remembers that symbol and lists its records. EditShown and the (0, 0) request
 * work from the remembered kind and slot, which Forget clears when the chart is replaced.
 * RegisterLabelDatabase ties this to the commands and makes the window on first use.
 */
#include "editor/label_database/database_list.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "editor/label_database/database_dialog.h"
#include "editor/shell/active_mode.h"
#include "editor/shell/click_cell.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/chart.h"
#include "model/grid_pos.h"
#include "model/kinds.h"
#include "model/label_database.h"
#include "model/notes.h"
#include "model/symbol_tables.h"

namespace editor {
namespace {

constexpr int kMsgNothingAtCell = 142;
constexpr int kLangNoRecords = 514;
constexpr int kLangNoList = 542;
constexpr int kLangEdit = 343;

// The symbol's cell: row and column of its table's record.
void CellOf(const model::Chart& chart, int kind, int slot, int& column, int& row) {
  // For Type2 the cell is column1 and row1. Any map value other than 1 or 2 is read from
  // Type3Table, so slot must be valid for the table its kind maps to.
  switch (model::KindTableMap(kind)) {
    case 1: column = chart.Type1Table[slot].column; row = chart.Type1Table[slot].row; break;
    case 2: column = chart.Type2Table[slot].column1; row = chart.Type2Table[slot].row1; break;
    default: column = chart.Type3Table[slot].column; row = chart.Type3Table[slot].row; break;
  }
}

// Command 293's mode: a click on the chart shows that symbol's records in the list. The list
// goes with the mode, which any command, Esc or another mode ends.
class DatabasePickMode final : public Mode {
 public:
  // The mode keeps a reference, so the window must live at least as long as the mode.
  DatabasePickMode(Shell& shell, DatabaseListWindow& window) : shell_(shell), window_(window) {}
  ToolId tool() const override { return kToolDatabasePick; }
  int helpContext() const override { return kDatabaseHelpContext; }
  void Press(const PointerPress& press) override {
    if (const ClickCell* click = PressedCell(shell_, press))
      window_.ShowSymbolAt(click->column, click->row);
  }
  bool keepsThroughCommand(int) const override { return false; }
  // Hiding keeps the remembered symbol; Forget is what drops it.
  void Ended() override { window_.hide(); }

 private:
  Shell& shell_;
  DatabaseListWindow& window_;
};

}  // namespace

DatabaseListWindow::DatabaseListWindow(Shell& shell, QWidget* parent)
    : QDialog(parent), shell_(shell), list_(new QListWidget) {
  setObjectName(QStringLiteral("DBList"));
  // Modeless, so the chart still takes clicks while the window is up.
  setModal(false);
  setWindowTitle(LangString(shell.lang(), 346));
  list_->setObjectName(ControlName(101));
  list_->setMinimumWidth(list_->fontMetrics().averageCharWidth() * 80);
  auto* box = new QVBoxLayout(this);
  box->addWidget(list_);
  auto* edit = MakeButton(this, 102, LangString(shell.lang(), kLangEdit));
  box->addWidget(edit);
  connect(edit, &QPushButton::clicked, this, [this] { EditShown(); });
}

void DatabaseListWindow::ShowSymbolAt(int column, int row) {
  if (column == 0 && row == 0) {
    if (kind_ >= 0) Show(kind_, slot_);
    return;
  }
  model::CellHit hit;
  const ClickCell click = ClickInCell(shell_.state().view, column, row);
  // A miss leaves the list and the remembered symbol as they were.
  if (SymbolHitAt(shell_.chart(), click, column, row, kToolDatabasePick, hit) == 0) {
    shell_.messages().ShowMessage(kMsgNothingAtCell, platform::Severity::Error);
    return;
  }
  Show(hit.kind, hit.slot);
}

void DatabaseListWindow::Show(int kind, int slot) {
  const model::Chart& chart = shell_.chart();
  // Stored before the check below, so Edit on a kind without references reaches
  // OpenObjectDatabase, which returns at once.
  kind_ = kind;
  slot_ = slot;
  list_->clear();
  const QString name = FromChartText(model::KindName(chart, kind));
  if (!model::HoldsLabelRefs(kind)) {
    list_->addItem(LangString(shell_.lang(), kLangNoList) + " " + name);
    show();
    return;
  }
  int column = 0;
  int row = 0;
  CellOf(chart, kind, slot, column, row);
  // The position reads row first, then column.
  setWindowTitle(QStringLiteral("%1 at %2%3")
                     .arg(name, QString::fromStdString(model::FormatGridPos(row)))
                     .arg(column));
  const std::vector<int> refs =
      model::ParseRecordRefs(model::ReadNoteLabelRefs(chart, kind, slot));
  std::vector<std::string> lines;
  // The path comes straight from DatabasePath, since ChartDatabasePath could show its notice at
  // every click. The file is read afresh each time, so saved edits show up. A failed read is not
  // reported here; with no lines the list shows the no-records text.
  model::ReadDatabaseFile(model::DatabasePath(shell_.state().preferences.labelDatabase,
                                              shell_.document().path()),
                          lines);
  for (const std::string& line : lines) {
    const int number = model::ParseDatabaseLine(line).number;
    if (std::find(refs.begin(), refs.end(), number) != refs.end())
      list_->addItem(FromChartText(line));
  }
  if (list_->count() == 0) list_->addItem(LangString(shell_.lang(), kLangNoRecords));
  show();
}

void DatabaseListWindow::EditShown() {
  if (kind_ < 0) {
    shell_.messages().ShowMessage(kMsgNoDatabaseSymbol, platform::Severity::Warning);
    return;
  }
  // The call returns once the dialog has closed; Show then reads the notes and the file again.
  OpenObjectDatabase(shell_, kind_, slot_, parentWidget());
  Show(kind_, slot_);
}

void DatabaseListWindow::Forget() {
  // A slot means something only within its own chart; -1 makes EditShown and the (0, 0) request
  // act as if nothing had been picked.
  kind_ = -1;
  slot_ = 0;
  list_->clear();
  hide();
}

void RegisterLabelDatabase(CommandTable& table, Shell& shell, QWidget* parent) {
  // Made when first shown, once the interface texts are loaded; `parent` owns it.
  auto window = std::make_shared<DatabaseListWindow*>(nullptr);
  // A new chart's symbols are others: the list forgets the one it showed.
  shell.document().OnReplaced([window](const model::SlotMap*) {
    // Both handlers share this pointer. It is null until the list command first runs, so replacing
    // a chart before that does nothing here.
    if (*window != nullptr) (*window)->Forget();
  });
  table.Set(kCmdLabelDatabase, [parent](Shell& shell, int, int) {
    // The empty target takes the defaults, which means kMaster with no Label or step.
    DatabaseDialog dialog(shell, {}, parent);
    dialog.exec();
    return 1;
  });
  table.Set(kCmdLabelDatabaseList, [window, parent](Shell& shell, int, int) {
    if (*window == nullptr) {
      *window = new DatabaseListWindow(shell, parent);
      // Beside the chart's top right corner, where it covers least of the chart.
      (*window)->adjustSize();
      (*window)->move(parent->mapToGlobal(QPoint(parent->width() - (*window)->width() - 20, 60)));
    }
    // The mode starts before the window is shown: if a pick mode is already running, its end hides
    // the window, and show() then brings it back.
    StartMode(shell, std::make_shared<DatabasePickMode>(shell, **window));
    (*window)->show();
    return 1;
  });
}

}  // namespace editor
