/*
 * Runs a modal dialog that edits the phrases of one symbol kind at a time, directly in the file.
 * The handlers share the file path and the current kind: adding and removing change the file
 * first, then Refill reads it back, so the list shows what is on disk even after a failed write.
 * Choosing another kind in the box has no effect until the change button is pressed. Ending the
 * dialog tidies the file.
 */
#include "editor/text_dialogs/verb_list_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>

#include "editor/text_dialogs/text_dialog.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "editor/text_dialogs/verb_list.h"
#include "model/chart.h"
#include "model/kinds.h"
#include "platform/lang_table.h"
#include "platform/ui.h"

namespace editor {
namespace {

constexpr int kLangTitle = 304;
constexpr int kLangAdd = 301;
constexpr int kLangSymbol = 302;
constexpr int kLangRemove = 303;
constexpr int kLangClose = 109;
constexpr int kLangChangeSymbol = 410;
constexpr int kMsgEmptyPhrase = 144;
constexpr int kMsgNothingChosen = 145;
constexpr int kHelpVerbList = 364;

}  // namespace

VerbListDialog::VerbListDialog(TextDialogContext& context, int kind)
    : QDialog(context.parent),
      context_(context),
      path_(VerbFilePath(context.workDir)),
      currentKind_(HasVerbList(kind) ? kind : kVerbListKinds[0]) {
  setObjectName(QStringLiteral("VLstEdit"));
  const platform::LangTable& lang = context.lang;
  setWindowTitle(LangString(lang, kLangTitle));

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(LangString(lang, kLangSymbol)), 0, 0);
  kindChoice_ = new QComboBox;
  kindChoice_->setObjectName(ControlName(847));
  for (int k : kVerbListKinds) {
    // The kind travels as item data because the box index differs from it: the entry at index 7 is
    // kind 8.
    kindChoice_->addItem(FromChartText(model::KindName(context.chart, k)), k);
    if (k == currentKind_) kindChoice_->setCurrentIndex(kindChoice_->count() - 1);
  }
  grid->addWidget(kindChoice_, 0, 1);
  auto* change = MakeButton(this, 101, LangString(lang, kLangChangeSymbol));
  grid->addWidget(change, 0, 2);

  kindName_ = new QLabel;
  kindName_->setObjectName(ControlName(840));
  grid->addWidget(kindName_, 1, 0, 1, 3);
  list_ = new QListWidget;
  list_->setObjectName(ControlName(103));
  grid->addWidget(list_, 2, 0, 1, 2);
  auto* remove = MakeButton(this, 841, LangString(lang, kLangRemove));
  grid->addWidget(remove, 2, 2, Qt::AlignTop);

  phrase_ = new QLineEdit;
  phrase_->setObjectName(ControlName(843));
  phrase_->setMaxLength(kVerbPhraseLength);
  grid->addWidget(phrase_, 3, 0, 1, 2);
  auto* add = MakeButton(this, 844, LangString(lang, kLangAdd));
  grid->addWidget(add, 3, 2);

  auto* buttons = new QHBoxLayout;
  auto* close = MakeButton(this, 2, LangString(lang, kLangClose));
  auto* help = MakeButton(this, 9, LangString(lang, kLangHelp));
  buttons->addStretch();
  buttons->addWidget(close);
  buttons->addWidget(help);
  grid->addLayout(buttons, 4, 0, 1, 3);

  connect(change, &QPushButton::clicked, this, [this] { ChangeSymbol(); });
  connect(add, &QPushButton::clicked, this, [this] { Add(); });
  connect(phrase_, &QLineEdit::returnPressed, this, [this] { Add(); });
  connect(remove, &QPushButton::clicked, this, [this] { Remove(); });
  // QDialog's reject() ends in done(), so this button, Escape and the window's close box all pass
  // through the tidying there.
  connect(close, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this, [this] { context_.ui.ShowHelp(kHelpVerbList); });
  Refill();
  phrase_->setFocus();  // typing starts a new phrase
}

void VerbListDialog::Refill() {
  kindName_->setText(FromChartText(model::KindName(context_.chart, currentKind_)));
  list_->clear();
  for (const std::string& phrase : ReadVerbs(path_, currentKind_))
    list_->addItem(FromChartText(phrase));
}

void VerbListDialog::ChangeSymbol() {
  currentKind_ = kindChoice_->currentData().toInt();
  Refill();
}

void VerbListDialog::Add() {
  // The field already limits what is typed; this applies the limit again to the converted bytes.
  // The cut comes before leading blanks are stripped, so those use up part of the 20.
  std::string phrase = ToChartText(phrase_->text()).substr(0, kVerbPhraseLength);
  phrase_->clear();
  // Leading characters with codes 1 to 32 go, so "  Send" is stored as "Send", while blanks at the
  // end stay. Input made only of such characters gives npos and is erased whole.
  const auto first = phrase.find_first_not_of(
      std::string_view("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10"
                       "\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f\x20",
                       32));
  phrase.erase(0, first == std::string::npos ? phrase.size() : first);
  if (phrase.empty()) {
    context_.chart.messages->ShowMessage(kMsgEmptyPhrase, platform::Severity::Error);
    phrase_->setFocus();
    return;
  }
  ReportWrite(AddVerb(path_, currentKind_, phrase));
  Refill();
}

void VerbListDialog::Remove() {
  const QListWidgetItem* chosen = list_->currentItem();
  // Qt keeps the current item apart from the selection, so an item can be current without being
  // selected; both are checked.
  if (chosen == nullptr || !chosen->isSelected()) {
    context_.chart.messages->ShowMessage(kMsgNothingChosen, platform::Severity::Error);
    return;
  }
  // The shown text is converted back and has to equal the phrase byte for byte. Repeats of it
  // under this kind go too.
  ReportWrite(RemoveVerb(path_, currentKind_, ToChartText(chosen->text())));
  Refill();
}

void VerbListDialog::ReportWrite(int result) {
  if (result >= 0) return;
  context_.ui.MessageBox(context_.lang.LangTextUtf8(kLangErrorCaption),
                         "The phrase list " + path_ + " could not be written.",
                         platform::Buttons::Ok, platform::Icon::Error);
}

void VerbListDialog::done(int result) {
  // A file that is not there (nothing was ever added) needs no tidying.
  std::error_code error;
  // Sorting happens only here, so a phrase just added shows last in the list while the dialog is
  // open. It runs whatever `result` is, and a failed write is reported but does not stop the
  // dialog from closing.
  if (std::filesystem::exists(path_, error)) ReportWrite(TidyVerbFile(path_));
  QDialog::done(result);
}

void EditVerbList(TextDialogContext& context, int kind) {
  VerbListDialog dialog(context, kind);
  dialog.exec();
}

}  // namespace editor
