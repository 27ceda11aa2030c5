// The single-path data report (what Create Report and `druvan6 --report data` run) over a path
// of 1,000 steps on one row: every step with its text and a timed note, a Transport every tenth
// step with its distance. MakeReport: the three forms in memory; BuildReport: reading the path
// file and writing the three report files, as the editor does.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/path_files.h"
#include "model/path_selection.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "platform/messages.h"
#include "platform/program_dir.h"
#include "reports/data_report.h"
#include "support/chart_builder.h"
#include "support/timed_chart.h"

namespace {

namespace fs = std::filesystem;
// Also sets the length of the line under the steps: it runs from column 4 to 4 + 1000 = 1004,
// where the last step (i = 999) sits at 5 + 999 = 1004.
constexpr int kSteps = 1000;

// The constructor leaves the chart, the path file and its parsed lines ready, so that none of this
// is timed. The folder name carries the process id, which keeps two runs at the same time apart.
struct LongPath {
  LongPath() : work(fs::temp_directory_path() / ("druvan_bench_data_" + std::to_string(getpid()))) {
    fs::create_directories(work);
    const char* dir = std::getenv("DRUVAN_BIN_DIR");
    const std::string folder = dir ? std::string(dir) + "/" : platform::ProgramDir() + "../bin/";
    if (lang.Open(folder + "lang6.xxx") != 1)
      std::fprintf(stderr, "bench_data_report: no lang6.xxx in %s\n", folder.c_str());
    model::Chart& chart = builder.chart();
    builder.RowElement(model::kLabel, 1, 5);
    builder.Line(model::kSolidLine, 4, 5, 4 + kSteps, 5);
    for (int i = 0; i < kSteps; ++i) {
      // The test for 9 comes first, since 9 is odd and would otherwise be a Handle. Of each ten
      // steps five are Originate (0, 2, 4, 6, 8), four Handle (1, 3, 5, 7) and one Transport (9).
      const int kind = i % 10 == 9 ? model::kTransport : i % 2 ? model::kHandle : model::kOriginate;
      const int slot = builder.Symbol(kind, 5 + i, 5);
      model::SetSymbolText(chart, kind, slot, {{"Step " + std::to_string(i), 0}},
                           model::kPlaceLeftBelow);
      if (kind == model::kTransport) {
        testing_support::SetNote(chart, 1, slot, 3, "2M", 4, "40");
      } else {
        // The times cycle through seven values: step 0 gets 1.5M, step 6 gets 7.5M and step 7 gets
        // 1.5M again.
        testing_support::SetNote(chart, 1, slot, 2, std::to_string(i % 7 + 1) + ".5M");
      }
    }
    // The path is picked by a click on the cell of the first step. The selection ends with the
    // constructor, so the file's name is copied out; MakeReport uses the lines read here,
    // BuildReport the file itself.
    model::PathSelection selection(chart, workDir());
    selection.StartDataPath();
    selection.Click(5, 5);
    pathFile = selection.dataPath().pathFile();
    model::ReadDataPath(chart, pathFile, lines);
  }
  ~LongPath() { fs::remove_all(work); }
  std::string workDir() const { return work.string() + "/"; }

  fs::path work;
  testing_support::ChartBuilder builder;
  platform::LangTable lang;
  std::string pathFile;
  std::vector<model::DataPathLine> lines;
};

// Built on the first call and shared by both benchmarks; its folder is removed when the program
// ends.
LongPath& Path() {
  static LongPath path;
  return path;
}

void MakeReport(benchmark::State& state) {
  LongPath& path = Path();
  // Checked before the loop, so that a short path gives an error and no timing.
  if (path.lines.size() < kSteps) state.SkipWithError("the path has not got its steps");
  for (auto _ : state) {
    reports::DataReport report =
        reports::MakeDataReport(path.builder.chart(), path.lang, path.lines, 0);
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(MakeReport)->Unit(benchmark::kMillisecond);

void BuildReport(benchmark::State& state) {
  LongPath& path = Path();
  platform::SilentMessages messages;
  for (auto _ : state) {
    const int built = reports::BuildSinglePathReport(path.builder.chart(), path.lang, path.pathFile,
                                                     0, path.workDir(), messages);
    if (built != 1) state.SkipWithError("the report was not written");
  }
}
BENCHMARK(BuildReport)->Unit(benchmark::kMillisecond);

}  // namespace
