/*
 * Renders a chart file without a window, either to a PDF through the print layout or to a PNG
 * through the chart view's painter. The two runners check their options and pass the values on;
 * each writer then starts windowless Qt, loads the texts, font and chart into one holder, sets up
 * a layout or view, draws and writes. Errors go to a stream, and the exit code is 0, 1 for a
 * failed load or write, or 2 for wrong usage.
 */
#include "editor/printing/print_command_line.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "editor/printing/chart_print.h"
#include "editor/printing/print_messages.h"
#include "editor/shell/command_line.h"
#include "editor/shell/stream_messages.h"
#include "model/chart_extent.h"
#include "model/chart_loader.h"
#include "platform/program_dir.h"
#include "platform/qt/qt_print_job.h"
#include "platform/qt/qt_surface.h"
#include "render/chart_view.h"
#include "render/print_pages.h"

namespace editor {
namespace {

constexpr int kImageWidth = 1920;
// Bounds the image's memory: at 4 bytes a pixel, 1920 by 10000 pixels take 76.8 million bytes.
constexpr int kMaxImageHeight = 10000;

// Qt's own notes (about its runtime folder, fonts) are not the form's messages.
void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}


// A chart loaded for a command-line form, with the shipped font and interface texts.
class CommandLineChart {
 public:
  // The folder is joined to file names as it stands, so it must end with a separator.
  CommandLineChart(const std::string& dataFolder, std::ostream& err)
      : folder_(dataFolder), err_(err), messages_(err, CatalogIn(dataFolder)), chart_(messages_) {}

  // 1 when the texts, the font and the chart are read; otherwise the failure is told.
  int Load(const std::string& path) {
    if (lang_.Open(folder_ + "lang6.xxx") != 1) {
      err_ << "cannot read the interface texts " << folder_ << "lang6.xxx\n";
      return 0;
    }
    if (render::LoadVectorFont(font_, folder_, messages_) < 0) return 0;
    if (!LoadFormChart(chart_, messages_, path, err_)) return 0;
    return 1;
  }

  // Tells that `path` could not be written; the exit code 1.
  int WriteFailed(const std::string& path) {
    messages_.ShowMessage(kMsgPrintNotWritten, platform::Severity::Error, platform::Buttons::Ok,
                          path);
    return 1;
  }

  model::Chart& chart() { return chart_; }
  const platform::LangTable& lang() const { return lang_; }
  const render::VectorFont& font() const { return font_; }

 private:
  // Members are constructed in this order, and chart_ is built with messages_, so messages_ must
  // stay declared before it.
  std::string folder_;
  std::ostream& err_;
  StreamMessages messages_;
  model::Chart chart_;
  platform::LangTable lang_;
  render::VectorFont font_;
};

render::PrintLayout FitLayout(const model::Chart& chart, const render::PageMeasures& page,
                              std::optional<double> across, std::optional<double> down) {
  const render::PrintExtent extent = ChartPrintExtent(chart);
  const auto fit = [&](render::FitBy by, double value) {
    render::PrintLayout layout;
    render::ComputeLayout(layout, page, extent, by, value);
    return layout;
  };
  if (across && down) {
    const render::PrintLayout a = fit(render::FitBy::PagesAcross, *across);
    const render::PrintLayout d = fit(render::FitBy::PagesDown, *down);
    return a.gridInches <= d.gridInches ? a : d;
  }
  if (across) return fit(render::FitBy::PagesAcross, *across);
  if (down) return fit(render::FitBy::PagesDown, *down);
  if (const auto grid = StoredGridInches(chart)) return fit(render::FitBy::GridSize, *grid);
  return fit(render::FitBy::PagesAcross, 1);
}

// Draws the title block in the view's corner, as the editor's view does.
class TitleLayer final : public render::ScreenLayers {
 public:
  // Font and view are held by reference and must outlive the layer; the view is read only when the
  // title block is drawn.
  TitleLayer(const render::VectorFont& font, const render::ViewState& view,
             render::TitleBlockTexts texts)
      : font_(font), view_(view), texts_(std::move(texts)) {}
  void DrawTitleBlock(render::Canvas& canvas) override {
    render::DrawTitleBlock(canvas, font_, render::TitleBlockMode::Screen,
                           render::ScreenPaintArea(view_), texts_);
  }
  void DrawOverlays(render::Canvas&) override {}

 private:
  const render::VectorFont& font_;
  const render::ViewState& view_;
  render::TitleBlockTexts texts_;
};

// A positive number, the whole of `text`.
std::optional<double> PositiveNumber(const std::string& text) {
  // strtod stops at the first character it cannot use, so "2.5" passes while "2x" fails because
  // end points at the x. It also accepts "inf" and "nan" and turns "1e999" into infinity, which is
  // why the value must be finite as well.
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

int UsageError(std::string_view option, const std::string& reason) {
  std::cerr << "druvan6: " << option << ": " << reason << '\n' << platform::UsageText(EditorForms());
  return 2;
}

}  // namespace

// Does nothing when an application object already exists, so each writer can call it first. The
// platform variable has to be set before QGuiApplication is constructed, because Qt reads it
// there.
void EnsureWindowlessQt() {
  if (QCoreApplication::instance() != nullptr) return;
  qInstallMessageHandler(DropQtNotes);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these are
  // static like the application itself.
  static int argc = 1;
  static char name[] = "druvan6";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// The order matters: the job supplies the page measures, the layout is fitted to them, and the
// title takes the grid size of that layout. The request points into the loaded holder, which
// therefore has to live until PrintChart returns.
int PrintChartToPdf(const std::string& chartPath, const std::string& outPath,
                    std::optional<double> across, std::optional<double> down,
                    const std::string& dataFolder, std::ostream& err) {
  EnsureWindowlessQt();
  CommandLineChart loaded(dataFolder, err);
  if (loaded.Load(chartPath) != 1) return 1;
  const model::Chart& chart = loaded.chart();
  const std::unique_ptr<platform::PrintJob> job = platform::MakePdfJob(outPath);
  render::PrintRequest request;
  request.chart = &chart;
  request.font = &loaded.font();
  request.page = {job->dpiX(), job->dpiY(), job->pageSize().width, job->pageSize().height};
  request.layout = FitLayout(chart, request.page, across, down);
  request.style.lineThickness = chart.header.lineThicknessChoice;
  request.style.showColours = chart.header.showChartColours != 0;
  request.title = TitleTexts(chart, loaded.lang(), ChartFileName(chartPath),
                             request.layout.gridInches);
  request.connectorTexts = ConnectorTextsOf(loaded.lang());
  render::RenderState state;
  // The render state gets the prefixes from the chart's texts before anything is drawn with it;
  // the image form does the same.
  state.CopyPrefixes(chart.texts);
  if (render::PrintChart(*job, state, request) != 1) return loaded.WriteFailed(outPath);
  return 0;
}

int WriteChartImage(const std::string& chartPath, const std::string& outPath,
                    std::optional<int> columns, const std::string& dataFolder, std::ostream& err) {
  EnsureWindowlessQt();
  CommandLineChart loaded(dataFolder, err);
  if (loaded.Load(chartPath) != 1) return 1;
  const model::Chart& chart = loaded.chart();
  render::ViewState view;
  view.chartTop = 0;
  view.clientWidth = kImageWidth;
  // A provisional height, replaced below once SetZoom has settled the cell size that the real
  // height depends on.
  view.clientHeight = kImageWidth;
  view.ColumnsAcross = columns.value_or(chart.ScrollColumns + 1);
  render::SetZoom(view, view.ColumnsAcross);
  const int lastRow = model::ComputeChartExtent(chart).lastRow;
  // Rows count from 0, hence the + 1, and rounding up keeps a last part of a pixel. With cells of
  // 96 pixels, a last row of 9 gives 960 pixels; a last row of 119 would give 11520 and is held to
  // 10000, so the rows below that are cut off.
  view.clientHeight = std::min(kMaxImageHeight, static_cast<int>(std::ceil((lastRow + 1) * view.cellSize)));

  QImage image(view.clientWidth, view.clientHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved; the surface and canvas drawing
    // through it go first.
    QPainter painter(&image);
    platform::QtSurface surface(painter, false, &image);
    render::RenderState state;
    state.CopyPrefixes(chart.texts);
    render::Canvas canvas(surface, state);
    TitleLayer title(loaded.font(), view,
                     TitleTexts(chart, loaded.lang(), ChartFileName(chartPath), 0));
    const render::ConnectorTexts connectors = ConnectorTextsOf(loaded.lang());
    render::ScreenPaint paint;
    paint.layers = &title;
    paint.options.showColours = chart.header.showChartColours != 0;
    paint.options.connectorTexts = &connectors;
    render::PaintChartView(canvas, loaded.font(), chart, view, paint);
  }
  QSaveFile file(QString::fromStdString(outPath));
  // QSaveFile replaces the target only in commit, so a failure in any of the three steps leaves an
  // existing file untouched.
  if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
    return loaded.WriteFailed(outPath);
  }
  return 0;
}

int RunPrintForm(std::span<const std::string> arguments) {
  std::optional<double> across, down;
  // The first two arguments are the chart and output paths and must be present; options follow as
  // pairs, so "--across 2 --down 3" is read at 2 and 4. A repeated option takes its last value.
  for (std::size_t i = 2; i < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    if (option != "--across" && option != "--down") return UsageError("--print", "unknown option " + option);
    if (i + 1 >= arguments.size()) return UsageError("--print", option + " needs a number of pages");
    const auto pages = PositiveNumber(arguments[i + 1]);
    if (!pages) return UsageError("--print", option + " takes a positive number of pages");
    (option == "--across" ? across : down) = pages;
  }
  return PrintChartToPdf(arguments[0], arguments[1], across, down, platform::ProgramDir(),
                         std::cerr);
}

int RunImageForm(std::span<const std::string> arguments) {
  std::optional<int> columns;
  if (arguments.size() > 2) {
    if (arguments[2] != "--columns") return UsageError("--image", "unknown option " + arguments[2]);
    const auto n = arguments.size() > 3 ? PositiveNumber(arguments[3]) : std::nullopt;
    // Comparing with the truncated value rejects fractions: 2.5 differs from 2, and 0.5 from 0.
    // What passes is a whole number from 1 to 2000, so the cast to int below is exact.
    if (!n || *n != std::trunc(*n) || *n > 2000) {
      return UsageError("--image", "--columns takes a whole number of columns from 1 to 2000");
    }
    columns = static_cast<int>(*n);
  }
  return WriteChartImage(arguments[0], arguments[1], columns, platform::ProgramDir(), std::cerr);
}

}  // namespace editor
