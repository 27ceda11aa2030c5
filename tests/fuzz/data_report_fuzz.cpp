// libFuzzer target: any bytes given as the data path file (dataxx.dat), and as the note of a
// timed step, make a data report and its figures without reading outside their buffers; the
// report's times are read from the note whatever it holds, and every line of the path file
// the report takes names a record the chart holds.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/notes.h"
#include "model/path_files.h"
#include "platform/lang_table.h"
#include "reports/data_report.h"
#include "reports/durations.h"
#include "reports/time_figures.h"
#include "support/timed_chart.h"

namespace {

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "unsound data report: %s\n", what);
  std::abort();
}

const std::string& PathFile() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("druvan_data_fuzz_" + std::to_string(getpid())))
          .string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  testing_support::TimedChart timed;
  model::Chart& chart = timed.chart();
  model::WriteNoteString(chart, 1, timed.transport, input.substr(0, model::kMaxNoteLength));
  model::WriteNoteString(chart, 3, timed.label, input.substr(0, model::kMaxNoteLength));

  const double seconds = reports::ParseTimeText(input, 8);
  const reports::Duration duration = reports::FormatDuration(seconds, input.empty() ? 0 : input[0]);
  Require(!duration.display.empty(), "a duration without a display form");

  {
    std::FILE* file = std::fopen(PathFile().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  std::vector<model::DataPathLine> path;
  model::ReadDataPath(chart, PathFile(), path);
  for (const model::DataPathLine& line : path)
    Require(!model::CheckedElement(chart, line).IsNone(), "a path line that names no record");
  const platform::LangTable lang;
  const reports::DataReport report = reports::MakeDataReport(chart, lang, path, 0);
  Require(!report.summary.empty() && !report.detail.empty(), "a report without its head");
  reports::DelimitedText(report.delimited);
  const reports::TimeFigures figures = reports::DataPathFigures(chart, path);
  double shares = 0;
  for (const reports::LongStep& step : figures.longest) shares += step.share;
  Require(shares <= 1 + 1e-9, "the long steps take more than the whole");
  std::remove(PathFile().c_str());
  return 0;
}
