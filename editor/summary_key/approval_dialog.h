#pragma once
// The Approve Chart dialog ("V_ersion"): who approves the chart and when. OK records the next
// version in the chart's history, marks the chart approved and saves it at once.
#include <QDialog>
#include <string>

class QLineEdit;

namespace model {
struct ChartHeader;
}

namespace editor {

class Shell;

class ApprovalDialog : public QDialog {
 public:
  // `projectType` is the text of the Summary Key dialog's project type field.
  ApprovalDialog(Shell& shell, QWidget* parent, std::string projectType);
  // The project type (1 to 6) the approval recorded; 0 when the chart was not approved.
  int approvedType() const { return approvedType_; }

 private:
  void Approve();
  // Asks whether to approve with these entries; true on OK.
  bool Confirmed(const std::string& version, const std::string& date,
                 const std::string& approver);
  // Writes the approved chart to its file and loads it back; false when it cannot be
  // written, the chart then as it was before the approval.
  bool SaveApproved(const model::ChartHeader& before);

  Shell& shell_;
  std::string projectType_;
  QLineEdit* date_;
  QLineEdit* approver_;
  int approvedType_ = 0;
};

}  // namespace editor
