// The chart view window on the offscreen platform: presses become cells for the pointer
// handler, drawing outside paint events lands on the view at once, exclusive-or drawing
// inverts, the scroll bars move the view, and a chart read from a file shows at every zoom.
#include "gui/chart_widget.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "model/chart.h"
#include "model/chart_loader.h"
#include "render/pens.h"
#include "render/strokes.h"
#include "tests/support/test_application.h"
#include "tests/support/chart_builder.h"
#include "tests/support/chart_file_writer.h"
#include "support/shipped_files.h"

namespace {

using gui::ChartPress;
using gui::ChartViewKind;
using gui::ChartWidget;

// Drives a live chart view with synthetic mouse, scroll and resize events, then checks the calls
// that reach a recording handler, the pixels of the view's image and the shared view state. The
// fixture owns the chart, view state and font that the widget works on, so a test may change them
// directly, but must repaint before reading pixels. Derived fixtures open the view as a viewer, or
// write a chart file for the test to load and draw.
struct RecordingHandler final : gui::ChartPointerHandler {
  void Pressed(const gui::ChartPress& press) override { presses.push_back(press); }
  void Released(int x, int y, gui::MouseButton button) override { releases.push_back({x, y, button}); }
  void Moved(int, int, bool) override { ++moves; }

  struct Release {
    int x, y;
    gui::MouseButton button;
  };
  std::vector<gui::ChartPress> presses;
  std::vector<Release> releases;
  int moves = 0;
};

QRgb Rgb(platform::Rgb c) { return qRgb(c.r, c.g, c.b); }

class ChartWidgetTest : public testing::Test {
 protected:
  // The kind is a parameter so that a derived fixture can choose the viewer, since the widget is
  // built here.
  explicit ChartWidgetTest(gui::ChartViewKind kind = gui::ChartViewKind::Editor)
      : widget_(builder_.chart(), view_, state_, font_, kind) {
    widget_.SetPointerHandler(&handler_);
    widget_.resize(800, 600);
    widget_.show();
    // Delivers the pending show, resize and paint events, so that the image and cell size are
    // settled before a test body reads them.
    QApplication::processEvents();
  }

  model::Chart& chart() { return builder_.chart(); }
  QWidget* viewport() { return widget_.viewport(); }
  // Columns and rows count from the view's origin, and rows also start below the tool bar band.
  // With the origin at column 1 and a cell size of 26, column 12 has its centre at 11.5 * 26 =
  // 299.
  QPoint CentreOf(int column, int row) const {
    const double c = view_.cellSize;
    return QPoint(static_cast<int>((column - view_.ViewOrigin.column + 0.5) * c),
                  static_cast<int>((row - view_.ViewOrigin.row + 0.5) * c + view_.chartTop));
  }
  // The image is indexed in its own pixels, which match the view's units only at a density of 1;
  // the density test converts its points itself.
  QRgb Pixel(QPoint at) const { return widget_.image().pixel(at); }

  QApplication& app_ = testing_support::TestApplication();  // before any widget
  testing_support::ChartBuilder builder_;
  render::ViewState view_;
  render::RenderState state_;
  render::VectorFont font_;
  RecordingHandler handler_;
  // Declared last, so it is built after the objects handed to its constructor and destroyed before
  // them and the handler.
  gui::ChartWidget widget_;
};

TEST_F(ChartWidgetTest, PaintsTheViewSizedToTheClientArea) {
  EXPECT_EQ(widget_.image().size(), viewport()->size());
  EXPECT_EQ(view_.clientWidth, viewport()->width());
  // Thirty columns fill the width, so the cell size must follow the resize below.
  EXPECT_DOUBLE_EQ(view_.cellSize, viewport()->width() / 30.0);
  // A grid dot at a cell centre, the tool bar band white.
  EXPECT_EQ(Pixel(CentreOf(12, 8)), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(CentreOf(12, 8) + QPoint(3, 3)), qRgb(255, 255, 255));
  widget_.resize(620, 500);
  QApplication::processEvents();
  EXPECT_EQ(widget_.image().size(), viewport()->size());
  EXPECT_DOUBLE_EQ(view_.cellSize, viewport()->width() / 30.0);
}

// The view draws at the screen's pixel density (QT_SCALE_FACTOR sets it for a second run of
// this test) and smooths its curves: a one-unit line is as many pixels thick as a unit has, and
// a Handle's circle has grey edges.
TEST_F(ChartWidgetTest, DrawsAtThePixelDensityOfTheScreenWithSmoothedCurves) {
  const qreal ratio = viewport()->devicePixelRatioF();
  // Checks that the requested scale took effect; otherwise the second run could pass at a density
  // of 1 and prove nothing.
  if (const char* scale = std::getenv("QT_SCALE_FACTOR")) EXPECT_EQ(ratio, std::atof(scale));
  builder_.Symbol(model::kHandle, 12, 8);
  builder_.Line(model::kSolidLine, 12, 10, 16, 10);
  widget_.RepaintWindow();
  const QImage& image = widget_.image();
  EXPECT_EQ(image.devicePixelRatio(), ratio);
  EXPECT_EQ(image.size(), viewport()->size() * ratio);

  const auto device = [ratio](double units) { return static_cast<int>(units * ratio); };
  const QPoint line = CentreOf(14, 10);
  int thickness = 0;
  // Walks down a slice three units either side of the line, midway between its ends, and counts
  // black pixels. At a density of 2 that is 12 pixels, of which 2 must be black.
  for (int y = device(line.y() - 3); y < device(line.y() + 3); ++y) {
    thickness += image.pixel(device(line.x()), y) == qRgb(0, 0, 0);
  }
  EXPECT_EQ(thickness, device(1));

  const QPoint handle = CentreOf(12, 8);
  const int reach = static_cast<int>(view_.cellSize / 2);
  int grey = 0;
  for (int y = device(handle.y() - reach); y < device(handle.y() + reach); ++y) {
    for (int x = device(handle.x() - reach); x < device(handle.x() + reach); ++x) {
      const QRgb p = image.pixel(x, y);
      // A pixel neither black nor white can only come from a smoothed edge, as nothing here is
      // coloured.
      grey += p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255);
    }
  }
  EXPECT_GT(grey, 0);
}

TEST_F(ChartWidgetTest, PressesReachTheHandlerAsCellsWithTheirOffsets) {
  // An origin away from 1 shows that it is added to the cell: column 15 is only the fifth one
  // visible.
  view_.ViewOrigin = {11, 21};
  widget_.RepaintWindow();
  const QPoint centre = CentreOf(15, 24);
  const int quarter = static_cast<int>(view_.cellSize / 4);
  QTest::mousePress(viewport(), Qt::LeftButton, {}, centre + QPoint(quarter, 0));
  QTest::mouseRelease(viewport(), Qt::LeftButton, {}, centre + QPoint(quarter, 0));
  // Just inside the left edge of the same column: at a cell size of 26 the quarter is 6 and the
  // offset -11, or -0.42 of a cell. That counts as between columns, while the quarter-cell offset
  // above does not.
  QTest::mousePress(viewport(), Qt::RightButton, {}, centre + QPoint(-2 * quarter + 1, 0));
  ASSERT_EQ(handler_.presses.size(), 2u);
  const gui::ChartPress& left = handler_.presses[0];
  EXPECT_EQ(left.button, gui::MouseButton::kLeft);
  EXPECT_FALSE(left.onToolBar);
  // Must stop the test if there is no cell, because the next lines dereference it.
  ASSERT_TRUE(left.cell);
  EXPECT_EQ(left.cell->column, 15);
  EXPECT_EQ(left.cell->row, 24);
  EXPECT_NEAR(left.cell->fx, 0.25, 0.05);
  EXPECT_FALSE(left.cell->betweenColumns);
  const gui::ChartPress& right = handler_.presses[1];
  EXPECT_EQ(right.button, gui::MouseButton::kRight);
  ASSERT_TRUE(right.cell);
  EXPECT_EQ(right.cell->column, 15);
  EXPECT_TRUE(right.cell->betweenColumns);
  ASSERT_EQ(handler_.releases.size(), 1u);
  EXPECT_EQ(handler_.releases[0].button, gui::MouseButton::kLeft);
}

TEST_F(ChartWidgetTest, APressOnTheToolBarIsMarkedAndCanSinkTheButton) {
  // Buttons are 23 wide, so x = 124 lies 9 into the button with index 5. The event only marks the
  // press as on the tool bar; the button sinks in the ToolBarPress call below.
  QTest::mousePress(viewport(), Qt::LeftButton, {}, QPoint(5 * 23 + 9, 12));
  ASSERT_EQ(handler_.presses.size(), 1u);
  EXPECT_TRUE(handler_.presses[0].onToolBar);
  EXPECT_EQ(widget_.ToolBarPress(5 * 23 + 9, 12), 5);
  EXPECT_TRUE(widget_.toolBar().pressed[5]);
  // x = 115 is 5 * 23, the left edge of button 5: dark grey while sunk and white again once
  // released.
  EXPECT_EQ(Pixel({115, 10}), Rgb(render::kDarkGrey));
  int button = 0;
  // The release falls on another button, x = 47 in index 2, and is reported as 3, counting from
  // one. Button 5 is raised all the same.
  EXPECT_EQ(widget_.ToolBarRelease(2 * 23 + 1, 12, button), 1);  // Originate
  EXPECT_EQ(button, 3);
  EXPECT_EQ(Pixel({115, 10}), qRgb(255, 255, 255));
  QTest::mousePress(viewport(), Qt::LeftButton, {}, QPoint(29 * 23 + 40, 12));
  EXPECT_FALSE(handler_.presses.back().onToolBar);  // the status field
}

TEST_F(ChartWidgetTest, APressPastTheUsableGridHasNoCellAndCanSaySo) {
  view_.ViewOrigin = {1490, 1};
  widget_.RepaintWindow();
  // The press is still delivered, but without a cell, so a handler has to test for one before
  // using it.
  QTest::mousePress(viewport(), Qt::LeftButton, {}, CentreOf(1500, 5));
  ASSERT_EQ(handler_.presses.size(), 1u);
  EXPECT_FALSE(handler_.presses[0].cell);
  widget_.SetOutsideGridText("OUTSIDE");
  widget_.ShowOutsideGrid();
  EXPECT_EQ(widget_.statusField().text, "OUTSIDE");
  widget_.ShowStatus("");
  EXPECT_TRUE(widget_.statusField().text.empty());
}

TEST_F(ChartWidgetTest, DrawsOutsidePaintEventsAndInvertsWithExclusiveOr) {
  // Four pixels off the centre, to miss the grid dot and start from white.
  const QPoint at = CentreOf(20, 12) + QPoint(4, 4);
  ASSERT_EQ(Pixel(at), qRgb(255, 255, 255));
  // White over white gives 255 ^ 255 = 0, black; the same stroke again gives 0 ^ 255 = 255, which
  // restores the background. The flush comes before the mode is switched back, so the stroke is
  // drawn while exclusive-or is on.
  const auto xorLine = [&](render::Canvas& canvas) {
    canvas.surface().SetXorMode(true);
    canvas.SetPen(render::kWhitePen);
    render::DrawSegment(canvas, at.x() - 5, at.y(), at.x() + 5, at.y());
    canvas.Flush();
    canvas.surface().SetXorMode(false);
  };
  widget_.DrawOnView(xorLine);
  EXPECT_EQ(Pixel(at), qRgb(0, 0, 0));
  widget_.DrawOnView(xorLine);
  EXPECT_EQ(Pixel(at), qRgb(255, 255, 255));
  // No flush and no event processing here: the stroke must be in the image once DrawOnView
  // returns.
  widget_.DrawOnView([&](render::Canvas& canvas) {
    canvas.SetPen(render::kRedPen);
    render::DrawSegment(canvas, at.x(), at.y(), at.x() + 3, at.y());
  });
  EXPECT_EQ(Pixel(at), qRgb(255, 0, 0));
}

TEST_F(ChartWidgetTest, ScrollBarsMoveTheViewByLinesPagesAndThumb) {
  QScrollBar* across = widget_.horizontalScrollBar();
  QScrollBar* down = widget_.verticalScrollBar();
  EXPECT_EQ(across->minimum(), 0);
  EXPECT_EQ(across->maximum(), 100);
  QSignalSpy scrolled(&widget_, &gui::ChartWidget::viewScrolled);
  across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(view_.ViewOrigin.column, 2);
  // A page is 29 columns, one fewer than the 30 visible, so one column stays in sight. The view
  // goes from column 2 to 31, where the bar reads 30.
  across->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(view_.ViewOrigin.column, 2 + 29);
  EXPECT_EQ(across->value(), 30);
  down->triggerAction(QAbstractSlider::SliderSingleStepSub);  // already at the first row
  EXPECT_EQ(view_.ViewOrigin.row, 1);
  // The step that could not move the view sent no signal, so only the two column moves are
  // counted.
  EXPECT_EQ(scrolled.count(), 2);
  // Holding the slider down, moving it and letting go imitates dragging the thumb.
  down->setSliderDown(true);
  down->setSliderPosition(50);
  down->setSliderDown(false);
  EXPECT_EQ(view_.ViewOrigin.row, 50);
  EXPECT_EQ(down->value(), 49);  // the repaint puts the thumb where row 50 lies
  ASSERT_EQ(scrolled.count(), 3);
  EXPECT_EQ(scrolled.at(2).at(0).value<render::ScrollAxis>(), render::ScrollAxis::Vertical);
}

TEST_F(ChartWidgetTest, KeyboardPointerOperationsMoveAndClickThePointer) {
  // Where the pointer is: its cell and how far it is from the cell's centre.
  const auto pointer = [&] {
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    render::CellPoint cell;
    EXPECT_TRUE(render::PointToCell(view_, at.x(), at.y(), cell));
    // The two offsets together must stay under a tenth of a cell, so each use of this helper also
    // proves that the pointer sits on a centre.
    EXPECT_LT(std::abs(cell.fx) + std::abs(cell.fy), 0.1);
    return std::make_pair(cell.column, cell.row);
  };
  // Starts off the centre on both axes, so that snapping has something to correct.
  QCursor::setPos(viewport()->mapToGlobal(CentreOf(4, 4) + QPoint(7, -6)));
  widget_.SnapPointerToCell();
  EXPECT_EQ(pointer(), std::make_pair(4, 4));
  widget_.MovePointerByCells(2, 1);
  EXPECT_EQ(pointer(), std::make_pair(6, 5));
  // The click goes through the same handler as a mouse press and carries the cell the pointer was
  // moved to.
  widget_.ClickAtPointer(gui::MouseButton::kRight);
  ASSERT_EQ(handler_.presses.size(), 1u);
  EXPECT_EQ(handler_.presses[0].button, gui::MouseButton::kRight);
  ASSERT_TRUE(handler_.presses[0].cell);
  EXPECT_EQ(handler_.presses[0].cell->column, 6);
  EXPECT_EQ(handler_.presses[0].cell->row, 5);
}

class ViewerWidgetTest : public ChartWidgetTest {
 protected:
  ViewerWidgetTest() : ChartWidgetTest(gui::ChartViewKind::Viewer) {}
};

TEST_F(ViewerWidgetTest, HasNoToolBarBandOrStatusField) {
  EXPECT_EQ(view_.chartTop, 0);
  // The same point that hits a tool bar button in the editor is an ordinary chart press here.
  QTest::mousePress(viewport(), Qt::LeftButton, {}, QPoint(5 * 23 + 9, 12));
  ASSERT_EQ(handler_.presses.size(), 1u);
  EXPECT_FALSE(handler_.presses[0].onToolBar);
  widget_.ShowStatus("hidden");
  EXPECT_TRUE(widget_.statusField().text.empty());
  // Rows start at the top: the first grid dot sits half a cell down.
  EXPECT_EQ(Pixel(CentreOf(3, 1)), qRgb(0, 0, 0));
}

// --- A chart read from a file, at every zoom --------------------------------------------

std::string ShippedFontFolder() {
  return testing_support::ShippedFilesFolder().string();
}

// Writes a chart of two steps, a line and a label to a temporary file while the fixture is built.
// The test loads it into the chart the widget already shows, and the file is removed with the
// fixture.
class LoadedChartTest : public ChartWidgetTest {
 protected:
  LoadedChartTest() {
    platform::SilentMessages messages;
    // Success is 0 here, unlike the chart loader, which returns 1. The texts are drawn with this
    // font.
    EXPECT_EQ(render::LoadVectorFont(font_, ShippedFontFolder(), messages), 0);
    testing_support::ChartFileContent file;
    using testing_support::TextLine;
    // The order matters: the step refers to text 0 and the label to text 1.
    file.texts.push_back(TextLine(-0.4f, 0.3f, "MMMMMMMM"));  // a step's label line
    file.texts.push_back(TextLine(0.1f, -0.1f, "LINE"));
    model::Type1Symbol step;
    step.kind = model::kDoOperation;
    step.attr = model::WithColour(model::kUnmarked, 3);  // red
    step.column = 6;
    step.row = 4;
    step.textRef = 0;
    file.type1.push_back(step);
    // The copy keeps row 4; its text index is cleared so that the step's text is not drawn a
    // second time under the Handle.
    model::Type1Symbol other = step;
    other.kind = model::kHandle;
    other.attr = model::kUnmarked;
    other.column = 9;
    other.textRef = -1;
    file.type1.push_back(other);
    model::Type2Symbol line;
    line.kind = model::kSolidLine;
    // Runs from the step to the Handle, leaving columns 7 and 8 with nothing but the line, which
    // the test looks for at column 7.
    line.column1 = 6;
    line.row1 = line.row2 = 4;
    line.column2 = 9;
    file.type2.push_back(line);
    model::Type3Symbol label;
    label.kind = model::kLabel;
    label.column = 2;
    label.row = label.topRow = label.bottomRow = 4;
    label.textRef = 1;
    file.type3.push_back(label);
    path_ = (std::filesystem::temp_directory_path() /
             ("chart_widget_test_" + std::to_string(::getpid()) + ".dv6"))
                .string();
    EXPECT_TRUE(testing_support::WriteChartFile(path_, file));
  }
  ~LoadedChartTest() override { std::filesystem::remove(path_); }

  // Inked pixels inside a box of the view, of one colour or of any but white.
  int Ink(QRect box, std::optional<QRgb> colour = std::nullopt) const {
    int n = 0;
    // QRect's bottom and right are the last pixels inside it, so the loops include them.
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        const QRgb p = widget_.image().pixel(x, y);
        n += colour ? p == *colour : p != qRgb(255, 255, 255);
      }
    }
    return n;
  }
  // A box of the view whose corner lies where a text anchored at (column, row) starts, in
  // cells.
  QRect Box(double column, double row, double across, double down) const {
    const double c = view_.cellSize;
    const QPoint at(static_cast<int>((column - view_.ViewOrigin.column + 0.5) * c),
                    static_cast<int>((row - view_.ViewOrigin.row + 0.5) * c + view_.chartTop));
    // At least one pixel each way, so a box never vanishes at a small zoom, and clipped to the
    // image, so that no pixel outside it is read.
    return QRect(at, QSize(std::max(static_cast<int>(c * across), 1),
                           std::max(static_cast<int>(c * down), 1)))
        .intersected(widget_.image().rect());
  }
  // The half cell taken off cancels the one Box adds, so the box starts at the cell's own corner.
  QRect CellBox(int column, int row) const { return Box(column - 0.5, row - 0.5, 1, 1); }

  std::string path_;
};

TEST_F(LoadedChartTest, ShowsGridLabelsTextsAndColoursAtEveryZoom) {
  ASSERT_EQ(model::LoadChart(chart(), path_), 1);
  // Without this option the check for red in the step's cell could not be relied on.
  widget_.screenPaint().options.showColours = true;
  for (int command : {111, 112, 113, 114, 115, 116, 118}) {
    SCOPED_TRACE(command);
    // Each round starts from the same corner, whatever the zoom before it left behind.
    view_.ViewOrigin = {1, 1};
    ASSERT_TRUE(render::ApplyZoomCommand(view_, chart(), command, 25));
    widget_.RepaintWindow();
    // The coloured step and the plain Handle beside it, joined by the line.
    EXPECT_GT(Ink(CellBox(6, 4), qRgb(255, 0, 0)), 0);
    // The Handle is unmarked, so it has to show in black even with colours on.
    EXPECT_GT(Ink(CellBox(9, 4), qRgb(0, 0, 0)), 0);
    EXPECT_GT(Ink(CellBox(7, 4), qRgb(0, 0, 0)), 0);
    // The step's text below it and the Label's inside its box.
    EXPECT_GT(Ink(Box(5.6, 4.3, 1.5, 0.2)), 0);
    // The label at (2, 4) with its text offset (0.1, -0.1) starts at (2.1, 3.9); likewise the step
    // at (6, 4) with (-0.4, 0.3) starts at (5.6, 4.3).
    EXPECT_GT(Ink(Box(2.1, 3.9, 0.8, 0.15)), 0);
    // Row letters down the left and column numbers along the top of the chart area.
    const int c = static_cast<int>(view_.cellSize);
    // Two cells below the top of the chart area is where the third row starts. The minimum of two
    // pixels keeps the strip wide enough to hold ink at the smallest cells.
    EXPECT_GT(Ink(QRect(0, 26 + 2 * c, std::max(c / 2, 2), c)), 0);
    EXPECT_GT(Ink(QRect(10 * c, 26, c, std::max(c / 4, 2))), 0);
    // Grid dots up to 60 columns across.
    const QPoint emptyCell = CentreOf(5, 2);
    // Compares two truths, so a dot must be there up to 60 columns and must be absent beyond. No
    // symbol touches cell (5, 2), as they all lie on row 4.
    EXPECT_EQ(Pixel(emptyCell) == qRgb(0, 0, 0), view_.ColumnsAcross <= 60);
  }
}

}  // namespace
