/*
 * Builds the colouring window and ties its controls to the chart header, which holds the colour,
 * the method and the display choice. The window keeps no copy of them: a click writes the header,
 * and Refresh reads it back into the buttons. Choosing a colour or method, or moving the pointer
 * in, also starts the colouring mode. Every way of hiding the window here goes through Dismiss, so
 * the mode does not outlive it.
 */
#include "editor/colouring/colouring_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/colouring/colour_by_kind_dialog.h"
#include "editor/colouring/colouring_mode.h"
#include "editor/settings/choice_dialog_parts.h"
#include "editor/shell/shell.h"
#include "editor/shell/window_place.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/symbol_colouring.h"

namespace editor {
namespace {

constexpr int kHelpColouring = 370;
constexpr int kMsgClearColours = 98;

constexpr int kFirstColourId = 855;  // colour i is 855 + i
// In the order of the ColouringMethod values and without gaps, because a method is found as id
// minus the first id: 854 - 852 = 2, by item.
constexpr int kMethodIds[] = {852, 853, 854};
constexpr int kShowId = 869;
constexpr int kHideId = 868;
constexpr int kColourByKindId = 101;
constexpr int kClearId = 866;

// The window stands this far left of the main window's right edge and below its top.
constexpr int kLeftOfRight = 110;
constexpr int kBelowTop = 30;

QGroupBox* Group(const platform::LangTable& lang, int record) {
  return new QGroupBox(LangString(lang, record));
}

}  // namespace

ColouringWindow::ColouringWindow(Shell& shell, const render::Palette& palette, QWidget* parent)
    : QDialog(parent), shell_(shell), palette_(palette) {
  const platform::LangTable& lang = shell.lang();
  Name(*this, lang, "SymColor", 269);
  auto* layout = new QVBoxLayout(this);
  auto* groups = new QHBoxLayout;

  QGroupBox* colourBox = Group(lang, 247);
  auto* colourGrid = new QGridLayout(colourBox);
  colours_ = new QButtonGroup(colourBox);
  for (int i = 0; i < render::kPaletteSize; ++i) {
    swatches_.push_back(new Swatch(palette, i, QSize(20, 10)));
    // Fills four rows downwards, each colour taking two grid columns, swatch then button. Colour 5
    // gets row 1 and column 2, with its button in column 3.
    const int row = i % 4;
    const int column = 2 * (i / 4);
    colourGrid->addWidget(swatches_.back(), row, column);
    colourGrid->addWidget(Radio(*colours_, kFirstColourId + i, QString::number(i), false), row,
                          column + 1);
  }
  // idClicked comes from clicks and not from setChecked, so Refresh can set the buttons without
  // calling ChooseColour.
  connect(colours_, &QButtonGroup::idClicked, this,
          [this](int id) { ChooseColour(id - kFirstColourId); });
  groups->addWidget(colourBox);

  QGroupBox* methodBox = Group(lang, 248);
  auto* methodColumn = new QVBoxLayout(methodBox);
  methods_ = new QButtonGroup(methodBox);
  // Captions in the order of kMethodIds; reordering one list alone would mislabel the methods.
  const int methodRecords[] = {249, 250, 246};
  for (int m = 0; m < 3; ++m) {
    methodColumn->addWidget(Radio(*methods_, kMethodIds[m], LangString(lang, methodRecords[m]), false));
  }
  connect(methods_, &QButtonGroup::idClicked, this,
          [this](int id) { ChooseMethod(id - kMethodIds[0]); });
  groups->addWidget(methodBox);
  layout->addLayout(groups);

  QGroupBox* displayBox = Group(lang, 254);
  auto* displayRow = new QHBoxLayout(displayBox);
  display_ = new QButtonGroup(displayBox);
  displayRow->addWidget(Radio(*display_, kShowId, LangString(lang, 251), false));
  displayRow->addWidget(Radio(*display_, kHideId, LangString(lang, 252), false));
  connect(display_, &QButtonGroup::idClicked, this, [this](int id) { ShowColours(id == kShowId); });
  layout->addWidget(displayBox);

  QPushButton* byKind = MakeButton(this, kColourByKindId, LangString(lang, 266));
  QPushButton* clear = MakeButton(this, kClearId, LangString(lang, 253));
  auto* actions = new QHBoxLayout;
  actions->addWidget(byKind);
  actions->addWidget(clear);
  layout->addLayout(actions);
  connect(byKind, &QPushButton::clicked, this, [this] { ColourByKind(); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearColours(); });

  QPushButton* cancel = MakeButton(this, 2, LangString(lang, 109));
  layout->addLayout(ButtonRow({cancel, HelpButton(shell, *this, kHelpColouring)}));
  connect(cancel, &QPushButton::clicked, this, [this] { Dismiss(); });
  adjustSize();
}

void ColouringWindow::ShowBesideChart() {
  Refresh();
  QWidget* main = parentWidget();
  // A point inside the main window: at a width of 1000 it is (890, 30), which mapToGlobal then
  // turns into a screen position.
  const QPoint place(main->width() - kLeftOfRight, kBelowTop);
  ShowWindowAt(*this, main->mapToGlobal(place));
  if (QAbstractButton* chosen = colours_->checkedButton()) chosen->setFocus();
}

void ColouringWindow::Dismiss() {
  EndColouring(shell_);
  hide();
}

void ColouringWindow::Refresh() {
  const model::ChartHeader& header = shell_.chart().header;
  // The group returns null for an id it does not hold, so a header colour outside the palette
  // leaves the checked button as it was.
  if (QAbstractButton* colour = colours_->button(kFirstColourId + header.currentSymbolColour)) {
    colour->setChecked(true);
  }
  if (QAbstractButton* method = methods_->button(kMethodIds[0] + header.colouringMethod)) {
    method->setChecked(true);
  }
  display_->button(header.showChartColours != 0 ? kShowId : kHideId)->setChecked(true);
  for (Swatch* swatch : swatches_) swatch->Refresh();
}

void ColouringWindow::ChooseColour(int colour) {
  model::ChartHeader& header = shell_.chart().header;
  header.currentSymbolColour = static_cast<std::uint8_t>(colour);
  StartColouring(shell_);
  // Colouring while colours are hidden would show no result, so choosing a colour turns the
  // display on. Only that switch needs a repaint, since the choice itself recolours no symbol.
  if (header.showChartColours == 0) {
    header.showChartColours = 1;
    display_->button(kShowId)->setChecked(true);
    shell_.RepaintChartArea();
  }
}

void ColouringWindow::ChooseMethod(int method) {
  shell_.chart().header.colouringMethod = static_cast<std::uint8_t>(method);
  // Runs after the header is written, because the mode takes its tool from the method stored
  // there.
  StartColouring(shell_);
  Refresh();
}

void ColouringWindow::ShowColours(bool shown) {
  shell_.chart().header.showChartColours = shown ? 1 : 0;
  shell_.RepaintChartArea();
  // Hiding the colours also ends the mode and puts the window away; showing them leaves the window
  // open.
  if (!shown) Dismiss();
}

void ColouringWindow::ClearColours() {
  const platform::Answer answer = shell_.messages().ShowMessage(
      kMsgClearColours, platform::Severity::Warning, platform::Buttons::OkCancel);
  if (answer != platform::Answer::Ok) return;
  // The document counts as modified only if the model reports that something was cleared.
  if (model::ClearChartColours(shell_.chart()) > 0) shell_.document().MarkModified();
  shell_.RepaintChartArea();
}

void ColouringWindow::ColourByKind() {
  ShowColourByKindDialog(shell_, palette_, parentWidget());
  // The dialog works on the same chart, so the buttons and swatches are read again once it closes.
  Refresh();
}

void ColouringWindow::enterEvent(QEnterEvent* event) {
  QDialog::enterEvent(event);
  // Brings the mode back if it was ended while the window stayed open, without a new choice of
  // colour or method.
  StartColouring(shell_);
  for (Swatch* swatch : swatches_) swatch->Refresh();
}

// The event stops here and does not reach QDialog, whose own handling would let Escape reject the
// dialog without going through Dismiss.
void ColouringWindow::keyPressEvent(QKeyEvent* event) { event->accept(); }

void ColouringWindow::closeEvent(QCloseEvent* event) {
  // Refuses Qt's own close, leaving Dismiss to hide the window and end the mode; the same window
  // is shown again later.
  event->ignore();
  Dismiss();
}

void ColouringWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  for (Swatch* swatch : swatches_) swatch->Refresh();
}

}  // namespace editor
