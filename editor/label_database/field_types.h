#pragma once
// The field types the label database's record dialogs offer: "dbftype.xxx", one type a line.
// The list shipped beside the program serves until the user edits it in "TLstEdit"; the
// user's copy then lives in WorkDir.
#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace editor {

class Shell;

// The user's list in WorkDir, else the shipped one.
std::vector<std::string> ReadFieldTypes(Shell& shell);

// "TLstEdit": adds types to and removes them from the list; OK writes the user's copy.
class FieldTypeDialog final : public QDialog {
 public:
  FieldTypeDialog(Shell& shell, QWidget* parent);

 private:
  void Add();
  void Ok();

  Shell& shell_;
  QListWidget* list_;
  QLineEdit* type_;
};

}  // namespace editor
