/*
 * Lets the user pick printer, content, scale, pages and style, and then prints the chart or the
 * paste block. The choices live in the session, which outlasts the dialog, so the next one opens
 * with them. ShowPrintDialog constructs the dialog, has HasPrinter secure a printer and fill the
 * fields, and only then runs it, because the layout functions need the printer's page measures.
 * Each change of content, printer or scale recomputes the session's layout and writes the result
 * back to the fields and the view's page-break flag.
 */
#include "editor/printing/print_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/block/block_commands.h"
#include "editor/printing/chart_print.h"
#include "editor/printing/paste_block_chart.h"
#include "editor/printing/print_messages.h"
#include "editor/shell/help.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "gui/print_progress.h"
#include "model/paste_buffer.h"
#include "render/paper_names.h"
#include "render/print_pages.h"

namespace editor {
namespace {

constexpr int kLangWholeChart = 163;
constexpr int kLangPasteBlock = 164;
constexpr int kLangCompute = 168;
constexpr int kLangNormal = 174;
constexpr int kLangThick = 175;
constexpr int kLangPortrait = 176;
constexpr int kLangLandscape = 177;
constexpr int kLangChangePrinter = 178;
constexpr int kLangPrint = 179;
constexpr int kLangPrinter = 180;
constexpr int kLangOrientation = 181;
constexpr int kLangThicker = 205;
constexpr int kLangAllPages = 384;
constexpr int kLangSelectedPages = 385;
constexpr int kLangStrip = 386;
constexpr int kLangFromPage = 387;
constexpr int kLangToPage = 388;
constexpr int kLangThicknessGroup = 389;
constexpr int kLangColoursGroup = 390;
constexpr int kLangBlack = 391;
constexpr int kLangFirstFont = 413;
constexpr int kLangFirstPaper = 422;
constexpr int kLangComplete = 457;
constexpr int kLangGridSize = 587;
constexpr int kLangPagesAcross = 588;
constexpr int kLangPagesDown = 589;
constexpr int kLangFont = 590;
constexpr int kLangPaper = 591;
constexpr int kHelpPrint = 355;
// The font names are consecutive records that start at kLangFirstFont.
constexpr int kFontChoices = 6;
// Printing sets the highlight widths it prints with.
constexpr int kPrintHighlightColourWidth = 10;
constexpr int kPrintHighlightBlackHalf = 3;
// Where the dialog opens: left of the window's centre, above its bottom.
constexpr int kLeftOfCentre = 250;
constexpr int kAboveBottom = 375;
constexpr int kPageFieldCharacters = 3;

QString Text(const Shell& shell, int record) {
  return QString::fromStdString(shell.lang().LangTextUtf8(record));
}

// The whole number a page field begins with, in its first three characters; `fallback`
// when it begins with none.
int PageNumber(const QLineEdit* field, int fallback) {
  const std::string text = field->text().left(kPageFieldCharacters).toStdString();
  return static_cast<int>(render::ParseNumberField(text, fallback));
}

// The wait cursor while a job prints, however the print ends.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  // Qt keeps override cursors on a stack, and a copy would take one off twice.
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// The chart's extent is measured once and reused by Extent(), which relies on the chart not
// changing while the dialog is open.
PrintDialog::PrintDialog(Shell& shell, PrintSession& session, QWidget* parent)
    : QDialog(parent), shell_(shell), session_(session),
      chartExtent_(ChartPrintExtent(shell.document().chart())) {
  setObjectName("PRINT");
  if (const auto stored = StoredGridInches(shell.document().chart())) {
    // The chart's own size goes before the one left in the session by an earlier print; without a
    // usable stored size, the session's stays.
    session_.layout.gridInches = *stored;
  }
  // Without a paste buffer only the whole chart can print.
  if (!model::PasteBufferExists(shell.state().WorkDir)) session_.wholeChart = true;
  // The widgets are made here but stay empty: their values need a printer, which HasPrinter
  // obtains.
  Build();
}

// Must succeed before the dialog runs, since Measures() dereferences the session's printer. The
// user is asked only when the session has none yet; false means that the choice was cancelled.
bool PrintDialog::HasPrinter() {
  if (!session_.printer) {
    session_.printer = shell_.ui().PrintDialog(session_.printerSettings);
    if (!session_.printer) return false;
  }
  ShowPrinter();
  // The grid field is still empty at this point, so the computation falls back to the session's
  // grid size and fills in the three scale fields.
  ComputeFromGrid();
  ShowChoices();
  return true;
}

void PrintDialog::Build() {
  auto* layout = new QVBoxLayout(this);
  // The id given to a button is its meaning: ShowChoices finds the button by it, and the click
  // handlers turn it back into the session's value. For content and pages, 1 is the whole and 0
  // the part.
  const auto radio = [this](QButtonGroup* group, QLayout* into, int record, int id) {
    auto* button = new QRadioButton(Text(shell_, record), this);
    group->addButton(button, id);
    into->addWidget(button);
    return button;
  };

  auto* printerRow = new QHBoxLayout;
  orientation_ = new QLabel(this);
  paper_ = new QLabel(this);
  printerRow->addWidget(new QLabel(Text(shell_, kLangOrientation), this));
  printerRow->addWidget(orientation_);
  printerRow->addSpacing(12);
  printerRow->addWidget(new QLabel(Text(shell_, kLangPaper), this));
  printerRow->addWidget(paper_, 1);
  auto* changePrinter = new QPushButton(Text(shell_, kLangChangePrinter), this);
  printerRow->addWidget(changePrinter);
  layout->addLayout(printerRow);

  auto* contentRow = new QHBoxLayout;
  content_ = new QButtonGroup(this);
  radio(content_, contentRow, kLangWholeChart, 1);
  radio(content_, contentRow, kLangPasteBlock, 0);
  layout->addLayout(contentRow);

  auto* scale = new QGridLayout;
  grid_ = new QLineEdit(this);
  across_ = new QLineEdit(this);
  down_ = new QLineEdit(this);
  scale->addWidget(new QLabel(Text(shell_, kLangGridSize), this), 0, 0);
  scale->addWidget(grid_, 0, 1);
  scale->addWidget(new QLabel(Text(shell_, kLangPagesAcross), this), 1, 0);
  scale->addWidget(across_, 1, 1);
  scale->addWidget(new QLabel(Text(shell_, kLangPagesDown), this), 2, 0);
  scale->addWidget(down_, 2, 1);
  auto* compute = new QPushButton(Text(shell_, kLangCompute), this);
  scale->addWidget(compute, 1, 2);
  layout->addLayout(scale);

  auto* pageRow = new QHBoxLayout;
  pages_ = new QButtonGroup(this);
  radio(pages_, pageRow, kLangAllPages, 1);
  radio(pages_, pageRow, kLangSelectedPages, 0);
  strip_ = new QLineEdit(this);
  fromPage_ = new QLineEdit(this);
  toPage_ = new QLineEdit(this);
  for (auto [record, field] : {std::pair{kLangStrip, strip_}, std::pair{kLangFromPage, fromPage_},
                               std::pair{kLangToPage, toPage_}}) {
    field->setMaxLength(kPageFieldCharacters);
    field->setMaximumWidth(fontMetrics().horizontalAdvance("0000") + 12);
    pageRow->addWidget(new QLabel(Text(shell_, record), this));
    pageRow->addWidget(field);
  }
  layout->addLayout(pageRow);

  auto* groups = new QHBoxLayout;
  auto* thicknessBox = new QGroupBox(Text(shell_, kLangThicknessGroup), this);
  auto* thicknessLayout = new QVBoxLayout(thicknessBox);
  thickness_ = new QButtonGroup(this);
  radio(thickness_, thicknessLayout, kLangNormal, 0);
  radio(thickness_, thicknessLayout, kLangThick, 1);
  radio(thickness_, thicknessLayout, kLangThicker, 2);
  groups->addWidget(thicknessBox);
  auto* coloursBox = new QGroupBox(Text(shell_, kLangColoursGroup), this);
  auto* coloursLayout = new QVBoxLayout(coloursBox);
  colours_ = new QButtonGroup(this);
  // The mode serves as record offset, button id and LineColours value at once, so the enumeration
  // and the three records must keep the same order from 0.
  for (int mode = 0; mode < 3; ++mode) radio(colours_, coloursLayout, kLangBlack + mode, mode);
  groups->addWidget(coloursBox);
  layout->addLayout(groups);

  auto* fontRow = new QHBoxLayout;
  font_ = new QComboBox(this);
  for (int i = 0; i < kFontChoices; ++i) font_->addItem(Text(shell_, kLangFirstFont + i));
  fontRow->addWidget(new QLabel(Text(shell_, kLangFont), this));
  fontRow->addWidget(font_, 1);
  layout->addLayout(fontRow);

  progress_ = new gui::PrintProgress(shell_.lang().LangTextUtf8(kLangComplete), this);
  layout->addWidget(progress_);

  auto* buttons = new QHBoxLayout;
  auto* print = new QPushButton(Text(shell_, kLangPrint), this);
  auto* cancel = new QPushButton(Text(shell_, kLangCancel), this);
  auto* help = new QPushButton(Text(shell_, kLangHelp), this);
  // Enter in a field therefore prints, with what has been typed so far.
  print->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(print);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  layout->addLayout(buttons);

  const std::pair<int, QWidget*> named[] = {
      {kPrintButton, print},       {kCancelButton, cancel},     {kHelpButton, help},
      {kGridField, grid_},         {kAcrossField, across_},     {kDownField, down_},
      {kComputeButton, compute},   {kStripField, strip_},       {kFromPageField, fromPage_},
      {kToPageField, toPage_},     {kChangePrinterButton, changePrinter},
      {kFontList, font_},          {kProgressLine, progress_}};
  // The object name made from the control number lets a widget be found without a member for it.
  for (const auto& [id, widget] : named) widget->setObjectName(ControlName(id));
  connect(changePrinter, &QPushButton::clicked, this, [this] { ChangePrinter(); });
  connect(compute, &QPushButton::clicked, this, [this] {
    ComputeFromFields();
    // The page breaks in the view behind the dialog depend on the layout just computed.
    RefreshView();
  });
  // idClicked comes from the user's clicks and not from setChecked, so ShowChoices can set the
  // buttons without starting a computation or a message.
  connect(content_, &QButtonGroup::idClicked, this, [this](int id) {
    id == 1 ? ChooseWholeChart() : ChooseBlock();
  });
  // This choice, like thickness and colours, goes into the session at the click and so survives
  // Cancel. The font and the page numbers are read later, by ReadFont and ReadSelection.
  connect(pages_, &QButtonGroup::idClicked, this,
          [this](int id) { session_.selection.allPages = id == 1; });
  connect(thickness_, &QButtonGroup::idClicked, this,
          [this](int id) { session_.preferences.lineThicknessChoice = id; });
  connect(colours_, &QButtonGroup::idClicked, this,
          [this](int id) { session_.lineColours = static_cast<LineColours>(id); });
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this, [this] { ShowHelp(shell_, kHelpPrint); });
}

void PrintDialog::ShowPrinter() {
  const platform::PrintSettings& settings = session_.printer->settings();
  // Kept apart from the printer, so that the next printer choice starts from these settings even
  // after the printer itself has been released.
  session_.printerSettings = settings;
  setWindowTitle(Text(shell_, kLangPrinter) + " " + QString::fromStdString(settings.deviceName));
  orientation_->setText(Text(shell_, settings.landscape ? kLangLandscape : kLangPortrait));
  paper_->setText(Text(shell_, kLangFirstPaper + render::PaperNameIndex(settings.paperCode)));
}

void PrintDialog::ShowChoices() {
  content_->button(session_.wholeChart ? 1 : 0)->setChecked(true);
  pages_->button(session_.selection.allPages ? 1 : 0)->setChecked(true);
  // QButtonGroup gives null for an id it does not hold, so a value outside 0 to 2 is brought into
  // range before the button is used.
  thickness_->button(std::clamp(session_.preferences.lineThicknessChoice, 0, 2))->setChecked(true);
  colours_->button(static_cast<int>(session_.lineColours))->setChecked(true);
  font_->setCurrentIndex(std::clamp(session_.preferences.fontChoice, 0, kFontChoices - 1));
  strip_->setText(QString::number(session_.selection.strip));
  fromPage_->setText(QString::number(session_.selection.fromPage));
  toPage_->setText(QString::number(session_.selection.toPage));
}

void PrintDialog::ShowFields() {
  const render::LayoutFields fields = render::FieldsOf(session_.layout);
  grid_->setText(QString::fromStdString(fields.grid));
  across_->setText(QString::fromStdString(fields.across));
  down_->setText(QString::fromStdString(fields.down));
  // The view draws its page breaks by this flag, so it follows every layout shown here; the change
  // is seen at the next repaint.
  shell_.state().pageBreakOverlay = session_.layout.overlayOn;
}

render::PrintExtent PrintDialog::Extent() const {
  if (session_.wholeChart) return chartExtent_;
  // Read from the working folder at each call, so the layout follows the buffer as it is now,
  // whereas the chart's extent is the one taken at construction.
  const model::PasteExtent e = model::ReadPasteExtent(shell_.state().WorkDir);
  render::PrintExtent extent = render::BlockPrintExtent({e.lowestColumn, e.lowestRow},
                                                        {e.highestColumn, e.highestRow});
  // The same floor of 10 rows that ChartPrintExtent gives the whole chart: a block of 3 rows is
  // laid out as 10.
  extent.rows = std::max(extent.rows, 10);
  return extent;
}

render::PageMeasures PrintDialog::Measures() const {
  // Needs a printer in the session, which HasPrinter ensures before the dialog runs.
  const platform::PrintJob& job = *session_.printer;
  return {job.dpiX(), job.dpiY(), job.pageSize().width, job.pageSize().height};
}

// Keeps the grid size and lets the page counts follow. This suits a change of content or paper:
// the symbols stay the same size and only the number of pages differs.
void PrintDialog::ComputeFromGrid() {
  // Text that gives no number leaves the layout's present grid size in force.
  const double grid = render::ParseNumberField(grid_->text().toStdString(), session_.layout.gridInches);
  render::ComputeLayout(session_.layout, Measures(), Extent(), render::FitBy::GridSize, grid);
  ShowFields();
}

void PrintDialog::ComputeFromFields() {
  // The three texts are passed on together, because the layout code has to see which of them the
  // user changed.
  const render::LayoutFields typed{grid_->text().toStdString(), across_->text().toStdString(),
                                   down_->text().toStdString()};
  render::ComputeLayoutFromFields(session_.layout, Measures(), Extent(), typed);
  ShowFields();  // a field that did not parse shows its value again
}

void PrintDialog::ReadFont() {
  session_.preferences.fontChoice = font_->currentIndex();
}

void PrintDialog::ReadSelection() {
  render::PageSelection& s = session_.selection;
  // Strips and pages count from 1, so a typed 0 becomes 1; a field without a number keeps the
  // session's value.
  s.strip = std::max(1, PageNumber(strip_, s.strip));
  s.fromPage = std::max(1, PageNumber(fromPage_, s.fromPage));
  s.toPage = PageNumber(toPage_, s.toPage);
}

void PrintDialog::ChooseWholeChart() {
  session_.wholeChart = true;
  ComputeFromGrid();
}

void PrintDialog::ChooseBlock() {
  // A block selection still in progress comes first, even if an older paste buffer exists: the
  // user must finish or drop it before a block can be printed. Both refusals leave the session's
  // choice as it was.
  if (BlockSelectionOn(shell_.state())) {
    shell_.messages().ShowMessage(kMsgBlockSelectionPending, platform::Severity::Warning);
  } else if (model::PasteBufferExists(shell_.state().WorkDir)) {
    session_.wholeChart = false;
    ComputeFromGrid();
  } else {
    shell_.messages().ShowMessage(kMsgNoPasteBlock, platform::Severity::Warning);
  }
  // The click has already checked the block button, so after a refusal the mark has to go back to
  // what the session holds.
  content_->button(session_.wholeChart ? 1 : 0)->setChecked(true);
}

void PrintDialog::ChangePrinter() {
  std::unique_ptr<platform::PrintJob> chosen = shell_.ui().PrintDialog(session_.printerSettings);
  if (!chosen) {
    shell_.messages().ShowMessage(kMsgPrinterSetupCancelled, platform::Severity::Warning);
    // Releasing the printer makes the next print ask for one again.
    session_.printer.reset();
    // The base class is called directly: this class's reject() recomputes the layout, which would
    // dereference the printer just released.
    QDialog::reject();
    return;
  }
  session_.printer = std::move(chosen);
  ShowPrinter();
  // The new printer may have another paper size or resolution, so the page counts are worked out
  // again at the same grid size.
  ComputeFromGrid();
}

std::optional<model::Chart> PrintDialog::ReadBlock(render::PrintExtent& extent) {
  model::PasteBuffer buffer;
  const model::PasteRead read = model::ReadPasteBuffer(shell_.state().WorkDir, buffer);
  // Without symbols there is nothing to print and the result is empty. Lost texts only bring a
  // warning, and the block is then built from what was read.
  if (!read.symbolsRead) {
    shell_.messages().ShowMessage(kMsgNoPasteBlock, platform::Severity::Warning);
    return std::nullopt;
  }
  if (read.textsLost)
    shell_.messages().ShowMessage(kMsgPasteTextsLost, platform::Severity::Warning);
  const model::PasteExtent& e = buffer.extent;
  extent = render::BlockPrintExtent({e.lowestColumn, e.lowestRow}, {e.highestColumn, e.highestRow});
  return PasteBlockChart(buffer);
}

void PrintDialog::Print() {
  // Declared at this level because the request points into it until the print has ended.
  std::optional<model::Chart> block;
  render::PrintExtent blockExtent;
  if (!session_.wholeChart) {
    // Tested again although ChooseBlock does so, because the choice of the block may come from an
    // earlier dialog on the same session, without a click in this one.
    if (BlockSelectionOn(shell_.state())) {
      shell_.messages().ShowMessage(kMsgBlockSelectionPending, platform::Severity::Warning);
      return;
    }
    block = ReadBlock(blockExtent);
    if (!block) return;
  }
  ReadFont();
  // Set after the block's checks, so their messages appear under the normal cursor; the destructor
  // restores it on every way out from here.
  const WaitCursor wait;
  // Takes up values typed without pressing Compute. It has to come before the request copies the
  // layout and the title states the grid size.
  ComputeFromFields();
  session_.preferences.highlightColourWidth = kPrintHighlightColourWidth;
  session_.preferences.highlightBlackHalf = kPrintHighlightBlackHalf;
  // With all pages chosen, the strip and page fields are ignored and the session keeps its earlier
  // numbers.
  if (!session_.selection.allPages) ReadSelection();

  model::Chart& chart = shell_.document().chart();
  const render::PrintPreferences& prefs = session_.preferences;
  render::PrintRequest request;
  // Only the drawn symbols come from the block; the title, the colour switch and the stored print
  // settings belong to the document's chart in both cases.
  request.chart = block ? &*block : &chart;
  request.font = session_.font;
  request.layout = session_.layout;
  request.page = Measures();
  request.selection = session_.selection;
  request.style.lineThickness = prefs.lineThicknessChoice;
  request.style.fontChoice = prefs.fontChoice;
  // Colours need both the chart's own switch and a choice other than black. With the switch on and
  // the highlighter chosen, showColours and highlight are true and blackOnly is false.
  request.style.showColours =
      chart.header.showChartColours != 0 && session_.lineColours != LineColours::Black;
  request.style.blackOnly = session_.lineColours == LineColours::Black;
  request.style.highlight = session_.lineColours == LineColours::Highlighter;
  request.style.highlightBlackHalf = prefs.highlightBlackHalf;
  request.style.highlightColourWidth = prefs.highlightColourWidth;
  request.style.copies = session_.printer->settings().copies;
  request.title = TitleTexts(chart, shell_.lang(), shell_.state().shortName,
                             session_.layout.gridInches);
  request.connectorTexts = ConnectorTextsOf(shell_.lang());
  // The callback uses this dialog, which outlives the request: Print() does not return before the
  // job has ended.
  request.progress = [this](int done, int total) { progress_->Show(done, total); };
  render::RenderState& state = *session_.renderState;
  const int status = block ? render::PrintBlock(*session_.printer, state, request)
                           : render::PrintChart(*session_.printer, state, request);
  // The chart keeps how it was printed, for its next print and the command line.
  chart.header.printGridInches = static_cast<float>(session_.layout.gridInches);
  // Both values are stored before the status is tested, so a failed print leaves them in the chart
  // as well. The thickness comes from button ids 0 to 2 once clicked, well within the byte.
  chart.header.lineThicknessChoice = static_cast<std::uint8_t>(prefs.lineThicknessChoice);
  if (status != 1) {
    shell_.messages().ShowMessage(kMsgPrintNotWritten, platform::Severity::Error,
                                  platform::Buttons::Ok, session_.printer->settings().deviceName);
    // The dialog stays open after a failure, and a new attempt starts with an empty progress line.
    progress_->Clear();
    return;
  }
  // The layout and the font were read above, so closing this way needs none of the work in
  // reject().
  accept();
}

// Cancel, Esc and the close box all arrive here, since QDialog routes them to reject(). The typed
// scale and the font are kept in the session even though nothing is printed, and the view is
// repainted after the dialog has gone so that it shows the page breaks of that layout. A printer
// must still be held.
void PrintDialog::reject() {
  ComputeFromFields();
  ReadFont();
  QDialog::reject();
  RefreshView();
}

void PrintDialog::RefreshView() { shell_.RepaintWindow(); }

void ShowPrintDialog(Shell& shell, PrintSession& session) {
  // Can be null when no window of the program is active; the dialog then has no parent and its
  // position is left to Qt.
  QWidget* window = QApplication::activeWindow();
  PrintDialog dialog(shell, session, window);
  // A cancelled printer choice ends the command before the dialog has been shown.
  if (!dialog.HasPrinter()) return;
  if (window != nullptr) {
    const QRect frame = window->geometry();
    // The height is used below, so the dialog takes its final size first.
    dialog.adjustSize();
    // Moved up where it would reach below the window.
    const int top = std::min(frame.bottom() - kAboveBottom, frame.bottom() - dialog.height());
    // With a window from 0 to 799, a dialog 300 high opens at 799 - 375 = 424, while one 450 high
    // moves up to 349. The last max keeps a dialog taller than the window from starting above its
    // top.
    dialog.move(frame.center().x() - kLeftOfCentre, std::max(frame.top(), top));
  }
  dialog.exec();
}

}  // namespace editor
