// The chart analysis in the running editor: Reports > Chart Analysis, its window and buttons.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/chart_analysis/chart_analysis_feature.h"
#include "editor/report_files/report_list_dialog.h"
#include "editor/shell/command_ids.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "model/today.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::Control;
using testing_support::Press;

// The window's buttons.
constexpr int kGoTo = 767;
constexpr int kRerun = 766;
constexpr int kCopy = 765;
constexpr int kHelp = 9;

class ChartAnalysisWindowTest : public testing_support::ShellFixture {
 protected:
  // The base set-up and the start of the editor come first, since the lines after them work on
  // window_. The Handle is added through the model, so no tool or click takes part.
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing({}, DataFolderWithout({}));
    // A lone Handle far down the chart: one finding under its section.
    model::AddType1Symbol(window_->chart(), model::kHandle, model::kUnmarked, 30, 40, -1, -1);
    // The check that an analysis leaves the document unmodified rests on this reset, which has to
    // follow the adding of the Handle.
    window_->chart().ModifiedCount = 0;  // as if the chart had been opened so
  }

  // Runs the menu command and hands back the window the feature holds. The same reference is used
  // again after a rerun and after Escape. ASSERT needs a void function, hence EXPECT here.
  editor::ReportListDialog& Analyse() {
    Menu(editor::kCmdChartAnalysis);
    editor::ReportListDialog* shown = window_->chartAnalysis().window();
    EXPECT_NE(shown, nullptr);
    return *shown;
  }
};

TEST_F(ChartAnalysisWindowTest, TheMenuShowsTheFindingsAndWritesTheReportFile) {
  editor::ReportListDialog& w = Analyse();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Chart Analysis Report");
  EXPECT_EQ(w.objectName(), "ANALYSISRPT");
  EXPECT_EQ(Control<QPushButton>(w, kGoTo)->text(), "Goto Sel Msg");
  ASSERT_EQ(w.list()->count(), 2);
  EXPECT_EQ(w.list()->item(0)->text(), "Elements that belong to no segment:");
  EXPECT_EQ(w.list()->item(1)->text(), "   Handle at AN 30");
  EXPECT_EQ(FileText(workDir_ / "dsegrpt.xxx"),
            "Elements that belong to no segment:\n   Handle at AN 30\n");
  EXPECT_FALSE(window_->document().modified());
}

TEST_F(ChartAnalysisWindowTest, GotoMovesTheViewToTheFindingAndAHeadingGoesNowhere) {
  editor::ReportListDialog& w = Analyse();
  // Pressed before any setCurrentRow, so there is no chosen line and Goto answers with a message.
  Press(w, kGoTo);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_EQ(ui_.boxes[0].text, "Choose a line of the list first.");

  // A copy, not a reference, so it still holds the old origin after the view may have moved.
  const render::GridCell before = window_->state().view.ViewOrigin;
  w.list()->setCurrentRow(0);
  Press(w, kGoTo);
  EXPECT_EQ(window_->state().view.ViewOrigin.column, before.column);
  EXPECT_EQ(window_->state().view.ViewOrigin.row, before.row);

  w.list()->setCurrentRow(1);
  QTest::keyClick(w.list(), Qt::Key_Return);  // Enter on a line goes there too
  // The Handle is at column 30, row 40, and the origin stops four cells short of it both ways: 30
  // - 4 = 26 and 40 - 4 = 36.
  EXPECT_EQ(window_->state().view.ViewOrigin.column, 26);
  EXPECT_EQ(window_->state().view.ViewOrigin.row, 36);
  // Still the one box from the first press: neither the heading nor the finding raised another.
  EXPECT_EQ(ui_.boxes.size(), 1u);
}

TEST_F(ChartAnalysisWindowTest, CopyToFileWritesTheHeaderAndTheListVerbatim) {
  window_->chart().path = (root_ / "plan.dv6").string();
  editor::ReportListDialog& w = Analyse();
  const fs::path copy = root_ / "copy.txt";
  // Queued before the button is pressed, as the dialog takes its answer from here. The name
  // differs from the suggested one, so the checks tell the suggestion, made from the chart's path,
  // from the file written.
  ui_.savePaths.push_back(copy.string());
  Press(w, kCopy);
  ASSERT_FALSE(ui_.fileDialogs.empty());
  EXPECT_EQ(ui_.fileDialogs.back().fileName, "plan(Analysis).txt");
  EXPECT_EQ(ui_.fileDialogs.back().directory, root_.string());
  EXPECT_EQ(FileText(copy), "Chart Analysis (plan.dv6)\n" + model::TodayDate() +
                            "\nElements that belong to no segment:\n   Handle at AN 30\n");
}

TEST_F(ChartAnalysisWindowTest, RerunShowsTheChartAsItIsNowAndCloseHides) {
  editor::ReportListDialog& w = Analyse();
  // Emptied while the window is open; Rerun then has to replace the two old rows with the single
  // line saying there are no findings.
  model::ResetChart(window_->chart());
  Press(w, kRerun);
  ASSERT_EQ(w.list()->count(), 1);
  EXPECT_EQ(w.list()->item(0)->text(),
            "No findings: every segment follows the charting conventions.");
  w.list()->setCurrentRow(0);
  // That line counts as a chosen row, so the message asking for a choice must stay away.
  Press(w, kGoTo);
  EXPECT_TRUE(ui_.boxes.empty());
  EXPECT_EQ(FileText(workDir_ / "dsegrpt.xxx"), "");  // the report itself lists nothing
  Press(w, kHelp);
  EXPECT_EQ(ui_.helpContexts, std::vector<int>{363});
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
