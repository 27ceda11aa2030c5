// The report form of the command line, run as the built program without a display: the data
// report of a path given as the cells a user would click, its three forms, and its refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/chart_saver.h"
#include "support/program_run.h"
#include "support/shipped_files.h"
#include "support/chart_builder.h"
#include "support/route_charts.h"
#include "support/timed_chart.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;

// Each test gets a fresh folder holding one saved chart and an empty work folder, and runs the
// program as a separate process, so that exit code, standard output and standard error can be
// checked apart. The process id in the folder name keeps two runs of the tests at the same time
// from sharing it.
class ReportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("druvan_report_form_" + std::to_string(getpid()));
    fs::create_directories(dir_ / "work");
    chart_ = (dir_ / "invoice.dv6").string();
    testing_support::TimedChart timed;
    ASSERT_EQ(model::SaveChart(timed.chart(), chart_), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  ProgramRun Report(std::vector<std::string> arguments,
                    std::map<std::string, std::string> variables = {}) {
    std::vector<std::string> command = {
        (testing_support::ShippedFilesFolder() / "druvan6").string(), "--report"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Set last, so that the work folder wins over a WST the caller passed; the other variables go
    // through unchanged.
    variables["WST"] = (dir_ / "work").string();
    return testing_support::RunProgram(command, {.variables = variables});
  }

  fs::path dir_;
  std::string chart_;
};

// The lines after the report time, which differs from run to run.
std::string AfterTime(const std::string& out) {
  const std::size_t first = out.find('\n');
  // Without the check, first + 1 on npos would wrap to 0 and the search would start over. From
  // "A\nB\nC\n" the line ends are at 1 and 3, and "C\n" comes back; with fewer than two line ends
  // the result is empty.
  const std::size_t second = first == std::string::npos ? first : out.find('\n', first + 1);
  return second == std::string::npos ? "" : out.substr(second + 1);
}

TEST_F(ReportCommandTest, WritesTheSummaryDetailAndDelimitedForms) {
  const ProgramRun summary = Report({"data", chart_, "--path", "E5"});
  EXPECT_NE(summary.out.find("Path Total Time"), std::string::npos) << summary.err;
  ASSERT_EQ(summary.exitCode, 0) << summary.err;
  EXPECT_EQ(summary.err, "");
  EXPECT_TRUE(summary.out.starts_with("Data Analysis Summary (invoice.dv6)\n"));
  // The total is the sum of the five times above it: 2 min + 0 + 90 min + 30 s + 240 min = 332 min
  // 30 s, which is 5 Hr 32 Min 30 Sec. The blanks at some line ends belong to the expected text.
  EXPECT_EQ(AfterTime(summary.out),
            "8 working hours per day\n"
            "\n"
            "Item: Invoice \n"
            "     Volume:    12.00 copies\n"
            "\n"
            "\n"
            "Value-Added Operation Time: 2 Min \n"
            "Non-Value-Added Operation Time: 0\n"
            "Inspection Time: 1 Hr 30 Min \n"
            "Transport Time: 30 Sec\n"
            "Delay Time: 4 Hr \n"
            "\n"
            "Path Total Time: 5 Hr 32 Min 30 Sec\n");

  const ProgramRun detail = Report({"data", chart_, "--path", "E5", "--detail"});
  ASSERT_EQ(detail.exitCode, 0) << detail.err;
  EXPECT_NE(detail.out.find("\n     Transport (12 ft): 30 Sec - \"To the office \"\n"),
            std::string::npos);

  const ProgramRun csv = Report({"data", chart_, "--csv", "--path", "E5"});
  ASSERT_EQ(csv.exitCode, 0) << csv.err;
  // The line ends on both sides pin the whole record: after the name come six empty fields, so 30
  // stands in the eighth.
  EXPECT_NE(csv.out.find("\r\nTransport (12 ft):,,,,,,,30,Sec,To the office \r\n"),
            std::string::npos);

  // With --figures, where the time goes is drawn in a PNG file besides.
  const fs::path png = dir_ / "figures.png";
  const ProgramRun drawn = Report({"data", chart_, "--path", "E5", "--figures", png.string()});
  ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
  EXPECT_EQ(AfterTime(drawn.out), AfterTime(summary.out));
  ASSERT_TRUE(fs::exists(png));
  EXPECT_GT(fs::file_size(png), 2000u);
  std::ifstream image(png, std::ios::binary);
  // Zeroed first, so a short file fails the comparison instead of being compared with leftover
  // bytes. The letters PNG are bytes 1 to 3 of the signature.
  char signature[8] = {};
  image.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  // The folder "no" does not exist, so the figures cannot be written. That ends with 1, while a
  // wrong command line ends with 2.
  const ProgramRun unwritable =
      Report({"data", chart_, "--path", "E5", "--figures", (dir_ / "no" / "f.png").string()});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_NE(unwritable.err.find("cannot write the figures"), std::string::npos);

  // Nothing of the form's is left in WorkDir.
  EXPECT_TRUE(fs::is_empty(dir_ / "work"));
}

TEST_F(ReportCommandTest, ALocaleWithADecimalCommaGivesTheSameReport) {
  const ProgramRun c = Report({"data", chart_, "--path", "E5", "--detail"});
  const ProgramRun german = Report({"data", chart_, "--path", "E5", "--detail"},
                                   {{"LC_ALL", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}});
  ASSERT_EQ(german.exitCode, 0) << german.err;
  EXPECT_EQ(AfterTime(german.out), AfterTime(c.out));
  // Equality alone would also hold if both runs wrote a comma, so the decimal point is pinned
  // here.
  EXPECT_NE(german.out.find("Volume:    12.00 copies"), std::string::npos);
}

TEST_F(ReportCommandTest, ARefusedPathOrChartIsToldAndFails) {
  // Another item's row: the question whether it begins a new path is answered Cancel.
  ProgramRun run = Report({"data", chart_, "--path", "E5,J5"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("69: "), std::string::npos) << run.err;
  // The message names J5, the cell that was refused, and not E5, which came before it in the list.
  EXPECT_NE(run.err.find("--path J5"), std::string::npos);

  run = Report({"data", chart_, "--path", "E30"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("--path E30"), std::string::npos) << run.err;

  run = Report({"data", (dir_ / "missing.dv6").string(), "--path", "E5"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err, "");
}

TEST_F(ReportCommandTest, UsageErrors) {
  // Each list breaks one rule: no path, a report name that is not accepted, two forms at once, an
  // option that is not accepted, and a cell with its row before its column.
  const std::vector<std::vector<std::string>> wrong = {
      {"data", chart_},
      {"summary", chart_, "--path", "E5"},
      {"data", chart_, "--path", "E5", "--detail", "--csv"},
      {"data", chart_, "--path", "E5", "--pdf"},
      {"data", chart_, "--path", "5E"},
  };
  for (const auto& arguments : wrong) {
    const ProgramRun run = Report(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments[0] << " " << arguments.back();
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(ReportCommandTest, TheMultiPathFormWritesTheRoutesOfTheGroup) {
  testing_support::ChartBuilder builder;
  testing_support::BuildBranchRoutes(builder);
  const std::string routes = (dir_ / "routes.dv6").string();
  ASSERT_EQ(model::SaveChart(builder.chart(), routes), 1);
  // Built here instead of through Report, because the same command is lengthened and then cut
  // short below.
  std::vector<std::string> command = {
      (testing_support::ShippedFilesFolder() / "druvan6").string(), "--report", "multipath",
      routes, "--start", "J5", "--end", "L16"};
  ProgramRun run = testing_support::RunProgram(command);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("Multi-Path Data Report (routes.dv6)\n"));
  EXPECT_NE(run.out.find("\nNumber of paths: 2\n"), std::string::npos);
  EXPECT_NE(run.out.find("\nTotal Time 17 Min  (Frequency 70.00 %)\n"), std::string::npos);
  EXPECT_NE(run.out.find("\nTotal Time 27 Min  (Frequency 30.00 %)\n"), std::string::npos);

  const fs::path png = dir_ / "routes.png";
  command.insert(command.end(), {"--figures", png.string()});
  run = testing_support::RunProgram(command);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_GT(fs::file_size(png), 2000u);

  // The first six entries end with --start J5, so --end L16 and the --figures pair both go. The
  // result is message 140 and exit code 1, not a usage error.
  command.resize(6);  // no end segment
  run = testing_support::RunProgram(command);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("140: "), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

}  // namespace
