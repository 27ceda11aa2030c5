// `druvan6 --report playscript CHART ...`, run as the built program without a display: the
// playscript data of a path given as the cells a user would click, of a segment group, and
// the form's refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/chart_saver.h"
#include "support/procedure_chart.h"
#include "support/program_run.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;

// Runs the built program's playscript report as a separate process and checks its exit code,
// output and error text. SetUp saves the procedure chart to a file, and Report puts the form's
// fixed arguments before those of the test and points WST at an empty work folder. The exit code
// separates the outcomes: 0 for a written report, 1 for a selection the chart cannot follow, 2 for
// wrong arguments.
class PlayscriptReportFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("druvan_playscript_form_" + std::to_string(getpid()));
    fs::create_directories(dir_ / "work");
    chart_ = (dir_ / "order.dv6").string();
    testing_support::ProcedureChart procedure;
    ASSERT_EQ(model::SaveChart(procedure.chart(), chart_), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  ProgramRun Report(std::vector<std::string> arguments) {
    std::vector<std::string> command = {
        (testing_support::ShippedFilesFolder() / "druvan6").string(), "--report", "playscript"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return testing_support::RunProgram(command, {.variables = {{"WST", (dir_ / "work").string()}}});
  }

  fs::path dir_;
  std::string chart_;
};

TEST_F(PlayscriptReportFormTest, WritesThePathsStepsWithoutTheExcludedOnes) {
  const ProgramRun run = Report({chart_, "--path", "E7", "--exclude", "E7"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // The whole text is compared, so an extra step would show. E7 is row 5, column 7: the second
  // number of the steps' lines goes 1, 5, 9 and skips the excluded 7.
  EXPECT_EQ(run.out,
            "Version 6 Druvan Rarozodi Software Playscript\n"
            "ORDER HANDLING\n"
            "01/02/2027\n"
            "order.dv6\n"
            " 1  - 0\n    0    1    5    5    5\nAPPLICATION \n"
            " 1  - 1\n    1    5    5    0    0\n  Fill in the form||Sign it\n"
            " Actor: CLERK\n Location: OFFICE\n"
            " 1  - 2\n    5    9    5    0    0\nCHECK \n Actor: \n Location: \n");
  // The editor's files in WorkDir are left alone.
  EXPECT_TRUE(fs::is_empty(dir_ / "work"));
}

TEST_F(PlayscriptReportFormTest, WritesTheSegmentsOfAGroupFromItsStart) {
  const ProgramRun run = Report({chart_, "--start", "E7"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("Version 6 Druvan Rarozodi Software Playscript MultiPath \n"));
  // The single row makes one segment, numbered from 0: columns 1 to 12 of row 5, with no actor
  // before it.
  EXPECT_NE(run.out.find("\nSeg#=0    LX=1 RX=12 Y=5\nPrevActor=\n0 - 0\n"), std::string::npos)
      << run.out;
}

TEST_F(PlayscriptReportFormTest, RefusalsAndUsageErrors) {
  // The arguments are well formed here and only the chart cannot satisfy them, hence exit code 1
  // and not the 2 of the cases below.
  const ProgramRun nowhere = Report({chart_, "--path", "T7"});
  EXPECT_EQ(nowhere.exitCode, 1);
  EXPECT_NE(nowhere.err.find("the selection stops at --path T7"), std::string::npos) << nowhere.err;

  struct Case {
    std::vector<std::string> arguments;
    const char* reason;
  };
  // Giving neither selection and giving both are refused with the same reason.
  for (const Case& c :
       {Case{{chart_}, "give either --path or --start"},
        Case{{chart_, "--path", "E7", "--start", "E7"}, "give either --path or --start"},
        Case{{chart_, "--path", "E7", "--csv"}, "unknown option --csv"},
        Case{{"--path", "E7"}, "the chart is needed"}}) {
    const ProgramRun run = Report(c.arguments);
    EXPECT_EQ(run.exitCode, 2) << c.reason;
    EXPECT_TRUE(run.err.starts_with(std::string("druvan6: --report playscript: ") + c.reason))
        << run.err;
  }
}

}  // namespace
