/*
 * Builds a modeless dialog for the attributes of one class, with its fields and code buttons taken
 * from a table of layouts, and carries reports::AttributeValues into the widgets and back. The
 * constructor makes only the fields that the layout asks for, and Load and Values test each
 * optional field's pointer before they use it. Load keeps a copy of what it was given; Values
 * starts from that copy and replaces only what can be edited here, so Load has to come first. The
 * push buttons, Esc and the closing of the window all end in route_ with a control number, and the
 * owner of the route decides what happens to the dialog.
 */
#include "editor/attributes/attribute_dialog.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "editor/text_dialogs/text_dialog_parts.h"
#include "platform/lang_table.h"

namespace editor {
namespace {

// Controls.
constexpr int kActorControl = 110;
constexpr int kLocationControl = 105;
constexpr int kDelayLocationControl = 626;
constexpr int kTimeControl = 616;
constexpr int kTimeUnitControl = 640;
constexpr int kDistanceControl = 617;
constexpr int kFrequencyControl = 625;
constexpr int kVolumeControl = 627;
constexpr int kVolumeUnitControl = 706;
constexpr int kActionControl = 621;

// LangTable records.
// Cancel, Help and Location are the text dialogs' (text_dialog_parts.h).
constexpr int kLangCloseWindow = 151;
constexpr int kLangAction = 593;
constexpr int kLangResponsiblePerson = 594;
constexpr int kLangTime = 595;
constexpr int kLangDistance = 596;
constexpr int kLangTo = 597;
constexpr int kLangFrequency = 598;
constexpr int kLangVolume = 599;
constexpr int kLangShow = 600;
constexpr int kLangDontShow = 601;
constexpr int kLangCombine = 602;
constexpr int kLangTrigger = 603;
constexpr int kLangInclude = 604;
constexpr int kLangDontInclude = 605;
constexpr int kLangSave = 606;
constexpr int kLangPeriodCaption = 607;

// The radio number serves as the button's object name, its id in the button group and the code in
// AttributeValues::radio; the record gives only its label. The same code can thus read
// differently: kShowRadio is labelled with kLangShow in some classes and with kLangInclude in
// others.
struct CodeButton {
  int radio;
  int record;
};

// What the dialog of a class holds, beyond the action text and the buttons.
struct ClassLayout {
  const char* name;         // the dialog's object name
  int captionRecord = 0;    // a caption over the fields; 0: none
  bool actionShown = true;  // a Period's dialog keeps its action text without showing it
  bool actor = false;
  int locationControl = 0;  // 0: no location shown
  // The label differs by class, kLangTo or kLangLocation, and is read only when locationControl is
  // not 0.
  int locationRecord = 0;
  bool time = false;
  bool distance = false;
  bool frequency = false;
  bool volume = false;
  std::vector<CodeButton> codes;
};

// The table is static, so the returned reference stays valid after the call. The order of its
// entries is the numbering of the classes: a new one in the middle would shift those after it.
const ClassLayout& LayoutOf(int attributeClass) {
  using reports::kCombineRadio;
  using reports::kDontShowRadio;
  using reports::kShowRadio;
  using reports::kTriggerRadio;
  static const std::array<ClassLayout, reports::kAttributeClasses> layouts = {{
      {.name = "PLAYZDLG",
       .captionRecord = kLangPeriodCaption,
       .actionShown = false,
       .codes = {{kShowRadio, kLangShow}, {kDontShowRadio, kLangDontShow}}},
      {.name = "PLYSDLGT",
       .actor = true,
       .locationControl = kLocationControl,
       .locationRecord = kLangTo,
       .time = true,
       .distance = true,
       .codes = {{kShowRadio, kLangShow},
                 {kDontShowRadio, kLangDontShow},
                 {kCombineRadio, kLangCombine}}},
      {.name = "PLAYSDLGW",
       .locationControl = kDelayLocationControl,
       .locationRecord = kLangLocation,
       .time = true,
       .codes = {{kDontShowRadio, kLangDontShow}, {kTriggerRadio, kLangTrigger}}},
      {.name = "PLAYSDLGA",
       .frequency = true,
       .codes = {{kShowRadio, kLangInclude}, {kDontShowRadio, kLangDontInclude}}},
      {.name = "PLAYSDLGL",
       .volume = true,
       .codes = {{kShowRadio, kLangInclude}, {kDontShowRadio, kLangDontInclude}}},
      {.name = "PLAYSDLGGT",
       .codes = {{kShowRadio, kLangShow}, {kDontShowRadio, kLangDontShow}}},
      {.name = "PLAYSDLGOA",
       .actor = true,
       .locationControl = kLocationControl,
       .locationRecord = kLangLocation,
       .time = true,
       .codes = {{kShowRadio, kLangShow},
                 {kDontShowRadio, kLangDontShow},
                 {kCombineRadio, kLangCombine}}},
  }};
  // Classes count from 1 and must not exceed kAttributeClasses. Class 3, for example, takes entry
  // 2, PLAYSDLGW, with a location, a time and two codes.
  return layouts[static_cast<std::size_t>(attributeClass - 1)];
}

// The length limit also cuts text set by the program, not only typed text. Read-only fields go
// without it, so a long actor or location is shown whole.
QLineEdit* MakeField(QWidget* parent, int id, bool readOnly) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(ControlName(id));
  field->setReadOnly(readOnly);
  if (!readOnly) field->setMaxLength(static_cast<int>(reports::kAttributeFieldLength));
  return field;
}

// Only an editable combo box has a line edit; for the others lineEdit() is null, hence the test
// before the limit is set.
QComboBox* MakeChoice(QWidget* parent, int id, bool editable) {
  auto* choice = new QComboBox(parent);
  choice->setObjectName(ControlName(id));
  choice->setEditable(editable);
  if (editable) choice->lineEdit()->setMaxLength(static_cast<int>(reports::kAttributeFieldLength));
  return choice;
}

}  // namespace

AttributeDialog::AttributeDialog(int attributeClass, const platform::LangTable& lang, Route route,
                                 QWidget* parent)
    : QDialog(parent), class_(attributeClass), route_(std::move(route)) {
  const ClassLayout& layout = LayoutOf(attributeClass);
  setObjectName(QString::fromLatin1(layout.name));
  setModal(false);
  auto* column = new QVBoxLayout(this);
  if (layout.captionRecord != 0) {
    column->addWidget(new QLabel(LangString(lang, layout.captionRecord), this));
  }

  auto* grid = new QGridLayout;
  int row = 0;
  // Adds one labelled row and moves row on, which is captured by reference. A field with nothing
  // beside it spans columns 1 and 2, so that its right edge lines up with the rows that have a
  // unit there.
  auto addRow = [&](int record, QWidget* field, QWidget* beside = nullptr) {
    auto* label = new QLabel(LangString(lang, record), this);
    label->setBuddy(field);
    grid->addWidget(label, row, 0, Qt::AlignTop);
    grid->addWidget(field, row, 1, 1, beside ? 1 : 2);
    if (beside) grid->addWidget(beside, row, 2);
    ++row;
  };
  if (layout.actor) {
    actor_ = MakeField(this, kActorControl, true);
    addRow(kLangResponsiblePerson, actor_);
  }
  action_ = new QPlainTextEdit(this);
  action_->setObjectName(ControlName(kActionControl));
  // Tab moves on to the next control instead of putting a tab character into the text.
  action_->setTabChangesFocus(true);
  action_->setMinimumWidth(320);
  action_->setFixedHeight(action_->fontMetrics().lineSpacing() * 5);
  if (layout.actionShown) {
    addRow(kLangAction, action_);
  } else {
    // The hidden editor is still filled by Load and read by Values, which therefore need no test
    // for it.
    action_->hide();
  }
  if (layout.locationControl != 0) {
    location_ = MakeField(this, layout.locationControl, true);
    addRow(layout.locationRecord, location_);
  }
  if (layout.time) {
    time_ = MakeField(this, kTimeControl, false);
    timeUnit_ = MakeChoice(this, kTimeUnitControl, false);
    // The unit's letter goes in as item data beside the translated name. Load finds the item by
    // this letter and Values reads it back, so neither depends on the language.
    for (const reports::OfferedUnit& unit : reports::OfferedTimeUnits(attributeClass)) {
      timeUnit_->addItem(LangString(lang, unit.nameRecord), QChar(unit.letter));
    }
    addRow(kLangTime, time_, timeUnit_);
  }
  if (layout.distance) {
    distance_ = MakeField(this, kDistanceControl, false);
    addRow(kLangDistance, distance_);
  }
  if (layout.frequency) {
    frequency_ = MakeField(this, kFrequencyControl, false);
    addRow(kLangFrequency, frequency_, new QLabel(QStringLiteral("%"), this));
  }
  if (layout.volume) {
    volume_ = MakeField(this, kVolumeControl, false);
    // Editable, unlike the time unit, so a unit that is not in the list can be typed.
    volumeUnit_ = MakeChoice(this, kVolumeUnitControl, true);
    addRow(kLangVolume, volume_, volumeUnit_);
  }
  column->addLayout(grid);

  auto* codeBox = new QGroupBox(this);
  auto* codeColumn = new QVBoxLayout(codeBox);
  codes_ = new QButtonGroup(this);
  for (const CodeButton& code : layout.codes) {
    auto* button = new QRadioButton(LangString(lang, code.record), codeBox);
    button->setObjectName(ControlName(code.radio));
    // The code as id lets Load find the button with button() and Values read the code with
    // checkedId().
    codes_->addButton(button, code.radio);
    codeColumn->addWidget(button);
  }
  column->addWidget(codeBox);

  auto* buttons = new QHBoxLayout;
  for (const auto& [id, record] : {std::pair{kSaveControl, kLangSave},
                                   std::pair{kCancelControl, kLangCancel},
                                   std::pair{kCloseWindowControl, kLangCloseWindow},
                                   std::pair{kHelpControl, kLangHelp}}) {
    QPushButton* button = MakeButton(this, id, LangString(lang, record));
    // An auto-default button would become the default while it has the focus. With this off, Save
    // remains the one that Enter presses.
    button->setAutoDefault(false);
    button->setDefault(id == kSaveControl);
    // Takes its own copy of the number, since the loop variable is gone by the time the button is
    // clicked.
    connect(button, &QPushButton::clicked, this, [this, control = id] { route_(control); });
    buttons->addWidget(button);
  }
  column->addLayout(buttons);
}

void AttributeDialog::Load(const reports::AttributeValues& values,
                           const std::vector<std::string>& volumeUnits) {
  // Kept whole, because Values returns from it the fields that this class does not show.
  shown_ = values;
  if (actor_) actor_->setText(FromChartText(values.actor));
  if (location_) location_->setText(FromChartText(values.location));
  if (time_) {
    time_->setText(FromChartText(values.time));
    // findData gives -1 for a letter that is not offered; the max turns this into 0, the first
    // unit.
    timeUnit_->setCurrentIndex(std::max(0, timeUnit_->findData(QChar(values.timeUnit))));
  }
  if (distance_) distance_->setText(FromChartText(values.distance));
  if (frequency_) frequency_->setText(FromChartText(values.frequency));
  if (volume_) {
    volume_->setText(FromChartText(values.volume));
    // Cleared first, so that a second Load does not add the units again. The edit text is set
    // after the items, because the first item added to an empty box becomes the current one and
    // would replace it.
    volumeUnit_->clear();
    for (const std::string& unit : volumeUnits) volumeUnit_->addItem(FromChartText(unit));
    volumeUnit_->setEditText(FromChartText(values.volumeUnit));
  }
  action_->setPlainText(FromChartText(values.action));
  // A code this dialog has no button for checks none.
  codes_->setExclusive(false);
  // An exclusive group does not let its checked button be unchecked, so the group is not exclusive
  // during this loop.
  for (QAbstractButton* button : codes_->buttons()) button->setChecked(false);
  codes_->setExclusive(true);
  // button() returns null for an id that is not in the group.
  if (QAbstractButton* button = codes_->button(values.radio)) button->setChecked(true);
}

// The actor and the location are read-only, so they come back as loaded and are not read from
// their fields.
reports::AttributeValues AttributeDialog::Values() const {
  reports::AttributeValues values = shown_;
  if (time_) {
    values.time = ToChartText(time_->text());
    const QVariant letter = timeUnit_->currentData();
    // With no current item the data is invalid, and the unit becomes a blank.
    values.timeUnit = letter.isValid() ? static_cast<char>(letter.toChar().toLatin1()) : ' ';
  }
  if (distance_) values.distance = ToChartText(distance_->text());
  if (frequency_) values.frequency = ToChartText(frequency_->text());
  if (volume_) {
    values.volume = ToChartText(volume_->text());
    values.volumeUnit = ToChartText(volumeUnit_->currentText());
  }
  values.action = ToChartText(action_->toPlainText());
  // With no button checked, a code the dialog has no button for stays as it was.
  if (codes_->checkedId() > 0) values.radio = codes_->checkedId();
  return values;
}

// Ignoring the event keeps the window open; whether it closes is left to the route, as for the
// Close button.
void AttributeDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  route_(kCloseWindowControl);
}

// F1 asks for help. F2 to F12 are passed to the parent window, so its function keys work while the
// dialog has the focus; without a parent they are handled like the remaining keys. QDialog gets
// the rest, and turns Esc into reject() and Enter into a click on the default button.
void AttributeDialog::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_F1) {
    route_(kHelpControl);
  } else if (key >= Qt::Key_F2 && key <= Qt::Key_F12 && parentWidget() != nullptr) {
    QCoreApplication::sendEvent(parentWidget(), event);
  } else {
    QDialog::keyPressEvent(event);
  }
}

// Does not call QDialog::reject(), which would hide the dialog before the route has had its say.
void AttributeDialog::reject() { route_(kCloseWindowControl); }

}  // namespace editor
