// The listings in the running editor: the table of contents with Go to Item and Save Report,
// the symbol counts and limits, and the summary chart with its mode, reached from the menus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/text_store.h"
#include "reports/table_of_contents.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/chart_compare.h"
#include "tests/support/listing_chart.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::ChartContents;
using testing_support::Control;
using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::ShowsMessage;
using testing_support::Tick;

// The numbers by which Control and Press find the list, Go to Item and Save Report in the table of
// contents dialog.
constexpr int kListId = 822, kGoToId = 823, kSaveId = 802;

// Starts the editor on a chart file that is written first, so the tests can compare the window's
// chart with the bytes on disk.
class ListingsWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // A dot in the folder's name must not shorten the names proposed from the chart's.
    folder_ = root_ / "a.b";
    fs::create_directories(folder_);
    chartPath_ = (folder_ / "plant.dv6").string();
    model::Chart chart;
    testing_support::ChartBuilder b(chart);
    // These rows bring three Labels without a name and the icons for the summary; with the three
    // named Labels added below, the chart has 6 Labels.
    testing_support::AddSummaryRows(b);
    for (auto [name, column, row] :
         {std::tuple{"Order", 2, 3}, {"Invoice", 2, 5}, {"order copy", 30, 8}}) {
      model::SetSymbolText(chart, model::kLabel, b.RowElement(model::kLabel, column, row),
                           {{name, 0}}, 1);
    }
    ASSERT_EQ(model::SaveChart(chart, chartPath_), 1);
    StartEditing(chartPath_);
  }

  model::Chart& chart() { return window_->chart(); }
  editor::EditorState& state() { return window_->state(); }
  // Counts the boxes recorded so far that show this message, so a test can tell one showing from a
  // repeated one.
  int MessagesShown(int number) const {
    return static_cast<int>(std::count_if(ui_.boxes.begin(), ui_.boxes.end(),
                                          [number](const auto& b) { return ShowsMessage(b, number); }));
  }
  std::vector<std::string> SavedContents(const std::string& path) {
    model::Chart saved;
    // EXPECT, since the function has to return a value; after a failed load the contents compared
    // are those of whatever was read.
    EXPECT_EQ(model::LoadChart(saved, path), 1) << path;
    return ChartContents(saved);
  }

  fs::path folder_;
  std::string chartPath_;
};

TEST_F(ListingsWindowTest, TableOfContentsGoesToTheChosenLabel) {
  // The view starts 4 cells left of and above the Label, but never before 1. H30 is column 30, row
  // 8, which gives {26, 4}; J6 is column 6, row 10, which gives {2, 6}; C2 would give -2 and -1,
  // so both become 1.
  struct Case {
    int row;  // of the list
    render::GridCell view;
  } cases[] = {
      {5, {26, 4}},  // order copy at H30
      {4, {1, 1}},   // Order at C2: the top row no higher than 1
      {0, {2, 6}},   // the Label at J6, which has no text
  };
  for (const Case& c : cases) {
    // A far-off origin that none of the cases expects, so a jump that does nothing cannot pass.
    state().view.ViewOrigin = {100, 50};
    DialogDriver driver;
    // The steps are queued before the menu command because the dialog is worked while that command
    // is still running.
    driver.Then([&](QDialog& d) {
      EXPECT_EQ(d.objectName(), "TabContents");
      QListWidget* list = Control<QListWidget>(d, kListId);
      EXPECT_EQ(QApplication::focusWidget(), list);
      ASSERT_EQ(list->count(), 6);
      // The three Labels without a name first, by position.
      EXPECT_EQ(list->item(0)->text(), "J6" + QString(10, QChar(' ')));  // 9 after a J, 1 of the name
      EXPECT_EQ(list->item(3)->text(), "E2        Invoice ");
      EXPECT_EQ(list->item(4)->text(), "C2        Order ");
      EXPECT_EQ(list->item(5)->text(), "H30      order copy ");
      list->setCurrentRow(c.row);
      Press(d, kGoToId);
    });
    Menu(editor::kCmdTableOfContents);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(state().view.ViewOrigin, c.view) << c.row;
  }
}

TEST_F(ListingsWindowTest, SaveReportWritesTheListUnderTheChartsNameAndTellsAFailure) {
  const fs::path report = folder_ / "plant(TOC).txt";
  // The two answers are used up in order, one for each press of Save Report.
  ui_.savePaths = {report.string(), (root_ / "gone" / "x.txt").string()};
  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    Press(d, kSaveId);
    Press(d, kSaveId);  // into a folder that is not there
    // A failed save must leave the dialog open, so that another place can be chosen.
    EXPECT_TRUE(d.isVisible());
    Press(d, 2);
  });
  Menu(editor::kCmdTableOfContents);
  EXPECT_TRUE(driver.finished());
  ASSERT_GE(ui_.fileDialogs.size(), 1u);
  EXPECT_EQ(ui_.fileDialogs[0].fileName, "plant(TOC).txt");
  // The folder is proposed with its closing slash, and "a.b" stays whole.
  EXPECT_EQ(ui_.fileDialogs[0].directory, folder_.string() + "/");
  const std::string text = FileText(report);
  EXPECT_TRUE(text.starts_with("Table of Contents(plant.dv6)\n Printed " + state().todayDate +
                               "\n\n"))
      << text;
  EXPECT_NE(text.find("\nE2        Invoice \nC2        Order \nH30      order copy \n"),
            std::string::npos);
  // Of the two saves only the one into the missing folder brings up message 18.
  EXPECT_EQ(MessagesShown(18), 1);
}

TEST_F(ListingsWindowTest, CountsAndLimitsShowTheChartsFiguresAndCloseOnAKey) {
  DialogDriver driver;
  // The first step serves the symbol counts and the second the limits, in the order of the two
  // menu commands below.
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "ICON_COUNT");
    EXPECT_EQ(Control<QLabel>(d, 1506)->text(), "Transport");
    // Counts in this dialog are padded to three characters, those in the limits dialog to four.
    EXPECT_EQ(Control<QLabel>(d, 1536)->text(), "  1");
    EXPECT_EQ(Control<QLabel>(d, 1543)->text(), "  6");  // Labels
    QTest::keyClick(&d, Qt::Key_Space);
  });
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "SYM_VS_LIM");
    EXPECT_EQ(Control<QLabel>(d, 107)->text(), "  32");
    EXPECT_EQ(Control<QLabel>(d, 110)->text(), "   6");
    // The figure is icons times 3600 divided by lines, in whole numbers, with a star behind it.
    EXPECT_EQ(Control<QLabel>(d, 111)->text(),
              QString::asprintf("%4d*", chart().Type1Count * 3600 / chart().Type2Count));
    // The limits dialog is closed by a mouse button, where the one before took a key.
    QTest::mouseClick(&d, Qt::RightButton);
  });
  Menu(editor::kCmdSymbolCounts);
  Menu(editor::kCmdLimits);
  EXPECT_TRUE(driver.finished());
}

TEST_F(ListingsWindowTest, SummaryChartIsShownUntilF3AndSavesBesideItsSource) {
  // Contents and file bytes are kept from before the summary, because leaving it must bring back
  // the one and never have touched the other.
  const std::vector<std::string> original = ChartContents(chart());
  const std::string sourceBytes = FileText(chartPath_);
  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "SumChtSel");
    Tick(d, 852);  // Transport
    Tick(d, 853);  // Inspect
    Tick(d, 854);  // compress
    Press(d, 1);
  });
  Menu(editor::kCmdSummaryChart);
  EXPECT_TRUE(driver.finished());
  ASSERT_TRUE(state().summaryShown);
  // Showing the summary is no edit of the chart, so the document must not count as modified.
  EXPECT_FALSE(window_->document().modified());
  std::vector<int> icons;
  for (auto [slot, s] : chart().Type1Table) icons.push_back(s.kind);
  // Only the kinds ticked stay, and with compress ticked a free text stands between the two icons.
  EXPECT_EQ(icons, (std::vector<int>{model::kTransport, model::kFreeText, model::kInspect}));

  // A second summary is refused; Save As may not write over the source chart.
  editor::ExecuteCommand(*window_, editor::kCmdSummaryChart);
  EXPECT_EQ(MessagesShown(102), 1);
  // The chosen path is the source chart itself; even a yes to replacing the file must end in
  // message 171 with the summary still shown.
  ui_.savePaths = {chartPath_};
  ui_.answers = {platform::Answer::Ok};  // replace the file: yes
  Menu(editor::kCmdSaveAs);
  EXPECT_EQ(MessagesShown(171), 1);
  EXPECT_TRUE(state().summaryShown);

  // Save writes the summary chart beside the source, which stays as it was.
  const std::vector<std::string> summary = ChartContents(chart());
  // The contents were taken just before, so the file written can be compared with the chart as it
  // was shown.
  Menu(editor::kCmdSave);
  const std::string overview = (folder_ / "plant(overview).dv6").string();
  EXPECT_EQ(SavedContents(overview), summary);
  EXPECT_EQ(FileText(chartPath_), sourceBytes);

  QTest::keyClick(window_->chartWidget().viewport(), Qt::Key_F3);
  EXPECT_FALSE(state().summaryShown);
  // Leaving the summary gives the document its own path back, so a later Save goes to the source
  // chart again.
  EXPECT_EQ(window_->document().path(), chartPath_);
  EXPECT_EQ(ChartContents(chart()), original);
  // With no summary shown any more, the command has nothing to leave and answers with message 103.
  editor::ExecuteCommand(*window_, editor::kCmdLeaveSummaryChart);
  EXPECT_EQ(MessagesShown(103), 1);
}

TEST_F(ListingsWindowTest, ASummaryOfAModifiedChartAnsweredNoStartsUnchanged) {
  // The chart is marked modified so that the summary command has to ask first; No goes on without
  // saving.
  window_->document().MarkModified();
  ui_.answers = {platform::Answer::No};
  DialogDriver driver;
  driver.Then([&](QDialog& d) { Press(d, 1); });
  Menu(editor::kCmdSummaryChart);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(MessagesShown(34), 1);
  EXPECT_TRUE(state().summaryShown);
  // The count of changes starts afresh with the summary and does not carry over the mark set
  // above.
  EXPECT_EQ(chart().ModifiedCount, 0);
  // One Undo brings the whole chart back.
  const int before = chart().Type1Count;
  // No kind was ticked, so the summary holds fewer icons than the chart; a growing count after one
  // Ctrl+Z shows that they came back.
  QTest::keyClick(window_->chartWidget().viewport(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_GT(chart().Type1Count, before);
}

}  // namespace
