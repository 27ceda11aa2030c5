#pragma once
// The viewer's print dialog ("PRINT") for the whole chart: the printer, the scale as a grid
// size or a page count, the page selection, the line thickness, the font, the highlight line
// widths and the colour choices; Compute, Change Printer, Print, Cancel and Help.
#include <QDialog>
#include <functional>
#include <string>

#include "platform/ui.h"
#include "render/print_layout.h"
#include "viewer/printing/print_choices.h"

namespace gui {
class PrintProgress;
}

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace viewer {

class PrintDialog final : public QDialog {
  Q_OBJECT

 public:
  // The dialog's result when Change Printer was cancelled: it closes without printing.
  static constexpr int kPrinterDropped = 2;

  struct Actions {
    // Prints with the choices taken from the dialog, telling progress with ShowProgress.
    std::function<void()> print;
    // Shows the platform print dialog again: false when the user cancelled it; otherwise the
    // caller has given the dialog the new printer with SetPrinter.
    std::function<bool()> changePrinter;
    std::function<void()> help;
    // A layout was computed: the chart view shows its page boundaries.
    std::function<void()> layoutComputed;
  };

  // For the printer of `settings` with its `page`; the layout in `choices` has been computed
  // for that page and `extent`.
  PrintDialog(PrintChoices& choices, const platform::PrintSettings& settings,
              const render::PageMeasures& page, const render::PrintExtent& extent,
              Actions actions, QWidget* parent);

  // The printer's name, orientation and paper, and its page for the layout.
  void SetPrinter(const platform::PrintSettings& settings, const render::PageMeasures& page);
  // How far the print has come: done of total steps.
  void ShowProgress(int done, int total);

  // The controls, for tests.
  QLineEdit* gridField() const { return grid_; }
  QLineEdit* acrossField() const { return across_; }
  QLineEdit* downField() const { return down_; }
  QLineEdit* stripField() const { return strip_; }
  QLineEdit* fromField() const { return from_; }
  QLineEdit* toField() const { return to_; }
  QLineEdit* blackLinesField() const { return blackLines_; }
  QLineEdit* colouredLinesField() const { return colouredLines_; }
  QRadioButton* allPagesButton() const { return allPages_; }
  QRadioButton* selectedPagesButton() const { return selectedPages_; }
  QCheckBox* highlightBox() const { return highlight_; }
  QCheckBox* suppressColoursBox() const { return suppressColours_; }
  QComboBox* fontList() const { return fonts_; }
  QButtonGroup* thicknessButtons() const { return thickness_; }
  QPushButton* computeButton() const { return compute_; }
  QPushButton* changePrinterButton() const { return changePrinter_; }
  QPushButton* printButton() const { return print_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* helpButton() const { return help_; }
  QLabel* orientationLabel() const { return orientation_; }
  QLabel* paperLabel() const { return paper_; }
  const QLabel* progressLabel() const;

 protected:
  // Cancel, Esc and the close box: the scale fields and the font hold, nothing is printed.
  void reject() override;

 private:
  void ShowLayout();
  // The fields into the choices: the layout from the first changed scale field, the pages,
  // thickness, font, widths and colour choices.
  void TakeFields();
  void Compute();

  PrintChoices& choices_;
  render::PrintExtent extent_;
  render::PageMeasures page_;
  Actions actions_;
  QLineEdit* grid_;
  QLineEdit* across_;
  QLineEdit* down_;
  QRadioButton* allPages_;
  QRadioButton* selectedPages_;
  QLineEdit* strip_;
  QLineEdit* from_;
  QLineEdit* to_;
  QButtonGroup* thickness_;
  QComboBox* fonts_;
  QLineEdit* blackLines_;
  QLineEdit* colouredLines_;
  QCheckBox* highlight_;
  QCheckBox* suppressColours_;
  QLabel* orientation_;
  QLabel* paper_;
  gui::PrintProgress* progress_;
  QPushButton* compute_;
  QPushButton* changePrinter_;
  QPushButton* print_;
  QPushButton* cancel_;
  QPushButton* help_;
};

}  // namespace viewer
