#pragma once
// The free-form text dialog ("ICON_TEXT_OPEN", "ICON_TEXT_OPEN1", "ICON_TEXT_OPEN2"): one field
// for the whole text, cut into lines when stored, with the actor, location and item-type
// choices and the placement buttons. Controls are named "c" and their number ("c301").
#include <QDialog>

#include "editor/text_dialogs/free_form_text.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QVBoxLayout;

namespace editor {

struct TextDialogContext;

// The free-form layout a kind gets: "ICON_TEXT_OPEN2" for the process symbols, "ICON_TEXT_OPEN1"
// for a Label, "ICON_TEXT_OPEN" for the others.
const char* FreeFormLayoutName(int kind);

// OTextDlgProc. Built after RecordTextBefore has loaded a text the field can show.
class FreeFormTextDialog : public QDialog {
 public:
  enum class Outcome { kCancelled, kStored, kUnchanged, kToStructured };

  FreeFormTextDialog(TextDialogContext& context, int kind, int slot);

  Outcome outcome() const { return outcome_; }
  void done(int result) override;

 private:
  void BuildChoices(QVBoxLayout* box);
  void BuildButtons(QVBoxLayout* box);
  void ShowLoadedText();
  void ProposeDefaults();
  void KeepWithinLength();
  FreeFormFields ReadFields() const;
  // OK: stores the text, or closes without a change when nothing was changed.
  void Accept();
  void Store(int mode);
  void InsertPhraseClicked();
  void EditListClicked();

  TextDialogContext& context_;
  int kind_;
  int slot_;
  FreeFormText text_;
  bool newText_;
  FreeFormFields shown_;  // what the controls showed of the loaded text
  Outcome outcome_ = Outcome::kCancelled;

  QPlainTextEdit* field_ = nullptr;
  QComboBox* phrases_ = nullptr;  // 1331: phrases, or a Label's item types
  QComboBox* actor_ = nullptr;
  QCheckBox* actorHide_ = nullptr;
  QComboBox* location_ = nullptr;
  QCheckBox* locationHide_ = nullptr;
};

}  // namespace editor
