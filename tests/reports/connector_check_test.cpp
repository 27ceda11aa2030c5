/*
 * Builds small charts in a temporary folder, runs the connector check over them and compares the
 * report lines, the counts and the cell texts left in the GOTO connectors. The fixture holds one
 * chart in memory, and relative file names are looked up in the folder of its path. A test puts
 * connectors and link texts into that chart, writes the files they name, and only then calls
 * Check() or ResolveGoTo(). The last two tests need no chart and try the splitting and heading of
 * report lines alone.
 */
#include "reports/connector_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/chart.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/connector_texts.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "platform/default_applications.h"
#include "platform/lang_table.h"
#include "support/chart_builder.h"
#include "support/chart_file_writer.h"
#include "support/shipped_files.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The desktop of the tests: default applications for the extensions listed.
class FakeApplications final : public platform::DefaultApplications {
 public:
  // The path is noted before the answer, so refused paths are in the list too. Only .txt counts as
  // registered: notes.txt passes, while an existing plan.pdf still gives an error.
  bool HasDefaultApplication(const std::string& path) override {
    asked.push_back(path);
    return fs::path(path).extension() == ".txt";
  }
  std::vector<std::string> asked;
};

// A connector at the cell, with a Solid Line ending there when it is to be a GOTO.
int Connector(model::Chart& c, int column, int row, bool goTo) {
  // The line runs along the connector's row and ends in its cell: for column 20 it goes from
  // column 12 to 20. TARGET connectors are made without it.
  if (goTo) model::AddType2Symbol(c, model::kSolidLine, 15, column - 8, row, column, row, -1, -1);
  return model::AddType3Symbol(c, model::kConnector, 15, column, row, row, row, -1, -1);
}

class ConnectorCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(lang.Open((testing_support::ShippedFilesFolder() / "lang6.xxx").string()), 1);
    // The process id keeps parallel test processes apart, the serial the fixtures within one
    // process.
    static int serial = 0;
    root = fs::temp_directory_path() /
           ("druvan_links_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(root);
    // SetUp writes no file at this path. It supplies the folder, so that "notes.txt" becomes
    // root/notes.txt, and the file name that the report shows for targets sought in this chart.
    chart.path = (root / "plan.dv6").string();
  }
  void TearDown() override { fs::remove_all(root); }

  int GoTo(int column, int row, model::GoToSetup setup) {
    const int slot = Connector(chart, column, row, true);
    model::SetGoToConnector(chart, slot, setup);
    return slot;
  }
  // A Transport at the cell whose texts are the link lines, each a line of type "&" with its
  // specification in one continuation line.
  void Links(int column, int row, const std::vector<std::pair<std::string, std::string>>& links) {
    const int slot = model::AddType1Symbol(chart, model::kTransport, 15, column, row, -1, -1);
    std::vector<model::TypedLine> lines;
    for (const auto& [line, spec] : links) {
      // The order of the pair matters: the '&' line carries the link's kind and shown name, as in
      // C[Dock]&, and the 'c' line after it the file and target. Three links thus make six lines.
      lines.push_back({line, '&'});
      lines.push_back({spec, 'c'});
    }
    model::SetSymbolText(chart, model::kTransport, slot, lines, model::kPlaceLeftBelow);
  }
  // A saved chart with TARGET connectors and a Label named ORDER.
  void SaveTargetChart(const fs::path& path, const std::vector<std::string>& targets) {
    model::Chart c;
    int column = 20;
    // The column moves on before each connector is placed, so the first target is at column 30 and
    // the second at 40, both in row 20, which is T.
    for (const std::string& name : targets)
      model::SetTargetConnector(c, Connector(c, column += 10, 20, false), name);
    const int label = model::AddType3Symbol(c, model::kLabel, 15, 1, 5, 5, 5, -1, -1);
    model::SetSymbolText(c, model::kLabel, label, {{"ORDER"}}, model::kPlaceLeftBelow);
    ASSERT_EQ(model::SaveChart(c, path.string()), 1);
  }
  void Touch(const fs::path& path, const std::string& text = "text\n") {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // Besides the report, the check writes the cell of a found target into the GOTO's first text.
  // Read FirstLineCell() after it, not before.
  reports::ConnectorCheck Check() { return reports::CheckConnectors(chart, lang, applications); }
  std::string FirstLineCell(int slot) {
    return model::GoToTargetCell(chart.text.texts[chart.Type3Table[slot].textRef]);
  }

  platform::LangTable lang;
  model::Chart chart;
  FakeApplications applications;
  fs::path root;
};

TEST_F(ConnectorCheckTest, AGoodAndAMissingGoToAndThreeLinksGiveTheReportAndTheTargetsCell) {
  const int dock = GoTo(20, 8, {"Dock"});
  const int yard = GoTo(40, 8, {"Yard"});
  // The target is written "dock" and the GOTO "Dock", so this pair is found only if case does not
  // count.
  model::SetTargetConnector(chart, Connector(chart, 30, 52, false), "dock");
  SaveTargetChart(root / "second.dv6", {"Dock"});
  Touch(root / "notes.txt");
  Links(10, 6, {{"O[Notes]&", "notes.txt"},
                {"H[Manual]&", "manual.hlp # 12"},
                {"C[Other]&", "second.dv6 +T:Dock"}});

  const reports::ConnectorCheck check = Check();

  // Records are numbered by error, not by connector: YARD is the second GOTO but record 1, and the
  // text links start at 1 again. YARD names no file, so Path and File are those of this chart.
  const Lines expected = {
      "Connector Diagnostics Report",
      "",
      "1. GOTO:YARD   (Grid Location H40)",
      "  Path  " + root.string() + "/",
      "  File  plan.dv6",
      "  The target is not in this chart.",
      "",
      "2 GOTO connectors checked, 1 error(s) found.",
      "",
      "Text links:",
      "",
      "1. Transport at F10",
      "  (Help link Manual)",
      "  File manual.hlp",
      "  was not found.",
      "",
      " 3 text links checked, 1 error(s) found.",
  };
  EXPECT_EQ(check.lines, expected);
  EXPECT_EQ(check.counts.goTos, 2);
  EXPECT_EQ(check.counts.goToErrors, 1);
  EXPECT_EQ(check.counts.links, 3);
  EXPECT_EQ(check.counts.linkErrors, 1);
  // Row 52 is AZ; the GOTO connector's first text still reads "GOTO:".
  EXPECT_EQ(FirstLineCell(dock), "AZ-30");
  EXPECT_EQ(FirstLineCell(yard), "");
  EXPECT_EQ(model::SymbolTextLines(chart, chart.Type3Table[dock].textRef)[0].text(), "GOTO:");
  // Only the Document link asks the desktop. The Help and Chart links are settled without it.
  EXPECT_EQ(applications.asked, std::vector<std::string>{(root / "notes.txt").string()});

  // A second check changes nothing more, so the chart is not modified again.
  const int modified = chart.ModifiedCount;
  Check();
  EXPECT_EQ(chart.ModifiedCount, modified);
}

TEST_F(ConnectorCheckTest, AGoToThatNamesItsOwnChartFileSearchesThisChart) {
  const int slot = GoTo(20, 8, {"Dock", "", "plan.dv6"});
  // The dialog drops its own file name; written as the connector of an older chart keeps it.
  model::SetTargetConnector(chart, Connector(chart, 30, 12, false), "Dock");
  EXPECT_EQ(reports::ResolveGoTo(chart, slot).result, reports::GoToResult::kFound);
  // No plan.dv6 has been saved in the folder, so opening it would fail as missing.dv6 does in the
  // next test. kFound shows that the full path is recognised as the chart in memory.
  const int named = GoTo(50, 8, {"Dock", root.string() + "/", "plan.dv6"});
  const reports::GoToTarget target = reports::ResolveGoTo(chart, named);
  EXPECT_EQ(target.result, reports::GoToResult::kFound);
  EXPECT_EQ(target.column, 30);
  EXPECT_EQ(target.row, 12);
}

TEST_F(ConnectorCheckTest, GoTosIntoOtherChartsGiveTheirRecords) {
  // Dockside is the second target, at column 40, so the case "dock" has to pass over Stores and
  // match the beginning of a name.
  SaveTargetChart(root / "second.dv6", {"Stores", "Dockside"});
  Touch(root / "notes.txt");
  testing_support::ChartFileContent old;
  old.version = 2;
  ASSERT_TRUE(testing_support::WriteChartFile((root / "old.dv2").string(), old));
  struct Case {
    std::string file;
    std::string name;
    reports::GoToResult result;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"missing.dv6", "Dock", reports::GoToResult::kChartNotOpened,
       "  The target chart cannot be opened."},
      {"old.dv2", "Dock", reports::GoToResult::kOldChart,
       "  The target chart is too old to hold connector targets."},
      {"notes.txt", "Dock", reports::GoToResult::kNotAChart, "  The target file is not a chart."},
      {"second.dv6", "Yard", reports::GoToResult::kMissingThere,
       "  The target is not in that chart."},
      {"second.dv6", "dock", reports::GoToResult::kFound, ""},  // the first that begins so
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + " " + c.name);
    model::Chart fresh;
    // A new chart for each case leaves one GOTO in it, so a record is number 1 each time. The path
    // is replaced with the chart and must be set again before a file name is resolved.
    chart = std::move(fresh);
    chart.path = (root / "plan.dv6").string();
    const int slot = GoTo(20, 8, {c.name, "", c.file});
    const reports::GoToTarget target = reports::ResolveGoTo(chart, slot);
    EXPECT_EQ(target.result, c.result);
    const reports::ConnectorCheck check = Check();
    if (c.result == reports::GoToResult::kFound) {
      EXPECT_EQ(check.counts.goToErrors, 0);
      EXPECT_EQ(FirstLineCell(slot), "T-40");  // the second target, at (40, 20)
      continue;
    }
    ASSERT_GE(check.lines.size(), 6u);
    const Lines record(check.lines.begin() + 2, check.lines.begin() + 6);
    const std::string name = c.name == "dock" ? "DOCK" : c.name == "Yard" ? "YARD" : "DOCK";
    EXPECT_EQ(record, (Lines{"1. GOTO:" + name + "   (Grid Location H20)", "  Path  ",
                             "  File  " + c.file, c.reason}));
  }
}

TEST_F(ConnectorCheckTest, ChartLinksFindTargetsAndLabelsAsTheSaveWritesThem) {
  // The folder has a dot and the file name a blank, so neither can be taken as the end of the file
  // name; it ends before +T: or +L:.
  fs::create_directories(root / "sub.v2");
  SaveTargetChart(root / "sub.v2" / "other chart.dv6", {"Dock"});
  // A TARGET record without the set-up mark names no target.
  testing_support::ChartFileContent unmarked;
  unmarked.texts = {testing_support::TextLine(0.63f, -0.44f, "TARGET:", ' ', 1),
                    testing_support::TextLine(0.03f, -0.07f, "Gate", 'T')};
  unmarked.type3 = {{.kind = model::kConnector, .column = 50, .row = 20, .topRow = 20,
                     .bottomRow = 20, .textRef = 0}};
  ASSERT_TRUE(testing_support::WriteChartFile((root / "unmarked.dv6").string(), unmarked));
  Touch(root / "notes.txt");
  Links(10, 6, {{"C[Dock]&", "sub.v2/other chart.dv6 +T:Dock"},
                {"C[Yard]&", "sub.v2/other chart.dv6 +T:Yard"},
                {"C[Order]&", "sub.v2\\other chart.dv6 +L:ORDER"},
                {"C[Ship]&", "sub.v2/other chart.dv6 +L:SHIP"},
                {"C[Gate]&", "unmarked.dv6 +T:Gate"},
                {"C[Text]&", "notes.txt +T:Dock"}});

  const reports::ConnectorCheck check = Check();

  EXPECT_EQ(check.counts.links, 6);
  EXPECT_EQ(check.counts.linkErrors, 4);
  // With no GOTO in the chart, eight lines come before the first link record. The offset does not
  // hold in general: the first test, with one GOTO error, has eleven.
  const Lines tail(check.lines.begin() + 8, check.lines.end());
  const Lines expected = {
      "1. Transport at F10",
      "  (Chart link Yard)",
      "  Target: Yard",
      "  was not found.",
      "  in chart sub.v2/other chart.dv6",
      "",
      "2. Transport at F10",
      "  (Chart link Ship)",
      "  Label: SHIP",
      "  was not found.",
      "  in chart sub.v2/other chart.dv6",
      "",
      "3. Transport at F10",
      "  (Chart link Gate)",
      "  Target: Gate",
      "  was not found.",
      "  in chart unmarked.dv6",
      "",
      "4. Transport at F10",
      "  (Chart link Text)",
      "  File notes.txt",
      "  The target file is not a chart.",
      "",
      " 6 text links checked, 4 error(s) found.",
  };
  EXPECT_EQ(tail, expected);
}

TEST_F(ConnectorCheckTest, DocumentsNeedADefaultApplicationAndProgramsAFileThatRuns) {
  Touch(root / "notes.txt");
  Touch(root / "plan.pdf");
  // Program links are cut to the program's name before the search: sh is found without its
  // arguments, and the record for Tool leaves out --x. The Help link names a file that the test
  // does not create, yet it is no error, unlike manual.hlp in the first test.
  Links(10, 6, {{"O[Notes]&", "notes.txt"},
                {"O[Plan]&", "plan.pdf"},
                {"E[Shell]&", "sh -c true"},
                {"E[Tool]&", "no-such-tool-here --x"},
                {"H[Own]&", "C:\\old\\druvan.hlp # 315"}});

  const reports::ConnectorCheck check = Check();

  EXPECT_EQ(check.counts.links, 5);
  const Lines tail(check.lines.begin() + 8, check.lines.end());
  const Lines expected = {
      "1. Transport at F10",
      "  (Document link Plan)",
      "  No program is registered for plan.pdf",
      "",
      "2. Transport at F10",
      "  (Program link Tool)",
      "  File no-such-tool-here",
      "  was not found.",
      "",
      " 5 text links checked, 2 error(s) found.",
  };
  EXPECT_EQ(tail, expected);
}

TEST_F(ConnectorCheckTest, AHiddenGoToStaysHiddenAndSetUpAfterTheCheckAndItsSave) {
  // The fourth value hides the connector. The check has to put a longer cell text into the same
  // first text and still keep that flag.
  const int slot = GoTo(20, 8, {"Dock", "", "", true});
  // A column of four digits: the cell text reaches past the hide flag and the set-up mark.
  model::SetTargetConnector(chart, Connector(chart, 1234, 30, false), "Dock");
  Check();
  EXPECT_EQ(FirstLineCell(slot), "AD-1234");
  model::ConnectorData data = model::ReadConnectorData(chart, slot);
  EXPECT_EQ(data.kind, model::ConnectorData::Kind::kGoTo);
  EXPECT_TRUE(data.hidden);

  ASSERT_EQ(model::SaveChart(chart, chart.path), 1);
  model::Chart loaded;
  ASSERT_EQ(model::LoadChart(loaded, chart.path), 1);
  // The search goes by kind and column, so it does not rely on the file keeping slot numbers. The
  // target is at column 1234, so only the GOTO fits.
  const int reloaded = loaded.Type3Table.FindFirst([](const model::Type3Symbol& s) {
    return s.kind == model::kConnector && s.column == 20;
  });
  ASSERT_NE(reloaded, 0);
  data = model::ReadConnectorData(loaded, reloaded);
  EXPECT_EQ(data.kind, model::ConnectorData::Kind::kGoTo);
  EXPECT_TRUE(data.hidden);
  EXPECT_EQ(model::GoToTargetCell(loaded.text.texts[loaded.Type3Table[reloaded].textRef]),
            "AD-1234");
}

TEST(ReportLinesTest, LinesOf75CharactersOrMoreAreSplitAfter74) {
  const std::string line74(74, 'a');
  const std::string line75 = line74 + "b";
  // The two letters take two bytes each, 77 bytes in all. A cut after 74 bytes would fall inside
  // the first of them; counted in characters, that letter stays whole and the second begins the
  // next line.
  const std::string wide = std::string(73, 'x') + "\xC3\xA9\xC3\xA9";  // 75 characters
  EXPECT_EQ(reports::SplitReportLines({line74, "", line75, wide}),
            (Lines{line74, "", line74, "b", std::string(73, 'x') + "\xC3\xA9", "\xC3\xA9"}));
}

TEST(ReportLinesTest, TheSavedCopyBeginsWithTheChartAndTheDate) {
  EXPECT_EQ(reports::SavedLinkReport("plan.dv6", "01/03/2027", {"a", ""}),
            (Lines{"Link Report(plan.dv6)", "01/03/2027", "a", ""}));
}

}  // namespace
