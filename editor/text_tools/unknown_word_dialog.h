#pragma once
// The spell check's prompt for one unknown word ("Spell2"): the word in its context, where it
// is, a replacement to type or pick from the suggestions, and what to do with the word.
#include <QDialog>
#include <string>
#include <vector>

#include "reports/spell_text.h"

class QComboBox;
class QLineEdit;

namespace editor {

class Shell;

enum class WordAction { kReplace, kReplaceAll, kAddToList, kIgnore, kIgnoreAll, kCancel };

// What the prompt shows besides the word: where the word is ("Transport at D 12", Windows-1252;
// empty for none), which text it is in (LangTable 290 or 291) and the suggestions.
struct WordPromptPlace {
  std::string location;
  int textCaption = 0;
  std::vector<std::string> suggestions;
};

// SPDDlgProc. Replace and Replace All refuse a replacement equal to the word (message 31) or
// longer than the text has room for (message 156) and stay open; the other buttons close it.
// Cancel, Escape and closing the window cancel the check.
class UnknownWordDialog : public QDialog {
 public:
  UnknownWordDialog(Shell& shell, QWidget* parent, const reports::UnknownWord& word,
                    const WordPromptPlace& place);

  WordAction action() const { return action_; }
  // The replacement as typed, Windows-1252.
  std::string replacement() const;

 private:
  void Choose(WordAction action);
  bool ReplacementAccepted();

  Shell& shell_;
  const reports::UnknownWord& word_;
  WordAction action_ = WordAction::kCancel;
  QLineEdit* replacement_;
  QComboBox* suggestions_;
};

}  // namespace editor
