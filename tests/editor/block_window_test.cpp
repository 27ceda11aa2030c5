// Block selection, copy, cut and paste in the running editor: the mouse chooses the block,
// the keys copy, cut and paste it, the preview refuses taken cells and moves with the arrow
// keys, and a block copied in one editor pastes in another.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <memory>

#include "editor/block/block_select_mode.h"
#include "editor/block/paste_mode.h"
#include "model/block_copy.h"
#include "model/paste_buffer.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/chart_compare.h"

namespace {

using namespace testing_support;

class BlockWindowTest : public ShellFixture {
 protected:
  // An Originate at (12, 10) with a text and a Transport at (16, 10), joined by a Solid Line.
  editor::MainWindow& StartWithSymbols() {
    editor::MainWindow& window = Start();
    EXPECT_GT(window.startUpStatus(), 0);
    DismissSplash();
    model::Chart& chart = window.chart();
    const int originate = model::AddType1Symbol(chart, model::kOriginate, 15, 12, 10, -1, -1);
    model::SetSymbolText(chart, model::kOriginate, originate, {{"order", 0}},
                         model::kPlaceLeftBelow);
    model::AddType2Symbol(chart, model::kSolidLine, 15, 12, 10, 16, 10, -1, -1);
    model::AddType1Symbol(chart, model::kTransport, 15, 16, 10, -1, -1);
    window.RepaintWindow();
    return window;
  }

  QWidget* View(editor::MainWindow& window) { return window.chartWidget().viewport(); }

  QPoint CellPoint(editor::MainWindow& window, int column, int row) {
    const platform::PointF c = editor::CellCentre(window.state().view, column, row);
    return QPoint(static_cast<int>(c.x), static_cast<int>(c.y));
  }

  void Click(editor::MainWindow& window, int column, int row) {
    QTest::mouseClick(View(window), Qt::LeftButton, Qt::NoModifier, CellPoint(window, column, row));
  }

  void Key(editor::MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(View(window), key, modifiers);
  }

  // The colour of the preview cross's left arm at a cell, clear of the cell's grid dot.
  QColor CrossColour(editor::MainWindow& window, int column, int row) {
    return window.chartWidget().image().pixelColor(CellPoint(window, column, row) - QPoint(8, 0));
  }

  // Pixels of the cell's square that are mostly blue.
  int BluePixels(editor::MainWindow& window, int column, int row) {
    const QImage& image = window.chartWidget().image();
    const int half = static_cast<int>(window.state().view.cellSize / 2);
    const QPoint centre = CellPoint(window, column, row);
    int count = 0;
    for (int y = centre.y() - half; y < centre.y() + half; ++y) {
      for (int x = centre.x() - half; x < centre.x() + half; ++x) {
        const QColor c = image.pixelColor(x, y);
        count += c.blue() > 200 && c.red() < 80 && c.green() < 80 ? 1 : 0;
      }
    }
    return count;
  }

  // Selects the rectangle (11, 9) to (17, 11) with Ctrl+S and two clicks.
  void SelectBlock(editor::MainWindow& window) {
    Key(window, Qt::Key_S, Qt::ControlModifier);
    Click(window, 11, 9);
    Click(window, 17, 11);
  }

  bool PasteBufferThere() const { return model::PasteBufferExists(workDir_.string()); }
};

TEST_F(BlockWindowTest, SelectCopyAndPasteWithThePreview) {
  editor::MainWindow& window = StartWithSymbols();
  model::Chart& chart = window.chart();
  SelectBlock(window);
  const auto* selection = window.state().mode.As<editor::BlockSelectMode>();
  ASSERT_NE(selection, nullptr);
  EXPECT_TRUE(selection->selected());
  EXPECT_EQ(model::CountBlockMarks(chart), 3);
  EXPECT_EQ(window.state().currentTool, editor::kToolBlockSelected);
  EXPECT_GT(BluePixels(window, 16, 10), 0);  // the marked Transport shows blue

  Key(window, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(PasteBufferThere());
  EXPECT_EQ(model::CountBlockMarks(chart), 0);
  EXPECT_FALSE(window.state().mode);
  EXPECT_EQ(BluePixels(window, 16, 10), 0);

  Key(window, Qt::Key_V, Qt::ControlModifier);
  const auto* paste = window.state().mode.As<editor::PasteMode>();
  ASSERT_NE(paste, nullptr);
  // With its origin at (15, 9) the Originate would land on the Transport.
  Click(window, 15, 9);
  EXPECT_TRUE(paste->previewShown());
  EXPECT_TRUE(paste->Collides());
  EXPECT_EQ(CrossColour(window, 15, 9), QColor(255, 0, 0));
  Click(window, 15, 9);  // the same cell again: refused
  EXPECT_EQ(chart.Type1Count, 2);

  for (int i = 0; i < 3; ++i) Key(window, Qt::Key_Down);
  Key(window, Qt::Key_Left);
  EXPECT_EQ(paste->previewCell(), (render::GridCell{14, 12}));
  EXPECT_FALSE(paste->Collides());
  EXPECT_EQ(CrossColour(window, 14, 12), QColor(0, 0, 255));
  Key(window, Qt::Key_Return);
  EXPECT_FALSE(paste->previewShown());
  EXPECT_EQ(chart.Type1Count, 4);
  EXPECT_EQ(model::FindType1At(chart, 15, 13), model::kOriginate);
  EXPECT_EQ(model::FindType1At(chart, 19, 13), model::kTransport);
  EXPECT_NE(model::FindHorizontalLineCovering(chart, 17, 13), 0);
  int slot = 0;
  model::FindType1At(chart, 15, 13, &slot);
  EXPECT_EQ(model::SymbolTextLines(chart, chart.Type1Table[slot].textRef).at(0).text(), "order");
  EXPECT_TRUE(window.state().mode.As<editor::PasteMode>());  // ready to paste again

  Key(window, Qt::Key_Z, Qt::ControlModifier);  // one Undo takes the paste back
  EXPECT_EQ(chart.Type1Count, 2);
  EXPECT_EQ(chart.Type2Count, 1);
}

TEST_F(BlockWindowTest, CutThenOneUndoGivesTheChartBack) {
  editor::MainWindow& window = StartWithSymbols();
  model::Chart& chart = window.chart();
  const auto before = ChartContents(chart);
  SelectBlock(window);
  Key(window, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(chart.Type1Count + chart.Type2Count, 0);
  EXPECT_TRUE(PasteBufferThere());
  EXPECT_FALSE(window.state().mode);

  Key(window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ChartContents(chart), before);
}

TEST_F(BlockWindowTest, WithoutASelectionCutAndCopySayNoBlockAndANewSelectionDropsTheBuffer) {
  editor::MainWindow& window = StartWithSymbols();
  Key(window, Qt::Key_C, Qt::ControlModifier);
  ASSERT_FALSE(ui_.boxes.empty());
  EXPECT_TRUE(ShowsMessage(ui_.boxes.back(), 39));
  Key(window, Qt::Key_V, Qt::ControlModifier);
  EXPECT_TRUE(ShowsMessage(ui_.boxes.back(), 10));
  EXPECT_FALSE(window.state().mode);

  // An empty rectangle selects nothing to copy.
  Key(window, Qt::Key_S, Qt::ControlModifier);
  Click(window, 30, 14);
  Click(window, 32, 16);
  const std::size_t shown = ui_.boxes.size();
  Key(window, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(ui_.boxes.size(), shown + 1);
  EXPECT_TRUE(ShowsMessage(ui_.boxes.back(), 39));

  SelectBlock(window);
  Key(window, Qt::Key_C, Qt::ControlModifier);
  ASSERT_TRUE(PasteBufferThere());
  Key(window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(PasteBufferThere());
  Click(window, 11, 9);  // the first corner of a new block
  EXPECT_FALSE(PasteBufferThere());

  Key(window, Qt::Key_F1);
  ASSERT_FALSE(ui_.helpContexts.empty());
  EXPECT_EQ(ui_.helpContexts.back(), 230);
  // Any other command ends the selection and its marks.
  Click(window, 17, 11);
  EXPECT_EQ(model::CountBlockMarks(window.chart()), 3);
  Key(window, Qt::Key_F7);
  EXPECT_FALSE(window.state().mode);
  EXPECT_EQ(model::CountBlockMarks(window.chart()), 0);
}

// Two editors share the working folder: what one copies, the other pastes.
TEST_F(BlockWindowTest, ABlockCopiedInOneEditorPastesInAnother) {
  editor::MainWindow& first = StartWithSymbols();
  SelectBlock(first);
  Key(first, Qt::Key_C, Qt::ControlModifier);

  ScriptedUi secondUi;
  editor::MainWindow second(secondUi, ShippedDataFolder().string(), {}, RecordingSettings());
  ASSERT_GT(second.startUpStatus(), 0);
  second.resize(1000, 700);
  second.show();
  QApplication::processEvents();
  second.state().splashShown = false;
  Key(second, Qt::Key_V, Qt::ControlModifier);
  Click(second, 20, 12);
  Click(second, 20, 12);
  model::Chart& pasted = second.chart();
  EXPECT_EQ(model::FindType1At(pasted, 21, 13), model::kOriginate);
  EXPECT_EQ(model::FindType1At(pasted, 25, 13), model::kTransport);
  EXPECT_EQ(pasted.TextRecordCount, 1);
  EXPECT_TRUE(secondUi.boxes.empty());
}

}  // namespace
