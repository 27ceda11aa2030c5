/*
 * Shows one match with its surroundings and turns the button pressed into the action that answer()
 * reports. The action starts as cancel and only a button of the answering kind changes it, so a
 * prompt closed by Escape or by its window frame also reads as cancel. Callers run exec() and then
 * ask answer(), which reads the edit field and therefore needs the dialog to be still alive.
 */
#include "editor/text_tools/replace_prompt_dialog.h"

#include <QFontDatabase>
#include <QFrame>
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

namespace editor {
namespace {

// The most characters the edit field holds; a longer proposed replacement is cut to this when
// shown, and answer() then returns the cut text.
constexpr int kPromptPhraseLength = 48;

// The label has no parent yet; it gets one when the grid becomes part of the dialog's layout.
QLabel* NamedLabel(int id, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(ControlName(id));
  return label;
}

}  // namespace

ReplacePromptDialog::ReplacePromptDialog(Shell& shell, QWidget* parent,
                                         const reports::PhrasePrompt& prompt,
                                         const std::string& location, int textCaption)
    : QDialog(parent) {
  setObjectName(QStringLiteral("GRPrompt"));
  const platform::LangTable& lang = shell.lang();
  setWindowTitle(LangString(lang, kLangReplace));

  auto* grid = new QGridLayout;
  QLabel* context = NamedLabel(821, FromChartText(prompt.context));
  context->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  context->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  context->setMargin(4);
  context->setWordWrap(true);
  grid->addWidget(context, 0, 0, 1, 3);
  grid->addWidget(NamedLabel(822, LangString(lang, kLangReplacePhrase)), 1, 0);
  QLabel* match = NamedLabel(823, FromChartText(prompt.match));
  QFont bold = match->font();
  bold.setBold(true);
  match->setFont(bold);
  grid->addWidget(match, 1, 1, 1, 2);
  grid->addWidget(NamedLabel(824, LangString(lang, kLangWithPhrase)), 2, 0);
  replacement_ = new QLineEdit(FromChartText(prompt.replacement));
  replacement_->setObjectName(ControlName(825));
  replacement_->setMaxLength(kPromptPhraseLength);
  grid->addWidget(replacement_, 2, 1, 1, 2);
  grid->addWidget(NamedLabel(820, FromChartText(location)), 3, 0, 1, 2);
  grid->addWidget(NamedLabel(836, LangString(lang, textCaption)), 3, 2, Qt::AlignRight);
  grid->setColumnStretch(1, 1);

  using Action = reports::PhraseAnswer::Action;
  auto* buttons = new QVBoxLayout;
  // Makes a button that stores its action before closing the dialog. The action is captured by
  // value because the click comes after the constructor has returned. Skip closes through accept()
  // just as Replace does, so the result of exec() can't tell them apart.
  const auto button = [&](int id, int record, Action action) {
    QPushButton* b = MakeButton(this, id, LangString(lang, record));
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, action] {
      action_ = action;
      if (action == Action::kCancel) {
        reject();
      } else {
        accept();
      }
    });
    return b;
  };
  QPushButton* replace = button(1, kLangReplace, Action::kReplace);
  button(826, kLangSkip, Action::kSkip);
  button(2, kLangCancel, Action::kCancel);
  // Help is made outside the helper because it must leave the prompt open and the action
  // untouched.
  QPushButton* help = MakeButton(this, 9, LangString(lang, kLangHelp));
  buttons->addWidget(help);
  buttons->addStretch();
  connect(help, &QPushButton::clicked, this, [&shell] { ShowHelp(shell, kHelpReplacePrompt); });

  // Setting this layout on the dialog gives the widgets collected in the grid and the button
  // column their owner.
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(grid, 1);
  layout->addLayout(buttons);
  replace->setDefault(true);
  replacement_->selectAll();
  replacement_->setFocus();
}

// The field's text comes along for Skip and Cancel too, so the action must be looked at before the
// phrase is used.
reports::PhraseAnswer ReplacePromptDialog::answer() const {
  return {action_, ToChartText(replacement_->text())};
}

}  // namespace editor
