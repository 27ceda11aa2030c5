// Saving a chart whose three tables are filled to capacity, every symbol with a three-line
// text and every step with a note: building the compacted file image, writing it through the
// temporary file beside the chart, and the whole editor save (write, then load it back).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "model/chart.h"
#include "model/chart_image.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/symbol_tables.h"
#include "support/chart_file_writer.h"

namespace {

constexpr int kPitch = 3;  // columns between steps and rows between items
constexpr int kStepsPerRow = 38;

// The serial is cut to five digits, so each line has the same 29 characters and fits the 48-byte
// buffer. The result is what the type 1 and type 2 loops store as the symbol's text index.
std::int16_t AddTexts(model::Chart& chart, int serial) {
  std::vector<model::TextRecord> lines;
  for (int i = 0; i < 3; ++i) {
    char text[48];
    std::snprintf(text, sizeof text, "Step %05d line %d of its text", serial % 100000, i);
    lines.push_back(testing_support::TextLine(-0.45f, 0.3f + 0.2f * i, text));
  }
  return testing_support::AppendText(chart.text.texts, lines);
}

int Capacity(const auto& table) { return table.capacity() - 2; }

std::unique_ptr<model::Chart> FullChart() {
  auto chart = std::make_unique<model::Chart>();
  model::Chart& c = *chart;
  c.JournalOff = true;
  int serial = 0;
  // Fills row by row, 38 steps each, three cells apart both ways so that no two share a cell: n =
  // 39 gives column 7, row 5.
  for (int n = 0; n < Capacity(c.Type1Table); ++n) {
    const int column = 4 + kPitch * (n % kStepsPerRow), row = 2 + kPitch * (n / kStepsPerRow);
    const std::int16_t note = testing_support::AppendNote(
        c.text.notes, "^^" + std::to_string(n % 60) + "M^^^  Record the order " + std::to_string(n));
    model::AddType1Symbol(c, model::kInspect, model::kUnmarked, column, row, AddTexts(c, ++serial),
                          note);
  }
  // Each line is one column long on a pitch of three, so neighbours in a row never touch: n = 53
  // runs from column 13 to 14 in row 2.
  for (int n = 0; n < Capacity(c.Type2Table); ++n) {
    const int column = 4 + kPitch * (n % 50), row = 1 + (n / 50) % 200;
    model::AddType2Symbol(c, model::kDottedLine, model::kUnmarked, column, row, column + 1, row,
                          AddTexts(c, ++serial), -1);
  }
  // Starts at column 200, clear of the steps (last column 115) and the lines (last end 152): n =
  // 301 gives column 204, row 2.
  for (int n = 0; n < Capacity(c.Type3Table); ++n) {
    model::AddType3Symbol(c, model::kStopStart, model::kUnmarked, 200 + 4 * (n % 300),
                          1 + n / 300, 1 + n / 300, 1 + n / 300, -1, -1);
  }
  // The append helpers were handed only the bare stores, so the next-free positions are set here,
  // after the last append. Both sizes must fit in 16 bits.
  c.text.TextStoreNext = static_cast<std::int16_t>(c.text.texts.size());
  c.text.NoteStoreNext = static_cast<std::int16_t>(c.text.notes.size());
  return chart;
}

// Built on the first call and shared from then on. It is const, so a benchmark that needs a chart
// it can change takes a copy.
const model::Chart& Full() {
  static const std::unique_ptr<model::Chart> chart = FullChart();
  return *chart;
}

std::string SavePath() {
  return (std::filesystem::temp_directory_path() /
          ("druvan_bench_save_" + std::to_string(getpid()) + ".dv6"))
      .string();
}

// The image is declared outside the loop, so each pass builds into the same object and the counter
// reads the size left by the last pass.
void BM_BuildChartImage(benchmark::State& state) {
  model::ChartImage image;
  for (auto _ : state) {
    model::BuildChartImage(Full(), image);
    benchmark::DoNotOptimize(image.bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(image.bytes.size());
}
BENCHMARK(BM_BuildChartImage)->Unit(benchmark::kMillisecond);

// The chart is built and copied before the loop, which keeps both out of the measured time.
void BM_SaveChart(benchmark::State& state) {
  model::Chart chart = Full();
  const std::string path = SavePath();
  for (auto _ : state) {
    if (model::SaveChart(chart, path, path + ".bak") != 1) state.SkipWithError("save failed");
  }
  std::filesystem::remove(path);
  std::filesystem::remove(path + ".bak");
}
BENCHMARK(BM_SaveChart)->Unit(benchmark::kMillisecond);

void BM_SaveAndReload(benchmark::State& state) {
  model::Chart chart = Full();
  const std::string path = SavePath();
  for (auto _ : state) {
    // The load runs only if the save returned 1. It loads into the chart just saved, so each later
    // pass saves what the previous one loaded.
    if (model::SaveChart(chart, path) != 1 || model::LoadChart(chart, path) != 1)
      state.SkipWithError("save or reload failed");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAndReload)->Unit(benchmark::kMillisecond);

}  // namespace
