// `druvan6 --report links CHART`: the connector check of a chart file, without a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/chart.h"
#include "model/chart_saver.h"
#include "model/connector_texts.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/program_run.h"
#include "support/shipped_files.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::RunProgram;

TEST(LinksReportFormTest, PrintsTheFindingsWithNamesCountedFromTheChartsFolder) {
  // The process id in the folder's name keeps runs that go on at the same time out of each other's
  // files.
  const fs::path folder = fs::temp_directory_path() / ("druvan_links_form_" + std::to_string(getpid()));
  fs::create_directories(folder / "docs");
  // This file makes the Notes link good; next.dv6 is never created, so the Next link is the one
  // error among the two text links.
  std::ofstream(folder / "docs" / "notes.txt") << "notes\n";
  model::Chart c;
  model::AddType2Symbol(c, model::kSolidLine, 15, 12, 8, 20, 8, -1, -1);
  // The connector ends the line at column 20, row 8, which the report prints as H20 because rows
  // are lettered. No Label named Yard exists, so its target cannot be found.
  model::SetGoToConnector(
      c, model::AddType3Symbol(c, model::kConnector, 15, 20, 8, 8, 8, -1, -1), {"Yard"});
  const int transport = model::AddType1Symbol(c, model::kTransport, 15, 10, 6, -1, -1);
  // Each link is a caption line marked '&' followed by its target on a line marked 'c'; two such
  // pairs make the two links counted.
  model::SetSymbolText(c, model::kTransport, transport,
                       {{"C[Next]&", '&'}, {"next.dv6", 'c'}, {"H[Notes]&", '&'},
                        {"docs/notes.txt", 'c'}},
                       model::kPlaceLeftBelow);
  const fs::path chart = folder / "plan.dv6";
  ASSERT_EQ(model::SaveChart(c, chart.string()), 1);
  // The bytes are taken before the program runs, so that any rewriting of the file would show
  // afterwards.
  const std::string saved = FileText(chart);
  const std::string program = (testing_support::ShippedFilesFolder() / "druvan6").string();

  const testing_support::ProgramRun run = RunProgram({program, "--report", "links", chart.string()});
  // Findings do not make the run fail: the exit code is 0 although two errors are reported.
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "Connector Diagnostics Report\n"
            "\n"
            "1. GOTO:YARD   (Grid Location H20)\n"
            "  Path  " + folder.string() + "/\n"
            "  File  plan.dv6\n"
            "  The target is not in this chart.\n"
            "\n"
            "1 GOTO connectors checked, 1 error(s) found.\n"
            "\n"
            "Text links:\n"
            "\n"
            "1. Transport at F10\n"
            "  (Chart link Next)\n"
            "  File next.dv6\n"
            "  was not found.\n"
            "\n"
            " 2 text links checked, 1 error(s) found.\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(FileText(chart), saved) << "the chart file stays as it was";

  // Without a chart the command line is incomplete, which gives exit code 2.
  const testing_support::ProgramRun usage = RunProgram({program, "--report", "links"});
  EXPECT_EQ(usage.exitCode, 2);
  fs::remove_all(folder);
}

}  // namespace
