// Printing a chart whose three tables are filled to capacity, with three text lines on every
// record, to a PDF file through the print layout: the whole chart on one 17 x 22-inch page
// (one page across at 0.104-inch cells), and across 4 x 4 letter pages (0.2-inch cells). The
// PDF's size is reported as a counter.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "model/chart_extent.h"
#include "platform/program_dir.h"
#include "platform/qt/qt_print_job.h"
#include "render/print_pages.h"
#include "support/full_chart.h"

namespace {

// Loaded once, from DRUVAN_BIN_DIR if that is set, otherwise from ../bin relative to the program.
// A failed load is only reported on stderr, and the font object is still returned.
const render::VectorFont& Font() {
  static const render::VectorFont font = [] {
    render::VectorFont loaded;
    const char* dir = std::getenv("DRUVAN_BIN_DIR");
    const std::string folder = dir ? dir : platform::ProgramDir() + "../bin";
    platform::SilentMessages messages;
    if (render::LoadVectorFont(loaded, folder, messages) != 0) {
      std::fprintf(stderr, "bench_print_chart: no %s in %s\n",
                   std::string(render::kVectorFontFileName).c_str(), folder.c_str());
    }
    return loaded;
  }();
  return font;
}

const model::Chart& Chart() {
  // QGuiApplication keeps referring to argc and argv for as long as it lives, so these are static
  // like the application itself.
  static int argc = 1;
  static char name[] = "bench_print_chart";
  static char* argv[] = {name, nullptr};
  // Must come before the application is constructed, since Qt picks its platform plugin then. A
  // value already in the environment is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(argc, argv);
  static const model::Chart chart = testing_support::FullChart();
  return chart;
}

// Chart() comes first because it also creates the Qt application that the printing needs. Each
// pass makes its own job on the same path and works out the layout again, so both are part of the
// measured time.
void Print(benchmark::State& state, const platform::PdfPage& paper, double pagesAcross) {
  const model::Chart& chart = Chart();
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("bench_print_" + std::to_string(getpid()) + ".pdf"))
                               .string();
  render::RenderState drawing;
  int pages = 0;
  for (auto _ : state) {
    const auto job = platform::MakePdfJob(path, paper);
    render::PrintRequest request;
    request.chart = &chart;
    request.font = &Font();
    // The page is taken from the job in the job's own resolution, so it has to be filled in before
    // ComputeLayout divides the chart over pages.
    request.page = {job->dpiX(), job->dpiY(), job->pageSize().width, job->pageSize().height};
    const model::ChartExtent extent = model::ComputeChartExtent(chart);
    render::ComputeLayout(request.layout, request.page, {extent.lastColumn, extent.lastRow},
                          render::FitBy::PagesAcross, pagesAcross);
    request.title.heading = "DRUVAN DIVURAZ CHART";
    request.title.counts = render::LegendCounts(chart);
    if (render::PrintChart(*job, drawing, request) != 1) state.SkipWithError("not printed");
    // Pages across times pages down, so a 4 x 4 layout reports 16.
    pages = request.layout.pageCountAcross * request.layout.pageCountDown;
  }
  state.counters["pages"] = pages;
  // Read after the loop, when the last job has been destroyed. A kB is 1000 bytes here: 250,000
  // bytes show as 250.
  state.counters["pdf_kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1000;
  std::filesystem::remove(path);
}

void BM_PrintOnePage(benchmark::State& state) { Print(state, {17, 22, 0.25, false}, 1); }
void BM_PrintFourByFourPages(benchmark::State& state) { Print(state, {8.5, 11, 0.25, false}, 4); }

BENCHMARK(BM_PrintOnePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintFourByFourPages)->Unit(benchmark::kMillisecond);

}  // namespace
