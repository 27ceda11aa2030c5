#pragma once
// The structured text dialog ("ICON_TEXT", "ICON_TEXT1", "ICON_TEXT1A", "FREE_TEXT"): a field
// a line with its bold and link boxes, the actor, location and item-type choices, the verb
// list and the placement buttons. Controls are named "c" and their number ("c301").
#include <QDialog>
#include <array>

#include "editor/text_dialogs/text_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace editor {

struct TextDialogContext;

// ITextDlgProc. Built after RecordTextBefore has loaded the symbol's text.
class StructuredTextDialog : public QDialog {
 public:
  enum class Outcome { kCancelled, kStored, kUnchanged, kToFreeForm };

  StructuredTextDialog(TextDialogContext& context, int kind, int slot);

  Outcome outcome() const { return outcome_; }
  void done(int result) override;

 private:
  void BuildLines(QVBoxLayout* box);
  void BuildProcessChoices(QVBoxLayout* box);
  void BuildLabelChoices(QVBoxLayout* box);
  void BuildFreeTextBoxes(QVBoxLayout* box);
  void BuildButtons(QVBoxLayout* box);
  void ShowLoadedText();
  void ProposeDefaults();
  void FocusFirstEmptyLine();

  TextFormFields ReadFields() const;
  std::array<std::string, kGroupCount> EditableTexts() const;
  void SetEditableTexts(const std::array<std::string, kGroupCount>& texts);
  void SetLinkShown(int i, bool on);

  // OK: stores the text, or closes without a change when nothing was changed.
  void Accept();
  bool Unchanged() const;
  void Store(int mode);
  void SwitchToFreeForm();
  void LinkBoxClicked(int i, bool checked);
  void EditLink(int i);
  void InsertVerbClicked();
  void CopyClicked();
  void EditListClicked();
  int HelpContext() const;

  TextDialogContext& context_;
  int kind_;
  int slot_;
  TextLayout layout_;
  StructuredText text_;
  bool newText_;  // no line was loaded
  TextFormFields shown_;     // what the controls showed of the loaded text
  bool linkEdited_ = false;  // a link's target was edited
  Outcome outcome_ = Outcome::kCancelled;

  std::array<QLineEdit*, kGroupCount> field_{};
  std::array<QCheckBox*, kGroupCount> bold_{};
  std::array<QCheckBox*, kGroupCount> link_{};
  std::array<QPushButton*, kGroupCount> linkButton_{};
  QComboBox* actor_ = nullptr;
  QCheckBox* actorHide_ = nullptr;
  QComboBox* location_ = nullptr;
  QCheckBox* locationHide_ = nullptr;
  QComboBox* verbs_ = nullptr;     // 1331: verbs, or a Label's item types
  QComboBox* copyList_ = nullptr;  // 104
  QCheckBox* largePrint_ = nullptr;
  QCheckBox* deleteOnPrint_ = nullptr;
};

}  // namespace editor
