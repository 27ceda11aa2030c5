// Saving, opening and the navigation history driven through the editor's menus and keys on
// the offscreen platform, with scripted dialogs; and the command-line conversion.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "editor/shell/command_ids.h"
#include "editor/shell/command_line.h"
#include "editor/shell/menu_bar.h"
#include "editor/files/open_commands.h"
#include "model/chart_json.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/notes.h"
#include "model/symbol_tables.h"
#include "model/text_store.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/chart_compare.h"
#include "tests/support/chart_file_writer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ShowsMessage;

// Reads the raw bytes, so two files can be compared exactly. A file that cannot be opened reads as
// an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// What `druvan6 --dump` prints for a chart file.
std::string Dump(const fs::path& path) {
  std::ostringstream out, err;
  EXPECT_EQ(editor::DumpChart(path.string(), "", out, err), 0) << err.str();
  return out.str();
}

class SaveOpenTest : public testing_support::ShellFixture {
 protected:
  // The base class sets up first, because the window and root_ come from it. Editing starts before
  // any test touches the chart.
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    charts_ = root_ / "charts";
    fs::create_directories(charts_);
  }

  editor::EditorState& state() { return window_->state(); }
  model::Chart& chart() { return window_->chart(); }
  std::string Chart(const std::string& name) const { return (charts_ / name).string(); }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window_->chartWidget().viewport(), key, modifiers);
  }

  // Edits as the user would: a Label with its text and volume, a Transport with its text and
  // times on a Solid Line, and a TARGET connector.
  void EditChart() {
    // Works on the model directly, without mouse or keys. Each Add call returns the index under
    // which the text and the note fields are then stored.
    model::Chart& c = chart();
    const int label = model::AddType3Symbol(c, model::kLabel, 15, 1, 5, 5, 5, -1, -1);
    model::SetSymbolText(c, model::kLabel, label, {{"Order", 'L'}}, model::kPlaceCentredBelow);
    // The second argument is the table the index belongs to: 3 for the Label, 1 for the Transport
    // further down. The volume is a number and its unit divided by a bar.
    model::WriteNoteFields(c, 3, label, {"", "", "12|orders", "", "", ""});
    // The line runs along row 5 from column 3 to 12, so the Transport at column 8 lies on it.
    model::AddType2Symbol(c, model::kSolidLine, 15, 3, 5, 12, 5, -1, -1);
    const int transport = model::AddType1Symbol(c, model::kTransport, 15, 8, 5, -1, -1);
    model::SetSymbolText(c, model::kTransport, transport, {{"To stores", 0}, {"BY: Clerk", 0}},
                         model::kPlaceCentredBelow);
    model::WriteNoteFields(c, 1, transport, {"", "", "", "4M", "30", "  Carry it"});
    const int target = model::AddType3Symbol(c, model::kConnector, 15, 1, 9, 9, 9, -1, -1);
    model::SetSymbolText(c, model::kConnector, target, {{"TARGET:", ' '}, {"Stores", 'T'}},
                         model::kPlaceCentredBelow);
    // Later checks that a save brings the count to 0 mean something only if the edits raised it. A
    // failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_GT(c.ModifiedCount, 0);
  }

  // A chart file with a Label at the cell, and a TARGET connector named "Dock" at `dock` when
  // one is given, made by saving an edited chart.
  void MakeChart(const std::string& path, int labelColumn = 1, int labelRow = 5,
                 const std::string& labelText = "Order",
                 std::optional<render::GridCell> dock = std::nullopt) {
    // A chart of its own, so the one open in the window stays untouched while files are prepared.
    model::Chart c;
    const int label = model::AddType3Symbol(c, model::kLabel, 15, labelColumn, labelRow,
                                            labelRow, labelRow, -1, -1);
    model::SetSymbolText(c, model::kLabel, label, {{labelText, 0}}, model::kPlaceCentredBelow);
    if (dock) {
      const int target = model::AddType3Symbol(c, model::kConnector, 15, dock->column, dock->row,
                                               dock->row, dock->row, -1, -1);
      model::SetSymbolText(c, model::kConnector, target, {{"TARGET:", ' '}, {"Dock", 'T'}},
                           model::kPlaceCentredBelow);
    }
    ASSERT_EQ(model::SaveChart(c, path), 1);
  }

  void Open(const std::string& path) {
    // With unsaved changes the editor would ask before opening, so callers come here with an
    // unmodified chart.
    ui_.openPaths = {path};
    Menu(editor::kCmdOpen);
    ASSERT_EQ(window_->document().path(), path);
  }

  fs::path charts_;
};

TEST_F(SaveOpenTest, AnEditedChartSurvivesSaveCloseAndOpen) {
  EditChart();
  const std::string path = Chart("order.dv6");
  const auto edited = testing_support::ChartContents(chart());
  ui_.savePaths = {path};
  Menu(editor::kCmdSave);  // a new chart asks for its name
  ASSERT_EQ(window_->document().path(), path);
  EXPECT_EQ(chart().ModifiedCount, 0);
  EXPECT_FALSE(window_->document().unnamed());
  EXPECT_NE(window_->windowTitle().toStdString().find("order.dv6"), std::string::npos);
  auto reloaded = testing_support::ChartContents(chart());
  // Compares the chart left in the window by the save with the one before it, before New and Open
  // come into play. The last element is left out on both sides; the others must not change.
  EXPECT_EQ(std::vector(reloaded.begin(), reloaded.end() - 1),
            std::vector(edited.begin(), edited.end() - 1));
  const std::string before = Dump(path);

  {
    // The driver has to be in place before the menu command, since the dialog opens and is
    // answered while Menu is still running. The block ends its life before the next command.
    testing_support::DialogDriver summaryKey;  // the new chart's summary key, closed unchanged
    summaryKey.Then([](QDialog& d) { d.reject(); });
    Menu(editor::kCmdNewChart);
  }
  EXPECT_EQ(chart().Type1Count, 0);
  Open(path);
  EXPECT_EQ(model::ChartJson(chart()), before);

  // Saving again unchanged writes the same chart; the first file becomes the backup.
  const std::string first = ReadText(path);
  Key(Qt::Key_F7);
  EXPECT_EQ(Dump(path), before);
  EXPECT_EQ(ReadText(Chart("order.bak")), first);

  // An edit, saved twice: each save leaves the file before it as the backup.
  model::AddType1Symbol(chart(), model::kInspect, 15, 11, 5, -1, -1);
  const std::string second = ReadText(path);
  Key(Qt::Key_F7);
  EXPECT_EQ(ReadText(Chart("order.bak")), second);
  EXPECT_NE(Dump(path), before);
  const std::string third = ReadText(path);
  Key(Qt::Key_F7);
  EXPECT_EQ(ReadText(Chart("order.bak")), third);
}

TEST_F(SaveOpenTest, AFailedSaveLosesNothing) {
  // breakIt runs after a good save and before the failing one. readOnlyBox stands apart from the
  // numbers because that warning is checked by its caption and text.
  struct Case {
    const char* name;
    std::function<void(const fs::path& chart)> breakIt;
    std::vector<int> messages;  // catalogue messages shown
    bool readOnlyBox;
  };
  // For the full disk breakIt does nothing: the limit on the file size is set around the save
  // alone, further down.
  const std::vector<Case> cases = {
      {"read-only file", [](const fs::path& p) { fs::permissions(p, fs::perms::owner_read); }, {},
       true},
      {"missing folder", [](const fs::path& p) { fs::remove_all(p.parent_path()); }, {137}, false},
      {"full disk", [](const fs::path&) {}, {8}, false},
  };
  for (const Case& test : cases) {
    const fs::path folder = charts_ / test.name;
    fs::create_directories(folder);
    const fs::path path = folder / "plan.dv6";
    EditChart();
    ui_.savePaths = {path.string()};
    Menu(editor::kCmdSave);
    Key(Qt::Key_F7);  // a backup to keep
    const std::string saved = ReadText(path), backup = ReadText(folder / "plan.bak");
    model::AddType1Symbol(chart(), model::kInspect, 15, 11, 5, -1, -1);
    const int modified = chart().ModifiedCount;
    test.breakIt(path);

    ui_.boxes.clear();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the editor can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    if (std::string(test.name) == "full disk") {
      rlimit small = limit;
      // Only the soft limit is lowered, because an ordinary process cannot raise its hard limit
      // again. A saved file of 5000 bytes would give a limit of 4980, which leaves room for nearly
      // all of the file.
      small.rlim_cur = saved.size() - 20;  // the file ends in the Type2 and Type3 records
      setrlimit(RLIMIT_FSIZE, &small);
    }
    Key(Qt::Key_F7);
    // Put back right after the save, so that nothing else is cut short, and before the signal
    // handler, so that no signal can arrive with the default action in force.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    std::vector<int> shown;
    for (int n : {7, 8, 9, 137})
      for (const auto& box : ui_.boxes)
        if (ShowsMessage(box, n)) shown.push_back(n);
    EXPECT_EQ(shown, test.messages) << test.name;
    const bool readOnlyBox = !ui_.boxes.empty() && ui_.boxes[0].caption == "Warning" &&
                             ui_.boxes[0].text == path.string() +
                                 "\nis a read-only file and cannot be overwritten.\n Use SaveAs to save.";
    EXPECT_EQ(readOnlyBox, test.readOnlyBox) << test.name;
    EXPECT_EQ(chart().ModifiedCount, modified) << test.name;
    EXPECT_EQ(window_->document().path(), path.string()) << test.name;
    // In the missing folder case nothing is left on the disk to compare. Otherwise exactly two
    // entries, plan.dv6 and plan.bak, show that no half-written file stays behind.
    if (fs::exists(folder)) {
      EXPECT_EQ(ReadText(path), saved) << test.name;
      EXPECT_EQ(ReadText(folder / "plan.bak"), backup) << test.name;
      EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
          << test.name;
    }
    // Cleared so that New does not ask about the unsaved edit; the next case then starts from an
    // empty chart.
    chart().ModifiedCount = 0;
    testing_support::DialogDriver summaryKey;  // the new chart's summary key, closed unchanged
    summaryKey.Then([](QDialog& d) { d.reject(); });
    Menu(editor::kCmdNewChart);
  }
}

TEST_F(SaveOpenTest, AnApprovedChartIsSavedOnlyUnderANewName) {
  const std::string path = Chart("approved.dv6");
  EditChart();
  chart().header.ApprovedFlag = 1;
  ui_.savePaths = {path};
  Menu(editor::kCmdSaveAs);  // Save As stores it unapproved; approve the file itself
  chart().header.ApprovedFlag = 1;
  ASSERT_EQ(window_->document().path(), path);
  const std::string file = ReadText(path);

  struct Case {
    std::deque<platform::Answer> answers;
    std::string chosen;  // empty: the dialog is cancelled
    std::vector<int> messages;
  };
  // The answers are used up in the order the questions come. Cancel at message 36 ends it; OK
  // leads to the file dialog, which is cancelled in the second case; in the third the chart's own
  // file is chosen and replacing it agreed at message 23, and message 121 still refuses.
  const std::vector<Case> refused = {
      {{platform::Answer::Cancel}, "", {36}},
      {{platform::Answer::Ok}, "", {36}},
      {{platform::Answer::Ok, platform::Answer::Ok}, path, {36, 23, 121}},
  };
  for (const Case& test : refused) {
    ui_.boxes.clear();
    ui_.answers = test.answers;
    ui_.savePaths = {test.chosen};
    Key(Qt::Key_F7);
    // The outer loop runs over the boxes, so the order in which the messages came is checked too.
    std::vector<int> shown;
    for (const auto& box : ui_.boxes)
      for (int n : {23, 36, 121})
        if (ShowsMessage(box, n)) shown.push_back(n);
    EXPECT_EQ(shown, test.messages);
    EXPECT_EQ(chart().header.ApprovedFlag, 1) << "a refused save keeps the approval";
    EXPECT_TRUE(window_->document().approved());
    EXPECT_EQ(ReadText(path), file);
  }

  ui_.answers = {platform::Answer::Ok};
  // The name has no extension and gets .dv6. This save clears the approval, and it does so in the
  // new chart while the approved file keeps its bytes and gets no backup.
  ui_.savePaths = {Chart("revised")};
  Key(Qt::Key_F7);
  EXPECT_EQ(window_->document().path(), Chart("revised.dv6"));
  EXPECT_EQ(chart().header.ApprovedFlag, 0);
  EXPECT_FALSE(window_->document().approved());
  EXPECT_EQ(ReadText(path), file);
  EXPECT_FALSE(fs::exists(Chart("approved.bak")));
}

TEST_F(SaveOpenTest, SaveAsGuardsTheFileItWouldReplace) {
  EditChart();
  const std::string other = Chart("other.dv6");
  WriteText(other, "someone else's chart");

  // Refusing to replace it, or cancelling, saves nothing (message 37). The file is asked
  // about once: by message 23 with the name the chart would get, not by the dialog too.
  struct Case {
    std::string chosen;
    std::vector<int> messages;
  };
  // Chosen without an extension, the name becomes other.dv6, which exists, so message 23 comes
  // before 37. A cancelled dialog goes straight to 37.
  for (const Case& test : {Case{Chart("other"), {23, 37}}, Case{"", {37}}}) {
    ui_.boxes.clear();
    ui_.answers = {platform::Answer::Cancel};
    ui_.savePaths = {test.chosen};
    Menu(editor::kCmdSaveAs);
    std::vector<int> shown;
    for (const auto& box : ui_.boxes)
      for (int n : {23, 37}) shown.push_back(ShowsMessage(box, n) ? n : 0);
    std::erase(shown, 0);
    EXPECT_EQ(shown, test.messages) << test.chosen;
    EXPECT_EQ(ui_.boxes.size(), test.messages.size());
    EXPECT_FALSE(ui_.fileDialogs.back().confirmOverwrite);
    EXPECT_EQ(ReadText(other), "someone else's chart");
    EXPECT_TRUE(window_->document().path().empty());
  }

  // A read-only file is refused without asking whether to replace it: Save As says message
  // 136, Save its warning box.
  fs::permissions(other, fs::perms::owner_read);
  ui_.boxes.clear();
  // An OK stands ready for a question that must not come: one box alone is shown, and it is the
  // refusal.
  ui_.answers = {platform::Answer::Ok};
  ui_.savePaths = {other};
  Menu(editor::kCmdSaveAs);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 136));
  ui_.boxes.clear();
  ui_.answers = {platform::Answer::Ok};
  ui_.savePaths = {other};
  Menu(editor::kCmdSave);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_EQ(ui_.boxes[0].caption, "Warning");
  EXPECT_EQ(ReadText(other), "someone else's chart");
  EXPECT_GT(chart().ModifiedCount, 0);

  // Agreeing replaces it once the chart is written; the library records the chart.
  fs::permissions(other, fs::perms::owner_read | fs::perms::owner_write);
  ui_.answers = {platform::Answer::Ok};
  ui_.savePaths = {Chart("other.txt")};  // the chart extension replaces another one
  Menu(editor::kCmdSaveAs);
  EXPECT_EQ(window_->document().path(), other);
  EXPECT_EQ(chart().ModifiedCount, 0);
  EXPECT_EQ(chart().header.ProjectType, window_->lang().LangText(332));
  EXPECT_EQ(model::ChartJson(chart()), Dump(other));
  // The library information is kept in the working folder, never beside the programs.
  EXPECT_EQ(ReadText(workDir_ / "dvlib.xxx").rfind("IN PROGRESS\nPath: " + other + "\n", 0), 0u);
  EXPECT_EQ(ui_.fileDialogs.back().fileName, "");  // a new chart proposes no name
}

TEST_F(SaveOpenTest, OlderAndBackupChartsAreSavedBesideTheirFile) {
  testing_support::ChartFileContent old;
  old.version = 5;
  old.type1 = {{.kind = model::kInspect, .column = 12, .row = 4}};
  // The editor is given a version 5 file, and its bytes are kept to show that saving does not
  // touch it.
  ASSERT_TRUE(testing_support::WriteChartFile(Chart("plan.DV5"), old));
  const std::string oldBytes = ReadText(Chart("plan.DV5"));
  Open(Chart("plan.DV5"));
  model::AddType1Symbol(chart(), model::kHandle, 15, 14, 4, -1, -1);
  Key(Qt::Key_F7);
  // The new name follows the old extension in its letter case: plan.DV5 becomes plan.DV6. As no
  // plan.DV6 was there before, there is nothing to back up.
  EXPECT_EQ(window_->document().path(), Chart("plan.DV6"));
  EXPECT_EQ(ReadText(Chart("plan.DV5")), oldBytes);
  EXPECT_EQ(model::ChartJson(chart()), Dump(Chart("plan.DV6")));
  EXPECT_FALSE(fs::exists(Chart("plan.bak")));
  // Both spellings are looked for, as the file system may tell upper from lower case.
  EXPECT_FALSE(fs::exists(Chart("plan.BAK")));
  // Saved again under its own name, it keeps the file before as its backup, named "bak".
  const std::string converted = ReadText(Chart("plan.DV6"));
  Key(Qt::Key_F7);
  EXPECT_EQ(ReadText(Chart("plan.bak")), converted);
  EXPECT_FALSE(fs::exists(Chart("plan.BAK")));

  // A chart opened from its backup asks (message 30) and then for a new name.
  Open(Chart("plan.bak"));
  ui_.boxes.clear();
  ui_.answers = {platform::Answer::Ok};
  ui_.savePaths = {Chart("restored.dv6")};
  Key(Qt::Key_F7);
  ASSERT_FALSE(ui_.boxes.empty());
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 30));
  // The dialog proposes the chart's name with its normal extension, not the .bak it was opened
  // from.
  EXPECT_EQ(ui_.fileDialogs.back().fileName, "plan.dv6");
  EXPECT_EQ(window_->document().path(), Chart("restored.dv6"));
}

TEST_F(SaveOpenTest, ASummaryChartIsSavedBesideItsSource) {
  EditChart();
  // The summary state is set by hand. The target name comes from the source path, plan.dv6 giving
  // plan(overview).dv6, and plan.dv6 itself need not exist.
  state().summaryShown = true;
  state().summarySourcePath = Chart("plan.dv6");
  const std::string summary = Chart("plan(overview).dv6");
  WriteText(summary, "the last summary");

  ui_.answers = {platform::Answer::Cancel};
  Key(Qt::Key_F7);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 148));
  EXPECT_NE(ui_.boxes[0].text.find(summary), std::string::npos);
  EXPECT_EQ(ReadText(summary), "the last summary");

  ui_.answers = {platform::Answer::Ok};
  Key(Qt::Key_F7);
  EXPECT_EQ(window_->document().path(), summary);
  EXPECT_EQ(model::ChartJson(chart()), Dump(summary));
  EXPECT_EQ(window_->chartWidget().statusField().text, window_->lang().LangText(323));
  // The name is settled by the source, so neither save opened a file dialog.
  EXPECT_TRUE(ui_.fileDialogs.empty());
}

// A recent chart starts the history again; leaving a summary chart reloads its source at the
// view the file was saved with, asking first about unsaved changes.
TEST_F(SaveOpenTest, RecentChartsAndLeavingASummaryOpenTheirFile) {
  MakeChart(Chart("plan.dv6"), 12, 8);
  // The editor is already running, so the command has to pick the list up from this file in the
  // work folder. The temporary stream closes it before the command runs.
  std::ofstream(workDir_ / "dflist.tmp") << Chart("plan.dv6") << "\n";
  ExecuteCommand(*window_, editor::kCmdRecentFirst);
  ASSERT_EQ(window_->document().path(), Chart("plan.dv6"));
  EXPECT_EQ(state().history.count(), 1);
  const render::GridCell saved = state().view.ViewOrigin;

  model::AddType1Symbol(chart(), model::kInspect, 15, 20, 8, -1, -1);
  // Moved away from the saved place, so that coming back to it can only be due to the file.
  state().view.ViewOrigin = {40, 30};
  state().summaryShown = true;
  state().summarySourcePath = Chart("plan.dv6");
  ui_.answers = {platform::Answer::No};
  Key(Qt::Key_F3);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 34));
  EXPECT_FALSE(state().summaryShown);
  // MakeChart adds no Type1 symbol, so 0 means that the Inspect symbol added above was given up
  // with the answer No.
  EXPECT_EQ(chart().Type1Count, 0) << "the file as it was saved";
  EXPECT_FALSE(window_->document().modified());
  EXPECT_EQ(state().view.ViewOrigin, saved);

  ui_.boxes.clear();
  Key(Qt::Key_F3);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 103)) << "no summary chart is shown";
}

TEST_F(SaveOpenTest, AFailedOpenLeavesTheChartAsItWas) {
  EditChart();
  ui_.savePaths = {Chart("kept.dv6")};
  Menu(editor::kCmdSave);
  // The edit after the save makes the chart modified, which is what brings up message 34 in every
  // case below.
  model::AddType1Symbol(chart(), model::kInspect, 15, 11, 5, -1, -1);
  state().view.ViewOrigin = {7, 3};
  const std::string contents = model::ChartJson(chart());
  WriteText(Chart("notes.dv6"), "not a chart at all, but long enough to be read as one");

  struct Case {
    std::deque<platform::Answer> answers;
    std::string chosen;
    std::vector<int> messages;
  };
  // Cancel at message 34 stops before the file dialog. After No, a cancelled dialog gives 35, a
  // file that is not a chart gives 15 and then 146, and a missing file gives 146 without 15.
  const std::vector<Case> cases = {
      {{platform::Answer::Cancel}, Chart("notes.dv6"), {34}},
      {{platform::Answer::No}, "", {34, 35}},
      {{platform::Answer::No}, Chart("notes.dv6"), {34, 15, 146}},
      {{platform::Answer::No}, Chart("missing.dv6"), {34, 146}},
  };
  for (const Case& test : cases) {
    ui_.boxes.clear();
    ui_.answers = test.answers;
    ui_.openPaths = {test.chosen};
    Menu(editor::kCmdOpen);
    std::vector<int> shown;
    for (const auto& box : ui_.boxes)
      for (int n : {15, 34, 35, 146})
        if (ShowsMessage(box, n)) shown.push_back(n);
    EXPECT_EQ(shown, test.messages) << test.chosen;
    EXPECT_EQ(window_->document().path(), Chart("kept.dv6"));
    EXPECT_EQ(model::ChartJson(chart()), contents);
    EXPECT_GT(chart().ModifiedCount, 0);
    EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{7, 3}));
  }
  // The open dialog lists charts of every version in both cases.
  const platform::FileDialogRequest& request = ui_.fileDialogs.back();
  ASSERT_EQ(request.filters.size(), 7u);
  EXPECT_EQ(request.filters[0].label, "Druvan Charts ");
  EXPECT_EQ(request.filters[2].patterns, (std::vector<std::string>{"*.DV6", "*.dv6"}));
  EXPECT_EQ(request.directory, charts_.string() + "/");
}

class HistoryTest : public SaveOpenTest {
 protected:
  // Two charts on disk, the first one open. The view is moved after opening, so Back has a place
  // to restore that was set in the window and not read from the file.
  void SetUp() override {
    SaveOpenTest::SetUp();
    MakeChart(Chart("first.dv6"), 1, 5, "Order");
    MakeChart(Chart("second.dv6"), 30, 40, "Goods in");
    Open(Chart("first.dv6"));
    state().view.ViewOrigin = {12, 30};
  }

  // A connector in the first chart jumping to a target at (40, 60) of the second.
  void JumpToSecond() {
    editor::OpenConnectorTarget(*window_, Chart("second.dv6"), {40, 60});
  }

  // Lists those of the given messages that were shown, in the order of the boxes; other boxes are
  // passed over.
  std::vector<int> Shown(std::initializer_list<int> numbers) {
    std::vector<int> shown;
    for (const auto& box : ui_.boxes)
      for (int n : numbers)
        if (ShowsMessage(box, n)) shown.push_back(n);
    return shown;
  }

  render::GridCell View() { return state().view.ViewOrigin; }
};

TEST_F(HistoryTest, BackAndForwardThroughTheMenus) {
  JumpToSecond();
  ASSERT_EQ(window_->document().path(), Chart("second.dv6"));
  EXPECT_EQ(View().column, 39);  // one column in from the left edge
  EXPECT_LT(View().row, 60);

  Menu(editor::kCmdBack);
  EXPECT_EQ(window_->document().path(), Chart("first.dv6"));
  EXPECT_EQ(View(), (render::GridCell{12, 30}));  // where the jump started
  Menu(editor::kCmdForward);
  EXPECT_EQ(window_->document().path(), Chart("second.dv6"));
  // The menu brings back the target cell itself, not the view in column 39 that Back left. Leaving
  // by the menu does not note the view; leaving by Ctrl+B or Ctrl+F does, as the next test shows.
  EXPECT_EQ(View(), (render::GridCell{40, 60}));

  ui_.boxes.clear();
  Menu(editor::kCmdForward);
  // Message 119 marks the newest end of the history and 118, below, the oldest. The boxes are
  // cleared before the step that counts, so earlier messages do not mix in.
  EXPECT_EQ(Shown({118, 119}), std::vector<int>{119});
  Menu(editor::kCmdBack);
  ui_.boxes.clear();
  Menu(editor::kCmdBack);
  EXPECT_EQ(Shown({118, 119}), std::vector<int>{118});

  // A new jump after Back drops the place Forward would have reached.
  MakeChart(Chart("third.dv6"), 5, 5, "Invoice");
  editor::OpenConnectorTarget(*window_, Chart("third.dv6"), {5, 5});
  ui_.boxes.clear();
  Menu(editor::kCmdForward);
  EXPECT_EQ(Shown({119}), std::vector<int>{119});
  Menu(editor::kCmdBack);
  EXPECT_EQ(window_->document().path(), Chart("first.dv6"));
}

TEST_F(HistoryTest, KeyboardStepsRememberTheViewAndAMissingChartKeepsThePlace) {
  JumpToSecond();
  state().view.ViewOrigin = {50, 20};
  Key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(window_->document().path(), Chart("first.dv6"));
  state().view.ViewOrigin = {3, 4};
  Key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(window_->document().path(), Chart("second.dv6"));
  EXPECT_EQ(View(), (render::GridCell{50, 20}));
  Menu(editor::kCmdBack);
  // Ctrl+F noted (3, 4) on leaving the first chart, and the menu goes back to it.
  EXPECT_EQ(View(), (render::GridCell{3, 4}));

  // Stepping to a chart that is gone leaves the chart and the history position.
  Menu(editor::kCmdForward);
  fs::remove(Chart("first.dv6"));
  ui_.boxes.clear();
  Menu(editor::kCmdBack);
  EXPECT_EQ(Shown({146}), std::vector<int>{146});
  EXPECT_EQ(window_->document().path(), Chart("second.dv6"));
  EXPECT_EQ(state().history.position(), 2);
}

TEST_F(HistoryTest, TextLinksFindTheirLabelOrTargetOrStayWhereTheChartOpens) {
  // The second chart also gets a TARGET connector named "Dock" at (50, 20).
  MakeChart(Chart("second.dv6"), 30, 40, "Goods in", render::GridCell{50, 20});

  using Kind = editor::LinkPlace::Kind;
  // Each place holds a kind, a fallback cell and a name. A match is shown three rows below the
  // top: the Label at (30, 40) gives the view (30, 37) and the target at (50, 20) gives (50, 17).
  // Without a match the view goes to the fallback cell.
  const std::vector<std::pair<editor::LinkPlace, render::GridCell>> cases = {
      {{Kind::kLabel, {1, 1}, "Goods in"}, {30, 37}},
      {{Kind::kLabel, {1, 1}, "Nothing like it"}, {1, 1}},
      {{Kind::kTarget, {1, 1}, "Dock"}, {50, 17}},
      {{Kind::kTarget, {1, 1}, "Goods in"}, {1, 1}},  // a Label is no target
      {{Kind::kCell, {8, 9}, ""}, {8, 9}},
  };
  for (const auto& [place, view] : cases) {
    Open(Chart("first.dv6"));
    ASSERT_EQ(editor::OpenLinkedChart(*window_, Chart("second.dv6"), place), 1);
    EXPECT_EQ(window_->document().path(), Chart("second.dv6"));
    EXPECT_EQ(View(), view) << place.name;
    Menu(editor::kCmdBack);
    EXPECT_EQ(window_->document().path(), Chart("first.dv6"));
  }
}

TEST(ConvertCommand, ConvertsOldChartsAndReportsFailures) {
  // No window is needed here, so there is no fixture and the folder is made and removed by hand.
  const fs::path dir = fs::temp_directory_path() / ("druvan_convert_" + std::to_string(getpid()));
  fs::create_directories(dir);
  testing_support::ChartFileContent old;
  old.version = 3;
  old.header.ProcessName = "Old order";
  old.texts = {testing_support::TextLine(12.5f, 4.3f, "Move")};
  old.type1 = {{.kind = model::kTransport, .column = 12, .row = 4, .textRef = 0}};
  ASSERT_TRUE(testing_support::WriteChartFile((dir / "old.DV3").string(), old));

  std::ostringstream err;
  EXPECT_EQ(editor::ConvertChart((dir / "old.DV3").string(), (dir / "new.dv6").string(), "", err), 0);
  EXPECT_EQ(err.str(), "");
  // The old and the new file are both loaded, so the contents are compared after any change of
  // format.
  model::Chart converted, original;
  ASSERT_EQ(model::LoadChart(converted, (dir / "new.dv6").string()), 1);
  ASSERT_EQ(model::LoadChart(original, (dir / "old.DV3").string()), 1);
  EXPECT_EQ(converted.ChartVersion, 6);
  EXPECT_EQ(testing_support::ChartContents(converted), testing_support::ChartContents(original));

  // A repaired load is told on standard error and the chart converted all the same.
  old.type3 = {{.kind = model::kHandle, .column = 20, .row = 4}};
  // A Handle belongs to the Type1 symbols; in the Type3 table it is dropped on loading, with
  // message 155. The conversion still returns 0, and the new file has no Type3 symbol.
  ASSERT_TRUE(testing_support::WriteChartFile((dir / "repaired.DV3").string(), old));
  std::ostringstream warning;
  EXPECT_EQ(editor::ConvertChart((dir / "repaired.DV3").string(), (dir / "repaired.dv6").string(),
                                 "", warning),
            0);
  EXPECT_EQ(warning.str().rfind("155: ", 0), 0u) << warning.str();
  ASSERT_EQ(model::LoadChart(converted, (dir / "repaired.dv6").string()), 1);
  EXPECT_EQ(converted.Type3Count, 0);

  // More texts than a chart file counts: each of 820 symbols has its own copy of one shared
  // 40-line text. The save says so and writes nothing.
  testing_support::ChartFileContent shared;
  // Each text names the next one, and the last has -1, which ends the chain of 40.
  for (int i = 0; i < 40; ++i)
    shared.texts.push_back(testing_support::TextLine(0, 0, "line", 0, i < 39 ? i + 1 : -1));
  // 820 symbols with 40 texts each need 820 x 40 = 32800 records, although the file itself holds
  // 40. The number passes 32767, the largest signed 16-bit value.
  for (int i = 0; i < 820; ++i)
    shared.type1.push_back({.kind = model::kHandle, .column = static_cast<std::int16_t>(10 + i),
                            .row = 4, .textRef = 0});
  ASSERT_TRUE(testing_support::WriteChartFile((dir / "shared.dv6").string(), shared));

  struct Case {
    std::string in, out;
    std::string error;  // the start of what goes to standard error
  };
  WriteText(dir / "locked.dv6", "locked");
  fs::permissions(dir / "locked.dv6", fs::perms::owner_read);
  // The numbers are those the editor shows for the same trouble: 137 for a missing folder, 136 for
  // a read-only file. The unreadable input has no number.
  const std::vector<Case> cases = {
      {"missing.dv6", "x.dv6", "cannot read the chart file"},
      {"old.DV3", "gone/x.dv6", "137: "},
      {"old.DV3", "locked.dv6", "136: "},
      {"shared.dv6", "copies.dv6", "153: Too many text records: the texts need 32800, "},
  };
  for (const Case& test : cases) {
    std::ostringstream errors;
    EXPECT_EQ(editor::ConvertChart((dir / test.in).string(), (dir / test.out).string(), "", errors),
              1);
    EXPECT_EQ(errors.str().rfind(test.error, 0), 0u) << errors.str();
  }
  EXPECT_EQ(ReadText(dir / "locked.dv6"), "locked");
  EXPECT_FALSE(fs::exists(dir / "copies.dv6"));
  // Removing the read-only file works because deleting depends on the rights of the folder.
  fs::remove_all(dir);
}

}  // namespace
