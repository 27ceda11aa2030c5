// The path selections in the running editor: the Reports menu's two windows, their buttons and
// the clicks in the chart they start, driven as a user does with QTest on the offscreen
// platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "editor/path_selection/path_selection_feature.h"
#include "editor/path_selection/selection_window.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "editor/shell/help.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/chart_loader.h"
#include "model/path_files.h"
#include "model/path_marks.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/branch_chart.h"

namespace {

namespace fs = std::filesystem;
using model::SelectionClick;
using testing_support::BranchChart;
using testing_support::Joined;
using testing_support::ShowsMessage;

// Drives path selection through the real editor window and checks what a user would see. The
// fixture starts editing, fills the window's own chart with the branch rows and fixes origin and
// zoom, so a column and row can be turned into a pixel. A test opens a selection window from the
// menu, presses a button by its control number to choose the tool, and then clicks cells, which
// that tool handles. Results are read from the marks on the chart's records, the pixels of the
// repainted chart, the editor's state and the message boxes kept in ui_.
class PathSelectionWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    // The rows are built on the window's chart, so this can only follow StartEditing; the optional
    // lets the fixture exist before there is a chart.
    rows_.emplace(window_->chart());
    render::ViewState& view = window_->state().view;
    // Clicks and pixel checks both pass this view to CellCentre, so a fixed origin and zoom put a
    // given cell at the same pixel in each test.
    view.ViewOrigin = {1, 6};
    render::SetZoom(view, 24);
    window_->RepaintWindow();
    QApplication::processEvents();
  }

  editor::PathSelectionFeature& feature() { return window_->pathSelection(); }
  model::PathSelection& selection() { return feature().selection(); }
  BranchChart& rows() { return *rows_; }

  // A press in the chart at the cell's centre, or right of it by `fx` cells.
  void ClickCell(int column, int row, double fx = 0) {
    // The view is read at each click, not kept from SetUp, because a zoom command in the middle of
    // a test moves the cells. With a cell size of 24, an `fx` of 0.5 is 12 pixels right of the
    // centre, on the edge to the next column.
    const render::ViewState& view = window_->state().view;
    const platform::PointF c = editor::CellCentre(view, column, row);
    QTest::mouseClick(window_->chartWidget().viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(static_cast<int>(c.x + fx * view.cellSize), static_cast<int>(c.y)));
    QApplication::processEvents();
  }
  // Whether the chart shows blue at the cell's centre, or right of it by `fx` cells.
  bool BlueAt(int column, int row, double fx = 0) {
    // Repainting comes first, otherwise the image could still show the state before the last
    // click.
    window_->chartWidget().RepaintWindow();
    QApplication::processEvents();
    const render::ViewState& view = window_->state().view;
    const platform::PointF c = editor::CellCentre(view, column, row);
    const QColor colour = window_->chartWidget().image().pixelColor(
        static_cast<int>(c.x + fx * view.cellSize), static_cast<int>(c.y));
    // The red and green limits matter as much as the blue one: white paper has blue 255 too, but
    // fails on its red.
    return colour.blue() > 200 && colour.red() < 80 && colour.green() < 80;
  }
  // Whether the symbol in the cell is drawn blue: blue pixels in the cell off its middle
  // line, where the row's line runs.
  bool SymbolBlue(int column, int row) {
    window_->chartWidget().RepaintWindow();
    QApplication::processEvents();
    const render::ViewState& view = window_->state().view;
    const platform::PointF c = editor::CellCentre(view, column, row);
    const QImage& image = window_->chartWidget().image();
    const int half = static_cast<int>(view.cellSize / 2);
    for (int dy = -half; dy <= half; ++dy) {
      // Skips five pixel rows, -2 to 2, since a selected row's line is blue there even when the
      // symbol is not. With a cell size of 24, `dy` runs from -12 to 12 and 20 of its 25 rows are
      // searched.
      if (std::abs(dy) <= 2) continue;
      for (int dx = -half; dx <= half; ++dx) {
        const QColor colour =
            image.pixelColor(static_cast<int>(c.x) + dx, static_cast<int>(c.y) + dy);
        if (colour.blue() > 200 && colour.red() < 80 && colour.green() < 80) return true;
      }
    }
    return false;
  }
  void Press(QWidget* window, int id) {
    auto* button = window->findChild<QPushButton*>(editor::ControlName(id));
    // ASSERT_NE returns from this helper only, so a missing button is reported with its number and
    // the calling test goes on.
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
  }
  bool Told(int number) {
    // The boxes pile up during a test, so this tells that the message was shown at some time so
    // far, not that it was the last one.
    return std::any_of(ui_.boxes.begin(), ui_.boxes.end(),
                       [&](const testing_support::ShownBox& box) { return ShowsMessage(box, number); });
  }
  // The selection window that is shown and has the keyboard.
  editor::SelectionWindow* Shown(editor::SelectionWindow* window) {
    // EXPECT is used because ASSERT needs a function returning void; callers therefore repeat the
    // null check with ASSERT_NE before they use the window.
    EXPECT_NE(window, nullptr);
    if (window == nullptr) return nullptr;
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isActiveWindow());
    EXPECT_NE(QApplication::focusWidget(), nullptr);
    if (QApplication::focusWidget()) {
      EXPECT_EQ(QApplication::focusWidget()->window(), window);
    }
    return window;
  }

  std::optional<BranchChart> rows_;
};

TEST_F(PathSelectionWindowTest, ADataPathIsSelectedInTheChartAndClosingTheWindowClearsIt) {
  Menu(editor::kCmdDataAnalysis);
  editor::SelectionWindow* data = Shown(feature().dataWindow());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->objectName(), "DATASEL");

  // The point must not be blue yet, or the same check after the clicks would prove nothing.
  ASSERT_FALSE(BlueAt(6, 10, 0.5));
  // Taken before the selection starts and compared after the window is closed, so both marking and
  // clearing are covered.
  const int changes = window_->chart().ModifiedCount;
  Press(data, 103);
  EXPECT_EQ(window_->state().currentTool, editor::kToolDataPath);
  EXPECT_EQ(editor::HelpContext(window_->state()), 200);
  // The first click starts the path in row 10 and the second picks the branch in row 12. Only
  // these two rows may be marked; row 14, the other branch, must stay as it was.
  ClickCell(5, 10);
  ClickCell(10, 12);
  EXPECT_EQ(rows().Marked(), Joined({BranchChart::kFirstRow, BranchChart::kBranch70}));
  EXPECT_TRUE(BlueAt(6, 10, 0.5));  // the row's line, between the Handle and the branches
  EXPECT_FALSE(BlueAt(10, 14, 0.5));
  EXPECT_TRUE(fs::exists(workDir_ / model::kDataPathFile));

  ClickCell(10, 14);  // the other branch does not continue this one
  EXPECT_TRUE(Told(model::kMsgNotConnected));

  Press(data, 2);
  EXPECT_FALSE(data->isVisible());
  EXPECT_TRUE(rows().Marked().empty());
  EXPECT_FALSE(BlueAt(6, 10, 0.5));
  EXPECT_FALSE(window_->state().mode);
  // Closing the window has to hand the chart back to ordinary editing: no mode left on, and the
  // symbol tool that was last in use.
  EXPECT_EQ(window_->state().currentTool, window_->state().lastSymbolTool);
  EXPECT_EQ(window_->chart().ModifiedCount, changes);  // a selection is no change to save
}

TEST_F(PathSelectionWindowTest, WithoutThePlayscriptProgramTheMenuOffersItsHelp) {
  window_->state().playscriptProgramPresent = false;
  Menu(editor::kCmdPlayscript);
  EXPECT_TRUE(Told(106));
  EXPECT_EQ(feature().playscriptWindow(), nullptr);
  // No answer has been queued for the box, and the help stays closed. With Ok queued below, the
  // same command opens it.
  EXPECT_TRUE(ui_.helpContexts.empty());
  ui_.answers.push_back(platform::Answer::Ok);
  Menu(editor::kCmdPlayscript);
  EXPECT_EQ(ui_.helpContexts, std::vector<int>{editor::kHelpPlayscript});
}

TEST_F(PathSelectionWindowTest, APlayscriptPathIsSelectedAStepExcludedAndTheCloseBoxEndsIt) {
  window_->state().playscriptProgramPresent = true;
  Menu(editor::kCmdPlayscript);
  editor::SelectionWindow* playscript = Shown(feature().playscriptWindow());
  ASSERT_NE(playscript, nullptr);

  Press(playscript, 102);  // nothing selected yet
  EXPECT_TRUE(Told(model::kMsgSelectPathFirst));
  Press(playscript, 101);
  EXPECT_EQ(editor::HelpContext(window_->state()), editor::kHelpPlayscript);
  ClickCell(5, 10);
  ClickCell(10, 12);
  // Marked and drawn blue before the exclusion, so the change checked afterwards comes from the
  // click with the exclude tool.
  ASSERT_TRUE(rows().Marked().contains("T12"));
  ASSERT_TRUE(SymbolBlue(10, 12));
  Press(playscript, 102);
  EXPECT_EQ(window_->state().currentTool, editor::kToolExclude);
  EXPECT_EQ(editor::HelpContext(window_->state()), 206);
  ClickCell(10, 12);
  // An excluded step carries its own mark state and loses its blue, while its neighbour in column
  // 12 stays blue.
  EXPECT_EQ(rows().Marked(model::kMarkExcluded), std::set<std::string>{"T12"});
  EXPECT_FALSE(SymbolBlue(10, 12));
  EXPECT_TRUE(SymbolBlue(12, 12));

  // Closes the window itself instead of pressing a button in it. This way out must clear the
  // excluded marks as well as the selected ones.
  playscript->close();
  QApplication::processEvents();
  EXPECT_FALSE(playscript->isVisible());
  EXPECT_TRUE(rows().Marked().empty());
  EXPECT_TRUE(rows().Marked(model::kMarkExcluded).empty());
  EXPECT_FALSE(window_->state().mode);
}

TEST_F(PathSelectionWindowTest, AGroupIsPickedByItsStartAndEndSegments) {
  Menu(editor::kCmdDataAnalysis);
  editor::SelectionWindow* data = feature().dataWindow();
  ASSERT_NE(data, nullptr);
  // The end segment is asked for before there is a start: the press is answered with a message and
  // must not leave the editor in a mode.
  Press(data, 4107);  // no start yet
  EXPECT_TRUE(Told(model::kMsgNoStartSegment));
  EXPECT_FALSE(window_->state().mode);

  Press(data, 106);
  EXPECT_EQ(window_->state().currentTool, editor::kToolStartSegment);
  ClickCell(5, 10);
  EXPECT_FALSE(window_->state().mode);  // one click
  EXPECT_TRUE(rows().Marked().contains("S14"));
  Press(data, 4107);
  EXPECT_EQ(window_->state().currentTool, editor::kToolEndSegment);
  ClickCell(10, 12);
  EXPECT_EQ(rows().Marked(), Joined({BranchChart::kFirstRow, BranchChart::kBranch70}));
  // The group's common part holds two segments, in step with the two rows marked above.
  EXPECT_EQ(selection().group().common().size(), 2u);
  Press(data, 2);
  EXPECT_TRUE(rows().Marked().empty());
}

TEST_F(PathSelectionWindowTest, AZoomDuringTheSelectionGivesTheClicksBack) {
  Menu(editor::kCmdDataAnalysis);
  Press(feature().dataWindow(), 103);
  ClickCell(5, 10);
  // The zoom needs a chart click of its own, so it borrows the clicks with a separate tool. The
  // next click sets the centre and must not extend the path.
  editor::ExecuteCommand(*window_, editor::kCmdZoomNormal);
  EXPECT_EQ(window_->state().currentTool, editor::kToolPathZoomTarget);
  ClickCell(8, 12);  // the zoom's centre
  EXPECT_EQ(selection().click(), SelectionClick::DataPath);
  EXPECT_EQ(window_->state().currentTool, editor::kToolDataPath);
  // The path started before the zoom goes on from where it was; ClickCell finds the cell's new
  // pixel from the zoomed view.
  ClickCell(10, 12);
  EXPECT_EQ(rows().Marked(), Joined({BranchChart::kFirstRow, BranchChart::kBranch70}));
}

TEST_F(PathSelectionWindowTest, SavingDuringASelectionStoresNoMarksAndKeepsTheSelection) {
  window_->state().playscriptProgramPresent = true;
  Menu(editor::kCmdPlayscript);
  Press(feature().playscriptWindow(), 101);
  ClickCell(5, 10);
  ClickCell(10, 12);
  Press(feature().playscriptWindow(), 102);
  ClickCell(10, 12);
  const std::set<std::string> marked = rows().Marked();

  const fs::path file = root_ / "saved.dv6";
  // The path is queued before the command because the save asks for a file name while it runs.
  ui_.savePaths.push_back(file.string());
  ASSERT_EQ(editor::ExecuteCommand(*window_, editor::kCmdSave), 1);
  model::Chart saved;
  ASSERT_EQ(model::LoadChart(saved, file.string()), 1);
  // The file is loaded into a separate chart, as the one in the window still has its marks. Each
  // comparison adds 1 for a record with a mark of any kind, so 0 covers selected and excluded
  // records in all three tables.
  int marks = 0;
  for (auto [slot, s] : saved.Type1Table) marks += model::MarkState(s.attr) != model::kUnmarked;
  for (auto [slot, s] : saved.Type2Table) marks += model::MarkState(s.attr) != model::kUnmarked;
  for (auto [slot, s] : saved.Type3Table) marks += model::MarkState(s.attr) != model::kUnmarked;
  EXPECT_EQ(marks, 0);

  // The chart was loaded back: the path is still marked, the file names its records anew.
  EXPECT_TRUE(SymbolBlue(12, 12));
  EXPECT_FALSE(SymbolBlue(10, 12));  // still excluded
  EXPECT_EQ(selection().click(), SelectionClick::Exclude);
  std::vector<model::PlayscriptPathLine> lines;
  // Reads the path file against the chart now in the window. It must give the very lines the
  // selection holds, which fails if the file still names records as they were before the save.
  EXPECT_EQ(model::ReadPlayscriptPath(window_->chart(), selection().playscript().pathFile(), lines),
            0);
  EXPECT_EQ(lines, selection().playscript().lines());
  ClickCell(10, 12);  // taken back in
  EXPECT_TRUE(SymbolBlue(10, 12));
}

TEST_F(PathSelectionWindowTest, ANewChartEndsTheSelection) {
  Menu(editor::kCmdDataAnalysis);
  Press(feature().dataWindow(), 103);
  ClickCell(5, 10);
  ASSERT_TRUE(selection().dataPath().started());
  // Both the answer and the dialog driver are set up before the command, which asks for them while
  // it runs.
  ui_.answers.push_back(platform::Answer::No);  // not saved
  testing_support::DialogDriver summaryKey;  // the new chart's summary key, closed unchanged
  summaryKey.Then([](QDialog& d) { d.reject(); });
  editor::ExecuteCommand(*window_, editor::kCmdNewChart);
  EXPECT_FALSE(window_->state().mode);
  EXPECT_EQ(selection().click(), SelectionClick::None);
  EXPECT_FALSE(selection().dataPath().started());
}

}  // namespace
