/*
 * Runs the autosave choice as a modal dialog and hands back an interval in seconds, storing
 * nothing itself. The button index is the link between all parts: it gives the text record, the
 * control name and, times 300, the result. How the dialog was closed does not matter, since the
 * last choice clicked is returned either way.
 */
#include "editor/settings/autosave_dialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/settings/choice_dialog_parts.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"

namespace editor {
namespace {

constexpr int kTitleRecord = 100;
constexpr int kFirstChoiceRecord = 101;
constexpr int kFirstChoiceId = 600;
constexpr int kChoices = 5;
constexpr int kSecondsPerChoice = 300;
constexpr int kOkRecord = 118;
constexpr int kHelpAutosave = 300;

}  // namespace

int ShowAutosaveDialog(Shell& shell, QWidget* parent, int seconds) {
  const platform::LangTable& lang = shell.lang();
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("Autosave"));
  dialog.setWindowTitle(LangString(lang, kTitleRecord));
  auto* layout = new QVBoxLayout(&dialog);
  auto* choices = new QButtonGroup(&dialog);
  // Rounds down to a choice and keeps the index within 0..4: 450 gives 1 (300 seconds), 5000 gives
  // 16 and so 4 (1200 seconds), a negative value 0.
  const int checked = std::clamp(seconds / kSecondsPerChoice, 0, kChoices - 1);
  for (int i = 0; i < kChoices; ++i) {
    auto* choice = new QRadioButton(LangString(lang, kFirstChoiceRecord + i));
    choice->setObjectName(ControlName(kFirstChoiceId + i));
    choices->addButton(choice, i);
    layout->addWidget(choice);
  }
  choices->button(checked)->setChecked(true);
  // Starts from the checked choice, not from the argument, so 450 comes back as 300 even without a
  // click.
  int chosen = checked * kSecondsPerChoice;
  QObject::connect(choices, &QButtonGroup::idClicked,
                   [&chosen](int i) { chosen = i * kSecondsPerChoice; });

  QPushButton* ok = MakeButton(&dialog, 1, LangString(lang, kOkRecord));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addLayout(ButtonRow({ok, HelpButton(shell, dialog, kHelpAutosave)}));

  if (parent != nullptr) {
    const int centre = parent->width() / 2;
    dialog.move(parent->mapToGlobal(QPoint(centre - 75, 200)));
  }
  choices->button(checked)->setFocus();
  dialog.exec();
  return chosen;
}

}  // namespace editor
