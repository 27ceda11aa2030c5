// The text mover through the editor: F4, a press on a symbol picks up its text, dragging a
// handle moves its line (or the whole text) by the records it stands for, one drag is one
// Undo, and the offsets are kept by a save. An empty cell drags the magnifier's frame.
#include <gtest/gtest.h>

#include <QTest>

#include "editor/mouse/text_moving.h"
#include "editor/shell/command_ids.h"
#include "model/chart_saver.h"
#include "model/symbol_refs.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/chart_builder.h"
#include "tests/editor/shell_fixture.h"

namespace {

constexpr int kColumns = 40;

struct Offset {
  float dx = 0;
  float dy = 0;
};

class TextMoverWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    // A view whose cells are whole pixels, so that a drag by two cells is exactly that.
    window_->resize(window_->width() - view()->width() % kColumns, window_->height());
    QApplication::processEvents();
    ASSERT_EQ(view()->width() % kColumns, 0);
    state().view.ColumnsAcross = kColumns;
    state().view.ViewOrigin = {1, 1};
    window_->RepaintWindow();
    cell_ = state().view.cellSize;
  }

  // A Handle at (10, 8) whose text has a link with a long continuation, saved and loaded
  // again: the save writes an empty terminator line after the continuation.
  void LoadLinkedText() {
    testing_support::ChartBuilder b(chart());
    const int slot = b.Symbol(model::kHandle, 10, 8);
    model::SetSymbolText(chart(), model::kHandle, slot,
                         {{"Check order", 0},
                          {"H[Manual]", '~'},
                          {"docs/handling-manual.htm", 'c'},
                          {"then file it", 0}},
                         model::kPlaceUnchanged);
    path_ = (root_ / "moved.dv6").string();
    ASSERT_EQ(model::SaveChart(chart(), path_), 1);
    ASSERT_EQ(window_->document().Open(path_), 1);
    state().view.ColumnsAcross = kColumns;
    state().view.ViewOrigin = {1, 1};
    window_->RepaintWindow();
  }

  editor::EditorState& state() { return window_->state(); }
  model::Chart& chart() { return window_->chart(); }
  QWidget* view() { return window_->chartWidget().viewport(); }
  int HandleSlot() { return (*chart().Type1Table.begin()).slot; }

  std::vector<model::TextRecord> Lines() {
    return model::SymbolTextLines(chart(), model::TextRefOfKind(chart(), model::kHandle, HandleSlot()));
  }
  std::vector<Offset> Offsets() {
    std::vector<Offset> offsets;
    for (const model::TextRecord& r : Lines()) offsets.push_back({r.dx, r.dy});
    return offsets;
  }
  QPoint CellCentre(int column, int row) {
    const render::ViewState& v = state().view;
    return QPoint(static_cast<int>((column - v.ViewOrigin.column + 0.5) * v.cellSize),
                  static_cast<int>((row - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop);
  }
  const editor::TextMover& Mover() {
    const auto* mode = state().mode.As<editor::TextMovingMode>();
    EXPECT_NE(mode, nullptr);
    return mode->mover();
  }
  QPoint Handle(int target) {
    const platform::PointF at = Mover().HandleAt(chart(), state().view, target);
    return QPoint(static_cast<int>(at.x), static_cast<int>(at.y));
  }
  // Drags from `from` by (dx, dy) pixels in a few steps.
  void Drag(QPoint from, int dx, int dy) {
    QTest::mousePress(view(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) {
      QTest::mouseMove(view(), from + QPoint(dx * step / 4, dy * step / 4));
    }
    QTest::mouseRelease(view(), Qt::LeftButton, {}, from + QPoint(dx, dy));
  }

  double cell_ = 0;
  std::string path_;
};

TEST_F(TextMoverWindowTest, DraggingALineMovesOnlyThatLineAndIsOneUndo) {
  LoadLinkedText();
  const std::vector<model::TextRecord> loaded = Lines();
  ASSERT_EQ(loaded.size(), 5u);
  ASSERT_EQ(loaded[3].text(), "") << "the terminator the save wrote";
  ASSERT_EQ(loaded[4].text(), "then file it");
  const std::vector<Offset> before = Offsets();

  QTest::keyClick(view(), Qt::Key_F4);
  ASSERT_EQ(state().currentTool, editor::kToolTextMoving);
  QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(10, 8));
  ASSERT_TRUE(Mover().pickedUp());
  EXPECT_EQ(chart().ModifiedCount, 0) << "picking up changes nothing";
  // The handles show: the last line's is a small dark circle left of its text.
  const QImage& image = window_->chartWidget().image();
  const QPoint ring = Handle(4) + QPoint(0, 2);
  EXPECT_LT(image.pixelColor(ring * image.devicePixelRatio()).lightness(), 128);

  // The last line, past the empty terminator, two cells right.
  Drag(Handle(4), static_cast<int>(2 * cell_), 0);
  std::vector<Offset> after = Offsets();
  ASSERT_EQ(after.size(), 5u);
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(after[i].dx, before[i].dx + (i == 4 ? 2.0f : 0.0f));
    EXPECT_FLOAT_EQ(after[i].dy, before[i].dy);
  }
  EXPECT_GT(chart().ModifiedCount, 0);
  EXPECT_EQ(Lines()[3].text(), "") << "the terminator stays";

  // One Undo puts it back, Redo moves it again.
  QTest::keyClick(view(), Qt::Key_Z, Qt::ControlModifier);
  after = Offsets();
  EXPECT_FLOAT_EQ(after[4].dx, before[4].dx);
  QTest::keyClick(view(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_FLOAT_EQ(Offsets()[4].dx, before[4].dx + 2.0f);

  // The offset is kept by a save and a load.
  ASSERT_EQ(model::SaveChart(chart(), path_), 1);
  ASSERT_EQ(window_->document().Open(path_), 1);
  after = Offsets();
  ASSERT_EQ(after.size(), 5u);
  EXPECT_FLOAT_EQ(after[4].dx, before[4].dx + 2.0f);
  EXPECT_FLOAT_EQ(after[0].dx, before[0].dx);
}

TEST_F(TextMoverWindowTest, TheWholeTextHandleMovesEveryLineAndAMissDragsNothing) {
  LoadLinkedText();
  const std::vector<Offset> before = Offsets();
  QTest::keyClick(view(), Qt::Key_F4);
  QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(10, 8));
  ASSERT_TRUE(Mover().pickedUp());

  // A press four pixels beside a handle picks nothing to drag.
  Drag(Handle(0) + QPoint(4, 0), static_cast<int>(cell_), 0);
  EXPECT_FALSE(Mover().dragging());
  std::vector<Offset> after = Offsets();
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_FLOAT_EQ(after[i].dx, before[i].dx);

  // The whole text one cell down: continuation lines and the terminator too.
  Drag(Handle(editor::TextMover::kWholeText), 0, static_cast<int>(cell_));
  after = Offsets();
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(after[i].dy, before[i].dy + 1.0f);
    EXPECT_FLOAT_EQ(after[i].dx, before[i].dx);
  }

  // F5 ends the mode; the pointer tool is current.
  QTest::keyClick(view(), Qt::Key_F5);
  EXPECT_FALSE(state().mode);
  EXPECT_EQ(state().currentTool, editor::kToolPointer);
}

TEST_F(TextMoverWindowTest, AConnectorsTextsStayAndAnotherSymbolsTextIsPickedUp) {
  testing_support::ChartBuilder b(chart());
  b.RowElement(model::kConnector, 20, 10);
  const int transport = b.Symbol(model::kTransport, 14, 12);
  model::SetSymbolText(chart(), model::kTransport, transport, {{"Carry", 0}},
                       model::kPlaceUnchanged);
  window_->RepaintWindow();
  QTest::keyClick(view(), Qt::Key_M);
  ASSERT_EQ(state().currentTool, editor::kToolTextMoving);
  QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(20, 10));
  ASSERT_FALSE(ui_.boxes.empty());
  EXPECT_TRUE(testing_support::ShowsMessage(ui_.boxes.back(), 32));
  QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(14, 12));
  EXPECT_EQ(Mover().slot(), transport);
}

TEST_F(TextMoverWindowTest, AnEmptyCellDragsTheMagnifiersFrame) {
  state().preferences.overviewZoom = 0;  // 10 columns: a magnifier of the 40-column view
  QTest::keyClick(view(), Qt::Key_F2);
  ASSERT_TRUE(window_->overview().magnifierShown());
  ASSERT_EQ(window_->overview().origin(), (render::GridCell{1, 1}));
  QTest::keyClick(view(), Qt::Key_F4);
  Drag(CellCentre(12, 12), static_cast<int>(3 * cell_), static_cast<int>(2 * cell_));
  EXPECT_EQ(window_->overview().origin(), (render::GridCell{4, 3}));
  EXPECT_FALSE(window_->overview().magnifierDragging());
}

}  // namespace
