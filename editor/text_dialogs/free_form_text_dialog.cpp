/*
 * Shows a symbol's whole text in one field, reading it through FreeFormText and writing it back as
 * working lines through StoreEditedText. The constructor builds the controls, fills them from the
 * loaded text, takes the snapshot shown_ and then proposes an actor and location. OK compares the
 * controls with that snapshot; a placement button stores without comparing. A failed store leaves
 * the dialog open, otherwise outcome_ tells the caller how it closed. Choices a layout lacks stay
 * null, so the showing and reading code tests the pointer or the layout first.
 */
#include "editor/text_dialogs/free_form_text_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "editor/text_dialogs/text_dialog.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "editor/text_dialogs/text_form.h"
#include "editor/text_dialogs/verb_list_dialog.h"
#include "model/actor_defaults.h"
#include "model/chart.h"
#include "model/text_placement.h"
#include "platform/lang_table.h"
#include "platform/ui.h"

namespace editor {
namespace {

constexpr int kLangStructured = 362;
constexpr int kHelpFreeForm = 345;
constexpr int kItemTypeLength = 38;

}  // namespace

const char* FreeFormLayoutName(int kind) {
  switch (StructuredLayoutOf(kind)) {
    case TextLayout::kProcess:
      return "ICON_TEXT_OPEN2";
    case TextLayout::kLabel:
      return "ICON_TEXT_OPEN1";
    default:
      break;
  }
  return "ICON_TEXT_OPEN";
}

FreeFormTextDialog::FreeFormTextDialog(TextDialogContext& context, int kind, int slot)
    : QDialog(context.parent),
      context_(context),
      kind_(kind),
      slot_(slot),
      text_(kind, context.chart.texts, context.chart.text.workingLines.data(),
            context.chart.text.LoadedLineCount),
      newText_(context.chart.text.LoadedLineCount == 0) {
  setObjectName(QString::fromLatin1(FreeFormLayoutName(kind)));
  setWindowTitle(TextDialogTitle(context, kind, slot));
  auto* box = new QVBoxLayout(this);
  field_ = new QPlainTextEdit;
  field_->setObjectName(ControlName(301));
  field_->setTabChangesFocus(true);
  field_->setMinimumWidth(field_->fontMetrics().averageCharWidth() * 44);
  box->addWidget(field_);
  // Connected before the text is shown, so the loaded text passes through the length check too.
  connect(field_, &QPlainTextEdit::textChanged, this, [this] { KeepWithinLength(); });
  BuildChoices(box);
  BuildButtons(box);
  ShowLoadedText();
  // The snapshot comes before the proposals. A proposed actor or location that changes a choice
  // therefore differs from shown_, and OK stores it even when the user typed nothing.
  shown_ = ReadFields();
  ProposeDefaults();
  // Typing goes on after the text.
  field_->setFocus();
  field_->moveCursor(QTextCursor::End);
  PlaceTextDialog(*this, context);
}

// Process symbols get a phrase list with an insert button and the actor and location choices; a
// Label gets an editable list of item types in the same combo box. Other kinds return at once,
// which leaves all these pointers null.
void FreeFormTextDialog::BuildChoices(QVBoxLayout* box) {
  const platform::LangTable& lang = context_.lang;
  const TextLayout layout = StructuredLayoutOf(kind_);
  if (layout != TextLayout::kProcess && layout != TextLayout::kLabel) return;
  auto* grid = new QGridLayout;
  phrases_ = new QComboBox;
  phrases_->setObjectName(ControlName(1331));
  auto* edit = MakeButton(this, 319, LangString(lang, kLangEditList));
  connect(edit, &QPushButton::clicked, this, [this] { EditListClicked(); });
  if (layout == TextLayout::kLabel) {
    auto* label = new QLabel(LangString(lang, kLangItemType));
    label->setObjectName(ControlName(1121));
    phrases_->setEditable(true);
    // Without this, Enter in the edit line would add the typed item type to the list.
    phrases_->setInsertPolicy(QComboBox::NoInsert);
    FillVerbChoice(phrases_, context_, kind_, NoneEntry::kFirst);
    // lineEdit() is null until setEditable(true) has been called, so the limit has to come after
    // it.
    phrases_->lineEdit()->setMaxLength(kItemTypeLength);
    grid->addWidget(label, 0, 0);
    grid->addWidget(phrases_, 0, 1);
    grid->addWidget(edit, 0, 2);
  } else {
    FillVerbChoice(phrases_, context_, kind_, NoneEntry::kNone);
    auto* insert = MakeButton(this, 330, LangString(lang, kLangInsertVerb));
    connect(insert, &QPushButton::clicked, this, [this] { InsertPhraseClicked(); });
    grid->addWidget(phrases_, 0, 1);
    grid->addWidget(insert, 0, 2);
    grid->addWidget(edit, 0, 3);
    const ActorLocationChoices choices = AddActorLocationChoices(grid, 1, context_, kind_);
    actor_ = choices.actor;
    actorHide_ = choices.actorHide;
    location_ = choices.location;
    locationHide_ = choices.locationHide;
  }
  box->addLayout(grid);
}

void FreeFormTextDialog::BuildButtons(QVBoxLayout* box) {
  const platform::LangTable& lang = context_.lang;
  const PlacementButtons placement = AddPlacementGroup(box, lang, kind_, 312, 4);
  for (int m = 0; m < 4; ++m) {
    // Buttons 0 to 3 stand for the placement modes 1 to 4.
    connect(placement.button[m], &QPushButton::clicked, this, [this, m] { Store(m + 1); });
  }
  auto* row = new QHBoxLayout;
  auto* structured = MakeButton(this, 302, LangString(lang, kLangStructured));
  row->addWidget(structured);
  row->addStretch();
  auto* ok = MakeButton(this, 1, LangString(lang, kLangOk));
  auto* cancel = MakeButton(this, 2, LangString(lang, kLangCancel));
  auto* help = MakeButton(this, 9, LangString(lang, kLangHelp));
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(help);
  box->addLayout(row);
  connect(structured, &QPushButton::clicked, this, [this] {
    // Set before reject(), so the caller can tell this close from Cancel, which leaves outcome_ at
    // kCancelled. What was typed is not stored.
    outcome_ = Outcome::kToStructured;
    reject();
  });
  connect(ok, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this, [this] { context_.ui.ShowHelp(kHelpFreeForm); });
}

void FreeFormTextDialog::ShowLoadedText() {
  const FreeFormFields& f = text_.fields();
  field_->setPlainText(FromChartText(f.text));
  if (StructuredLayoutOf(kind_) == TextLayout::kLabel && text_.hasItemTypeLine())
    SetChoiceText(phrases_, f.itemType, kItemTypeLength);
  if (actor_ == nullptr) return;
  // A choice is filled here when the loaded text has a line for it; a missing line is left to
  // ProposeDefaults.
  if (text_.hasActorLine()) {
    SetChoiceText(actor_, f.actor, kChoiceNameLength);
    actorHide_->setChecked(f.actorHidden);
  }
  if (text_.hasLocationLine()) {
    SetChoiceText(location_, f.location, kChoiceNameLength);
    locationHide_->setChecked(f.locationHidden);
  }
}

void FreeFormTextDialog::ProposeDefaults() {
  if (actor_ == nullptr) return;
  const bool needActor = HasActorChoice(kind_) && !text_.hasActorLine();
  const bool needLocation = !text_.hasLocationLine();
  if (!needActor && !needLocation) return;
  const model::ActorLocationDefault d =
      model::ProposedActorLocation(context_.chart, slot_, false, needLocation);
  ShowProposedActorLocation({actor_, actorHide_, location_, locationHide_}, d, needActor,
                            needLocation, kChoiceNameLength);
}

// Takes back what was typed or pasted beyond the field's length.
void FreeFormTextDialog::KeepWithinLength() {
  // Takes the surplus from just before the cursor, where typing or pasting has put it. With 250
  // characters and 10 pasted at position 100, the size is 260, the excess 6 and the cursor at 110,
  // so positions 104 to 109 go and the first 4 pasted characters stay. The removal emits
  // textChanged again, and that second call finds no excess.
  const int excess = static_cast<int>(field_->toPlainText().size()) - kFreeFormTextLength;
  if (excess <= 0) return;
  QTextCursor cursor = field_->textCursor();
  if (cursor.position() >= excess) {
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
  } else {
    // With fewer characters before the cursor than must go, the end of the text is cut off
    // instead.
    cursor.setPosition(kFreeFormTextLength);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
}

FreeFormFields FreeFormTextDialog::ReadFields() const {
  FreeFormFields f;
  f.text = ToChartText(field_->toPlainText());
  if (actor_ != nullptr) {
    // A kind without an actor choice keeps f.actor empty, both in the snapshot and in later
    // readings, so the comparison in Accept is not upset.
    if (HasActorChoice(kind_)) f.actor = ToChartText(actor_->currentText());
    f.actorHidden = actorHide_->isChecked();
    f.location = ToChartText(location_->currentText());
    f.locationHidden = locationHide_->isChecked();
  }
  if (StructuredLayoutOf(kind_) == TextLayout::kLabel)
    f.itemType = ToChartText(phrases_->currentText());
  return f;
}

void FreeFormTextDialog::Accept() {
  if (ReadFields() == shown_) {
    outcome_ = Outcome::kUnchanged;
    accept();
    return;
  }
  // The mode depends on whether the dialog opened with no loaded lines, not on whether the field
  // is empty now.
  Store(newText_ ? model::kPlaceLeftBelow : model::kPlaceRemembered);
}

void FreeFormTextDialog::Store(int mode) {
  model::Chart& chart = context_.chart;
  const FreeFormFields f = ReadFields();
  std::array<model::TextRecord, model::kWorkingLines> lines;
  // The lines are made before anything in the chart changes. When they do not fit, the user gets
  // the message and the dialog stays open with the text still in the field.
  if (text_.WriteLines(f, context_.lang.LangText(kLangNoItemType), lines) < 0) {
    chart.messages->ShowMessage(kMsgTextTooLong, platform::Severity::Warning);
    return;
  }
  if (actor_ != nullptr) RememberChoiceNames(chart, f.actor, f.location);
  // On failure the dialog also stays open, with outcome_ unchanged; no message is shown from here.
  if (StoreEditedText(chart, kind_, slot_, mode, lines) < 0) return;
  outcome_ = Outcome::kStored;
  accept();
}

void FreeFormTextDialog::InsertPhraseClicked() {
  const std::string text = ToChartText(field_->toPlainText());
  const std::string phrase = ToChartText(phrases_->currentText());
  field_->setPlainText(FromChartText(InsertPhrase(text, phrase, kind_ == model::kLabel)));
  field_->moveCursor(QTextCursor::End);
}

void FreeFormTextDialog::EditListClicked() {
  EditVerbList(context_, kind_);
  if (StructuredLayoutOf(kind_) == TextLayout::kLabel) {
    // Refilling the combo box can replace its edit text, so the item type is saved first and put
    // back afterwards.
    const QString itemType = phrases_->currentText();
    FillVerbChoice(phrases_, context_, kind_, NoneEntry::kNone);
    phrases_->setEditText(itemType);
  } else {
    FillVerbChoice(phrases_, context_, kind_, NoneEntry::kNone);
  }
}

// QDialog sends accept() and reject() through done(), so the dialog's place is remembered whether
// the text was stored, cancelled or sent to the structured form.
void FreeFormTextDialog::done(int result) {
  RememberTextDialogPlace(*this, context_);
  QDialog::done(result);
}

}  // namespace editor
