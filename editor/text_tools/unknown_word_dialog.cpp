/*
 * Presents one unknown word with its context and suggestions, and records what the user decides.
 * The answering buttons all go through Choose, which lets a replacement pass only after
 * ReplacementAccepted has compared it with the word and the room available. Suggestions never
 * close the dialog; they only fill the edit field, from which replacement() reads the final text.
 * The caller runs exec() and then asks for the action and the replacement while the dialog still
 * exists.
 */
#include "editor/text_tools/unknown_word_dialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "editor/text_tools/spell_texts.h"

namespace editor {
namespace {

// A fixed limit on typing. The room left in the particular text is a separate limit,
// word_.longest, tested when a replacement is chosen.
constexpr int kReplacementLength = 50;

// Created without a parent; the dialog takes ownership when the grid joins its layout.
QLabel* NamedLabel(int id, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(ControlName(id));
  return label;
}

}  // namespace

UnknownWordDialog::UnknownWordDialog(Shell& shell, QWidget* parent,
                                     const reports::UnknownWord& word,
                                     const WordPromptPlace& place)
    : QDialog(parent), shell_(shell), word_(word) {
  setObjectName(QStringLiteral("Spell2"));
  const platform::LangTable& lang = shell.lang();
  setWindowTitle(LangString(lang, kLangUnknownWordTitle));

  auto* grid = new QGridLayout;
  QLabel* context = NamedLabel(810, FromChartText(word.context));
  context->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  context->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  context->setMargin(4);
  grid->addWidget(context, 0, 0, 1, 3);
  grid->addWidget(new QLabel(LangString(lang, kLangNotInWordLists)), 1, 0);
  QLabel* found = NamedLabel(811, FromChartText(word.word));
  QFont bold = found->font();
  bold.setBold(true);
  found->setFont(bold);
  grid->addWidget(found, 1, 1, 1, 2);
  grid->addWidget(NamedLabel(817, FromChartText(place.location)), 2, 0, 1, 2);
  grid->addWidget(NamedLabel(835, LangString(lang, place.textCaption)), 2, 2, Qt::AlignRight);

  grid->addWidget(new QLabel(LangString(lang, kLangReplaceWith)), 3, 0);
  // The field starts with the unknown word itself, so pressing Replace without editing it is
  // refused as unchanged.
  replacement_ = new QLineEdit(FromChartText(word.word));
  replacement_->setObjectName(ControlName(818));
  replacement_->setMaxLength(kReplacementLength);
  grid->addWidget(replacement_, 3, 1, 1, 2);
  grid->addWidget(NamedLabel(101, LangString(lang, kLangSuggestions)), 4, 0);
  suggestions_ = new QComboBox;
  suggestions_->setObjectName(ControlName(102));
  for (const std::string& suggestion : place.suggestions)
    suggestions_->addItem(FromChartText(suggestion));
  grid->addWidget(suggestions_, 4, 1);
  QPushButton* use = MakeButton(this, 103, LangString(lang, kLangUseSuggestion));
  // With no suggestions there is nothing to copy, so the button is disabled.
  use->setEnabled(suggestions_->count() > 0);
  grid->addWidget(use, 4, 2);
  grid->setColumnStretch(1, 1);

  auto* buttons = new QVBoxLayout;
  // Every button made here reports to Choose with its own action, captured by value because the
  // clicks come after the constructor ends.
  const auto button = [&](int id, int record, WordAction action) {
    QPushButton* b = MakeButton(this, id, LangString(lang, record));
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, action] { Choose(action); });
    return b;
  };
  QPushButton* replace = button(816, kLangReplace, WordAction::kReplace);
  button(815, kLangReplaceAll, WordAction::kReplaceAll);
  button(814, kLangAddToList, WordAction::kAddToList);
  button(813, kLangIgnore, WordAction::kIgnore);
  button(812, kLangIgnoreAll, WordAction::kIgnoreAll);
  buttons->addSpacing(12);
  button(2, kLangCancel, WordAction::kCancel);
  // Help bypasses Choose, so it neither records an action nor closes the prompt.
  QPushButton* help = MakeButton(this, 9, LangString(lang, kLangHelp));
  buttons->addWidget(help);
  buttons->addStretch();

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(grid, 1);
  layout->addLayout(buttons);

  // Copies the selected suggestion into the edit field and moves the focus there, so the user can
  // still alter it before pressing Replace. An empty list leaves the typed text alone.
  const auto useSuggestion = [this] {
    if (suggestions_->count() > 0) replacement_->setText(suggestions_->currentText());
    replacement_->setFocus();
  };
  connect(use, &QPushButton::clicked, this, useSuggestion);
  // The activated signal comes only from a choice by the user, even of the entry already shown, so
  // changes made by code don't overwrite the field.
  connect(suggestions_, &QComboBox::activated, this, useSuggestion);
  connect(help, &QPushButton::clicked, this, [this] { ShowHelp(shell_, kHelpSpellCheck); });
  replace->setDefault(true);
  replacement_->selectAll();
  replacement_->setFocus();
}

// The result is in the chart's text form, the same form as word_.word, so the two can be compared
// directly.
std::string UnknownWordDialog::replacement() const { return ToChartText(replacement_->text()); }

// Tests the typed text and, on refusal, shows a message and returns the focus to the field. With
// longest at 5, "valve" passes and "valves" is refused with "5" in the message. The size is cast
// to int because longest can be negative; compared as unsigned, a negative limit would become a
// huge one. The message then shows 0 instead of the negative number.
bool UnknownWordDialog::ReplacementAccepted() {
  const std::string typed = replacement();
  if (typed == word_.word) {
    shell_.messages().ShowMessage(kMsgReplacementUnchanged, platform::Severity::Error);
  } else if (static_cast<int>(typed.size()) > word_.longest) {
    shell_.messages().ShowMessage(kMsgReplacementTooLong, platform::Severity::Error,
                                  platform::Buttons::Ok,
                                  std::to_string(std::max(word_.longest, 0)));
  } else {
    return true;
  }
  replacement_->setFocus();
  return false;
}

void UnknownWordDialog::Choose(WordAction action) {
  const bool replacing = action == WordAction::kReplace || action == WordAction::kReplaceAll;
  // A refused replacement returns before the action is stored, so the dialog stays open for
  // another try. The other actions don't use the field and skip the test.
  if (replacing && !ReplacementAccepted()) return;
  action_ = action;
  // Only Cancel rejects; the rest accept, so the caller must read the stored action to tell them
  // apart.
  if (action == WordAction::kCancel) {
    reject();
  } else {
    accept();
  }
}

}  // namespace editor
