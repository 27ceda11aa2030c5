#pragma once
// The label database dialogs: "DBM" (the master list of the chart's database), "DB_LABEL"
// (a Label's document list chosen from the master list) and "DB" (a step's symbol list chosen
// from the document list of the Label that starts its item). Make Changes writes the master
// list, keeping the file it replaces as ".dbk", and the lists into the symbols' notes.
#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace editor {

class Shell;

// Help context of the dialogs.
inline constexpr int kDatabaseHelpContext = 375;

enum class DatabaseMode { kMaster = 0, kLabel = 1, kStep = 2 };

struct DatabaseTarget {
  DatabaseMode mode = DatabaseMode::kMaster;
  int labelSlot = 0;  // Type3 slot of the Label whose document list is shown
  int stepKind = 0;   // the step whose symbol list is shown
  int stepSlot = 0;
};

// The chart's database file: the DBML setting, or the chart's path with the extension "dbl"
// (said with message 133).
std::string ChartDatabasePath(Shell& shell);

class DatabaseDialog final : public QDialog {
 public:
  DatabaseDialog(Shell& shell, const DatabaseTarget& target, QWidget* parent);

 private:
  void Build();
  void Load();
  void Add();
  void EditSelected();
  void DeleteSelected();
  void Copy(QListWidget* from, QListWidget* to, int& changes);
  void RemoveSelected(QListWidget* list, int& changes);
  void OutputList();
  void MakeChanges();
  std::vector<std::string> MasterLines() const;

  Shell& shell_;
  DatabaseTarget target_;
  std::string path_;
  QListWidget* master_ = nullptr;    // 101
  QListWidget* document_ = nullptr;  // 107
  QListWidget* symbol_ = nullptr;    // 112
  int documentChanges_ = 0;
  int symbolChanges_ = 0;
};

// OpenObjectDatabase: the dialog for a Label (its document list) or an Originate, Add/Alter,
// Inspect or Inspect with Add/Alter (its symbol list, from the Label that starts its item:
// message 128 without one, 129 when the item starts at another element). Other kinds are
// ignored.
void OpenObjectDatabase(Shell& shell, int kind, int slot, QWidget* parent);

}  // namespace editor
