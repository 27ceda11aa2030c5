/*
 * Asks which texts the spell check covers, using a modal dialog on the stack whose two boxes are
 * filled from the options and read back only after OK. Cancel, Escape and closing the window all
 * end in a rejected dialog, which returns false with the options unchanged.
 */
#include "editor/text_tools/spell_options_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "editor/text_tools/spell_texts.h"
#include "reports/chart_spelling.h"

namespace editor {

bool ChooseSpellOptions(Shell& shell, QWidget* parent, reports::SpellOptions& options) {
  const platform::LangTable& lang = shell.lang();
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("Spell1"));
  dialog.setWindowTitle(LangString(lang, kLangSpellCheckTitle));
  auto* layout = new QVBoxLayout(&dialog);
  // Adds one box to the dialog's layout, which takes ownership. The order of the calls is the
  // order on the screen.
  const auto box = [&](int id, int record, bool checked) {
    auto* check = new QCheckBox(LangString(lang, record));
    check->setObjectName(ControlName(id));
    check->setChecked(checked);
    layout->addWidget(check);
    return check;
  };
  QCheckBox* screen = box(802, kLangOnScreenText, options.screenText);
  QCheckBox* notes = box(803, kLangNotepadText, options.noteText);

  auto* buttons = new QHBoxLayout;
  QPushButton* ok = MakeButton(&dialog, 1, LangString(lang, kLangOk));
  QPushButton* cancel = MakeButton(&dialog, 2, LangString(lang, kLangCancel));
  QPushButton* help = MakeButton(&dialog, 9, LangString(lang, kLangHelp));
  ok->setDefault(true);
  buttons->addStretch();
  for (QPushButton* button : {ok, cancel, help}) buttons->addWidget(button);
  layout->addLayout(buttons);
  // OK is connected straight to accept(), so both boxes may be clear: the function then returns
  // true with both options false.
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(help, &QPushButton::clicked, &dialog,
                   [&shell] { ShowHelp(shell, kHelpSpellCheck); });
  // The keyboard starts on the first box, while Enter still presses OK as the default button.
  screen->setFocus();

  if (dialog.exec() != QDialog::Accepted) return false;
  options.screenText = screen->isChecked();
  options.noteText = notes->isChecked();
  return true;
}

}  // namespace editor
