// Repaints of the chart view (background, grid dots, symbols and texts, labels, tool bar) into
// a 1920 x 1080 image through QtSurface, on a chart whose three tables are filled to capacity:
// 66 items of 38 steps, four columns and three rows apart, joined by solid lines, with
// branches and brackets between neighbouring items and a Label and a Connector on each item.
// Every record of the three tables carries three 30-character lines; the *StepTextsOnly
// variants leave the lines and brackets without texts. Measured at the Normal zoom
// (30 columns) over the chart's first corner, and at Show All.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "model/chart.h"
#include "model/symbol_tables.h"
#include "platform/program_dir.h"
#include "platform/qt/qt_surface.h"
#include "render/chart_view.h"
#include "support/chart_file_writer.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kStepPitch = 4;  // columns between steps: a 30-character line is 3.3 cells wide
constexpr int kItemPitch = 3;  // rows between items
constexpr int kFirstStepColumn = 4;
constexpr int kItems = 66;  // on rows 2, 5, ... 197
constexpr int kStepsPerItem = 38;

int ItemRow(int item) { return 2 + kItemPitch * item; }
int StepColumn(int step) { return kFirstStepColumn + kStepPitch * step; }
int Capacity(const auto& table) { return table.capacity() - 2; }

class FullChartBuilder {
 public:
  explicit FullChartBuilder(bool textsOnLines) : textsOnLines_(textsOnLines) {
    model::ResetChart(chart_);
    chart_.JournalOff = true;
  }

  model::Chart Build() {
    AddSteps();
    AddLines();
    AddElements();
    return std::move(chart_);
  }

 private:
  // Three 30-character lines hanging from (dx, dy), different for every symbol; no text (-1)
  // when not `wanted`.
  int Texts(float dx, float dy, bool wanted = true) {
    if (!wanted) return -1;
    static constexpr std::array<const char*, 3> kWords{"RECEIVE THE ORDER", "BY: ORDER DESK",
                                                       "CHECK AND FILE IT"};
    std::vector<model::TextRecord> lines;
    ++serial_;
    for (int i = 0; i < 3; ++i) {
      char text[40];
      std::snprintf(text, sizeof text, "%-17s NO. %06d  ", kWords[i], serial_ % 1000000);
      lines.push_back(testing_support::TextLine(dx, dy + 0.17f * i, text));
    }
    return testing_support::AppendText(chart_.text.texts, lines);
  }

  void AddSteps() {
    static constexpr std::array<int, 7> kKinds{model::kOriginate, model::kAddAlter,
                                               model::kHandle,    model::kTransport,
                                               model::kInspect,   model::kStoreDelay,
                                               model::kDoOperation};
    for (int n = 0; n < Capacity(chart_.Type1Table); ++n) {
      model::AddType1Symbol(chart_, kKinds[n % kKinds.size()], model::kUnmarked,
                            StepColumn(n % kStepsPerItem), ItemRow(n / kStepsPerItem),
                            Texts(-0.45f, 0.3f), -1);
    }
  }

  void AddLines() {
    const int capacity = Capacity(chart_.Type2Table);
    int added = 0;
    for (int item = 0; item < kItems; ++item) {
      for (int step = 0; step + 1 < kStepsPerItem; ++step, ++added) {
        model::AddType2Symbol(chart_, model::kSolidLine, model::kUnmarked, StepColumn(step),
                              ItemRow(item), StepColumn(step + 1), ItemRow(item),
                              Texts(0.3f, -0.75f, textsOnLines_), -1);
      }
    }
    static constexpr std::array<int, 4> kBranches{model::kAlternative, model::kRejoin,
                                                  model::kCorrection, model::kDottedRejoin};
    for (int k = 0; added < capacity; ++k, ++added) {
      const int item = k % (kItems - 1), step = k / (kItems - 1);
      const int kind = kBranches[k % kBranches.size()];
      const bool down = kind == model::kAlternative || kind == model::kCorrection;
      const int column = StepColumn(step) + 1;
      model::AddType2Symbol(chart_, kind, model::kUnmarked, column,
                            ItemRow(down ? item : item + 1), column + 1,
                            ItemRow(down ? item + 1 : item), Texts(0.2f, 0.3f, textsOnLines_),
                            -1);
    }
  }

  void AddElements() {
    int placed = 0;
    for (int item = 0; item < kItems; ++item, placed += 2) {
      const int row = ItemRow(item);
      model::AddType3Symbol(chart_, model::kLabel, model::kUnmarked, 1, row, row, row,
                            Texts(-0.2f, -0.3f), -1);
      model::AddType3Symbol(chart_, model::kConnector, model::kUnmarked,
                            StepColumn(kStepsPerItem), row, row, row, Texts(0.1f, -0.3f), -1);
    }
    for (int k = 0; placed < Capacity(chart_.Type3Table); ++k, ++placed) {
      const int item = k % (kItems - 1), step = k / (kItems - 1);
      const int top = ItemRow(item), bottom = ItemRow(item + 1);
      model::AddType3Symbol(chart_, k % 2 ? model::kClosingBracket : model::kOpeningBracket,
                            model::kUnmarked, StepColumn(step) + 2, top, top, bottom,
                            Texts(0.1f, 0.2f, textsOnLines_), -1);
    }
  }

  bool textsOnLines_;
  model::Chart chart_;
  int serial_ = 0;
};

class PaintBench {
 public:
  explicit PaintBench(bool textsOnLines)
      : chart_(FullChartBuilder(textsOnLines).Build()),
        image_(kWidth, kHeight, QImage::Format_RGB32) {
    paint_.toolBar = &bar_;
    paint_.status = &status_;
    paint_.options.linkList = &chart_.text.links;
    paint_.options.connectorTexts = &connectorTexts_;
  }

  const model::Chart& chart() const { return chart_; }

  void Repaint(const render::VectorFont& font, int columns) {
    render::ViewState view;
    view.clientWidth = kWidth;
    view.clientHeight = kHeight;
    view.ColumnsAcross = columns;
    QPainter painter(&image_);
    platform::QtSurface surface(painter, false, &image_);
    render::Canvas canvas(surface, state_);
    render::PaintChartView(canvas, font, chart_, view, paint_);
  }

 private:
  model::Chart chart_;
  QImage image_;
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

BENCHMARK(BM_PaintNormalZoom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintShowAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintNormalZoomStepTextsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintShowAllStepTextsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
