/*
 * Builds and runs a modal dialog that picks one kind of symbol and one palette colour, then
 * recolours the chart on Apply. The radio buttons write straight into the chart header, which also
 * supplies the choices checked at the start. Apply leaves the dialog open, so several kinds can be
 * coloured in turn, and Cancel just closes it, without taking back choices or colours.
 */
#include "editor/colouring/colour_by_kind_dialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/settings/choice_dialog_parts.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/symbol_colouring.h"

namespace editor {
namespace {

constexpr int kHelpColourByKind = 305;
// The ids double as indexes: the click handlers subtract the first id, so 973 is kind choice 3 and
// 955 is colour 3. The ids within each group therefore have to stay consecutive.
constexpr int kFirstKindId = 970;    // choice i is 970 + i
constexpr int kFirstColourId = 952;  // colour i is 952 + i
// The dialog stands this far left of the main window's right edge and below its top.
constexpr int kLeftOfRight = 340;
constexpr int kBelowTop = 30;

}  // namespace

void ShowColourByKindDialog(Shell& shell, const render::Palette& palette, QWidget* parent) {
  const platform::LangTable& lang = shell.lang();
  // The handlers below keep this reference, so the chart's header has to stay in place until exec
  // returns.
  model::ChartHeader& header = shell.chart().header;
  QDialog dialog(parent);
  Name(dialog, lang, "ColorBySym", 266);
  auto* layout = new QVBoxLayout(&dialog);
  auto* groups = new QHBoxLayout;

  auto* kindBox = new QGroupBox(LangString(lang, 267));
  kindBox->setObjectName(ControlName(950));
  auto* kindColumn = new QVBoxLayout(kindBox);
  auto* kinds = new QButtonGroup(kindBox);
  QRadioButton* chosenKind = nullptr;
  for (int i = 0; i < static_cast<int>(model::kKindColourChoices.size()); ++i) {
    const int record = model::kKindColourChoices[static_cast<std::size_t>(i)].labelRecord;
    // If the header's value matches no choice, no button is checked and chosenKind stays null,
    // which the focus step at the end allows for.
    QRadioButton* radio =
        Radio(*kinds, kFirstKindId + i, LangString(lang, record), header.colourByTypeSymbol == i);
    if (radio->isChecked()) chosenKind = radio;
    kindColumn->addWidget(radio);
  }
  // idClicked comes from clicks only, so checking the starting button while the group is built
  // does not write to the header.
  QObject::connect(kinds, &QButtonGroup::idClicked, &dialog, [&header](int id) {
    header.colourByTypeSymbol = static_cast<std::uint8_t>(id - kFirstKindId);
  });
  groups->addWidget(kindBox);

  auto* colourBox = new QGroupBox(LangString(lang, 268));
  colourBox->setObjectName(ControlName(951));
  auto* colourGrid = new QGridLayout(colourBox);
  auto* colours = new QButtonGroup(colourBox);
  for (int i = 0; i < render::kPaletteSize; ++i) {
    colourGrid->addWidget(
        Radio(*colours, kFirstColourId + i, QString::number(i), header.colourByTypeColour == i),
        i, 0);
    colourGrid->addWidget(new Swatch(palette, i, QSize(20, 10)), i, 1);
  }
  QObject::connect(colours, &QButtonGroup::idClicked, &dialog, [&header](int id) {
    header.colourByTypeColour = static_cast<std::uint8_t>(id - kFirstColourId);
  });
  groups->addWidget(colourBox);
  layout->addLayout(groups);

  // Pairs of control number and language table record.
  const int notes[][2] = {{101, 319}, {102, 320}, {103, 213}, {104, 214}};
  for (const auto& [id, record] : notes) {
    // Made without a parent; adding it to the layout hands it to the dialog, which deletes it.
    auto* note = new QLabel(LangString(lang, record));
    note->setObjectName(ControlName(id));
    layout->addWidget(note);
  }

  QPushButton* apply = MakeButton(&dialog, 1, LangString(lang, 269));
  QPushButton* cancel = MakeButton(&dialog, 2, LangString(lang, 109));
  apply->setDefault(true);
  layout->addLayout(ButtonRow({apply, cancel, HelpButton(shell, dialog, kHelpColourByKind)}));
  // The document counts as modified only when the colouring reports a result above 0, so applying
  // a choice that changes nothing does not mark it.
  QObject::connect(apply, &QPushButton::clicked, &dialog, [&shell, &header] {
    if (model::ColourByKind(shell.chart(), header.colourByTypeSymbol, header.colourByTypeColour) >
        0) {
      shell.document().MarkModified();
    }
    shell.RepaintChartArea();
  });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  if (parent != nullptr) {
    // A parent 1000 pixels wide puts the dialog at x = 660; one narrower than 340 puts it at its
    // left edge, x = 0.
    dialog.move(parent->mapToGlobal(QPoint(std::max(0, parent->width() - kLeftOfRight), kBelowTop)));
  }
  if (chosenKind != nullptr) chosenKind->setFocus();
  // Blocks until the dialog closes, which keeps the locals captured by reference alive for the
  // handlers.
  dialog.exec();
}

}  // namespace editor
