#include "editor/shell/start_up.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "editor/shell/menu_layout.h"
#include "model/symbols.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/chart_file_writer.h"

namespace {

using testing_support::AppendText;
using testing_support::ChartFileContent;
using testing_support::ShowsMessage;
using testing_support::TextLine;
namespace fs = std::filesystem;

// Whether the second line counts as an actor depends on the prefix in force when the chart is
// loaded, so the caller supplies the whole line, prefix included.
ChartFileContent TransportChart(const std::string& actorLine) {
  ChartFileContent c;
  c.header.ProcessName = "Purchase order";
  // The lines go into the text store first because the symbol needs the reference that AppendText
  // returns. The noteRef of -1 below means no note.
  const std::int16_t text =
      AppendText(c.texts, {TextLine(-0.5f, 0.3f, "Ship order"), TextLine(-0.5f, 0.5f, actorLine)});
  c.type1 = {{.kind = model::kTransport, .column = 5, .row = 4, .textRef = text, .noteRef = -1}};
  return c;
}

// An unknown name is reported and gives the number of steps, one past the last index, so the
// caller's comparison can still run.
std::ptrdiff_t StepIndex(std::string_view name) {
  const auto steps = editor::StartUpSequence();
  const auto found = std::find_if(steps.begin(), steps.end(),
                                  [name](const editor::StartUpStep& s) { return s.name == name; });
  EXPECT_NE(found, steps.end()) << name;
  return found - steps.begin();
}

// Only the orders that matter are listed, not the full sequence, so steps without a dependency can
// be moved freely. A new step that relies on another one needs its pair here.
TEST(StartUpSequenceTest, RunsEachStepAfterWhatItNeeds) {
  // Each pair: the first step must come before the second.
  const std::pair<std::string_view, std::string_view> before[] = {
      {"symbol tables", "data files"},
      {"data files", "navigation history"},
      {"data files", "recent chart list"},
      {"recent chart list", "menus"},
      {"data files", "menus"},
      {"menus", "tool names"},
      {"tool names", "command-line chart"},
      {"prefixes", "command-line chart"},  // the first chart's actors and locations use them
      {"vector font", "command-line chart"},
      {"text store and settings", "command-line chart"},
      {"command-line chart", "caption and zoom"},
  };
  for (const auto& [first, second] : before) {
    EXPECT_LT(StepIndex(first), StepIndex(second)) << first << " before " << second;
  }
}

// Two stages are checked for each case: the arguments joined with blanks into one text, with
// quotes and outer blanks kept, and then the path taken out of that text.
TEST(StartUpArgumentTest, TakesThePathFromTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::string argument;
    std::string path;
  };
  const std::string longest(253, 'c');
  // The path ends at the closing quote, so "-extra" is dropped, and a quote that is never closed
  // runs to the end. The length limit is tested on both sides: 253 characters pass whole, 254 give
  // an empty argument instead of a shortened one.
  const Case cases[] = {
      {{}, "", ""},
      {{"/charts/a.dv6"}, "/charts/a.dv6", "/charts/a.dv6"},
      {{"\"/charts/a b.dv6\""}, "\"/charts/a b.dv6\"", "/charts/a b.dv6"},
      {{"/charts/a", "b.dv6"}, "/charts/a b.dv6", "/charts/a b.dv6"},  // unquoted blanks
      {{"\"x.dv6\" -extra"}, "\"x.dv6\" -extra", "x.dv6"},  // a short path in quotes
      {{"  \"/c/x.dv6"}, "  \"/c/x.dv6", "/c/x.dv6"},
      {{longest}, longest, longest},
      {{longest + "c"}, "", ""},  // 254 characters: ignored
  };
  for (const Case& c : cases) {
    // argv needs writable characters, so the arguments are copied. The pointers lead into these
    // strings, and storage must not grow once they have been taken.
    std::vector<std::string> storage = {"druvan6"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    const std::string argument =
        editor::StartUpChartArgument(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(argument, c.argument);
    EXPECT_EQ(editor::UnquotedChartPath(argument), c.path);
  }
}

class StartUpTest : public testing_support::ShellFixture {
 protected:
  fs::path WriteChart(const ChartFileContent& content, const std::string& name = "order.dv6") {
    const fs::path path = root_ / name;
    EXPECT_TRUE(testing_support::WriteChartFile(path.string(), content));
    return path;
  }

  // A copy of the shipped data files whose actor prefix (record 359) reads `prefix`.
  fs::path DataFolderWithActorPrefix(const std::string& prefix) {
    const fs::path folder = DataFolderWithout({});
    // Opening for both reading and writing keeps the file's contents, so the other records stay as
    // they are.
    std::fstream lang(folder / "lang6.xxx", std::ios::binary | std::ios::in | std::ios::out);
    // A whole record is written, padded with zero bytes, so nothing of the old prefix is left
    // behind the new one. The prefix must not be longer than a record, or it would run into the
    // next.
    std::string record(platform::LangTable::kRecordSize, '\0');
    record.replace(0, prefix.size(), prefix);
    // Records are numbered from 1, so number 359 begins after 358 records.
    lang.seekp((359 - 1) * platform::LangTable::kRecordSize);
    lang.write(record.data(), static_cast<std::streamsize>(record.size()));
    return folder;
  }

  // Leaves out the top and left 40 pixels, so the tool bar along the top does not count as
  // drawing. Each pixel with a grey value below 128 adds one.
  int DarkPixelsInChartArea() {
    const QImage image = window_->chartWidget().image();
    int dark = 0;
    for (int y = 40; y < image.height(); ++y) {
      for (int x = 40; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    }
    return dark;
  }
};

// No argument is a normal start: status 1, no message, and a document without a path. The backup
// still has a name of its own, as there is no chart name to derive one from.
TEST_F(StartUpTest, WithoutAChartStartsANewOne) {
  editor::MainWindow& window = Start();
  ASSERT_EQ(window.startUpStatus(), 1);
  const editor::EditorState& s = window.state();
  EXPECT_TRUE(s.startUpComplete);
  EXPECT_TRUE(window.document().unnamed());
  EXPECT_TRUE(window.document().path().empty());
  EXPECT_TRUE(s.splashShown);
  EXPECT_EQ(window.document().backupPath(), "UNTITLED.BAK");
  EXPECT_EQ(window.windowTitle().toStdString(),
            "Druvan Divuraz Chart --  NEW CHART  --  In Progress");
  EXPECT_EQ(settingsReads_, 1);
  EXPECT_TRUE(ui_.boxes.empty());
  // The run's history file is there until the shut-down.
  EXPECT_TRUE(fs::exists(workDir_ / "lfile6.xxx"));
  // Tool names come from the interface texts.
  EXPECT_EQ(window.chart().texts.kindNames[4], window.lang().LangText(75));
}

// The input that removes the splash must have no other effect, so the tool stays the label tool
// after both the key and the click.
TEST_F(StartUpTest, TheFirstKeyOrClickOnlyDismissesTheSplash) {
  editor::MainWindow& window = Start();
  QWidget* view = window.chartWidget().viewport();
  ASSERT_TRUE(window.state().splashShown);
  QTest::keyClicks(view, "t");
  EXPECT_FALSE(window.state().splashShown);
  EXPECT_EQ(window.state().currentTool, editor::kToolLabel);

  // Putting the flag back tests the click without a second start. The point below is x = 23 * 5 +
  // 10 = 125, y = 12, on the tool bar, where a press could otherwise choose a tool.
  window.state().splashShown = true;
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(23 * 5 + 10, 12));
  EXPECT_FALSE(window.state().splashShown);
  EXPECT_EQ(window.state().currentTool, editor::kToolLabel) << "the tool bar press was eaten";
}

TEST_F(StartUpTest, OpensAndPaintsTheChartOnTheCommandLine) {
  const fs::path chartFile = WriteChart(TransportChart("BY: Clerk"));
  // The plain and the quoted form of the path must lead to the same document, which is stored as
  // an absolute path without quotes.
  for (const std::string& argument : {chartFile.string(), "\"" + chartFile.string() + "\""}) {
    editor::MainWindow& window = Start(argument);
    ASSERT_EQ(window.startUpStatus(), 1);
    const editor::EditorState& s = window.state();
    EXPECT_EQ(window.document().path(), fs::absolute(chartFile).string());
    EXPECT_FALSE(window.document().unnamed());
    EXPECT_EQ(s.view.ColumnsAcross, 30);
    EXPECT_EQ(s.zoomCommand, 113);
    EXPECT_EQ(window.document().backupPath(), (root_ / "order.bak").string());
    EXPECT_EQ(window.chart().Type1Count, 1);
    EXPECT_EQ(window.windowTitle().toStdString(),
              "Druvan Divuraz Chart --  order.dv6  --  In Progress");
    EXPECT_TRUE(ui_.boxes.empty());
    // The splash goes first so that its own dark pixels cannot pass for the chart.
    DismissSplash();
    EXPECT_GT(DarkPixelsInChartArea(), 0) << "the Transport and its texts are drawn";
  }
}

// "Clerk" can become an actor name only if "WHO:" was already known when the chart was read. A
// prefix read later would leave the list without it.
TEST_F(StartUpTest, ReadsThePrefixesBeforeTheFirstChartLoads) {
  const fs::path data = DataFolderWithActorPrefix("WHO:");
  const fs::path chartFile = WriteChart(TransportChart("WHO:Clerk"));
  editor::MainWindow& window = Start(chartFile.string(), data);
  ASSERT_EQ(window.startUpStatus(), 1);
  EXPECT_EQ(window.chart().texts.actorPrefix, "WHO:");
  EXPECT_EQ(window.chart().ActorNames, std::vector<std::string>{"Clerk"});
}

TEST_F(StartUpTest, AChartThatDoesNotLoadLeavesANewUnnamedChart) {
  const fs::path damaged = root_ / "damaged.dv6";
  std::ofstream(damaged) << "this is not a chart file";
  for (const fs::path& path : {root_ / "missing.dv6", damaged}) {
    ui_.boxes.clear();
    editor::MainWindow& window = Start(path.string());
    ASSERT_EQ(window.startUpStatus(), 1);
    EXPECT_TRUE(window.document().path().empty()) << path;
    EXPECT_TRUE(window.document().unnamed());
    EXPECT_TRUE(window.chart().path.empty());
    EXPECT_EQ(window.chart().Type1Count, 0);
    EXPECT_NE(window.windowTitle().toStdString().find("NEW CHART"), std::string::npos);
    ASSERT_FALSE(ui_.boxes.empty());
    EXPECT_TRUE(ShowsMessage(ui_.boxes.back(), 146)) << ui_.boxes.back().text;
    EXPECT_NE(ui_.boxes.back().text.find(path.string()), std::string::npos);
  }
}

// Status is below zero and the start-up is not marked complete. The settings must stay unwritten
// because a start that broke off may not hold the user's real values.
TEST_F(StartUpTest, AFailedStartUpEndsWithoutWritingTheSettings) {
  struct Case {
    const char* missing;
    const char* boxSays;
  };
  for (const Case& c : {Case{"vectors1.fnt", "Msg#26"}, Case{"derwn6.xxx", "derwn6.xxx"},
                        Case{"lang6.xxx", "lang6.xxx"}}) {
    // Each case gets a fresh folder, so only its own file is missing and not those of the cases
    // before.
    fs::remove_all(root_ / "data");
    ui_.boxes.clear();
    settingsWrites_ = 0;
    editor::MainWindow& window = Start({}, DataFolderWithout({c.missing}));
    EXPECT_LT(window.startUpStatus(), 0) << c.missing;
    EXPECT_FALSE(window.state().startUpComplete);
    ASSERT_FALSE(ui_.boxes.empty());
    EXPECT_NE(ui_.boxes.back().text.find(c.boxSays), std::string::npos) << ui_.boxes.back().text;
    // Destroying the window is the shut-down, so the count of writes means something only after
    // it.
    window_.reset();
    EXPECT_EQ(settingsWrites_, 0) << c.missing;
  }
}

TEST_F(StartUpTest, TheMenusComeFromTheInterfaceTexts) {
  // A recent list of thirteen charts: the newest ten are offered, newest first.
  const auto chart = [this](const std::string& name) {
    // The lambda creates the file as well as naming it. The expectations further down call it
    // again just to get the same path.
    const fs::path path = root_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "chart";
    return path.string();
  };
  {
    // The inner block closes the list before the editor reads it. Charts are written oldest first,
    // so the long path on the last line is the newest and must come out on top.
    std::ofstream list(workDir_ / "dflist.xxx");
    for (int i = 1; i <= 12; ++i) list << chart("chart" + std::to_string(i) + ".dv6") << "\n";
    list << chart("a/very/long/folder/name/that/goes/on/process.dv6") << "\n";
  }
  editor::MainWindow& window = Start();
  const platform::LangTable& lang = window.lang();
  const QList<QAction*> menus = window.menuBar()->actions();
  ASSERT_EQ(menus.size(), 8);
  // Record numbers of the titles in menu order. Each title is shown with three blanks after it.
  const int titles[] = {1, 28, 11, 9, 21, 38, 64, 60};
  for (int i = 0; i < 8; ++i) {
    std::string title = lang.LangTextUtf8(titles[i]);
    EXPECT_EQ(menus[i]->text().toStdString(), title + "   ");
  }
  // The view menu, item by item, with the zoom check mark on Normal.
  const QList<QAction*> view = menus[2]->menu()->actions();
  // A 0 stands for a separator, the other numbers for the text record of the item.
  const int viewRecords[] = {12, 13, 14, 15, 16, 0, 17, 0, 18, 19, 0, 27};
  ASSERT_EQ(view.size(), 12);
  for (int i = 0; i < 12; ++i) {
    if (viewRecords[i] == 0) {
      EXPECT_TRUE(view[i]->isSeparator());
    } else {
      EXPECT_EQ(view[i]->text().toStdString(), lang.LangTextUtf8(viewRecords[i]));
    }
  }
  EXPECT_TRUE(view[2]->isChecked());
  EXPECT_FALSE(view[0]->isChecked());

  const QList<QAction*> file = menus[0]->menu()->actions();
  // Eleven fixed entries are followed by the ten recent charts, numbered &0 to &9. The long path
  // takes 0 and chart12 takes 1, so 9 falls to chart4, and chart1 to chart3 are left out.
  ASSERT_EQ(file.size(), 11 + 10);
  EXPECT_EQ(file[11]->text().toStdString(),
            "&0 " + editor::ShortenRecentPath(chart("a/very/long/folder/name/that/goes/on/process.dv6")));
  EXPECT_EQ(file[12]->text().toStdString(), "&1 " + editor::ShortenRecentPath(chart("chart12.dv6")));
  EXPECT_EQ(file[20]->text().toStdString(), "&9 " + editor::ShortenRecentPath(chart("chart4.dv6")));
}

}  // namespace
