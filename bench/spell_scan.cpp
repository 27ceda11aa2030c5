// The non-interactive spell check (what `druvan6 --spell` runs) over a chart whose three
// tables are filled to capacity (testing_support::FullChart): about 7600 symbols with three
// lines each, and every step with a note whose action text is checked, looked up in the
// shipped word lists. KnownWords: every word is in the lists; UnknownInNotes: each step's note
// has one misspelt word, which gets its suggestions.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/program_dir.h"
#include "reports/chart_spelling.h"
#include "reports/word_lists.h"
#include "support/full_chart.h"

namespace {

const reports::WordLists& Lists() {
  static const reports::WordLists lists = [] {
    reports::WordLists loaded;
    const char* dir = std::getenv("DRUVAN_BIN_DIR");
    const std::string folder = dir ? std::string(dir) + "/" : platform::ProgramDir() + "../bin/";
    // An empty working folder: no words of the user's own.
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("druvan_bench_spell_" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    if (loaded.Open(folder, work.string() + "/") != 1) {
      std::fprintf(stderr, "bench_spell_scan: no word lists in %s\n", folder.c_str());
    }
    std::filesystem::remove_all(work);
    return loaded;
  }();
  return lists;
}

void Run(benchmark::State& state, const std::string& note) {
  testing_support::FullChartOptions options;
  options.stepNote = note;
  const model::Chart chart = testing_support::FullChart(options);
  std::size_t unknown = 0;
  for (auto _ : state) {
    const auto entries = reports::ListUnknownWords(chart, Lists(), {});
    unknown = entries.size();
    benchmark::DoNotOptimize(entries.data());
  }
  state.counters["unknown_words"] = static_cast<double>(unknown);
}

void BM_SpellScanKnownWords(benchmark::State& state) {
  Run(state, "^^2.5M^^^  Receive the order from the clerk||and check it against the request");
}
void BM_SpellScanUnknownInNotes(benchmark::State& state) {
  Run(state, "^^2.5M^^^  Recieve the order from the clerk||and check it against the request");
}

}  // namespace

BENCHMARK(BM_SpellScanKnownWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpellScanUnknownInNotes)->Unit(benchmark::kMillisecond);
