// Copying a block of 1,000 symbols with texts and notes into the paste buffer files (the copy
// and the write), and pasting it from the files into a chart (the read and the paste); the
// paste into a chart that already holds the source block beside it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/block_copy.h"
#include "model/chart.h"
#include "model/notes.h"
#include "model/paste_buffer.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 20;         // rows of the block, each an item of steps
constexpr int kStepsPerRow = 25;  // icons per row; a line between each two
constexpr int kPitch = 3;         // columns between steps

// 20 rows, each a Label, 25 steps with a two-line text and a note, and the 24 lines between
// them with a one-line text: 1,000 symbols.
model::Chart BlockChart() {
  model::Chart chart;
  chart.JournalOff = true;
  for (int r = 0; r < kRows; ++r) {
    const int row = 10 + 2 * r;
    const int label = model::AddType3Symbol(chart, model::kLabel, model::kUnmarked, 10, row, row,
                                            row, -1, -1);
    model::SetSymbolText(chart, model::kLabel, label, {{"Item " + std::to_string(r), 0}},
                         model::kPlaceLeftBelow);
    for (int s = 0; s < kStepsPerRow; ++s) {
      const int column = 14 + kPitch * s;
      const int slot = model::AddType1Symbol(chart, model::kHandle, model::kUnmarked, column, row,
                                             -1, -1);
      model::SetSymbolText(chart, model::kHandle, slot,
                           {{"Step " + std::to_string(s) + " of item " + std::to_string(r), 0},
                            {"BY: Clerk " + std::to_string(s % 7), 0}},
                           model::kPlaceLeftBelow);
      model::WriteNoteString(chart, 1, slot, "^^" + std::to_string(s) + "M^^^  handle it");
      if (s + 1 < kStepsPerRow) {
        model::AddType2Symbol(chart, model::kSolidLine, model::kUnmarked, column, row,
                              column + kPitch, row, -1, -1);
      }
    }
  }
  return chart;
}

class BlockFiles {
 public:
  BlockFiles()
      : folder_(fs::temp_directory_path() / ("druvan_bench_block_" + std::to_string(getpid()))) {
    fs::create_directories(folder_);
  }
  ~BlockFiles() { fs::remove_all(folder_); }
  std::string folder() const { return folder_.string(); }

 private:
  fs::path folder_;
};

void BM_CopyBlockToFiles(benchmark::State& state) {
  model::Chart chart = BlockChart();
  const int marked = model::SelectBlockContents(chart, 1, 1, 200, 100);
  BlockFiles files;
  for (auto _ : state) {
    const model::PasteBuffer buffer = model::CopyBlock(chart, 10, 10);
    benchmark::DoNotOptimize(model::WritePasteBuffer(files.folder(), buffer));
  }
  state.counters["symbols"] = marked;
}
BENCHMARK(BM_CopyBlockToFiles)->Unit(benchmark::kMillisecond);

void BM_PasteBlockFromFiles(benchmark::State& state) {
  model::Chart source = BlockChart();
  model::SelectBlockContents(source, 1, 1, 200, 100);
  BlockFiles files;
  model::WritePasteBuffer(files.folder(), model::CopyBlock(source, 10, 10));
  model::ClearMarks(source);
  for (auto _ : state) {
    state.PauseTiming();
    model::Chart chart = source;  // the source block stays; the copy goes beside it
    state.ResumeTiming();
    model::PasteBuffer buffer;
    model::ReadPasteBuffer(files.folder(), buffer);
    if (model::PasteBlock(chart, buffer, 100, 10) != 1) state.SkipWithError("not pasted");
    benchmark::DoNotOptimize(chart.Type1Count);
  }
}
BENCHMARK(BM_PasteBlockFromFiles)->Unit(benchmark::kMillisecond);

}  // namespace
