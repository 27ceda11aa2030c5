/*
 * Builds the print dialog and moves values between its fields and the caller's print choices. The
 * constructor fills the controls and then sets the printer, which computes the layout for its page
 * and shows the resulting scale. Print reads the fields back, runs the caller's print action and
 * closes; cancelling keeps just the scale and the font. The layout is written straight into the
 * shared choices whenever it is computed, and the caller is told each time so that its view can
 * follow.
 */
#include "viewer/printing/print_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/print_progress.h"
#include "viewer/printing/print_texts.h"

namespace viewer {
namespace {

constexpr int kMostBlackHalf = 20;
constexpr int kMostColourWidth = 40;

// The width is measured as that many zeros in the field's own font plus 12 pixels; the limit of 8
// characters applies whatever the width.
QLineEdit* NumberField(QWidget* parent, int width) {
  auto* field = new QLineEdit(parent);
  field->setMaxLength(8);
  field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(width, '0')) + 12);
  return field;
}

// A whole number field: its number, at least `low` and at most `high`; `fallback` when it
// holds none.
int WholeNumber(const QLineEdit* field, int low, int high, int fallback) {
  bool ok = false;
  // Conversion fails on an empty field, on "2.5" and on a number too large for an int, and the
  // fallback then goes through the same clamp. With limits 1 to 20, a typed 25 gives 20, and an
  // empty field with fallback 7 gives 7.
  const int value = field->text().trimmed().toInt(&ok);
  return std::clamp(ok ? value : fallback, low, high);
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The choices are held by reference and edited in place, so the caller's object must outlive the
// dialog. The extent and the actions are the dialog's own.
PrintDialog::PrintDialog(PrintChoices& choices, const platform::PrintSettings& settings,
                         const render::PageMeasures& page, const render::PrintExtent& extent,
                         Actions actions, QWidget* parent)
    : QDialog(parent), choices_(choices), extent_(extent), actions_(std::move(actions)) {
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* printer = new QFormLayout;
  orientation_ = new QLabel(this);
  paper_ = new QLabel(this);
  printer->addRow("Orientation:", orientation_);
  printer->addRow("Paper:", paper_);
  layout->addLayout(printer);

  auto* scale = new QGroupBox("Scale", this);
  auto* scaleForm = new QGridLayout(scale);
  grid_ = NumberField(this, 6);
  across_ = NumberField(this, 6);
  down_ = NumberField(this, 6);
  compute_ = new QPushButton("Compute", this);
  scaleForm->addWidget(new QLabel("Grid size (inches)", this), 0, 0);
  scaleForm->addWidget(grid_, 0, 1);
  scaleForm->addWidget(new QLabel("Pages across", this), 1, 0);
  scaleForm->addWidget(across_, 1, 1);
  scaleForm->addWidget(new QLabel("Pages down", this), 2, 0);
  scaleForm->addWidget(down_, 2, 1);
  scaleForm->addWidget(compute_, 1, 2);
  layout->addWidget(scale);

  auto* pages = new QGroupBox("Pages", this);
  auto* pageRows = new QGridLayout(pages);
  allPages_ = new QRadioButton("All", this);
  selectedPages_ = new QRadioButton("Selected", this);
  strip_ = NumberField(this, 3);
  from_ = NumberField(this, 3);
  to_ = NumberField(this, 3);
  pageRows->addWidget(allPages_, 0, 0);
  pageRows->addWidget(selectedPages_, 1, 0);
  pageRows->addWidget(new QLabel("Strip", this), 1, 1);
  pageRows->addWidget(strip_, 1, 2);
  pageRows->addWidget(new QLabel("Pages", this), 1, 3);
  pageRows->addWidget(from_, 1, 4);
  pageRows->addWidget(new QLabel("to", this), 1, 5);
  pageRows->addWidget(to_, 1, 6);
  layout->addWidget(pages);

  auto* lines = new QGroupBox("Lines", this);
  auto* lineRows = new QGridLayout(lines);
  thickness_ = new QButtonGroup(this);
  const char* thicknessNames[] = {"Normal", "Thick", "Thicker"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(thicknessNames[i], this);
    // The button ids are the thickness values 0 to 2, which lets TakeFields store the checked id
    // directly.
    thickness_->addButton(button, i);
    lineRows->addWidget(button, 0, i);
  }
  blackLines_ = NumberField(this, 3);
  colouredLines_ = NumberField(this, 3);
  lineRows->addWidget(new QLabel("Black Lines", this), 1, 0);
  lineRows->addWidget(blackLines_, 1, 1);
  lineRows->addWidget(new QLabel("Colored Lines", this), 2, 0);
  lineRows->addWidget(colouredLines_, 2, 1);
  highlight_ = new QCheckBox("Color Highlight Lines", this);
  suppressColours_ = new QCheckBox("Suppress Object Colors", this);
  lineRows->addWidget(highlight_, 3, 0, 1, 3);
  lineRows->addWidget(suppressColours_, 4, 0, 1, 3);
  layout->addWidget(lines);

  auto* font = new QFormLayout;
  fonts_ = new QComboBox(this);
  // The list keeps the order of the names, so the index of an entry is the font choice itself.
  for (const char* name : kPrintFontNames) fonts_->addItem(name);
  font->addRow("Font", fonts_);
  layout->addLayout(font);

  progress_ = new gui::PrintProgress("Complete", this);
  layout->addWidget(progress_);
  auto* buttons = new QHBoxLayout;
  changePrinter_ = new QPushButton("Change Printer", this);
  print_ = new QPushButton("Print", this);
  cancel_ = new QPushButton("Cancel", this);
  help_ = new QPushButton("Help", this);
  for (QPushButton* b : {changePrinter_, print_, cancel_, help_}) {
    // In a Qt dialog a focused auto-default button would take the Enter key; with this off, Print
    // stays the default.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  print_->setDefault(true);
  layout->addLayout(buttons);

  (choices.selection.allPages ? allPages_ : selectedPages_)->setChecked(true);
  strip_->setText(QString::number(choices.selection.strip));
  from_->setText(QString::number(choices.selection.fromPage));
  to_->setText(QString::number(choices.selection.toPage));
  // The clamp keeps the id to one that exists, since the group returns a null button for an
  // unknown id. A thickness of 7 checks "Thicker".
  thickness_->button(std::clamp(choices.lineThickness, 0, 2))->setChecked(true);
  fonts_->setCurrentIndex(std::clamp(choices.fontChoice, 0, 5));
  blackLines_->setText(QString::number(choices.highlightBlackHalf));
  colouredLines_->setText(QString::number(choices.highlightColourWidth));
  highlight_->setChecked(choices.highlightLines);
  suppressColours_->setChecked(choices.suppressColours);
  // This must follow the creation of the labels and scale fields, which it fills. It also calls
  // layoutComputed while the constructor is still running, so that action must not need the
  // finished dialog.
  SetPrinter(settings, page);

  connect(compute_, &QPushButton::clicked, this, [this] { Compute(); });
  connect(changePrinter_, &QPushButton::clicked, this, [this] {
    // Closing with done bypasses reject, so scale values typed since the last computation are not
    // taken. When the action returns true, it has already called SetPrinter and the dialog stays
    // open.
    if (!actions_.changePrinter()) done(kPrinterDropped);
  });
  connect(help_, &QPushButton::clicked, this, [this] { actions_.help(); });
  connect(print_, &QPushButton::clicked, this, [this] {
    // The fields must be in the choices before the action runs, because the action prints from the
    // choices. The dialog is disabled meanwhile so that a second click cannot start another print,
    // and it closes whatever the outcome, as the action returns nothing.
    TakeFields();
    setEnabled(false);
    actions_.print();
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
  print_->setFocus();
}

void PrintDialog::SetPrinter(const platform::PrintSettings& settings,
                             const render::PageMeasures& page) {
  page_ = page;
  setWindowTitle("Printer: " + Text(settings.deviceName));
  orientation_->setText(settings.landscape ? "Landscape" : "Portrait");
  paper_->setText(Text(PaperName(settings.paperCode)));
  // The grid size is held and the page counts follow from the new page, so changing the printer
  // keeps the scale of the chart.
  render::ComputeLayout(choices_.layout, page_, extent_, render::FitBy::GridSize,
                        choices_.layout.gridInches);
  ShowLayout();
  if (actions_.layoutComputed) actions_.layoutComputed();
}

void PrintDialog::ShowProgress(int done, int total) { progress_->Show(done, total); }

const QLabel* PrintDialog::progressLabel() const { return progress_; }

void PrintDialog::ShowLayout() {
  const render::LayoutFields fields = render::FieldsOf(choices_.layout);
  grid_->setText(Text(fields.grid));
  across_->setText(Text(fields.across));
  down_->setText(Text(fields.down));
}

// When the typed fields yield no new layout they are left as typed, yet the caller is still
// notified.
void PrintDialog::Compute() {
  const render::LayoutFields typed{grid_->text().toStdString(), across_->text().toStdString(),
                                   down_->text().toStdString()};
  if (render::ComputeLayoutFromFields(choices_.layout, page_, extent_, typed)) ShowLayout();
  if (actions_.layoutComputed) actions_.layoutComputed();
}

void PrintDialog::TakeFields() {
  // Computing first takes in a scale that was typed without pressing Compute.
  Compute();
  render::PageSelection& s = choices_.selection;
  s.allPages = allPages_->isChecked();
  s.strip = WholeNumber(strip_, 1, 999, 1);
  s.fromPage = WholeNumber(from_, 1, 999, 1);
  // An empty end page means the start page: from 4 with nothing after "to" gives 4 to 4. A typed 0
  // is kept, and an end below the start is not reordered here.
  s.toPage = WholeNumber(to_, 0, 999, s.fromPage);
  // The group reports -1 when no button is checked, which becomes 0, normal thickness.
  choices_.lineThickness = std::max(thickness_->checkedId(), 0);
  choices_.fontChoice = fonts_->currentIndex();
  // The earlier width is the fallback, so clearing the field leaves the width as it was.
  choices_.highlightBlackHalf =
      WholeNumber(blackLines_, 1, kMostBlackHalf, choices_.highlightBlackHalf);
  choices_.highlightColourWidth =
      WholeNumber(colouredLines_, 1, kMostColourWidth, choices_.highlightColourWidth);
  choices_.highlightLines = highlight_->isChecked();
  choices_.suppressColours = suppressColours_->isChecked();
}

// Page selection, thickness, highlight widths and colour choices are not read here, so edits to
// them are lost on cancelling.
void PrintDialog::reject() {
  Compute();
  choices_.fontChoice = fonts_->currentIndex();
  QDialog::reject();
}

}  // namespace viewer
