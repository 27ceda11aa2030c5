/*
 * Builds the replace dialog on the stack, runs it and copies the fields back only after OK, so the
 * caller's job and options stay as they were on any other way out. The button handlers capture
 * local variables by reference, which works because they can run only while exec() is still inside
 * this function. The interface texts come from the language table, and phrases are converted from
 * chart text on the way in and back to it on the way out.
 */
#include "editor/text_tools/replace_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "editor/text_tools/replace_texts.h"
#include "editor/text_tools/spell_texts.h"
#include "reports/phrase_replace.h"

namespace editor {

bool ChooseReplace(Shell& shell, QWidget* parent, reports::PhraseJob& job,
                   reports::ReplaceOptions& options) {
  const platform::LangTable& lang = shell.lang();
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("GlobalReplace"));
  dialog.setWindowTitle(LangString(lang, kLangGlobalReplaceTitle));
  auto* layout = new QVBoxLayout(&dialog);

  auto* phrases = new QGridLayout;
  // Adds one labelled row and returns its edit field. The widgets are made without a parent;
  // addLayout below passes them to the dialog, which then deletes them.
  const auto phrase = [&](int row, int id, int label, const std::string& text) {
    phrases->addWidget(new QLabel(LangString(lang, label)), row, 0);
    auto* edit = new QLineEdit(FromChartText(text));
    edit->setObjectName(ControlName(id));
    // The limit also applies to the text already set: a longer phrase from the job is cut to
    // kPhraseLength.
    edit->setMaxLength(reports::kPhraseLength);
    // Room for about half of the longest phrase at average character width; longer text scrolls in
    // the field.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * reports::kPhraseLength / 2);
    phrases->addWidget(edit, row, 1);
    return edit;
  };
  QLineEdit* oldPhrase = phrase(0, 828, kLangOldPhrase, job.oldPhrase);
  QLineEdit* newPhrase = phrase(1, 830, kLangNewPhrase, job.newPhrase);
  layout->addLayout(phrases);

  const auto box = [&](int id, int record, bool checked) {
    auto* check = new QCheckBox(LangString(lang, record));
    check->setObjectName(ControlName(id));
    check->setChecked(checked);
    layout->addWidget(check);
    return check;
  };
  QCheckBox* confirm = box(834, kLangConfirmEachChange, true);
  // The box has the opposite sense to the stored flag: caseSensitive false shows it ticked. The
  // same negation is needed when it is read back.
  QCheckBox* anyCase = box(802, kLangCaseInsensitive, !options.caseSensitive);
  auto* searchIn = new QLabel(LangString(lang, kLangSearchIn));
  searchIn->setObjectName(ControlName(101));
  layout->addWidget(searchIn);
  QCheckBox* screen = box(831, kLangOnScreenText, options.screenText);
  QCheckBox* notes = box(832, kLangNotepadText, options.noteText);

  auto* buttons = new QHBoxLayout;
  QPushButton* ok = MakeButton(&dialog, 1, LangString(lang, kLangOk));
  QPushButton* cancel = MakeButton(&dialog, 2, LangString(lang, kLangCancel));
  QPushButton* help = MakeButton(&dialog, 9, LangString(lang, kLangHelp));
  ok->setDefault(true);
  buttons->addStretch();
  for (QPushButton* button : {ok, cancel, help}) buttons->addWidget(button);
  layout->addLayout(buttons);
  // Returning without accept() keeps the dialog open with the typed text in place. Only a truly
  // empty old phrase is refused, so a single space passes, and an empty new phrase is not checked
  // at all.
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
    if (oldPhrase->text().isEmpty()) {
      shell.messages().ShowMessage(kMsgNoOldPhrase, platform::Severity::Error);
      oldPhrase->setFocus();
      return;
    }
    dialog.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(help, &QPushButton::clicked, &dialog,
                   [&shell] { ShowHelp(shell, kHelpGlobalReplace); });
  oldPhrase->selectAll();
  oldPhrase->setFocus();

  if (dialog.exec() != QDialog::Accepted) return false;
  job.oldPhrase = ToChartText(oldPhrase->text());
  job.newPhrase = ToChartText(newPhrase->text());
  // The flag is kept twice: the job takes it along with its phrases, and the options set the box
  // at the next opening.
  job.caseSensitive = !anyCase->isChecked();
  options.caseSensitive = job.caseSensitive;
  options.confirm = confirm->isChecked();
  options.screenText = screen->isChecked();
  options.noteText = notes->isChecked();
  return true;
}

}  // namespace editor
