#pragma once
// The verb list editor ("VLstEdit"): adds phrases to and removes them from the lists of the
// user's verbs file, kind by kind, and tidies the file when it closes.
#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace editor {

struct TextDialogContext;

// UVerbDlgProc.
class VerbListDialog : public QDialog {
 public:
  // Starts on the list of `kind` (the first list when the kind has none).
  VerbListDialog(TextDialogContext& context, int kind);

  int currentKind() const { return currentKind_; }
  void done(int result) override;

 private:
  void Refill();
  void ChangeSymbol();
  void Add();
  void Remove();
  void ReportWrite(int result);

  TextDialogContext& context_;
  std::string path_;
  int currentKind_;
  QComboBox* kindChoice_;
  QLabel* kindName_;
  QListWidget* list_;
  QLineEdit* phrase_;
};

// Shows the editor modal for `kind`.
void EditVerbList(TextDialogContext& context, int kind);

}  // namespace editor
