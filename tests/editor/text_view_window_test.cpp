// The label trace (F8) and text view (F9) modes through the editor: clicks on the chart fill
// the text view window, Go To scrolls to the element found, Close and the keys end the modes.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "editor/shell/command_ids.h"
#include "model/kinds.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/chart_builder.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"

namespace {

class TextViewWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    builder_ = std::make_unique<testing_support::ChartBuilder>(chart());
    testing_support::ChartBuilder& b_ = *builder_;
    state().view.ViewOrigin = {1, 1};
    state().view.ColumnsAcross = 40;
    // Item A along row 5 from its Label; a Correction feeds row 8 from it.
    labelA_ = b_.RowElement(model::kLabel, 1, 5);
    b_.Line(model::kSolidLine, 3, 5, 24, 5);
    handle_ = b_.Symbol(model::kHandle, 6, 5);
    b_.Line(model::kCorrection, 10, 5, 11, 8);
    b_.Line(model::kSolidLine, 11, 8, 20, 8);
    b_.Symbol(model::kInspect, 15, 8);
    // A flow that starts at a Closing Bracket.
    b_.RowElement(model::kLabel, 1, 12);
    b_.Line(model::kSolidLine, 3, 12, 20, 12);
    b_.Bracket(model::kClosingBracket, 20, 13, 12, 14);
    b_.Line(model::kSolidLine, 20, 13, 30, 13);
    b_.Symbol(model::kInspect, 25, 13);
    // A step on no flow.
    b_.Symbol(model::kHandle, 35, 20);
    model::SetSymbolText(chart(), model::kLabel, labelA_, {{"::Order", 0}, {"Customer", 0}},
                         model::kPlaceUnchanged);
    window_->RepaintWindow();
  }

  editor::EditorState& state() { return window_->state(); }
  model::Chart& chart() { return window_->chart(); }
  gui::TextViewWindow& textView() { return window_->textView().window(); }
  QWidget* view() { return window_->chartWidget().viewport(); }
  std::string Lang(int record) { return window_->lang().LangText(record); }

  void Key(Qt::Key key) { QTest::keyClick(view(), key); }
  void ClickCell(int column, int row) {
    const render::ViewState& v = state().view;
    const int x = static_cast<int>((column - v.ViewOrigin.column + 0.5) * v.cellSize);
    const int y = static_cast<int>((row - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop;
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }

  std::unique_ptr<testing_support::ChartBuilder> builder_;
  int labelA_ = 0;
  int handle_ = 0;
};

TEST_F(TextViewWindowTest, TheLabelTraceFindsWhatHeadsTheClickedFlow) {
  Key(Qt::Key_F8);
  ASSERT_TRUE(textView().isVisible());
  EXPECT_EQ(textView().windowTitle().toStdString(), window_->lang().LangTextUtf8(192));
  EXPECT_EQ(state().currentTool, editor::kToolLabelTrace);

  ClickCell(6, 5);
  EXPECT_EQ(textView().heading(), "Label at Grid E1");
  // The item type shows without its colons.
  EXPECT_EQ(textView().lines(), (std::vector<std::string>{"Order", "Customer"}));

  // A step fed by a Correction is traced through it to the Label of the row that feeds it.
  ClickCell(15, 8);
  EXPECT_EQ(textView().heading(), "Label at Grid E1");

  ClickCell(25, 13);
  EXPECT_EQ(textView().heading(), Lang(504) + " M20");
  EXPECT_EQ(textView().lines(), (std::vector<std::string>{"No Text Entered"}));

  ClickCell(35, 20);
  EXPECT_EQ(textView().heading(), Lang(503));
  EXPECT_TRUE(textView().lines().empty());
  ClickCell(38, 22);
  EXPECT_EQ(textView().heading(), Lang(502));

  // Go To puts the element found four cells from the corner, or at the edge.
  ClickCell(25, 13);
  QTest::mouseClick(textView().goToButton(), Qt::LeftButton);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{16, 9}));
  ClickCell(18, 12);  // row 12's flow
  EXPECT_EQ(textView().heading(), "Label at Grid L1");
  QTest::mouseClick(textView().goToButton(), Qt::LeftButton);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{1, 8}));

  // F8 again ends the mode and hides the window.
  Key(Qt::Key_F8);
  EXPECT_FALSE(textView().isVisible());
  EXPECT_FALSE(state().mode);
}

TEST_F(TextViewWindowTest, TheTextViewShowsTheClickedSymbolsVisibleTexts) {
  std::vector<model::TypedLine> lines;
  for (int i = 1; i <= 6; ++i) lines.push_back({"line " + std::to_string(i), 0});
  lines.push_back({"BY: Clerk", 'h'});
  lines.push_back({"H[Manual]manual.htm", '~'});
  lines.push_back({"more of the link", 'c'});
  ASSERT_EQ(model::SetSymbolText(chart(), model::kHandle, handle_, lines, model::kPlaceUnchanged),
            9);

  Key(Qt::Key_F9);
  ASSERT_TRUE(textView().isVisible());
  EXPECT_EQ(state().currentTool, editor::kToolTextView);
  EXPECT_EQ(textView().goToButton()->text().toStdString(), window_->lang().LangTextUtf8(343));
  ClickCell(6, 5);
  EXPECT_EQ(textView().heading(), Lang(193) + " E6");
  EXPECT_EQ(textView().lines(),
            (std::vector<std::string>{"line 1", "line 2", "line 3", "line 4", "line 5", "line 6",
                                      "Manual"}));
  EXPECT_EQ(textView().windowTitle().toStdString(),
            window_->lang().LangTextUtf8(194) + " " + model::KindName(chart(), model::kHandle));

  ClickCell(30, 25);
  EXPECT_EQ(textView().heading(), Lang(196));
  EXPECT_TRUE(textView().lines().empty());

  // F8 during the text view switches to the trace; F9 during the trace ends it rather than
  // going back to the text view; Close ends either.
  Key(Qt::Key_F8);
  ASSERT_TRUE(textView().isVisible());
  EXPECT_EQ(state().currentTool, editor::kToolLabelTrace);
  EXPECT_TRUE(textView().heading().empty());
  Key(Qt::Key_F9);
  EXPECT_FALSE(textView().isVisible());
  Key(Qt::Key_F9);
  ASSERT_TRUE(textView().isVisible());
  QTest::mouseClick(textView().closeButton(), Qt::LeftButton);
  EXPECT_FALSE(textView().isVisible());
  EXPECT_FALSE(state().mode);
}

TEST_F(TextViewWindowTest, GoToOpensTheSymbolsTextDialogAndShowsTheTextAfterwards) {
  Key(Qt::Key_F9);
  ClickCell(15, 8);
  EXPECT_EQ(textView().lines(), (std::vector<std::string>{Lang(195)}));
  testing_support::DialogDriver driver;
  driver.Then([](QDialog& d) {
    testing_support::Type(d, 301, "Check the invoice");
    testing_support::Press(d, 1);
  });
  QTest::mouseClick(textView().goToButton(), Qt::LeftButton);
  EXPECT_TRUE(driver.finished());
  EXPECT_TRUE(textView().isVisible());
  EXPECT_EQ(textView().lines(), (std::vector<std::string>{"Check the invoice"}));
}

TEST_F(TextViewWindowTest, TheMenuItemsSwitchBetweenTheModesAndAnyOtherCommandEndsThem) {
  Menu(editor::kCmdLabelTrace);
  ASSERT_TRUE(textView().isVisible());
  Menu(editor::kCmdTextView);
  ASSERT_TRUE(textView().isVisible());
  EXPECT_EQ(state().currentTool, editor::kToolTextView);
  EXPECT_EQ(textView().windowTitle().toStdString(), window_->lang().LangTextUtf8(191));
  Menu(editor::kCmdZoomClose);
  EXPECT_FALSE(textView().isVisible());
}

}  // namespace
