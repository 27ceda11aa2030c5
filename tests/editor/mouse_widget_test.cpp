// Mouse editing through the real chart view: QTest presses on the offscreen platform reach
// the engine as cells, and the start figures of a line appear on the view.
#include <gtest/gtest.h>

#include <QTest>

#include "editor/mouse/chart_mouse.h"
#include "gui/chart_widget.h"
#include "render/vector_font.h"
#include "tests/editor/mouse_fixture.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/test_application.h"
#include "tests/support/chart_compare.h"

namespace {

using namespace testing_support;

std::vector<std::string> Contents(const std::string& records) {
  model::Chart expected;
  AddRecords(expected, records);
  return ChartContents(expected);
}

class MouseWidgetTest : public ::testing::Test {
 protected:
  MouseWidgetTest()
      : widget_(shell_.chart(), shell_.state().view, renderState_, font_,
                gui::ChartViewKind::Editor),
        mouse_(shell_, widget_, [this](int x, int y) {
          menus_.emplace_back(x, y);
          return 0;
        }) {
    widget_.SetPointerHandler(&mouse_);
    widget_.resize(960, 720);
    widget_.show();
    QApplication::processEvents();
    render::SetZoom(shell_.state().view, 30);
    widget_.RepaintWindow();
  }

  QPoint CellPoint(int column, int row, double fx = 0) {
    const platform::PointF c = editor::CellCentre(shell_.state().view, column, row);
    return QPoint(static_cast<int>(c.x + fx * shell_.state().view.cellSize), static_cast<int>(c.y));
  }

  void Click(Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(widget_.viewport(), button, Qt::NoModifier, at);
  }

  QApplication& app_ = TestApplication();  // before any widget
  RecordingShell shell_;
  render::RenderState renderState_;
  render::VectorFont font_;
  gui::ChartWidget widget_;
  editor::ChartMouse mouse_;
  std::vector<std::pair<int, int>> menus_;
};

TEST_F(MouseWidgetTest, ClicksPlaceAndJoinIcons) {
  shell_.SelectTool(model::kOriginate);
  Click(Qt::LeftButton, CellPoint(8, 8));
  shell_.SelectTool(model::kTransport);
  Click(Qt::LeftButton, CellPoint(12, 8));
  EXPECT_EQ(ChartContents(shell_.chart()), Contents("S1 8,8; L12 8,8 12,8; S4 12,8"));

  Click(Qt::RightButton, CellPoint(8, 8));  // picks up the Originate's kind
  EXPECT_EQ(shell_.state().placementTool, model::kOriginate);
  Click(Qt::RightButton, CellPoint(20, 12));  // an empty cell: the context menu
  ASSERT_EQ(menus_.size(), 1u);
  EXPECT_EQ(menus_[0], std::make_pair(CellPoint(20, 12).x(), CellPoint(20, 12).y()));
}

TEST_F(MouseWidgetTest, LineStartShowsItsStubUntilTheSecondClick) {
  shell_.SelectTool(model::kSolidLine);
  const QPoint start = CellPoint(10, 8);
  Click(Qt::LeftButton, start);
  // The stub runs on the centre line from a quarter to three quarters of a cell right.
  const QColor stub = widget_.image().pixelColor(CellPoint(10, 8, 0.5));
  EXPECT_EQ(stub, QColor(0, 0, 255));
  EXPECT_EQ(shell_.state().placement.step, 1);

  Click(Qt::LeftButton, CellPoint(16, 8));
  EXPECT_EQ(ChartContents(shell_.chart()), Contents("L12 10,8 16,8"));
}

TEST_F(MouseWidgetTest, PressesInTheToolBarBandAndPastTheGridPlaceNothing) {
  shell_.SelectTool(model::kTransport);
  Click(Qt::LeftButton, QPoint(400, 10));
  shell_.state().view.ViewOrigin.column = 1480;  // the right part of the view is past the grid
  Click(Qt::LeftButton, CellPoint(1505, 8));
  EXPECT_EQ(ChartContents(shell_.chart()), Contents(""));
  EXPECT_EQ(shell_.status, "text 96");
}

}  // namespace

namespace {

using namespace testing_support;

class RunningEditorMouseTest : public ShellFixture {
 protected:
  // A click at `fx` cells right of a cell's centre.
  void ClickCell(editor::MainWindow& window, Qt::MouseButton button, int column, int row,
                 double fx = 0) {
    const platform::PointF c = editor::CellCentre(window.state().view, column, row);
    const double x = c.x + fx * window.state().view.cellSize;
    QTest::mouseClick(window.chartWidget().viewport(), button, Qt::NoModifier,
                      QPoint(static_cast<int>(x), static_cast<int>(c.y)));
  }
};

// The tool comes from its key or its tool bar button; the press below the tool bar places it.
TEST_F(RunningEditorMouseTest, ToolKeysAndToolBarChooseWhatThePressPlaces) {
  editor::MainWindow& window = Start();
  ASSERT_GT(window.startUpStatus(), 0);
  DismissSplash();
  QWidget* view = window.chartWidget().viewport();

  QTest::keyClick(view, Qt::Key_T);  // Transport
  ClickCell(window, Qt::LeftButton, 10, 8);
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 23 + 10, 12));  // Originate
  ClickCell(window, Qt::LeftButton, 14, 8);
  EXPECT_EQ(ChartContents(window.chart()), Contents("S4 10,8; L12 10,8 14,8; S1 14,8"));

  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);  // Undo: the Originate and its line
  EXPECT_EQ(ChartContents(window.chart()), Contents("S4 10,8"));
}

// A repaint while an Alternative waits for its second click keeps its start dot; once the
// placement is abandoned the next repaint takes it away.
TEST_F(RunningEditorMouseTest, RepaintsKeepThePendingStartMarkUntilItIsAbandoned) {
  editor::MainWindow& window = Start();
  ASSERT_GT(window.startUpStatus(), 0);
  DismissSplash();
  QWidget* view = window.chartWidget().viewport();
  QTest::keyClick(view, Qt::Key_A);  // Alternative
  ClickCell(window, Qt::LeftButton, 10, 8);
  const platform::PointF centre = editor::CellCentre(window.state().view, 10, 8);
  // Inside the dot, below its centre, where neither the grid dot nor the stub lies.
  const QPoint dot(static_cast<int>(centre.x), static_cast<int>(centre.y) + 1);

  window.RepaintChartArea();
  EXPECT_EQ(window.chartWidget().image().pixelColor(dot), QColor(Qt::black));
  QTest::keyClick(view, Qt::Key_Escape);
  window.RepaintChartArea();
  EXPECT_EQ(window.state().placement.step, 0);
  EXPECT_NE(window.chartWidget().image().pixelColor(dot), QColor(Qt::black));
}

// A cell that holds an icon takes no second one from a click off its centre, where the line
// through the cell runs: another tool's click places nothing, the icon's own tool lifts it.
TEST_F(RunningEditorMouseTest, AClickOffAnIconsCentreStacksNoSecondIcon) {
  editor::MainWindow& window = Start();
  ASSERT_GT(window.startUpStatus(), 0);
  DismissSplash();
  QWidget* view = window.chartWidget().viewport();
  QTest::keyClick(view, Qt::Key_O);  // Originate
  ClickCell(window, Qt::LeftButton, 10, 8);
  QTest::keyClick(view, Qt::Key_T);  // Transport
  ClickCell(window, Qt::LeftButton, 16, 8);
  QTest::keyClick(view, Qt::Key_H);  // Handle
  ClickCell(window, Qt::LeftButton, 13, 8);
  const std::vector<std::string> placed =
      Contents("S1 10,8; S4 16,8; S3 13,8; L12 10,8 13,8; L12 13,8 16,8");
  ASSERT_EQ(ChartContents(window.chart()), placed);

  QTest::keyClick(view, Qt::Key_D);  // Do Operation
  ClickCell(window, Qt::LeftButton, 13, 8, -0.4);
  EXPECT_EQ(ChartContents(window.chart()), placed);
  QTest::keyClick(view, Qt::Key_H);
  ClickCell(window, Qt::LeftButton, 13, 8, 0.4);
  EXPECT_EQ(ChartContents(window.chart()),
            Contents("S1 10,8; S4 16,8; L12 10,8 13,8; L12 13,8 16,8"));
}

// Lifting a symbol and putting it down elsewhere is one change: one Undo puts it back.
TEST_F(RunningEditorMouseTest, OneUndoTakesBackAMove) {
  editor::MainWindow& window = Start();
  ASSERT_GT(window.startUpStatus(), 0);
  DismissSplash();
  QWidget* view = window.chartWidget().viewport();
  QTest::keyClick(view, Qt::Key_O);
  ClickCell(window, Qt::LeftButton, 10, 8);
  QTest::keyClick(view, Qt::Key_T);
  ClickCell(window, Qt::LeftButton, 14, 8);
  const std::vector<std::string> before = ChartContents(window.chart());
  ClickCell(window, Qt::LeftButton, 14, 8);  // lifted
  ClickCell(window, Qt::LeftButton, 18, 8);  // and put down, joined again
  ASSERT_EQ(ChartContents(window.chart()),
            Contents("S1 10,8; L12 10,8 18,8; S4 18,8"));
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ChartContents(window.chart()), before);
}

}  // namespace
