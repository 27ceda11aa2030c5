/*
 * Runs a print from choosing the printer to reporting a failure. The print job and the choices are
 * kept between runs, while the font and highlight widths are copied from the viewer's state before
 * the dialog and back after it. The dialog edits the shared choices and calls back to change the
 * printer, show help, refresh the view or print. Loading a chart resets some of the choices, so it
 * should come before the run for that chart.
 */
#include "viewer/printing/viewer_printing.h"

#include <QDateTime>

#include "model/chart_extent.h"
#include "render/print_pages.h"
#include "viewer/printing/print_dialog.h"
#include "viewer/printing/print_texts.h"
#include "viewer/viewer_commands.h"

namespace viewer {
namespace {

render::PageMeasures PageOf(const platform::PrintJob& job) {
  const platform::Extent size = job.pageSize();
  return {job.dpiX(), job.dpiY(), size.width, size.height};
}

// The chart's extent as the End key measures it: no column minimum.
render::PrintExtent WholeChart(const model::Chart& chart) {
  const model::ChartExtent extent = model::ComputeChartExtent(chart, 0);
  return {extent.lastColumn, extent.lastRow, {0, 0}};
}

std::string FailureText(int result) {
  switch (result) {
    case render::kPrintJobNotStarted: return "The printer or the file took no page.";
    case render::kPrintPageNotStarted: return "The printer or the file took no further page.";
    default: return "The printed document could not be finished.";
  }
}

}  // namespace

ViewerPrinting::ViewerPrinting(platform::Ui& ui, render::RenderState& render,
                               const render::VectorFont& font)
    : ui_(ui), render_(render), font_(font) {}

ViewerPrinting::~ViewerPrinting() = default;

void ViewerPrinting::ChartLoaded(const model::Chart& chart) {
  // A page selection made for the previous chart would not fit the new one, so all pages are
  // chosen again.
  choices_.selection.allPages = true;
  const double grid = chart.header.printGridInches;
  // A saved grid size outside the limits is ignored, and the size from the previous chart stays in
  // force.
  if (grid >= render::kMinGridInches && grid <= render::kMaxGridInches) {
    choices_.layout.gridInches = grid;
  }
  choices_.lineThickness = chart.header.lineThicknessChoice;
  choices_.layout.overlayOn = false;
}

void ViewerPrinting::Run(QWidget* parent, const model::Chart& chart, ViewerState& state,
                         const std::function<void()>& layoutComputed) {
  // The platform's dialog appears only when no job is held; later runs reuse the job and its
  // printer.
  if (!job_) job_ = ui_.PrintDialog(settings_);
  if (!job_) return;
  choices_.fontChoice = state.printFontChoice;
  choices_.highlightBlackHalf = state.highlightBlackHalf;
  choices_.highlightColourWidth = state.highlightColourWidth;
  const render::PrintExtent extent = WholeChart(chart);
  const auto computed = [&] {
    state.pageOverlayOn = true;
    layoutComputed();
  };

  // The actions are built before the dialog they refer to, so they capture this pointer, which is
  // set once the dialog exists. The constructor already calls layoutComputed, which does not use
  // it; the printer and print actions wait for a button.
  PrintDialog* shown = nullptr;
  PrintDialog::Actions actions;
  actions.layoutComputed = computed;
  actions.help = [this] {
    if (ui_.ShowHelp(kHelpPrint)) return;
    ui_.MessageBox("Help", "Help File is not available with this Viewer Version",
                   platform::Buttons::Ok, platform::Icon::Information);
  };
  actions.changePrinter = [&] {
    // The new job is held apart until it is known to exist, and only then replaces the current
    // one.
    std::unique_ptr<platform::PrintJob> job = ui_.PrintDialog(settings_);
    if (!job) {
      job_.reset();  // the next print asks for a printer again
      ui_.MessageBox("Aborted Print", "Printer Setup Cancelled", platform::Buttons::Ok,
                     platform::Icon::Warning);
      return false;
    }
    job_ = std::move(job);
    // The new page has its own size and resolution, so the dialog must compute the layout again.
    shown->SetPrinter(job_->settings(), PageOf(*job_));
    return true;
  };
  actions.print = [&] {
    Print(chart, state, [&](int done, int total) { shown->ShowProgress(done, total); });
  };
  PrintDialog dialog(choices_, job_->settings(), PageOf(*job_), extent, std::move(actions),
                     parent);
  shown = &dialog;
  dialog.exec();
  // These are copied back however the dialog closed. After a cancel the font may have changed, but
  // the highlight widths are the ones that went in.
  state.printFontChoice = choices_.fontChoice;
  state.highlightBlackHalf = choices_.highlightBlackHalf;
  state.highlightColourWidth = choices_.highlightColourWidth;
  // The overlay flag was already set when the dialog was built, so only the view needs refreshing
  // for the final layout.
  layoutComputed();
}

void ViewerPrinting::Print(const model::Chart& chart, const ViewerState& state,
                           const std::function<void(int, int)>& progress) {
  render::PrintRequest request;
  request.chart = &chart;
  request.font = &font_;
  request.layout = choices_.layout;
  // The page is measured from the job now held, which Change Printer may have replaced since the
  // dialog opened.
  request.page = PageOf(*job_);
  request.selection = choices_.selection;
  render::PrintStyle& style = request.style;
  style.lineThickness = choices_.lineThickness;
  style.fontChoice = choices_.fontChoice;
  // Colours need both the chart's own setting and the dialog's consent; either one can turn them
  // off.
  style.showColours = chart.header.showChartColours != 0 && !choices_.suppressColours;
  style.highlight = choices_.highlightLines;
  style.highlightBlackHalf = choices_.highlightBlackHalf;
  style.highlightColourWidth = choices_.highlightColourWidth;
  style.copies = job_->settings().copies;
  style.columnNumbersOnFirstPrintedStrip = true;
  const QDateTime now = QDateTime::currentDateTime();
  // The grid size printed here is the one in the layout, which the dialog recomputed from its
  // fields just before this call.
  request.title = ViewerTitleTexts(
      chart, state.shownName,
      render::PrintedLine(now.toString("MM/dd/yyyy").toStdString(),
                          now.toString("hh:mm").toStdString(), choices_.layout.gridInches));
  request.progress = progress;
  const int result = render::PrintChart(*job_, render_, request);
  // Any result but 1 is reported, and a code without its own text reads as a document that could
  // not be finished.
  if (result != 1) {
    ui_.MessageBox("Error", "The chart was not printed. " + FailureText(result),
                   platform::Buttons::Ok, platform::Icon::Error);
  }
}

}  // namespace viewer
