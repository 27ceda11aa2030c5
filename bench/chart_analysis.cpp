// The chart analysis (Reports > Chart Analysis, `druvan6 --report analysis`) of a chart whose
// three tables are filled to capacity (testing_support::FullChart): about 7600 symbols in 66
// items of 38 steps with branches and brackets between them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/lang_table.h"
#include "platform/program_dir.h"
#include "reports/chart_analysis.h"
#include "support/full_chart.h"

namespace {

void AnalyseFullChart(benchmark::State& state) {
  const char* dir = std::getenv("DRUVAN_BIN_DIR");
  const std::string folder = dir ? std::string(dir) + "/" : platform::ProgramDir() + "../bin/";
  platform::LangTable lang;
  if (lang.Open(folder + "lang6.xxx") != 1) {
    state.SkipWithError(("no interface texts in " + folder).c_str());
    return;
  }
  model::Chart chart = testing_support::FullChart();
  std::size_t lines = 0;
  for (auto _ : state) {
    const std::vector<reports::AnalysisLine> found = reports::AnalyzeChart(chart, lang);
    lines = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(AnalyseFullChart)->Unit(benchmark::kMillisecond);

}  // namespace
