// `druvan6 --report toc CHART` and `druvan6 --report counts CHART`: the table of contents and
// the symbol counts of a chart file, printed without a window, the same as the dialogs list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "model/chart_saver.h"
#include "model/text_store.h"
#include "reports/symbol_counts.h"
#include "reports/table_of_contents.h"
#include "support/chart_builder.h"
#include "support/program_run.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::RunProgram;

// Each test gets a saved chart with three named Labels, two icons and one line. The program reads
// it from disk, while builder_ keeps the same chart in memory for comparison.
class ListingCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("druvan_listing_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    model::Chart& chart = builder_.chart();
    // The names are not added in the order in which they are listed, so the listing has to sort
    // them.
    for (auto [name, column, row] : {std::tuple{"Order", 2, 3}, {"Invoice", 2, 5}, {"order copy", 30, 8}}) {
      const int slot = builder_.RowElement(model::kLabel, column, row);
      model::SetSymbolText(chart, model::kLabel, slot, {{name, 0}}, 1);
    }
    builder_.Symbol(model::kTransport, 12, 3);
    builder_.Symbol(model::kInspect, 16, 3);
    // The line matters for the counts: with 2 icons and 1 line the ratio is 2 * 3600 / 1 = 7200.
    builder_.Line(model::kSolidLine, 5, 3, 12, 3);
    chart_ = (dir_ / "plant.dv6").string();
    // A fatal failure in SetUp makes gtest skip the test body, so no report runs on a chart that
    // was not saved.
    ASSERT_EQ(model::SaveChart(chart, chart_), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  ProgramRun Report(const std::string& which, const std::string& chart) {
    return RunProgram({program_, "--report", which, chart});
  }

  testing_support::ChartBuilder builder_;
  fs::path dir_;
  std::string chart_;
  std::string program_ = (testing_support::ShippedFilesFolder() / "druvan6").string();
};

// Ends every line with a newline, the last one too, as the printed listing does.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_F(ListingCommandTest, TableOfContentsPrintsTheListsLines) {
  const ProgramRun run = Report("toc", chart_);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Positions are a row letter and a column, so row 5, column 2 is E2. The blanks after them vary:
  // the name starts after 10 characters behind E2 but after 9 behind H30.
  EXPECT_EQ(run.out, "E2        Invoice \nC2        Order \nH30      order copy \n");
}

TEST_F(ListingCommandTest, CountsPrintTheDialogsFigures) {
  const ProgramRun run = Report("counts", chart_);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The whole output is compared with the listing made in memory; the fixed figures below would
  // still catch a mistake that both share.
  EXPECT_EQ(run.out, Joined(reports::CountsListing(builder_.chart())));
  EXPECT_NE(run.out.find("Transport           1\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Label               3\n"), std::string::npos);
  EXPECT_NE(run.out.find("Symbols             2  7200*\n"), std::string::npos);
}

TEST_F(ListingCommandTest, AMissingChartFailsAndAnUnknownReportIsAUsageError) {
  // A chart that cannot be read gives exit code 1 and a report name that is not known gives 2;
  // neither prints anything to standard output.
  const ProgramRun missing = Report("toc", (dir_ / "none.dv6").string());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err, "");
  const ProgramRun unknown = Report("labels", chart_);
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_NE(unknown.err.find("--report"), std::string::npos) << unknown.err;
}

}  // namespace
