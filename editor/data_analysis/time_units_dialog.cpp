/*
 * Edits the default time units and the working hours per day directly in the chart header, through
 * a modal dialog. The two are stored at different moments: a click on a unit writes the header at
 * once, while the hours are read from their field only on OK. The table of rows drives the unit
 * part, with control ids that carry the number of the choice. Either way the document is marked
 * modified only when the stored value really changes.
 */
#include "editor/data_analysis/time_units_dialog.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "reports/time_units.h"

namespace editor {
namespace {

using reports::UnitSetting;

constexpr int kLangTitle = 125;
constexpr int kHelpTimeUnits = 325;
constexpr int kHoursId = 2125;
constexpr int kHoursLabelId = 3130;
constexpr int kLangHoursLabel = 133;
constexpr int kMaxHoursCharacters = 4;

// Each setting's label and the number of its first choice.
struct UnitRow {
  UnitSetting setting;
  int labelId;
  int labelRecord;
  int firstChoiceId;
};
// The choices of a row take consecutive ids from its first one, so the ranges must not meet: a
// fourth choice for ValueAdded would get 2104, which is the first of Transport, and the two
// buttons would share an object name.
constexpr std::array<UnitRow, 4> kRows{{
    {UnitSetting::ValueAdded, 3126, 126, 2101},
    {UnitSetting::NonValueAdded, 3127, 124, 2121},
    {UnitSetting::Delay, 3128, 127, 2204},
    {UnitSetting::Transport, 3129, 128, 2104},
}};

// The parent owns the label and deletes it, as Qt does with child widgets.
QLabel* MakeLabel(QWidget* parent, int id, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(ControlName(id));
  return label;
}

}  // namespace

void ShowTimeUnitsDialog(Shell& shell, QWidget* parent) {
  const platform::LangTable& lang = shell.lang();
  // A reference, so that the handlers write into the chart itself and there is no copy to store
  // back at the end.
  model::ChartHeader& header = shell.chart().header;
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("DAP"));
  dialog.setWindowTitle(LangString(lang, kLangTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* grid = new QGridLayout;
  layout->addLayout(grid);

  // Null until the loop below fills them. The lambda that follows uses every entry, so it may be
  // called only after that loop.
  std::array<QButtonGroup*, kRows.size()> groups{};
  // Every click shows all four settings again as the header holds them.
  const auto showSettings = [&] {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      const int choice = reports::UnitChoice(header, kRows[i].setting);
      // Checking a button from code does not emit idClicked, so calling this from the click
      // handler does not start the handler again.
      groups[i]->button(kRows[i].firstChoiceId + choice)->setChecked(true);
    }
  };
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const UnitRow& row = kRows[i];
    const int gridRow = static_cast<int>(i);
    grid->addWidget(MakeLabel(&dialog, row.labelId, LangString(lang, row.labelRecord)), gridRow, 0);
    groups[i] = new QButtonGroup(&dialog);
    for (int choice = 0; choice < reports::kUnitChoices; ++choice) {
      auto* button = new QRadioButton(
          LangString(lang, reports::UnitNameRecord(row.setting, choice)), &dialog);
      button->setObjectName(ControlName(row.firstChoiceId + choice));
      groups[i]->addButton(button, row.firstChoiceId + choice);
      grid->addWidget(button, gridRow, choice + 1);
    }
    // The loop's own variables are captured by value, because the handler runs after the loop has
    // ended; the rest can be held by reference while exec() keeps this function running.
    QObject::connect(groups[i], &QButtonGroup::idClicked, &dialog, [&, i, row](int id) {
      std::uint8_t& stored = header.defaultTimeUnits[static_cast<std::size_t>(row.setting)];
      // The id carries the choice: a click on 2205 in the Delay row gives 2205 - 2204 = 1.
      const auto choice = static_cast<std::uint8_t>(id - row.firstChoiceId);
      // A click on the unit already stored leaves the document's modified state alone.
      if (stored != choice) {
        stored = choice;
        shell.document().MarkModified();
      }
      showSettings();
    });
  }
  const int hoursRow = static_cast<int>(kRows.size());
  grid->addWidget(MakeLabel(&dialog, kHoursLabelId, LangString(lang, kLangHoursLabel)), hoursRow, 0);
  auto* hours = new QLineEdit(QString::number(reports::ShownHoursPerDay(header.workingHoursPerDay)),
                              &dialog);
  hours->setObjectName(ControlName(kHoursId));
  hours->setMaxLength(kMaxHoursCharacters);
  grid->addWidget(hours, hoursRow, 1);
  showSettings();

  auto* buttons = new QHBoxLayout;
  QPushButton* ok = MakeButton(&dialog, 1, LangString(lang, kLangOk));
  QPushButton* help = MakeButton(&dialog, 9, LangString(lang, kLangHelp));
  ok->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(help);
  layout->addLayout(buttons);
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
    // The entry comes back as 1 to 24, so it fits the header's single byte. With 8 stored, typing
    // 30 gives 24, which is stored and marks the chart; typing 8 changes nothing.
    const int entered = reports::EnteredHoursPerDay(hours->text().toStdString());
    if (entered != header.workingHoursPerDay) {
      header.workingHoursPerDay = static_cast<std::uint8_t>(entered);
      shell.document().MarkModified();
    }
    dialog.accept();
  });
  QObject::connect(help, &QPushButton::clicked, &dialog,
                   [&shell] { ShowHelp(shell, kHelpTimeUnits); });
  hours->setFocus();
  hours->selectAll();
  dialog.exec();
}

}  // namespace editor
