#pragma once
// The label database list ("DBList"): a modeless window that shows the database records of
// the symbol the user picks on the chart (command 293 turns the pick mode on), with an Edit
// button that opens the database dialog for that symbol. Command 292 opens the dialog of the
// chart's whole database.
#include <QDialog>

class QLabel;
class QListWidget;

namespace editor {

class CommandTable;
class Shell;

// Message shown when Edit finds no symbol picked ('W').
inline constexpr int kMsgNoDatabaseSymbol = 169;

class DatabaseListWindow final : public QDialog {
 public:
  DatabaseListWindow(Shell& shell, QWidget* parent);

  // ShowObjectDatabaseList: the records of the symbol at the cell; (0, 0) shows the symbol
  // shown last again. Message 142 when nothing is there.
  void ShowSymbolAt(int column, int row);
  // Edit: the database dialog of the symbol shown.
  void EditShown();
  // Hides the window and forgets the symbol: the chart it belonged to was replaced.
  void Forget();

 private:
  void Show(int kind, int slot);

  Shell& shell_;
  QListWidget* list_;
  int kind_ = -1;
  int slot_ = 0;
};

// Registers commands 292 and 293; the window belongs to `parent`.
void RegisterLabelDatabase(CommandTable& table, Shell& shell, QWidget* parent);

}  // namespace editor
