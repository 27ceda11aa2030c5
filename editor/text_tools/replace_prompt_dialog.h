#pragma once
// The global replace's prompt for one occurrence ("GRPrompt"): the text with the match set
// apart, where it is, the new phrase to use, and Replace, Skip or Cancel.
#include <QDialog>
#include <string>

#include "reports/phrase_replace.h"

class QLineEdit;

namespace editor {

class Shell;

// GRPPDlgProc. `location` is "Transport at D 12" (Windows-1252), `textCaption` LangTable 290
// or 291. Cancel, Escape and closing the window cancel the run.
class ReplacePromptDialog : public QDialog {
 public:
  ReplacePromptDialog(Shell& shell, QWidget* parent, const reports::PhrasePrompt& prompt,
                      const std::string& location, int textCaption);

  // The answer, with the new phrase as the edit field holds it on Replace.
  reports::PhraseAnswer answer() const;

 private:
  reports::PhraseAnswer::Action action_ = reports::PhraseAnswer::Action::kCancel;
  QLineEdit* replacement_;
};

}  // namespace editor
