/*
 * Edits a symbol's text line by line, with controls that depend on the layout its kind gets.
 * StructuredText turns the loaded lines into fields; ShowLoadedText shows them, ReadFields
 * collects them, and Store turns them into working lines for the chart. OK compares the fields
 * with the snapshot shown_ to see whether there is anything to store. Links take another way:
 * EditLink changes the line group inside text_ directly and sets linkEdited_. Controls a layout
 * lacks stay null, and outcome_ tells the caller how the dialog closed.
 */
#include "editor/text_dialogs/structured_text_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/text_dialogs/free_form_text.h"
#include "editor/text_dialogs/text_dialog.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "editor/text_dialogs/verb_list_dialog.h"
#include "model/actor_defaults.h"
#include "model/chart.h"
#include "model/text_placement.h"
#include "platform/lang_table.h"
#include "platform/ui.h"

namespace editor {
namespace {

constexpr int kLangLink = 278;
constexpr int kLangFreeForm = 188;
constexpr int kLangVerb = 261;
constexpr int kLangCopyFromLabel = 262;
constexpr int kLangCopy = 358;
constexpr int kLangLargePrint = 218;
constexpr int kLangDeleteOnPrint = 219;
constexpr int kMsgFreeFormCannotShow = 47;
// An item type is written "::" and the type on a line of 40.
constexpr int kItemTypeLength = 38;

constexpr const char* kNoLinkEditorText = "The text link editor is not available yet.";

// Made without a parent: the layout it is added to passes it to the dialog, which then owns it.
// The same holds for Box.
QLabel* Caption(int id, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(ControlName(id));
  return label;
}

QCheckBox* Box(int id, const QString& text = {}) {
  auto* box = new QCheckBox(text);
  box->setObjectName(ControlName(id));
  return box;
}

}  // namespace

// The order of the calls matters. The controls must exist before ShowLoadedText fills them; shown_
// must be read before ProposeDefaults, so that a proposed name counts as a change that OK stores;
// and the focus is chosen after kept lines have been disabled.
StructuredTextDialog::StructuredTextDialog(TextDialogContext& context, int kind, int slot)
    : QDialog(context.parent),
      context_(context),
      kind_(kind),
      slot_(slot),
      layout_(StructuredLayoutOf(kind)),
      text_(kind, context.chart.texts, context.chart.text.workingLines.data(),
            context.chart.text.LoadedLineCount),
      newText_(context.chart.text.LoadedLineCount == 0) {
  setObjectName(QString::fromLatin1(StructuredLayoutName(layout_)));
  setWindowTitle(TextDialogTitle(context, kind, slot));
  auto* box = new QVBoxLayout(this);
  BuildLines(box);
  if (layout_ == TextLayout::kProcess) BuildProcessChoices(box);
  if (layout_ == TextLayout::kLabel) BuildLabelChoices(box);
  if (layout_ == TextLayout::kFreeText) BuildFreeTextBoxes(box);
  BuildButtons(box);
  ShowLoadedText();
  shown_ = ReadFields();
  ProposeDefaults();
  FocusFirstEmptyLine();
  PlaceTextDialog(*this, context);
}

// Typing goes to the first empty line, or to the first line when every line is filled.
void StructuredTextDialog::FocusFirstEmptyLine() {
  QLineEdit* first = nullptr;
  for (int i = 0; i < FieldCount(layout_); ++i) {
    if (!field_[i]->isEnabled()) continue;
    if (field_[i]->text().isEmpty()) {
      field_[i]->setFocus();
      return;
    }
    if (first == nullptr) first = field_[i];
  }
  if (first != nullptr) first->setFocus();
}

void StructuredTextDialog::BuildLines(QVBoxLayout* box) {
  const platform::LangTable& lang = context_.lang;
  auto* grid = new QGridLayout;
  grid->addWidget(Caption(3137, LangString(lang, kLangText)), 0, 0);
  grid->addWidget(Caption(3138, LangString(lang, kLangBold)), 0, 1);
  const bool links = HasLinks(layout_);
  if (links) grid->addWidget(Caption(103, LangString(lang, kLangLink)), 0, 2, 1, 2);
  for (int i = 0; i < FieldCount(layout_); ++i) {
    field_[i] = new QLineEdit;
    field_[i]->setObjectName(ControlName(301 + i));
    field_[i]->setMaxLength(kFieldLength);
    field_[i]->setMinimumWidth(field_[i]->fontMetrics().averageCharWidth() * (kFieldLength + 2));
    bold_[i] = Box(312 + i);
    grid->addWidget(field_[i], i + 1, 0);
    grid->addWidget(bold_[i], i + 1, 1);
    // Layouts without links leave link_[i] and linkButton_[i] null, and the code that shows and
    // reads the lines tests link_[i] for that.
    if (!links) continue;
    link_[i] = Box(1301 + i);
    linkButton_[i] = MakeButton(this, 1311 + i, QStringLiteral("..."));
    grid->addWidget(link_[i], i + 1, 2);
    grid->addWidget(linkButton_[i], i + 1, 3);
    // Uses clicked, not toggled: clicked comes from the user, while setChecked() in SetLinkShown
    // does not emit it and so cannot lead back into LinkBoxClicked.
    connect(link_[i], &QCheckBox::clicked, this, [this, i](bool on) { LinkBoxClicked(i, on); });
    connect(linkButton_[i], &QPushButton::clicked, this, [this, i] { EditLink(i); });
  }
  box->addLayout(grid);
}

void StructuredTextDialog::BuildProcessChoices(QVBoxLayout* box) {
  const platform::LangTable& lang = context_.lang;
  auto* grid = new QGridLayout;
  const ActorLocationChoices choices = AddActorLocationChoices(grid, 0, context_, kind_);
  actor_ = choices.actor;
  actorHide_ = choices.actorHide;
  location_ = choices.location;
  locationHide_ = choices.locationHide;

  grid->addWidget(Caption(196, LangString(lang, kLangVerb)), 2, 0);
  verbs_ = new QComboBox;
  verbs_->setObjectName(ControlName(1331));
  grid->addWidget(verbs_, 2, 1);
  auto* insert = MakeButton(this, 330, LangString(lang, kLangInsertVerb));
  auto* edit = MakeButton(this, 319, LangString(lang, kLangEditList));
  grid->addWidget(insert, 2, 2);
  grid->addWidget(edit, 2, 3);
  connect(insert, &QPushButton::clicked, this, [this] { InsertVerbClicked(); });
  connect(edit, &QPushButton::clicked, this, [this] { EditListClicked(); });
  FillVerbChoice(verbs_, context_, kind_, NoneEntry::kNone);
  box->addLayout(grid);
}

void StructuredTextDialog::BuildLabelChoices(QVBoxLayout* box) {
  const platform::LangTable& lang = context_.lang;
  auto* grid = new QGridLayout;
  grid->addWidget(Caption(108, LangString(lang, kLangItemType)), 0, 0);
  verbs_ = new QComboBox;
  verbs_->setObjectName(ControlName(1331));
  verbs_->setEditable(true);
  // A typed item type stays in the edit line and is not added to the list on Enter.
  verbs_->setInsertPolicy(QComboBox::NoInsert);
  grid->addWidget(verbs_, 0, 1);
  auto* edit = MakeButton(this, 319, LangString(lang, kLangEditList));
  grid->addWidget(edit, 0, 2);
  connect(edit, &QPushButton::clicked, this, [this] { EditListClicked(); });
  FillVerbChoice(verbs_, context_, kind_, NoneEntry::kFirst);
  verbs_->lineEdit()->setMaxLength(kItemTypeLength);

  grid->addWidget(Caption(105, LangString(lang, kLangCopyFromLabel)), 1, 0);
  copyList_ = new QComboBox;
  copyList_->setObjectName(ControlName(104));
  for (const std::string& entry : LabelCopyEntries(context_.chart))
    copyList_->addItem(FromChartText(entry));
  if (copyList_->count() > 0) copyList_->setCurrentIndex(0);
  grid->addWidget(copyList_, 1, 1);
  auto* copy = MakeButton(this, 109, LangString(lang, kLangCopy));
  grid->addWidget(copy, 1, 2);
  connect(copy, &QPushButton::clicked, this, [this] { CopyClicked(); });
  box->addLayout(grid);
}

void StructuredTextDialog::BuildFreeTextBoxes(QVBoxLayout* box) {
  const platform::LangTable& lang = context_.lang;
  largePrint_ = Box(348, LangString(lang, kLangLargePrint));
  deleteOnPrint_ = Box(349, LangString(lang, kLangDeleteOnPrint));
  auto* row = new QHBoxLayout;
  row->addWidget(largePrint_);
  row->addWidget(deleteOnPrint_);
  row->addStretch();
  box->addLayout(row);
  // A new free text passes its boxes on to the next new one.
  connect(largePrint_, &QCheckBox::clicked, this, [this](bool on) {
    // Written at the click and not in Store, so the choice carries over even when this dialog is
    // cancelled. Setting the box from ShowLoadedText does not emit clicked and leaves the session
    // alone.
    if (newText_) context_.session.NewFreeTextLargePrint = on;
  });
  connect(deleteOnPrint_, &QCheckBox::clicked, this, [this](bool on) {
    if (newText_) context_.session.NewFreeTextDeleteOnPrint = on;
  });
}

void StructuredTextDialog::BuildButtons(QVBoxLayout* box) {
  const platform::LangTable& lang = context_.lang;
  const bool twoPlacements = layout_ == TextLayout::kLabel || layout_ == TextLayout::kFreeText;
  const PlacementButtons placement =
      AddPlacementGroup(box, lang, kind_, 308, twoPlacements ? 2 : 4);
  for (int m = 0; m < 4; ++m) {
    // The Label and free text layouts ask for two placements, so the other entries can be null.
    // The loop index plus one is the mode: button 0 stores with mode 1.
    if (placement.button[m] == nullptr) continue;
    connect(placement.button[m], &QPushButton::clicked, this, [this, m] { Store(m + 1); });
  }
  auto* row = new QHBoxLayout;
  // A free text gets no button to the free-form dialog.
  if (layout_ != TextLayout::kFreeText) {
    auto* freeForm = MakeButton(this, 101, LangString(lang, kLangFreeForm));
    row->addWidget(freeForm);
    connect(freeForm, &QPushButton::clicked, this, [this] { SwitchToFreeForm(); });
  }
  row->addStretch();
  auto* ok = MakeButton(this, 1, LangString(lang, kLangOk));
  ok->setDefault(true);
  auto* cancel = MakeButton(this, 2, LangString(lang, kLangCancel));
  auto* help = MakeButton(this, 9, LangString(lang, kLangHelp));
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addWidget(help);
  box->addLayout(row);
  connect(ok, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this, [this] { context_.ui.ShowHelp(HelpContext()); });
}

void StructuredTextDialog::ShowLoadedText() {
  const TextFormFields& f = text_.fields();
  for (int i = 0; i < FieldCount(layout_); ++i) {
    if (text_.role(i) == StructuredText::Role::kKept) {
      // A line the form cannot edit: shown, and stored again as it is.
      field_[i]->setMaxLength(model::kLineTextBytes - 1);
      // The limit above is raised before the text is set, because QLineEdit cuts a text to the
      // limit in force at that moment.
      field_[i]->setText(FromChartText(text_.group(i).line.text()));
      field_[i]->setEnabled(false);
      bold_[i]->setEnabled(false);
      if (link_[i] != nullptr) {
        link_[i]->setEnabled(false);
        linkButton_[i]->setEnabled(false);
      }
      continue;
    }
    const QString text = FromChartText(f.text[i]);
    field_[i]->setMaxLength(std::max<int>(kFieldLength, static_cast<int>(text.size())));
    field_[i]->setText(text);
    bold_[i]->setChecked(f.bold[i]);
    if (link_[i] != nullptr) SetLinkShown(i, f.link[i]);
  }
  // A choice without a loaded line is left as it was built, for ProposeDefaults to fill.
  if (actor_ != nullptr && text_.hasActorLine()) {
    SetChoiceText(actor_, f.actor, kChoiceNameLength);
    actorHide_->setChecked(f.actorHidden);
  }
  if (location_ != nullptr && text_.hasLocationLine()) {
    SetChoiceText(location_, f.location, kChoiceNameLength);
    locationHide_->setChecked(f.locationHidden);
  }
  if (layout_ == TextLayout::kLabel && !f.itemType.empty())
    SetChoiceText(verbs_, f.itemType, kItemTypeLength);
  if (layout_ == TextLayout::kFreeText) {
    const TextDialogSession& session = context_.session;
    // A new free text takes both boxes from the session, that is, from the last clicks in a new
    // one. A loaded text takes Large Print from its fields, but Delete on Print from its kind,
    // since that box has no field in TextFormFields.
    largePrint_->setChecked(newText_ ? session.NewFreeTextLargePrint : f.largePrint);
    deleteOnPrint_->setChecked(newText_ ? session.NewFreeTextDeleteOnPrint
                                        : kind_ == model::kFreeTextDeletedOnPrint);
  }
}

void StructuredTextDialog::ProposeDefaults() {
  const bool needActor = HasActorChoice(kind_) && !text_.hasActorLine();
  const bool needLocation = HasLocationChoice(kind_) && !text_.hasLocationLine();
  // When the kind has no such choices, or the text already has its lines, nothing is proposed; in
  // the first case the pointers passed on below would be null.
  if (!needActor && !needLocation) return;
  const model::ActorLocationDefault d =
      model::ProposedActorLocation(context_.chart, slot_, true, true);
  ShowProposedActorLocation({actor_, actorHide_, location_, locationHide_}, d, needActor,
                            needLocation, kChoiceNameLength);
}

TextFormFields StructuredTextDialog::ReadFields() const {
  // Starts from the loaded fields, so a value without a control in this layout keeps what was
  // loaded and does not look like a change. Kept lines are read as well; their fields are
  // disabled, so they compare equal to the snapshot.
  TextFormFields f = text_.fields();
  for (int i = 0; i < FieldCount(layout_); ++i) {
    f.text[i] = ToChartText(field_[i]->text());
    f.bold[i] = bold_[i]->isChecked();
    f.link[i] = link_[i] != nullptr && link_[i]->isChecked();
  }
  if (actor_ != nullptr && HasActorChoice(kind_)) {
    f.actor = ToChartText(actor_->currentText());
    f.actorHidden = actorHide_->isChecked();
  }
  if (location_ != nullptr) {
    f.location = ToChartText(location_->currentText());
    f.locationHidden = locationHide_->isChecked();
  }
  if (layout_ == TextLayout::kLabel) f.itemType = ToChartText(verbs_->currentText());
  if (largePrint_ != nullptr) f.largePrint = largePrint_->isChecked();
  return f;
}

// Kept lines come back as empty strings instead of being left out, so index i still means field i.
// SetEditableTexts passes over the same fields, which keeps their text on screen as it was.
std::array<std::string, kGroupCount> StructuredTextDialog::EditableTexts() const {
  std::array<std::string, kGroupCount> texts;
  for (int i = 0; i < FieldCount(layout_); ++i) {
    if (field_[i]->isEnabled()) texts[i] = ToChartText(field_[i]->text());
  }
  return texts;
}

void StructuredTextDialog::SetEditableTexts(const std::array<std::string, kGroupCount>& texts) {
  for (int i = 0; i < FieldCount(layout_); ++i) {
    if (field_[i]->isEnabled()) field_[i]->setText(FromChartText(texts[i]));
  }
}

void StructuredTextDialog::SetLinkShown(int i, bool on) {
  link_[i]->setChecked(on);
  // A link's caption leaves room on the line for its letter and brackets.
  field_[i]->setMaxLength(on ? kLinkCaptionLength : kFieldLength);
}

void StructuredTextDialog::Accept() {
  if (Unchanged()) {
    outcome_ = Outcome::kUnchanged;
    accept();
    return;
  }
  // newText_ was fixed when the dialog opened: it says whether lines were loaded, not whether the
  // fields are filled now.
  Store(newText_ ? model::kPlaceLeftBelow : model::kPlaceRemembered);
}

bool StructuredTextDialog::Unchanged() const {
  // linkEdited_ is tested by itself because the link editor works on the group in text_, and the
  // fields can read the same before and after.
  if (linkEdited_ || ReadFields() != shown_) return false;
  // A free text's Delete Symbol on Print box decides its kind.
  return deleteOnPrint_ == nullptr ||
         deleteOnPrint_->isChecked() == (kind_ == model::kFreeTextDeletedOnPrint);
}

void StructuredTextDialog::Store(int mode) {
  model::Chart& chart = context_.chart;
  const TextFormFields f = ReadFields();
  std::array<model::TextRecord, model::kWorkingLines> lines;
  // Nothing in the chart has changed up to here, so a text that does not fit can be refused with
  // the dialog left open and the fields as typed.
  if (text_.GroupsToLines(f, context_.lang.LangText(kLangNoItemType), lines) < 0) {
    chart.messages->ShowMessage(kMsgTextTooLong, platform::Severity::Warning);
    return;
  }
  if (HasLocationChoice(kind_)) RememberChoiceNames(chart, f.actor, f.location);
  int kind = kind_;
  if (layout_ == TextLayout::kFreeText) {
    kind = deleteOnPrint_->isChecked() ? model::kFreeTextDeletedOnPrint : model::kFreeText;
    // The symbol's entry takes the new kind before the text is stored. If storing fails, the entry
    // gets kind_ back, which is why kind_ itself changes only after success. Ticking Delete on
    // Print on a plain free text thus turns kFreeText into kFreeTextDeletedOnPrint.
    chart.Type1Table[slot_].kind = static_cast<std::uint8_t>(kind);
  }
  if (StoreEditedText(chart, kind, slot_, mode, lines) < 0) {
    if (layout_ == TextLayout::kFreeText)
      chart.Type1Table[slot_].kind = static_cast<std::uint8_t>(kind_);
    return;
  }
  kind_ = kind;
  outcome_ = Outcome::kStored;
  accept();
}

void StructuredTextDialog::SwitchToFreeForm() {
  const model::TextStore& store = context_.chart.text;
  // The test runs on loadedLines, not on what the fields hold now. The switch itself stores
  // nothing: it sets the outcome and closes through reject().
  const FreeFormText freeForm(kind_, context_.chart.texts, store.loadedLines.data(),
                              store.LoadedLineCount);
  if (!freeForm.canShow()) {
    context_.chart.messages->ShowMessage(kMsgFreeFormCannotShow, platform::Severity::Warning);
    return;
  }
  outcome_ = Outcome::kToFreeForm;
  reject();
}

void StructuredTextDialog::LinkBoxClicked(int i, bool checked) {
  // The box has already toggled when this runs. On a linked line, unticking drops the flag and
  // brings back the longer field limit; the caption stays as plain text.
  if (text_.linkFlag(i)) {
    if (!checked) {
      text_.setLinkFlag(i, false);
      SetLinkShown(i, false);
    }
    return;
  }
  // The tick is taken back until a link really exists. EditLink sets it again through SetLinkShown
  // when the editor reports kLinkStored; on any other result the box stays clear.
  link_[i]->setChecked(false);
  EditLink(i);
}

void StructuredTextDialog::EditLink(int i) {
  // Without a link editor in the context the user gets a notice, and the line stays untouched.
  if (!context_.editLink) {
    context_.ui.MessageBox(context_.lang.LangTextUtf8(kLangInformationCaption), kNoLinkEditorText,
                           platform::Buttons::Ok, platform::Icon::Information);
    return;
  }
  DialogLineGroup& group = text_.group(i);
  const std::string text = ToChartText(field_[i]->text());
  // A linked line keeps its link letter in the last byte of lineText, apart from the visible text.
  // It is read before setText writes to the line.
  const char letter = group.line.lineText[model::kLineTextBytes - 1];
  const bool linked = text_.linkFlag(i) && group.line.lineType == '&' && letter != 0;
  // The editor gets the line as it now stands in the field. With letter 'B' and caption "Order
  // form" the line becomes "B[Order form]&"; an unlinked line is passed as plain text.
  group.line.setText(linked ? std::string(1, letter) + "[" + text + "]&" : text);
  // Put back after setText, so the last byte holds the letter whatever setText did to the buffer.
  if (linked) group.line.lineText[model::kLineTextBytes - 1] = letter;
  const int edited = context_.editLink(i, group);
  // Any other result leaves the field, the link flag and linkEdited_ as they were.
  if (edited != kLinkStored && edited != kLinkRemoved) return;
  linkEdited_ = true;
  if (edited == kLinkRemoved) {
    field_[i]->setText(FromChartText(group.line.text()));
    text_.setLinkFlag(i, false);
    SetLinkShown(i, false);
    return;
  }
  std::string caption;
  // The field shows the caption alone; if none can be taken from the line, it keeps its present
  // text.
  if (LinkCaption(group.line.text(), caption)) field_[i]->setText(FromChartText(caption));
  text_.setLinkFlag(i, true);
  SetLinkShown(i, true);
}

void StructuredTextDialog::InsertVerbClicked() {
  // The verb is worked into a copy of all the lines, because InsertVerb gets the whole set and not
  // one field. The result is then written back to the fields that can be edited.
  std::array<std::string, kGroupCount> texts = EditableTexts();
  InsertVerb(texts, FieldCount(layout_), ToChartText(verbs_->currentText()));
  SetEditableTexts(texts);
}

void StructuredTextDialog::CopyClicked() {
  // The index is -1 when the list is empty, and then there is nothing to copy.
  if (copyList_->currentIndex() < 0) return;
  std::array<std::string, kGroupCount> texts = EditableTexts();
  CopyLabelEntry(texts, FieldCount(layout_), ToChartText(copyList_->currentText()));
  SetEditableTexts(texts);
}

void StructuredTextDialog::EditListClicked() {
  EditVerbList(context_, kind_);
  if (layout_ == TextLayout::kLabel) {
    // The item type the user chose stays; the list only offers the new entries.
    const QString itemType = verbs_->currentText();
    FillVerbChoice(verbs_, context_, kind_, NoneEntry::kLast);
    verbs_->setEditText(itemType);
  } else {
    FillVerbChoice(verbs_, context_, kind_, NoneEntry::kNone);
  }
}

int StructuredTextDialog::HelpContext() const {
  switch (layout_) {
    case TextLayout::kProcess:
      return 372;
    case TextLayout::kLabel:
      return 369;
    case TextLayout::kFreeText:
      return 366;
    default:
      break;
  }
  return kind_ == model::kStopStart ? 371 : 367;  // lines and brackets share the lines' page
}

// Both accept() and reject() end here, so the place is remembered on a store, a cancel and a
// switch to the free form alike. It is taken before QDialog::done hides the window.
void StructuredTextDialog::done(int result) {
  RememberTextDialogPlace(*this, context_);
  QDialog::done(result);
}

}  // namespace editor
