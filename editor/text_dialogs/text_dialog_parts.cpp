/*
 * Makes and fills the widgets the text dialog forms share, and hands the edited lines and names to
 * the model. Widgets hold Unicode while the chart keeps Windows-1252 bytes, so texts are converted
 * wherever they cross between the two. Controls get their number as object name. The choices start
 * empty and are filled afterwards with loaded or proposed names, and the dialog position is kept
 * in the session, where the next dialog finds it.
 */
#include "editor/text_dialogs/text_dialog_parts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

#include "editor/text_dialogs/text_dialog.h"
#include "editor/text_dialogs/text_form.h"
#include "editor/text_dialogs/verb_list.h"
#include "model/actor_defaults.h"
#include "model/chart.h"
#include "model/grid_pos.h"
#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/text_store.h"
#include "model/undo_journal.h"
#include "platform/codepage.h"
#include "platform/lang_table.h"

namespace editor {
QString FromChartText(const std::string& bytes) {
  return QString::fromStdString(platform::Cp1252ToUtf8(bytes));
}

// The result has one byte a character, so length limits can be applied to it as byte counts.
std::string ToChartText(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

QString LangString(const platform::LangTable& lang, int n) {
  return QString::fromStdString(lang.LangTextUtf8(n));
}

QString ControlName(int id) { return QStringLiteral("c%1").arg(id); }

QPushButton* MakeButton(QWidget* parent, int id, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(ControlName(id));
  // Buttons in a QDialog are auto-default, so Enter in a field could otherwise press one of them.
  button->setAutoDefault(false);
  return button;
}

bool SymbolCell(const model::Chart& chart, int kind, int slot, int& column, int& row) {
  return model::WithTableOfKind(chart, kind, false, [&](const auto& table) {
    const auto* s = table.Find(slot);
    // Leaves column and row as they were, so callers set them beforehand; TextDialogTitle would
    // show its zeros.
    if (s == nullptr) return false;
    column = model::OrderColumn(*s);
    row = model::AnchorRow(*s);
    return true;
  });
}

QString TextDialogTitle(const TextDialogContext& context, int kind, int slot) {
  int column = 0;
  int row = 0;
  SymbolCell(context.chart, kind, slot, column, row);
  std::string letters = model::FormatGridPos(row);
  // Row "C" becomes " C" and "AB" stays, so column 12 reads "( C 12)". The test also keeps the
  // unsigned subtraction from wrapping round.
  if (letters.size() < 2) letters.insert(0, 2 - letters.size(), ' ');
  // Joined in the chart's code page, hence LangText and not LangTextUtf8: FromChartText converts
  // the whole title once, and a UTF-8 part would be converted twice.
  const std::string title = context.lang.LangText(kLangText) + ": " +
                            model::KindName(context.chart, kind) + " (" + letters + " " +
                            std::to_string(column) + ")";
  return FromChartText(title);
}

PlacementButtons AddPlacementGroup(QBoxLayout* layout, const platform::LangTable& lang, int kind,
                                   int modeOneId, int count) {
  // Entry m is the caption of placement mode m + 1. The kinds below change only modes 1 and 2;
  // modes 3 and 4 read "above" for every kind.
  std::array<QString, 4> captions = {
      LangString(lang, kLangLeftBelow), LangString(lang, kLangCentreBelow),
      LangString(lang, kLangLeftAbove), LangString(lang, kLangCentreAbove)};
  if (kind == model::kLabel || kind == model::kStopStart) {
    captions[0] = LangString(lang, kLangLeftInside);
    captions[1] = LangString(lang, kLangCentreInside);
  } else if (model::IsBranchLine(kind)) {
    captions[0] = captions[1] = QStringLiteral("...");
  }
  auto* group = new QGroupBox(LangString(lang, kLangPlacement));
  group->setObjectName(QStringLiteral("placement"));
  auto* box = new QGridLayout(group);
  const std::array<int, 4> ids = {modeOneId, 309, 310, 311};
  PlacementButtons buttons;
  // Buttons from `count` on stay null in the result, so a caller that asks for fewer than four
  // must not use the rest.
  for (int m = 0; m < std::clamp(count, 0, 4); ++m) {
    buttons.button[m] = MakeButton(group, ids[m], captions[m]);
    // Fills the grid by columns: modes 1 and 2 stand one above the other on the left, modes 3 and
    // 4 on the right (m = 2 gives row 0, column 1).
    box->addWidget(buttons.button[m], m % 2, m / 2);
  }
  layout->addWidget(group);
  return buttons;
}

namespace {

QComboBox* NameChoice(int id, const std::vector<std::string>& names) {
  auto* choice = new QComboBox;
  choice->setObjectName(ControlName(id));
  choice->setEditable(true);
  // Without this, Enter would add the typed text to the list; names join the chart's lists through
  // RememberChoiceNames instead.
  choice->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& name : names) choice->addItem(FromChartText(name));
  choice->lineEdit()->setMaxLength(kChoiceNameLength);
  // Adding the first entry to an empty box selects it, which would show a name that the symbol
  // does not have.
  choice->setCurrentIndex(-1);
  choice->setEditText(QString());
  return choice;
}

QCheckBox* HideBox(int id, const platform::LangTable& lang) {
  auto* box = new QCheckBox(LangString(lang, kLangHide));
  box->setObjectName(ControlName(id));
  return box;
}

}  // namespace

ActorLocationChoices AddActorLocationChoices(QGridLayout* grid, int row,
                                             const TextDialogContext& context, int kind) {
  const platform::LangTable& lang = context.lang;
  ActorLocationChoices c;
  // A Transport uses the same location controls; only the label reads differently.
  const int locationText = kind == model::kTransport ? kLangDestination : kLangLocation;
  auto* locationLabel = new QLabel(LangString(lang, locationText));
  locationLabel->setObjectName(ControlName(1106));
  c.location = NameChoice(3108, context.chart.LocationNames);
  c.locationHide = HideBox(1101, lang);
  grid->addWidget(locationLabel, row, 0);
  grid->addWidget(c.location, row, 1);
  grid->addWidget(c.locationHide, row, 2);

  auto* actorLabel = new QLabel(LangString(lang, kLangActor));
  actorLabel->setObjectName(ControlName(1104));
  c.actor = NameChoice(197, context.chart.ActorNames);
  c.actorHide = HideBox(1105, lang);
  grid->addWidget(actorLabel, row + 1, 0);
  grid->addWidget(c.actor, row + 1, 1);
  grid->addWidget(c.actorHide, row + 1, 2);
  // A Store/Delay has no actor.
  if (!HasActorChoice(kind)) {
    // The actor controls are made for every kind and merely hidden here, so the returned pointers
    // are never null.
    actorLabel->setText(QString());
    c.actor->hide();
    c.actorHide->hide();
  }
  return c;
}

void SetChoiceText(QComboBox* choice, const std::string& name, int typingLimit) {
  const QString text = FromChartText(name);
  // The limit must be raised before the text is set, or the line edit would cut it: with a limit
  // of 29, a name of 34 characters sets the limit to 34, a name of 10 leaves it at 29.
  choice->lineEdit()->setMaxLength(std::max<int>(typingLimit, static_cast<int>(text.size())));
  choice->setEditText(text);
}

void ShowProposedActorLocation(const ActorLocationChoices& choices,
                               const model::ActorLocationDefault& proposal, bool wantActor,
                               bool wantLocation, int typingLimit) {
  // An empty proposal touches neither the name nor its Hide box.
  if (wantActor && !proposal.actor.empty()) {
    SetChoiceText(choices.actor, proposal.actor, typingLimit);
    choices.actorHide->setChecked(true);
  }
  if (wantLocation && !proposal.location.empty()) {
    SetChoiceText(choices.location, proposal.location, typingLimit);
    choices.locationHide->setChecked(true);
  }
}

void FillVerbChoice(QComboBox* choice, const TextDialogContext& context, int kind, NoneEntry none) {
  // Lets the same box be filled again without keeping the old phrases.
  choice->clear();
  const QString noneText = LangString(context.lang, kLangNoItemType);
  if (none == NoneEntry::kFirst) choice->addItem(noneText);
  for (const std::string& phrase : ReadVerbs(VerbFilePath(context.workDir), kind))
    choice->addItem(FromChartText(phrase));
  if (none == NoneEntry::kLast) choice->addItem(noneText);
  // Selects the "none" entry with kFirst and the first phrase with kLast, or "none" there too when
  // no phrases were read. With kNone and no phrases the box stays empty.
  if (choice->count() > 0) choice->setCurrentIndex(0);
}

void PlaceTextDialog(QDialog& dialog, const TextDialogContext& context) {
  const DialogPos& pos = context.session.TextDialogPos;
  if (pos.known) dialog.move(pos.x, pos.y);
}

void RememberTextDialogPlace(const QDialog& dialog, TextDialogContext& context) {
  // For a window, pos() and move() both include the frame, so the dialog does not creep by the
  // width of its frame each time it opens.
  context.session.TextDialogPos = {true, dialog.pos().x(), dialog.pos().y()};
}

int StoreEditedText(model::Chart& chart, int kind, int slot, int mode,
                    const std::array<model::TextRecord, model::kWorkingLines>& lines) {
  // Comes before the store call, which is given no lines and works from the chart's text store.
  chart.text.workingLines = lines;
  return model::StoreJournalledText(chart, kind, slot, mode);
}

void RememberChoiceNames(model::Chart& chart, const std::string& actor,
                         const std::string& location) {
  // Cuts to 29 bytes and leaves shorter or empty names whole. Names that differ only after that
  // length are remembered as the same name.
  model::RememberActorName(chart, actor.substr(0, kChoiceNameLength));
  model::RememberLocationName(chart, location.substr(0, kChoiceNameLength));
}

}  // namespace editor
