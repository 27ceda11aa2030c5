// Symbol colouring in the running editor: the Tools menu's colouring window chooses the colour
// and the method, clicks in the chart colour, Undo takes each change back whole, the colours
// are saved with the chart, and a block selection hides them until it ends.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include "editor/colouring/colouring_window.h"
#include "editor/shell/command_ids.h"
#include "model/symbol_refs.h"
#include "model/undo_journal.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/branch_chart.h"

namespace {

using namespace testing_support;

class ColouringWindowTest : public ShellFixture {
 protected:
  // The order matters: the window must exist before the branch chart is built in its chart, the
  // places are read from the finished chart, and the change count and journal are cleared last.
  // Otherwise an Undo in a test could reach the building of the chart itself.
  void SetUp() override {
    ShellFixture::SetUp();
    Start();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on an editor
    // that did not start.
    ASSERT_GT(window_->startUpStatus(), 0);
    DismissSplash();
    branch_ = std::make_unique<BranchChart>(chart());
    for (const std::string& name : kNames) {
      const model::ElementRef ref = (*branch_)[name];
      // The lambda is generic because each table holds its own record type. The 0 it returns
      // carries no result; the place is stored through the capture.
      model::WithTable(chart(), ref.table, 0, [&](const auto& table) {
        const auto [column, row] = StartOf(table[ref.slot]);
        places_[name] = {ref.table, table[ref.slot].kind, column, row};
        return 0;
      });
    }
    chart().ModifiedCount = 0;
    model::ClearJournal(chart());
    window_->RepaintWindow();
  }

  model::Chart& chart() { return window_->chart(); }
  editor::EditorState& state() { return window_->state(); }
  QWidget* View() { return window_->chartWidget().viewport(); }

  // Looked up by object name at each call, so no pointer is kept. The result is null while the
  // main window has no such child.
  editor::ColouringWindow* Colouring() {
    return window_->findChild<editor::ColouringWindow*>("SymColor");
  }
  // Clicks a control of the colouring window, as the user does.
  void Choose(int id) {
    // The ASSERT leaves this helper alone, not the test that called it; the id is printed to show
    // which control was missing.
    auto* button = Colouring()->findChild<QAbstractButton*>(editor::ControlName(id));
    ASSERT_NE(button, nullptr) << id;
    // The click lands near the left edge at half height, on a radio button's indicator. Its middle
    // can lie outside the indicator and label, where Qt ignores the click.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QApplication::processEvents();
  }

  QPoint CellPoint(int column, int row) {
    const platform::PointF c = editor::CellCentre(state().view, column, row);
    return QPoint(static_cast<int>(c.x), static_cast<int>(c.y));
  }
  // Clicks the start cell recorded in SetUp, which for a line is its first end. A name not in
  // kNames makes at() throw.
  void Click(const std::string& name) {
    const Place place = places_.at(name);
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, CellPoint(place.column, place.row));
    QApplication::processEvents();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(View(), key, modifiers);
    QApplication::processEvents();
  }

  // The element's colour, found by its kind and place: a save's reload gives it another slot.
  int ColourOf(const std::string& name) {
    // Gives -1 when no element matches, which keeps a lost element apart from an uncoloured one,
    // whose colour is 0.
    const Place place = places_.at(name);
    int colour = -1;
    model::WithTable(chart(), place.table, 0, [&](const auto& table) {
      for (auto [slot, s] : table) {
        // The kind is compared as well as the cell, since a line can start in the cell of another
        // element of its table.
        if (s.kind == place.kind && StartOf(s) == std::pair(place.column, place.row)) {
          colour = model::ColourIndex(s.attr);
        }
      }
      return 0;
    });
    return colour;
  }
  // A line has two ends and is placed by its first; other records have one cell. With if constexpr
  // the branch not taken is not instantiated, so a record needs just the fields of its own branch.
  template <class Record>
  static std::pair<int, int> StartOf(const Record& s) {
    if constexpr (std::is_same_v<Record, model::Type2Symbol>) {
      return {s.column1, s.row1};
    } else {
      return {s.column, s.row};
    }
  }
  // The names of the elements whose colour is `colour`.
  std::set<std::string> Coloured(int colour) {
    // Tests compare the whole set, so an element coloured by mistake fails them just as a missing
    // one does.
    std::set<std::string> names;
    for (const std::string& name : kNames) {
      if (ColourOf(name) == colour) names.insert(name);
    }
    return names;
  }

  // Pixels of the cell's square drawn in palette colour `colour`.
  int PixelsOf(int colour, int column, int row) {
    // The match is exact in all three channels, so a pixel blended with the background does not
    // count. Half the cell size is cut to a whole number: a cell of 25 is scanned as 24 by 24
    // pixels.
    const platform::Rgb rgb = window_->renderState().palette.Colour(colour);
    const QImage& image = window_->chartWidget().image();
    const int half = static_cast<int>(state().view.cellSize / 2);
    const QPoint centre = CellPoint(column, row);
    int count = 0;
    for (int y = centre.y() - half; y < centre.y() + half; ++y) {
      for (int x = centre.x() - half; x < centre.x() + half; ++x) {
        const QColor c = image.pixelColor(x, y);
        count += c.red() == rgb.r && c.green() == rgb.g && c.blue() == rgb.b ? 1 : 0;
      }
    }
    return count;
  }

  // These are the names BranchChart knows its elements by; they drive the recording of places and
  // the search by colour.
  static inline const std::vector<std::string> kNames = {
      "L10", "line10", "H10", "A70", "A30", "line12", "T12", "I12", "line14", "S14",
      "stub12", "R14", "line12b", "H12b", "D12", "L20", "line20", "H20"};
  struct Place {
    int table, kind, column, row;
  };
  // Held by pointer because it can be built only once Start has supplied the chart.
  std::unique_ptr<BranchChart> branch_;
  std::map<std::string, Place> places_;
};

TEST_F(ColouringWindowTest, ColouringASegmentIsOneUndoAndAsksToSaveOnExit) {
  Menu(editor::kCmdSymbolColouring);
  ASSERT_NE(Colouring(), nullptr);
  EXPECT_TRUE(Colouring()->isVisible());
  EXPECT_EQ(state().currentTool, editor::kToolColourBySymbol);

  // A colour's button id is 855 plus its index, so this is 859 for colour 4.
  Choose(855 + 4);
  Choose(853);  // by item segment
  EXPECT_EQ(state().currentTool, editor::kToolColourBySegment);
  Click("H10");
  // One click on H10 colours five elements, so the single Undo below has to take back all five.
  EXPECT_EQ(Coloured(4), (std::set<std::string>{"L10", "line10", "H10", "A70", "A30"}));
  EXPECT_TRUE(window_->document().modified());
  EXPECT_GT(PixelsOf(4, 5, 10), 0) << "the chart shows the colour";

  Menu(editor::kCmdUndo);
  EXPECT_TRUE(Coloured(4).empty()) << "one Undo takes the whole segment back";
  Menu(editor::kCmdRedo);
  EXPECT_EQ(ColourOf("A70"), 4);

  // Queued before close(), which asks its question at once. Cancel must keep the window open.
  ui_.answers = {platform::Answer::Cancel};
  window_->close();
  QApplication::processEvents();
  ASSERT_FALSE(ui_.boxes.empty());
  EXPECT_TRUE(ShowsMessage(ui_.boxes.back(), 42)) << "exit asks to save the colouring";
  EXPECT_TRUE(window_->isVisible());
}

TEST_F(ColouringWindowTest, AnItemTakesTheColourDownstreamAndBySymbolASecondClickUncolours) {
  Menu(editor::kCmdSymbolColouring);
  Choose(855 + 3);
  Choose(854);  // by item
  EXPECT_EQ(state().currentTool, editor::kToolColourByItem);
  Click("T12");
  // Expected are all 18 names less the three of the separate item, which leaves 15.
  std::set<std::string> item(kNames.begin(), kNames.end());
  for (const char* other : {"L20", "line20", "H20"}) item.erase(other);
  EXPECT_EQ(Coloured(3), item);

  Choose(852);  // by symbol
  Click("H10");
  EXPECT_EQ(ColourOf("H10"), 0) << "a coloured symbol loses its colour";
  Click("H10");
  EXPECT_EQ(ColourOf("H10"), 3);
  // H10 went 3, 0, 3 with the item and the two clicks. The first Undo gives 0, the second 3 again,
  // and the third takes back the item's colouring.
  Menu(editor::kCmdUndo);
  Menu(editor::kCmdUndo);
  EXPECT_EQ(ColourOf("H10"), 3);
  Menu(editor::kCmdUndo);
  EXPECT_TRUE(Coloured(3).empty());

  Choose(2);  // Cancel
  EXPECT_FALSE(Colouring()->isVisible());
  EXPECT_EQ(state().currentTool, state().lastSymbolTool);
  // The chart has no colour left at this point, so a 0 here shows that the click coloured nothing.
  Click("H10");
  EXPECT_EQ(ColourOf("H10"), 0) << "the colouring mode ended";
}

TEST_F(ColouringWindowTest, ColoursAndChoicesSurviveSaveAndReload) {
  Menu(editor::kCmdSymbolColouring);
  Choose(855 + 2);
  Choose(853);
  Click("T12");
  ASSERT_EQ(ColourOf("I12"), 2);
  const std::string path = (root_ / "coloured.dv6").string();
  ui_.savePaths = {path};
  Menu(editor::kCmdSave);
  ASSERT_EQ(window_->document().path(), path);
  EXPECT_EQ(ColourOf("T12"), 2) << "the save's reload keeps the colours";

  // Another chart brings its own choices; a new chart keeps those in force.
  chart().header.currentSymbolColour = 6;
  {
    // The script is set before the command, because the dialog has to be closed for Menu to
    // return.
    testing_support::DialogDriver summaryKey;  // the new chart's summary key, closed unchanged
    summaryKey.Then([](QDialog& d) { d.reject(); });
    Menu(editor::kCmdNewChart);
  }
  // 861 is 855 + 6, the colour put in the old chart's header, now carried over to the new chart.
  EXPECT_TRUE(Colouring()->findChild<QRadioButton*>(editor::ControlName(861))->isChecked());
  ui_.openPaths = {path};
  Menu(editor::kCmdOpen);
  ASSERT_EQ(window_->document().path(), path);
  EXPECT_EQ(ColourOf("T12"), 2);
  EXPECT_EQ(ColourOf("I12"), 2);
  EXPECT_EQ(ColourOf("H10"), 0);
  // 857 is 855 + 2: the opened chart's saved colour and method replace the 6 in force before.
  EXPECT_TRUE(Colouring()->findChild<QRadioButton*>(editor::ControlName(857))->isChecked());
  EXPECT_TRUE(Colouring()->findChild<QRadioButton*>(editor::ControlName(853))->isChecked());
  window_->RepaintWindow();
  EXPECT_GT(PixelsOf(2, 12, 12), 0);
}

TEST_F(ColouringWindowTest, ABlockSelectionHidesTheColoursAndEscShowsThemAgain) {
  Menu(editor::kCmdSymbolColouring);
  Choose(855 + 5);
  Click("T12");
  Choose(2);
  window_->RepaintWindow();
  // These two checks give the later zero its meaning: the colour is in the chart and on the screen
  // before the selection begins.
  ASSERT_EQ(ColourOf("T12"), 5);
  ASSERT_GT(PixelsOf(5, 10, 12), 0);

  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(PixelsOf(5, 10, 12), 0) << "hidden while the block is selected";
  Key(Qt::Key_Escape);
  EXPECT_GT(PixelsOf(5, 10, 12), 0) << "Esc ends the selection and shows them";
  // The selection changed what is drawn, not the colour stored in the symbol.
  EXPECT_EQ(ColourOf("T12"), 5);

  // Hide in the window hides them for good, and the window with them; Show brings them back.
  Menu(editor::kCmdSymbolColouring);
  Choose(868);
  EXPECT_FALSE(Colouring()->isVisible());
  EXPECT_EQ(PixelsOf(5, 10, 12), 0);
  // The choice is kept in the chart's header, not just in the window.
  EXPECT_EQ(chart().header.showChartColours, 0);
  Menu(editor::kCmdSymbolColouring);
  Choose(869);
  EXPECT_GT(PixelsOf(5, 10, 12), 0);
}

TEST_F(ColouringWindowTest, ColourByTypeAndClearingTheChartColours) {
  Menu(editor::kCmdSymbolColouring);
  DialogDriver driver;
  driver.Then([](QDialog& d) {
    // Symbol and colour are chosen first, as button 1 applies what is set at that moment. The
    // dialog stays open afterwards, so the script closes it with button 2.
    for (const int id : {970 + 3, 952 + 6, 1}) {  // Transport, colour 6, Color Symbols
      auto* button = Control<QAbstractButton>(d, id);
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    Press(d, 2);
  });
  Choose(101);
  EXPECT_EQ(driver.shown, (std::vector<std::string>{"ColorBySym"}));
  // T12 alone changes: colouring by type does not spread along the segment as the click on T12 in
  // the save test does.
  EXPECT_EQ(Coloured(6), (std::set<std::string>{"T12"}));
  EXPECT_EQ(chart().header.colourByTypeSymbol, 3);
  EXPECT_EQ(chart().header.colourByTypeColour, 6);
  EXPECT_TRUE(window_->document().modified());

  ui_.answers = {platform::Answer::Cancel};
  Choose(866);
  ASSERT_FALSE(ui_.boxes.empty());
  EXPECT_TRUE(ShowsMessage(ui_.boxes.back(), 98));
  EXPECT_EQ(ColourOf("T12"), 6) << "cancelled";
  ui_.answers = {platform::Answer::Ok};
  Choose(866);
  EXPECT_EQ(ColourOf("T12"), 0);
  Menu(editor::kCmdUndo);
  // A 0 rather than -1 also shows that T12 itself is still in the chart after the Undo.
  EXPECT_EQ(ColourOf("T12"), 0) << "Undo does not bring cleared colours back";
}

}  // namespace
