// `druvan6 --report analysis CHART`: the chart analysis of a chart file, without a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "model/symbols.h"
#include "support/chart_file_writer.h"
#include "support/program_run.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;

TEST(AnalysisReportFormTest, PrintsTheFindingsAndExitsZeroEvenWithFindings) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path folder =
      fs::temp_directory_path() / ("druvan_analysis_" + std::to_string(getpid()));
  fs::create_directories(folder);
  testing_support::ChartFileContent c;
  // A single Handle with no line through it lies in no segment, which gives the analysis exactly
  // one finding.
  c.type1 = {{.kind = model::kHandle, .column = 5, .row = 10}};
  const std::string chart = (folder / "lone.dv6").string();
  ASSERT_TRUE(testing_support::WriteChartFile(chart, c));
  const std::string program = (testing_support::ShippedFilesFolder() / "druvan6").string();

  const testing_support::ProgramRun run = RunProgram({program, "--report", "analysis", chart});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The place is given as row letter and column number: row 10 is J, column 5 follows.
  EXPECT_EQ(run.out, "Elements that belong to no segment:\n   Handle at J 5\n");
  EXPECT_EQ(run.err, "");

  const testing_support::ProgramRun missing =
      RunProgram({program, "--report", "analysis", (folder / "none.dv6").string()});
  // Exit code 1 stands for a chart that cannot be read, 2 below for a wrong command line; findings
  // alone leave it at 0.
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
  // The wording is left open; what counts is that the message goes to the error stream and the
  // output stays empty.
  EXPECT_NE(missing.err, "");

  const testing_support::ProgramRun unknown = RunProgram({program, "--report", "bogus", chart});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.starts_with("druvan6: unknown option --report bogus\n")) << unknown.err;
  fs::remove_all(folder);
}

}  // namespace
