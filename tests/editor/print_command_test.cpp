// The --print and --image forms of the built editor, run as a user would, without a display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "model/symbols.h"
#include "support/chart_file_writer.h"
#include "support/pdf_reader.h"
#include "support/program_run.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::RunProgram;

// Runs the built editor's --print and --image forms as child processes and checks the files they
// leave. The fixture writes a small chart into a folder of its own, Run puts the program's path
// before the arguments, and the tests read the PDF or PNG back. Two free functions load a file as
// bytes and count a PDF's pages. Most tests end by comparing the folder's whole content, so a
// leftover temporary file fails them.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int PdfPages(const std::string& pdf) {
  // The last character class keeps the page tree out of the count: `/Type /Pages` has an s where a
  // single page has something else.
  static const std::regex kPage(R"(/Type\s*/Page[^s])");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), kPage),
                                        std::sregex_iterator()));
}

class PrintCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("druvan_print_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    // 41 columns by 31 rows, last printed at half-inch cells: 3 x 2 letter pages.
    testing_support::ChartFileContent c;
    // At half an inch a cell, 41 columns by 31 rows come to 20.5 by 15.5 inches, hence the three
    // pages across and two down.
    c.header.printGridInches = 0.5f;
    c.header.ProcessName = "Order";
    c.type1 = {{.kind = model::kHandle, .column = 5, .row = 5},
               {.kind = model::kTransport, .column = 40, .row = 30}};
    chart_ = (dir_ / "order.dv6").string();
    ASSERT_TRUE(testing_support::WriteChartFile(chart_, c));
  }
  void TearDown() override { fs::remove_all(dir_); }

  ProgramRun Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), program_);
    return RunProgram(arguments);
  }
  // Only the named files are in the folder: no temporary file was left behind.
  void ExpectOnlyFiles(std::set<std::string> names) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_)) found.insert(entry.path().filename());
    // The sets must be equal, so a missing file fails as well as an extra one.
    EXPECT_EQ(found, names);
  }

  std::string program_ = (testing_support::ShippedFilesFolder() / "druvan6").string();
  fs::path dir_;
  std::string chart_;
};

TEST_F(PrintCommandTest, PrintsTheChartToAPdfOfItsPages) {
  struct Case {
    std::vector<std::string> flags;
    int pages;
  } cases[] = {
      {{}, 6},                                 // the stored grid size
      {{"--across", "1"}, 1},                  // one page across, and one down
      {{"--down", "1"}, 2},                    // one page down is two across
      {{"--across", "2", "--down", "1"}, 2},   // the smaller scale of the two
  };
  for (const Case& c : cases) {
    // Each case writes to the same name, so from the second one on the print also has to replace
    // an existing file.
    const fs::path out = dir_ / "out.pdf";
    std::vector<std::string> arguments = {"--print", chart_, out.string()};
    arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
    const ProgramRun run = Run(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    const std::string pdf = ReadFile(out);
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    // The pages are counted twice, by pattern in the raw bytes here and by the PDF reader below,
    // so neither count rests on the other.
    EXPECT_EQ(PdfPages(pdf), c.pages) << testing::PrintToString(c.flags);
    // Well-formed, with the title block's texts readable on the first page.
    const testing_support::PdfRead read = testing_support::ReadPdf(pdf);
    EXPECT_EQ(read.fault, "");
    // This has to stop the test on a mismatch, because the next line takes the first page.
    ASSERT_EQ(read.pages.size(), static_cast<std::size_t>(c.pages));
    // The chart's name was given as "Order"; the title block prints it in capitals.
    EXPECT_THAT(read.pages[0].texts, testing::Contains("ORDER"));
  }
  ExpectOnlyFiles({"order.dv6", "out.pdf"});
}

TEST_F(PrintCommandTest, AFailureLeavesTheOutputAsItWas) {
  const fs::path out = dir_ / "out.pdf";
  { std::ofstream(out) << "earlier"; }
  const ProgramRun missing = Run({"--print", (dir_ / "none.dv6").string(), out.string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err, "");
  // The chart is missing, so nothing can be printed, and the earlier output must not have been
  // emptied or replaced on the way.
  EXPECT_EQ(ReadFile(out), "earlier");

  // The chart is good this time and the output's folder does not exist, so the failure comes from
  // writing. Both forms must report it with number 160 and name the path.
  const std::string unwritable = (dir_ / "no such folder" / "out.pdf").string();
  for (const std::string form : {"--print", "--image"}) {
    const ProgramRun run = Run({form, chart_, unwritable});
    EXPECT_EQ(run.exitCode, 1) << form;
    EXPECT_TRUE(run.err.starts_with("160: ")) << run.err;
    EXPECT_NE(run.err.find(unwritable), std::string::npos) << run.err;
  }
  ExpectOnlyFiles({"order.dv6", "out.pdf"});
}

TEST_F(PrintCommandTest, WrongCountsAreUsageErrors) {
  const std::string out = (dir_ / "out.pdf").string();
  // One mistake in each: a zero count, a word for a number, an unknown option, a missing value, a
  // fraction, and an option --image does not take. All give exit code 2, against 1 for a failure
  // while working.
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--print", chart_, out, "--across", "0"},
           {"--print", chart_, out, "--down", "many"},
           {"--print", chart_, out, "--pages", "2"},
           {"--print", chart_, out, "--across"},
           {"--image", chart_, out, "--columns", "2.5"},
           {"--image", chart_, out, "--rows", "3"}}) {
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(arguments);
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << run.err;
  }
  // The output path itself was usable, so its absence shows that the arguments are refused before
  // anything is written.
  ExpectOnlyFiles({"order.dv6"});
}

TEST_F(PrintCommandTest, WritesTheChartAsTheViewShowsIt) {
  const fs::path all = dir_ / "all.png", close = dir_ / "close.png";
  ProgramRun run = Run({"--image", chart_, all.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  run = Run({"--image", chart_, close.string(), "--columns", "20"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const QImage showAll(QString::fromStdString(all.string()));
  const QImage near(QString::fromStdString(close.string()));
  // An image that cannot be loaded is null, and its size and pixels would say nothing.
  ASSERT_FALSE(showAll.isNull());
  EXPECT_EQ(showAll.width(), 1920);
  // Show All is 101 columns of 19 pixels; 20 columns are 96 pixels each: both reach row 31.
  EXPECT_GE(showAll.height(), 31 * 19);
  EXPECT_GE(near.height(), 31 * 96);
  // Counts the pixels that are not white. A low bound of 1000 tells a drawn chart from a blank
  // page without tying the test to exact shapes or fonts.
  int drawn = 0;  // the symbols, labels and title block
  for (int y = 0; y < showAll.height(); ++y) {
    for (int x = 0; x < showAll.width(); ++x) drawn += showAll.pixel(x, y) != qRgb(255, 255, 255);
  }
  EXPECT_GT(drawn, 1000);
}

}  // namespace
