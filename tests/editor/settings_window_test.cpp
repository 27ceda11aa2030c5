// The settings file through the editor: read at start-up, written when the window closes.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "editor/shell/command_ids.h"
#include "editor/shell/menu_bar.h"
#include "model/chart_saver.h"
#include "model/symbol_tables.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the editor with its real settings hooks, so druvan6.ini in the test's working folder is
// read at start-up and written at closing. A test first puts settings text or saved charts in
// place, then calls Start, looks at the window's state, and calls Close before reading the file
// back. Start picks the hooks from editorSettings_, so the flag has to be set before it runs. The
// folder is new for each test, which means that a test writing no settings starts without a file.
class SettingsWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    editorSettings_ = true;
  }

  editor::EditorState& state() { return window_->state(); }

  // The temporary stream is closed at the end of the statement, so the text is on disk before
  // Start can read it. An earlier file is replaced, not extended.
  void WriteIni(const std::string& text) { std::ofstream(workDir_ / "druvan6.ini") << text; }

  // A missing file gives an empty list, so a check on the lines fails instead of crashing.
  std::vector<std::string> IniLines() {
    std::ifstream in(workDir_ / "druvan6.ini");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  void Close() {
    window_->close();
    QApplication::processEvents();
  }

  // Charts go into root_, beside the working folder and not in it. The save is checked with EXPECT
  // because gtest's ASSERT macros need a function that returns void.
  std::string MakeChart(const std::string& name) {
    const std::string path = (root_ / name).string();
    model::Chart c;
    model::AddType3Symbol(c, model::kLabel, 15, 3, 5, 5, 5, -1, -1);
    EXPECT_EQ(model::SaveChart(c, path), 1);
    return path;
  }
};

TEST_F(SettingsWindowTest, TheLinesWrittenAtExitAreInTheirFixedOrder) {
  Start();
  Close();
  std::vector<std::string> keys;
  // A section heading has no '=', so find gives npos and substr keeps the whole line: "GridX=1"
  // becomes "GridX" while "[Charts]" stays as it is.
  for (const std::string& line : IniLines()) keys.push_back(line.substr(0, line.find('=')));
  const std::vector<std::string> expected = {
      "[Charts]", "File", "[Settings]", "GridX", "GridY", "ZoomLevel", "ZoomGrids",
      "UserZoom", "BirdZoom", "SCOnScrn", "SCNPad", "SCSumKey", "GROnScrn", "GRNPad",
      "GRSumKey", "BirdX0", "BirdY0", "BirdDx", "BirdDy", "ShowActor", "PREFTXT",
      "PREFCASE", "LastLine", "DBML", "HILCOL", "HILBLACK", "ACTORCLR", "LOCATIONCLR",
      "LABTYPECLR", "PRFONT", "PRTHICKFLAG", "THICKFLAG"};
  EXPECT_EQ(keys, expected);
  // The temporary file must not outlive the write.
  EXPECT_FALSE(fs::exists(workDir_ / "druvan6.ini.tmp"));
}

TEST_F(SettingsWindowTest, TheTextsSpellCheckAndReplaceSearchAreWrittenAtExit) {
  Start();
  DismissSplash();
  testing_support::DialogDriver driver;
  driver.Then([](QDialog& d) {
    testing_support::Tick(d, 803);  // notepad texts off
    testing_support::Press(d, 1);
  });
  driver.Then([](QDialog& d) {
    testing_support::Tick(d, 831);  // on-screen texts off
    testing_support::Press(d, 1);
  });
  Menu(editor::kCmdSpellCheck);
  Menu(editor::kCmdGlobalReplace);
  EXPECT_EQ(driver.shown, (std::vector<std::string>{"Spell1", "GlobalReplace"}));
  Close();
  const std::vector<std::string> lines = IniLines();
  // Each dialog turned off a different one of its two flags, so the pairs come out opposite, 1/0
  // for SC and 0/1 for GR. Swapped keys or mixed-up dialogs would show here.
  for (const char* line : {"SCOnScrn=1", "SCNPad=0", "GROnScrn=0", "GRNPad=1"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

TEST_F(SettingsWindowTest, ASmallZoomStartsAtTheClosestZoomWithTenColumns) {
  WriteIni("[Settings]\nZoomLevel=5\nZoomGrids=3\n");
  Start();
  // The stored width of 3 columns is not used as it stands: the view gets 10.
  EXPECT_EQ(state().zoomCommand, 111);
  EXPECT_EQ(state().view.ColumnsAcross, 10);
}

TEST_F(SettingsWindowTest, ADamagedFileStartsWithDefaults) {
  std::string damaged = "ZoomGrids=\x01\x02\nGRIDX=-\n";
  // The zero bytes are added through std::string's count constructor, since a string literal
  // appended as a C string would end at the first one.
  damaged += std::string(5000, 'x') + "=" + std::string(3, '\0') + "\n";
  damaged += "File=\n\xff\xfe\x80" + std::string(200, '=') + "\nPRFONT=\n";
  WriteIni(damaged);
  Start();
  // Fatal, because the checks below make sense only for an editor that did start.
  ASSERT_EQ(window_->startUpStatus(), 1);
  EXPECT_TRUE(window_->document().unnamed());
  EXPECT_EQ(state().view.ColumnsAcross, 30);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{1, 1}));
  EXPECT_TRUE(state().preferences.structuredTextDialog);
  EXPECT_EQ(window_->printPreferences().fontChoice, 0);
}

TEST_F(SettingsWindowTest, TheChartLastOpenComesBackWhereItWasLeft) {
  const std::string path = MakeChart("plan.dv6");
  WriteIni("[Charts]\nFile=" + path + "\n[Settings]\nGridX=25\nGridY=7\nPREFTXT=0\n"
           "PREFCASE=1\nACTORCLR=3\nTHICKFLAG=2\nHILCOL=12\n");
  Start();
  EXPECT_EQ(window_->document().path(), path);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{25, 7}));
  EXPECT_FALSE(state().preferences.structuredTextDialog);
  EXPECT_EQ(window_->printPreferences().highlightColourWidth, 12);
  EXPECT_EQ(state().preferences.screenThickness, 2);

  // Moving the view after the load shows that the position is taken from the state at closing: the
  // file must now say 30 and 9, not the 25 and 7 it was read with. The other values are left alone
  // and have to survive the round trip.
  state().view.ViewOrigin = {30, 9};
  Close();
  const std::vector<std::string> lines = IniLines();
  const auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("File=" + path));
  EXPECT_TRUE(has("GridX=30"));
  EXPECT_TRUE(has("GridY=9"));
  EXPECT_TRUE(has("PREFTXT=0"));
  EXPECT_TRUE(has("PREFCASE=1"));
  EXPECT_TRUE(has("ACTORCLR=3"));
  EXPECT_TRUE(has("THICKFLAG=2"));
  EXPECT_TRUE(has("HILCOL=12"));
}

TEST_F(SettingsWindowTest, AChartOnTheCommandLineIsOpenedInsteadOfTheLastOne) {
  const std::string last = MakeChart("last.dv6");
  const std::string named = MakeChart("named.dv6");
  // These lines have no section headings, yet PRFONT still takes effect. GridX and GridY belong
  // with the last chart, so the named chart opens at 1,1.
  WriteIni("File=" + last + "\nGridX=25\nGridY=7\nPRFONT=4\n");
  Start(named);
  EXPECT_EQ(window_->document().path(), named);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{1, 1}));
  EXPECT_EQ(window_->printPreferences().fontChoice, 4);
}

// The File menu's recent chart items, newest first, as the user sees them.
std::vector<std::string> RecentItems(QMainWindow& window) {
  std::vector<std::string> items;
  for (QAction* title : window.menuBar()->actions()) {
    if (QMenu* menu = title->menu()) {
      for (QAction* item : menu->actions()) {
        const int command = editor::ItemCommand(item);
        // Recent items are known by their command number, not by their place or text, so items
        // added around them do not disturb the list.
        if (command >= editor::kCmdRecentFirst && command <= editor::kCmdRecentLast) {
          items.push_back(item->text().toStdString());
        }
      }
    }
  }
  return items;
}

TEST_F(SettingsWindowTest, OpenedChartsAreOfferedInTheFileMenuAndVanishedOnesLeaveIt) {
  const std::string plan = MakeChart("plan.dv6");
  const std::string dock = MakeChart("dock.dv6");
  Start();
  DismissSplash();
  for (const std::string& path : {plan, dock}) {
    // The scripted path must be set before the command runs, because the open dialog takes its
    // answer from ui_.
    ui_.openPaths = {path};
    Menu(editor::kCmdOpen);
    ASSERT_EQ(window_->document().path(), path);
  }
  std::ifstream list(workDir_ / "dflist.xxx");
  const std::string text((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
  // The file keeps the oldest chart first, the reverse of the menu's order checked next.
  EXPECT_EQ(text, plan + "\n" + dock + "\n");
  const std::vector<std::string> items = RecentItems(*window_);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_NE(items[0].find("dock.dv6"), std::string::npos) << items[0];
  EXPECT_NE(items[1].find("plan.dv6"), std::string::npos) << items[1];

  // The second recent item is plan.dv6, as dock.dv6 was opened last.
  Menu(editor::kCmdRecentFirst + 1);
  EXPECT_EQ(window_->document().path(), plan);
  Close();

  // The chart is deleted between two runs, so the new window has to notice by itself that it is
  // gone. No menu is opened before the items are read, so the list must be right straight after
  // start-up.
  fs::remove(dock);
  Start();
  const std::vector<std::string> after = RecentItems(*window_);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_NE(after[0].find("plan.dv6"), std::string::npos) << after[0];
}

}  // namespace
