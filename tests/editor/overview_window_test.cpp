// The overview window through the editor: F2 shows it, it follows the chart view, dragging
// the main view's frame in it scrolls the chart, a magnifier is outlined on the chart view,
// its place survives clamping and a restart, and the two zoom dialogs.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include "editor/overview/overview_window.h"
#include "editor/shell/command_ids.h"
#include "render/overview_geometry.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"

namespace {

using testing_support::ShowsMessage;

constexpr int kCaption = editor::OverviewWindow::kCaptionHeight;
const QColor kBlue(0, 0, 255);

class OverviewWindowTest : public testing_support::ShellFixture {
 protected:
  void Begin(int mainColumns, render::GridCell origin, int zoom) {
    StartEditing();
    state().view.ColumnsAcross = mainColumns;
    state().view.ViewOrigin = origin;
    state().preferences.overviewZoom = zoom;
    // A chart area of 600 x 200 pixels: 60 columns are 10 pixels each.
    state().preferences.overviewPlace = editor::WindowPlace{0, 300, 602, 200 + kCaption + 1};
    window_->RepaintWindow();
  }

  editor::EditorState& state() { return window_->state(); }
  QWidget* view() { return window_->chartWidget().viewport(); }
  editor::OverviewWindow* overview() { return window_->overview().window(); }
  void Key(Qt::Key key) { QTest::keyClick(view(), key); }

  // The overview as it was last painted.
  render::OverviewView Shown() {
    const QSize size = overview()->chartSize();
    return render::ComputeOverview(state().view, state().preferences.overviewZoom,
                                   window_->chart().ScrollColumns, size.width(), size.height(),
                                   window_->overview().origin());
  }
  // A point of the overview's chart area in window pixels.
  static QPoint InWindow(int x, int y) { return QPoint(x + 1, y + kCaption); }
};

TEST_F(OverviewWindowTest, F2ShowsAnOverviewThatFollowsAndScrollsTheMainView) {
  Begin(20, {100, 10}, 4);
  Key(Qt::Key_F2);
  ASSERT_NE(overview(), nullptr);
  ASSERT_TRUE(overview()->isVisible());
  EXPECT_EQ(overview()->caption(), "Overview Window");
  EXPECT_EQ(window_->overview().origin().column, 100 + 10 - 30);
  EXPECT_EQ(window_->chartWidget().statusField().text, window_->lang().LangText(324));

  // The main view's frame is drawn blue where the geometry puts it.
  platform::Rect frame = render::MainFrame(state().view, Shown());
  EXPECT_EQ(overview()->picture().pixelColor(frame.left, (frame.top + frame.bottom) / 2), kBlue);

  // Dragging the frame five overview cells right moves the main view five columns right.
  const QPoint grab = InWindow((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
  QTest::mousePress(overview(), Qt::LeftButton, {}, grab);
  for (int dx = 10; dx <= 50; dx += 10) QTest::mouseMove(overview(), grab + QPoint(dx, 0));
  EXPECT_TRUE(overview()->dragging());
  QTest::mouseRelease(overview(), Qt::LeftButton, {}, grab + QPoint(50, 0));
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{105, 10}));
  EXPECT_FALSE(overview()->dragging());

  // A scroll of the main view moves the overview with it at once.
  Key(Qt::Key_Right);
  EXPECT_EQ(window_->overview().origin().column, 106 + 10 - 30);
  frame = render::MainFrame(state().view, Shown());
  EXPECT_EQ(overview()->picture().pixelColor(frame.left, (frame.top + frame.bottom) / 2), kBlue);

  // F2 hides it again and clears the status field.
  Key(Qt::Key_F2);
  EXPECT_FALSE(overview()->isVisible());
  EXPECT_TRUE(window_->chartWidget().statusField().text.empty());
}

TEST_F(OverviewWindowTest, LeavingTheWindowInTheMiddleOfADragEndsItAndScrolls) {
  Begin(20, {20, 10}, 4);
  Key(Qt::Key_F2);
  const platform::Rect frame = render::MainFrame(state().view, Shown());
  const QPoint grab = InWindow(frame.left + 5, frame.top + 5);
  QTest::mousePress(overview(), Qt::LeftButton, {}, grab);
  QTest::mouseMove(overview(), grab + QPoint(-30, 20));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(overview(), &leave);
  EXPECT_FALSE(overview()->dragging());
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{17, 12}));
  // The release that follows outside the window does nothing more.
  QTest::mouseRelease(overview(), Qt::LeftButton, {}, grab + QPoint(-300, 20));
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{17, 12}));
}

TEST_F(OverviewWindowTest, AFewerColumnsZoomIsAMagnifierOutlinedOnTheMainView) {
  Begin(30, {20, 10}, 0);
  Key(Qt::Key_F2);
  EXPECT_EQ(overview()->caption(), "Magnified Window");
  // It starts at the main view's origin and is outlined there on the chart view.
  EXPECT_EQ(window_->overview().origin(), (render::GridCell{20, 10}));
  const QImage& image = window_->chartWidget().image();
  const qreal ratio = image.devicePixelRatio();
  auto pixel = [&](int x, int y) { return image.pixelColor(QPoint(x, y) * ratio); };
  platform::Rect frame = render::MagnifierFrame(state().view, Shown());
  EXPECT_EQ(pixel(frame.right, (frame.top + frame.bottom) / 2), kBlue);

  // Scrolling the main view moves the outline with the magnified cells.
  Key(Qt::Key_Right);
  const platform::Rect moved = render::MagnifierFrame(state().view, Shown());
  EXPECT_LT(moved.right, frame.right);
  EXPECT_EQ(pixel(moved.right, (moved.top + moved.bottom) / 2), kBlue);
  EXPECT_NE(pixel(frame.right, (frame.top + frame.bottom) / 2), kBlue);

  // Home takes both views back to the chart's start.
  Key(Qt::Key_Home);
  EXPECT_EQ(window_->overview().origin(), (render::GridCell{1, 1}));
}

TEST_F(OverviewWindowTest, ABadZoomAndAPlaceOffScreenAreKeptWorkable) {
  Begin(20, {1, 1}, 9);
  state().preferences.overviewPlace = editor::WindowPlace{-40, 5, 50, 50};
  Key(Qt::Key_F2);
  ASSERT_TRUE(overview()->isVisible());
  EXPECT_EQ(overview()->geometry(), QRect(0, 26, 200, 100));
  // Zoom 9 shows the whole chart, as the last choice does.
  EXPECT_EQ(Shown().columns, window_->chart().ScrollColumns + 1);
}

TEST_F(OverviewWindowTest, TheZoomEqualToTheMainViewsIsWarnedAbout) {
  Begin(30, {1, 1}, 2);
  Key(Qt::Key_F2);
  ASSERT_FALSE(ui_.boxes.empty());
  EXPECT_TRUE(ShowsMessage(ui_.boxes.back(), 115));
  EXPECT_EQ(overview()->caption(), "Magnified Window");
}

TEST_F(OverviewWindowTest, ThePlaceIsRestoredAfterARestart) {
  editorSettings_ = true;
  Begin(20, {1, 1}, 4);
  Key(Qt::Key_F2);
  overview()->setGeometry(120, 200, 400, 150);
  window_->close();
  QApplication::processEvents();
  window_.reset();

  StartEditing();
  Key(Qt::Key_F2);
  ASSERT_TRUE(overview()->isVisible());
  EXPECT_EQ(overview()->geometry(), QRect(120, 200, 400, 150));
  EXPECT_EQ(state().preferences.overviewZoom, 4);
}

TEST_F(OverviewWindowTest, TheZoomDialogsSetTheOverviewZoomAndTheUserZoom) {
  Begin(20, {1, 1}, 4);
  Key(Qt::Key_F2);
  testing_support::DialogDriver driver;
  driver.Then([](QDialog& d) {
    QRadioButton* close = testing_support::Control<QRadioButton>(d, 1842);
    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(6, close->height() / 2));
    testing_support::Press(d, 1);
  });
  Menu(editor::kCmdOverviewZoom);
  EXPECT_EQ(state().preferences.overviewZoom, 0);
  EXPECT_EQ(overview()->caption(), "Magnified Window");

  // A character that is not a digit is refused and the dialog stays open for another entry.
  ui_.boxes.clear();
  bool stayedOpen = false;
  driver.Then([&](QDialog& d) {
    testing_support::Type(d, 101, "5x");
    testing_support::Press(d, 1);
    stayedOpen = d.isVisible();
    testing_support::Type(d, 101, "55");
    testing_support::Press(d, 1);
  });
  Menu(editor::kCmdUserZoomNumber);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 65));
  EXPECT_EQ(state().userZoomColumns, 55);
  EXPECT_TRUE(driver.finished());
}

}  // namespace
