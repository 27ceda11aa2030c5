#pragma once
// The Summary Key dialog ("SUMKEY", command 106 and after every new chart): the process the
// chart shows, its project type, who charted it and when, its version and approval, and the
// button that approves it.
#include <QDialog>

#include "editor/summary_key/project_types.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace editor {

class Shell;

class SummaryKeyDialog : public QDialog {
 public:
  SummaryKeyDialog(Shell& shell, QWidget* parent);

 private:
  // Stores the fields in the chart's header when the date is valid (message 49 otherwise);
  // a change counts as an edit. False when the date was refused.
  bool StoreFields();
  // Stores the fields, then opens the Approve Chart dialog; shows the version and date an
  // approval gave.
  void Approve();

  Shell& shell_;
  ProjectTypeNames names_;
  QLineEdit* processName_;
  QComboBox* projectType_;
  QLineEdit* chartedBy_;
  QLineEdit* date_;
  QLabel* version_;
  QLabel* lastApproved_;
};

// Shows the dialog modal. Returns 1.
int ShowSummaryKey(Shell& shell, QWidget* parent);

}  // namespace editor
