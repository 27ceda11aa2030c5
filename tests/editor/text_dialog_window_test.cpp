// The text dialog in the running editor: the pointer tool's click on a symbol opens it, and
// the stored text is drawn on the chart.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <tuple>

#include "model/symbol_refs.h"
#include "model/symbol_tables.h"
#include "model/text_store.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "support/shipped_files.h"

namespace {

using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::Type;

class TextDialogWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
  }

  QWidget* view() { return window_->chartWidget().viewport(); }
  QPoint CellCentre(int column, int row) {
    const render::ViewState& v = window_->state().view;
    return {static_cast<int>((column - v.ViewOrigin.column + 0.5) * v.cellSize),
            static_cast<int>((row - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop};
  }
  // The slot of the sample's step whose text begins with `first`.
  int StepBeginningWith(const std::string& first) {
    for (const auto [slot, s] : window_->chart().Type1Table) {
      const auto lines = model::SymbolTextLines(window_->chart(), s.textRef);
      if (!lines.empty() && lines[0].text() == first) return slot;
    }
    return 0;
  }
  // Opens the text of the Type1 symbol at `slot` with the pointer tool.
  void OpenText(int slot) {
    const model::Type1Symbol& s = window_->chart().Type1Table[slot];
    QTest::keyClicks(view(), "x");
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, CellCentre(s.column, s.row));
  }
  std::vector<model::TextRecord> LinesOf(int slot) {
    return model::SymbolTextLines(window_->chart(), window_->chart().Type1Table[slot].textRef);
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

// A text dialog takes the keyboard as it opens: it is the active window, and typing goes to its
// first empty line (the first line of a text whose lines are all filled).
TEST_F(TextDialogWindowTest, TheDialogTakesTheKeyboardOnItsFirstEmptyLine) {
  const render::ViewState& v = window_->state().view;
  const int column = v.ViewOrigin.column + 7, row = v.ViewOrigin.row + 7;
  const int oneLine = model::AddType1Symbol(window_->chart(), model::kHandle, model::kUnmarked,
                                            column, row, -1, -1);
  model::SetSymbolText(window_->chart(), model::kHandle, oneLine, {{"a"}},
                       model::kPlaceLeftBelow);
  const int full = model::AddType1Symbol(window_->chart(), model::kHandle, model::kUnmarked,
                                         column + 4, row, -1, -1);
  model::SetSymbolText(window_->chart(), model::kHandle, full,
                       {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}, model::kPlaceLeftBelow);
  struct Case {
    int slot;
    int focused;
  };
  for (const Case c : {Case{oneLine, 302}, Case{full, 301}}) {
    SCOPED_TRACE(c.slot);
    DialogDriver driver;
    driver.Then([&](QDialog& d) {
      EXPECT_EQ(QApplication::activeWindow(), &d);
      EXPECT_EQ(QApplication::focusWidget(), testing_support::Control<QLineEdit>(d, c.focused));
      Press(d, 2);
    });
    OpenText(c.slot);
    EXPECT_TRUE(driver.finished());
  }
}

// On the sample's first step, whose two text lines are followed by its actor and location,
// the third line is the first empty one; what is typed lands there.
TEST_F(TextDialogWindowTest, TypingGoesToTheFirstEmptyLineOfTheSample) {
  window_.reset();
  StartEditing((testing_support::ShippedFilesFolder() / "samples" / "purchase_order.dv6").string());
  const int slot = StepBeginningWith("Fill in");
  ASSERT_GT(slot, 0);
  DialogDriver driver;
  driver.Then([](QDialog& d) {
    EXPECT_EQ(QApplication::activeWindow(), &d);
    QTest::keyClicks(QApplication::focusWidget(), "form");
    EXPECT_EQ(testing_support::Control<QLineEdit>(d, 303)->text(), "form");
    Press(d, 2);
  });
  OpenText(slot);
  EXPECT_TRUE(driver.finished());
}

class SampleTextTest : public TextDialogWindowTest {
 protected:
  void SetUp() override {
    testing_support::ShellFixture::SetUp();
    StartEditing((testing_support::ShippedFilesFolder() / "samples" / "purchase_order.dv6").string());
    slot_ = StepBeginningWith("Fill in");
    ASSERT_GT(slot_, 0);
    before_ = LinesOf(slot_);
    ASSERT_EQ(before_.size(), 4u);
    ASSERT_EQ(before_[2].text().rfind("BY:", 0), 0u);  // the actor before the location
  }
  // The lines' texts, types and places, in order.
  static std::vector<std::tuple<std::string, char, float, float>> Placed(
      const std::vector<model::TextRecord>& lines) {
    std::vector<std::tuple<std::string, char, float, float>> out;
    for (const model::TextRecord& l : lines) out.emplace_back(l.text(), l.lineType, l.dx, l.dy);
    return out;
  }

  int slot_ = 0;
  std::vector<model::TextRecord> before_;
};

// OK in either form of the dialog with nothing changed leaves the chart as it was: the lines,
// their order and places, the modified state and the undo steps.
TEST_F(SampleTextTest, OkWithoutAChangeChangesNothing) {
  const int journal = window_->chart().journal.JournalCount;
  DialogDriver driver;
  driver.Then([](QDialog& d) { Press(d, 1); });
  driver.Then([](QDialog& d) { Press(d, 101); });  // to the free-form form
  driver.Then([](QDialog& d) {
    EXPECT_EQ(d.objectName(), "ICON_TEXT_OPEN2");
    Press(d, 1);
  });
  OpenText(slot_);
  OpenText(slot_);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(Placed(LinesOf(slot_)), Placed(before_));
  EXPECT_EQ(window_->chart().ModifiedCount, 0);
  EXPECT_EQ(window_->chart().journal.JournalCount, journal);
}

// A real change keeps every other line where it was, the actor and the location included.
TEST_F(SampleTextTest, AChangedLineLeavesTheOthersInTheirPlaces) {
  for (const int form : {1, 101}) {
    SCOPED_TRACE(form);
    before_ = LinesOf(slot_);
    DialogDriver driver;
    if (form == 1) {
      driver.Then([](QDialog& d) {
        Type(d, 301, "Fill out");
        Press(d, 1);
      });
    } else {
      driver.Then([](QDialog& d) { Press(d, 101); });
      driver.Then([](QDialog& d) {
        testing_support::Control<QPlainTextEdit>(d, 301)->setPlainText("Fill in\nthe requisition");
        Press(d, 1);
      });
    }
    OpenText(slot_);
    EXPECT_TRUE(driver.finished());
    auto after = Placed(LinesOf(slot_));
    auto expected = Placed(before_);
    ASSERT_EQ(after.size(), expected.size());
    EXPECT_NE(std::get<0>(after[0]) + std::get<0>(after[1]),
              std::get<0>(expected[0]) + std::get<0>(expected[1]));
    for (std::size_t k = 2; k < after.size(); ++k) EXPECT_EQ(after[k], expected[k]) << k;
    EXPECT_GT(window_->chart().ModifiedCount, 0);
  }
}

}  // namespace
