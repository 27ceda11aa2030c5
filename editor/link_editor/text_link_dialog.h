#pragma once
// The "TextLink" dialog: turns one line of a symbol's text into a link to a chart (at a grid
// position, a connector target or a Label), a help file (contents, context number, page or
// keyword), a program with its parameters, or a document opened by its program.
#include <QDialog>
#include <array>

#include "editor/link_editor/link_form.h"
#include "editor/text_dialogs/text_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace editor {

class Shell;

// Help context of the dialog.
inline constexpr int kTextLinkHelpContext = 374;

// EditTextLink: shows the dialog for the link of a group's line. OK stores the link in the
// group (kLinkStored, or kLinkRemoved for an empty target); Cancel leaves the group as it was
// and gives 0.
int EditTextLink(Shell& shell, QWidget* parent, DialogLineGroup& group);

class TextLinkDialog final : public QDialog {
 public:
  TextLinkDialog(Shell& shell, QWidget* parent, const DialogLineGroup& group);
  // The group as OK left it.
  const DialogLineGroup& group() const { return group_; }
  int result() const { return result_; }

 private:
  void BuildTypes(QVBoxLayout* box);
  void BuildFile(QVBoxLayout* box);
  void BuildTargets(QVBoxLayout* box);
  void BuildButtons(QVBoxLayout* box);
  void Show(const LinkForm& form);
  LinkForm Read() const;
  char ChosenType() const;
  int ChosenTarget() const;
  // Shows the fields of the chosen type and fills the lists of a chart's targets and Labels.
  void TypeChosen();
  void TargetChosen();
  void FillList(int choice);
  void Browse();
  void Clear();
  void Ok();

  Shell& shell_;
  DialogLineGroup group_;
  int result_ = 0;
  std::array<QRadioButton*, 4> types_{};    // 1350 to 1353: C, H, O, E
  std::array<QRadioButton*, 4> targets_{};  // 507 to 510
  QLineEdit* path_ = nullptr;               // 1360
  QLineEdit* file_ = nullptr;               // 1359
  QLabel* parametersLabel_ = nullptr;
  QLineEdit* parameters_ = nullptr;         // 115
  QWidget* targetFrame_ = nullptr;          // 107
  QLineEdit* number_ = nullptr;             // 114: a grid position or a help context
  QLabel* example_ = nullptr;               // 102
  QComboBox* targetList_ = nullptr;         // 1801
  QComboBox* labelList_ = nullptr;          // 1802
  QLineEdit* page_ = nullptr;               // 113
  QLabel* pageExample_ = nullptr;           // 103
  QLineEdit* keyword_ = nullptr;            // 112
};

}  // namespace editor
