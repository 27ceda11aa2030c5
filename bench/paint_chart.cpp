// Repaints of the chart view (background, grid dots, symbols and texts, labels, tool bar) into
// a 1920 x 1080 image through QtSurface with the chart window's antialiasing, on a chart whose
// three tables are filled to capacity (testing_support::FullChart). Every record of the three
// tables carries three 30-character lines; the *StepTextsOnly variants leave the lines and
// brackets without texts. Measured at the Normal zoom (30 columns) over the chart's first
// corner, and at Show All; the overview window's paint at its default zoom and at Show All.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "model/chart.h"
#include "platform/program_dir.h"
#include "platform/qt/qt_surface.h"
#include "render/chart_view.h"
#include "render/overview_paint.h"
#include "support/full_chart.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

testing_support::FullChartOptions StepTextsOnly(bool only) {
  testing_support::FullChartOptions options;
  options.textsOnLines = !only;
  return options;
}

class PaintBench {
 public:
  explicit PaintBench(bool textsOnLines)
      : chart_(testing_support::FullChart(StepTextsOnly(!textsOnLines))),
        image_(kWidth, kHeight, QImage::Format_RGB32) {
    paint_.toolBar = &bar_;
    paint_.status = &status_;
    paint_.options.linkList = &chart_.text.links;
    paint_.options.connectorTexts = &connectorTexts_;
  }

  const model::Chart& chart() const { return chart_; }

  // The overview window's paint into a 1920 x 360 picture at overview zoom `zoom`, beside a
  // main view of 30 columns over the chart's first corner.
  void RepaintOverview(const render::VectorFont& font, int zoom) {
    render::ViewState main;
    main.clientWidth = kWidth;
    main.clientHeight = kHeight;
    main.ColumnsAcross = 30;
    render::SetZoom(main, main.ColumnsAcross);
    const render::OverviewView overview = render::ComputeOverview(
        main, zoom, chart_.ScrollColumns, kWidth, kOverviewHeight, main.ViewOrigin);
    QPainter painter(&overviewImage_);
    overviewImage_.fill(Qt::white);
    platform::QtSurface surface(painter, false, &overviewImage_);
    surface.SetAntialiased(true);
    render::Canvas canvas(surface, state_);
    render::PaintOverview(canvas, font, chart_, main, overview, paint_.options);
  }

  void Repaint(const render::VectorFont& font, int columns) {
    render::ViewState view;
    view.clientWidth = kWidth;
    view.clientHeight = kHeight;
    view.ColumnsAcross = columns;
    QPainter painter(&image_);
    platform::QtSurface surface(painter, false, &image_);
    surface.SetAntialiased(true);  // as the chart window draws
    render::Canvas canvas(surface, state_);
    render::PaintChartView(canvas, font, chart_, view, paint_);
  }

 private:
  static constexpr int kOverviewHeight = 360;
  model::Chart chart_;
  QImage image_;
  QImage overviewImage_{kWidth, kOverviewHeight, QImage::Format_RGB32};
  render::RenderState state_;
  render::ToolBar bar_;
  render::StatusField status_;
  render::ConnectorTexts connectorTexts_;
  render::ScreenPaint paint_;
};

const render::VectorFont& Font() {
  static const render::VectorFont font = [] {
    render::VectorFont loaded;
    const char* dir = std::getenv("DRUVAN_BIN_DIR");
    const std::string folder = dir ? dir : platform::ProgramDir() + "../bin";
    platform::SilentMessages messages;
    if (render::LoadVectorFont(loaded, folder, messages) != 0) {
      std::fprintf(stderr, "bench_paint_chart: no %s in %s\n",
                   std::string(render::kVectorFontFileName).c_str(), folder.c_str());
    }
    return loaded;
  }();
  return font;
}

PaintBench& Bench(bool textsOnLines) {
  static int argc = 1;
  static char name[] = "bench_paint_chart";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  static std::map<bool, std::unique_ptr<PaintBench>> benches;
  auto& bench = benches[textsOnLines];
  if (!bench) bench = std::make_unique<PaintBench>(textsOnLines);
  return *bench;
}

void Run(benchmark::State& state, bool showAll, bool textsOnLines) {
  PaintBench& bench = Bench(textsOnLines);
  const int columns = showAll ? bench.chart().ScrollColumns + 1 : 30;
  for (auto _ : state) bench.Repaint(Font(), columns);
  state.counters["columns"] = columns;
}

void BM_PaintNormalZoom(benchmark::State& state) { Run(state, false, true); }
void BM_PaintShowAll(benchmark::State& state) { Run(state, true, true); }
void BM_PaintNormalZoomStepTextsOnly(benchmark::State& state) { Run(state, false, false); }
void BM_PaintShowAllStepTextsOnly(benchmark::State& state) { Run(state, true, false); }

// The overview at its default zoom (60 columns) and showing the whole chart.
void RunOverview(benchmark::State& state, int zoom) {
  PaintBench& bench = Bench(true);
  for (auto _ : state) bench.RepaintOverview(Font(), zoom);
  state.counters["columns"] = render::OverviewColumns(zoom, bench.chart().ScrollColumns);
}
void BM_PaintOverviewDistant(benchmark::State& state) { RunOverview(state, 4); }
void BM_PaintOverviewShowAll(benchmark::State& state) { RunOverview(state, 5); }

BENCHMARK(BM_PaintOverviewDistant)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintOverviewShowAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintNormalZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintShowAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintNormalZoomStepTextsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintShowAllStepTextsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
