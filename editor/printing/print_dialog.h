#pragma once
// The PRINT dialog: the scale as a grid size or a fit to pages, the whole chart or the paste
// block, all pages or some of one strip, line thickness, how colours print, the font, the
// printer; Compute shows the page boundaries on the chart, Print prints.
#include <QDialog>
#include <optional>

#include "editor/printing/print_session.h"
#include "model/chart.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;

namespace gui {
class PrintProgress;
}

namespace editor {

class PrintDialog final : public QDialog {
 public:
  // The controls, named by ControlName(id) for the keyboard-free drivers of tests.
  enum Control : int {
    kPrintButton = 1,
    kCancelButton = 2,
    kHelpButton = 9,
    kGridField = 101,
    kAcrossField = 102,
    kDownField = 103,
    kComputeButton = 104,
    kStripField = 105,
    kFromPageField = 106,
    kToPageField = 107,
    kChangePrinterButton = 110,
    kFontList = 115,
    kProgressLine = 116,
  };

  PrintDialog(Shell& shell, PrintSession& session, QWidget* parent);

  // Asks for a printer when none was chosen in this run; false when the user cancelled, and
  // the dialog is not to be shown.
  bool HasPrinter();

 protected:
  void reject() override;  // Cancel and Esc: the typed layout is kept, the font choice taken

 private:
  void Build();
  void ShowPrinter();
  void ShowChoices();
  void ShowFields();
  // The extent laid out: the whole chart's, or the paste block's.
  render::PrintExtent Extent() const;
  render::PageMeasures Measures() const;
  // "G": from the grid size field; "X": from the field the user changed.
  void ComputeFromGrid();
  void ComputeFromFields();
  void ReadFont();
  void ReadSelection();
  void ChooseWholeChart();
  void ChooseBlock();
  void ChangePrinter();
  void Print();
  // The paste block to print, read when asked; none (with its message) when there is none.
  std::optional<model::Chart> ReadBlock(render::PrintExtent& extent);
  void RefreshView();

  Shell& shell_;
  PrintSession& session_;
  render::PrintExtent chartExtent_;
  QLabel* orientation_ = nullptr;
  QLabel* paper_ = nullptr;
  QButtonGroup* content_ = nullptr;
  QLineEdit* grid_ = nullptr;
  QLineEdit* across_ = nullptr;
  QLineEdit* down_ = nullptr;
  QButtonGroup* pages_ = nullptr;
  QLineEdit* strip_ = nullptr;
  QLineEdit* fromPage_ = nullptr;
  QLineEdit* toPage_ = nullptr;
  QButtonGroup* thickness_ = nullptr;
  QButtonGroup* colours_ = nullptr;
  QComboBox* font_ = nullptr;
  gui::PrintProgress* progress_ = nullptr;
};

// Runs the dialog for the chart of `shell` (ShowPrintDialog).
void ShowPrintDialog(Shell& shell, PrintSession& session);

}  // namespace editor
