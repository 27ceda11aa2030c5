// `druvan6 --spell CHART`: the unknown words of a chart file listed without a window, and
// nothing changed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/shell/command_line.h"
#include "model/symbols.h"
#include "reports/word_lists.h"
#include "support/chart_file_writer.h"
#include "support/word_list_fixture.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::AppendNote;
using testing_support::AppendText;
using testing_support::TextLine;

// Holds a chart file, the program's word lists in "bin" and the user's own in "work". The process
// id in the folder name keeps test programs running at the same time apart.
class SpellCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("druvan_spellcmd_" + std::to_string(getpid()));
    fs::create_directories(root_ / "work");
    testing_support::WriteFixtureWordList(root_ / "bin",
                                          {"receive", "order", "the", "box", "move", "by"});
    testing_support::ChartFileContent c;
    // Column 12 and row 4 are listed as "D12". Row 30 of the label below becomes "AD", as letters
    // go on after Z: 26 + 4.
    c.type1 = {{.kind = model::kTransport, .column = 12, .row = 4,
                .textRef = AppendText(c.texts, {TextLine(0, 0.3f, "Recieve order"),
                                                TextLine(0, 0.5f, "BY:Kestrel")}),
                .noteRef = AppendNote(c.notes, "^^2.5M^^^  Move teh box")}};
    // The é is the single byte E9 in the chart file, while the listing gives it in UTF-8.
    c.type3 = {{.kind = model::kLabel, .column = 1, .row = 30, .topRow = 30, .bottomRow = 30,
                .textRef = AppendText(c.texts, {TextLine(0, 0, "Caf\xE9 ordr")})}};
    chart_ = root_ / "plan.dv6";
    ASSERT_TRUE(testing_support::WriteChartFile(chart_.string(), c));
  }
  void TearDown() override { fs::remove_all(root_); }

  // Both folders are handed over with a closing slash.
  int Spell(std::ostringstream& out, std::ostringstream& err) {
    return editor::SpellChart(chart_.string(), (root_ / "bin").string() + "/",
                              (root_ / "work").string() + "/", out, err);
  }

  fs::path root_, chart_;
};

TEST_F(SpellCommandTest, ListsEachUnknownWordWithItsCellAndSuggestionsAndChangesNothing) {
  std::ofstream(root_ / "work" / reports::kOwnWordsFileName) << "kestrel\n";
  const std::string before = FileText(chart_);
  std::ostringstream out, err;
  EXPECT_EQ(Spell(out, err), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(),
            "D12\tTransport\ttext\tRecieve\tReceive\n"
            "D12\tTransport\tnote\tteh\tthe\n"
            "AD1\tLabel\ttext\tCaf\u00E9\t\n"
            "AD1\tLabel\ttext\tordr\torder\n");
  EXPECT_EQ(FileText(chart_), before);
  // Only the user's own list is there: nothing of a run is written.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "work"), fs::directory_iterator()), 1);
}

TEST_F(SpellCommandTest, MissingWordListsAndChartsFailWithTheirMessage) {
  // One of the list files is enough to stop the run, with the main list still in place.
  fs::remove(root_ / "bin" / "scindx.lst");
  std::ostringstream out, err;
  EXPECT_EQ(Spell(out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_TRUE(err.str().starts_with("126: ")) << err.str();

  std::ostringstream out2, err2;
  // The index is still absent here, yet the message has to name the chart that cannot be opened.
  EXPECT_EQ(editor::SpellChart((root_ / "none.dv6").string(), (root_ / "bin").string() + "/",
                               (root_ / "work").string() + "/", out2, err2),
            1);
  EXPECT_NE(err2.str().find("none.dv6"), std::string::npos);
}

}  // namespace
