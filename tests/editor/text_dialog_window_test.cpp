// The text dialog in the running editor: the pointer tool's click on a symbol opens it, and
// the stored text is drawn on the chart.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "model/symbol_refs.h"
#include "model/symbol_tables.h"
#include "model/text_store.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"

namespace {

using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::Type;

class TextDialogWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Start();
    ASSERT_EQ(window_->startUpStatus(), 1);
    DismissSplash();
  }

  QWidget* view() { return window_->chartWidget().viewport(); }
  QPoint CellCentre(int column, int row) {
    const render::ViewState& v = window_->state().view;
    return {static_cast<int>((column - v.ViewOrigin.column + 0.5) * v.cellSize),
            static_cast<int>((row - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop};
  }
  // Pixels that are not white in the cells below the symbol.
  int InkBelow(int column, int row) {
    QApplication::processEvents();
    const QImage image = view()->grab().toImage();
    const QPoint centre = CellCentre(column, row);
    const int cell = static_cast<int>(window_->state().view.cellSize);
    int ink = 0;
    for (int y = centre.y() + cell / 4; y < centre.y() + cell; ++y)
      for (int x = centre.x() - cell / 2; x < centre.x() + cell / 2; ++x)
        if (image.rect().contains(x, y) && image.pixelColor(x, y) != Qt::white) ++ink;
    return ink;
  }
};

TEST_F(TextDialogWindowTest, ThePointerToolOpensASymbolsTextAndTheTextIsDrawn) {
  const render::ViewState& v = window_->state().view;
  const int column = v.ViewOrigin.column + 3;
  const int row = v.ViewOrigin.row + 3;
  const int slot = model::AddType1Symbol(window_->chart(), model::kTransport, model::kUnmarked,
                                         column, row, -1, -1);
  ASSERT_GT(slot, 0);
  window_->RepaintWindow();
  const int before = InkBelow(column, row);

  DialogDriver driver;
  driver.Then([](QDialog& d) {
    EXPECT_EQ(d.objectName(), "ICON_TEXT1A");
    Type(d, 301, "Move the crate");
    Press(d, 1);
  });
  QTest::keyClicks(view(), "x");  // the pointer tool
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, CellCentre(column, row));
  EXPECT_TRUE(driver.finished());

  const std::vector<model::TextRecord> lines = model::SymbolTextLines(
      window_->chart(), model::TextRefOfKind(window_->chart(), model::kTransport, slot));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text(), "Move the crate");
  EXPECT_GT(InkBelow(column, row), before);
}

}  // namespace
