// The main window driven as a user drives it: keys, typed characters, menu commands, clicks
// and closing, on the offscreen platform.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include "editor/mouse/edit_operation.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "editor/shell/menu_layout.h"
#include "editor/shell/modes.h"
#include "model/symbol_tables.h"
#include "render/tool_bar.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"

namespace {

using testing_support::SaysNotAvailable;
using testing_support::ShowsMessage;
using editor::EditorState;

// Drives a started editor with simulated keys, clicks and commands, then compares its state,
// chart, status text and message boxes with what a user should get. SetUp leaves a new chart with
// the splash gone. Key and mouse events go to the chart widget's viewport, other commands go
// through ExecuteCommand, and ui_ supplies scripted answers and records the boxes shown. The
// settings hooks here only count their calls, which lets CloseTest, built on this fixture with
// unsaved changes added, tell a completed close from a refused one.
class ShellTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
  }

  EditorState& state() { return window_->state(); }
  model::Chart& chart() { return window_->chart(); }
  // The edit operation waiting for its clicks; 0 for none.
  int Operation() {
    // As gives null for another kind of mode, so a pending zoom also counts as 0.
    const auto* mode = state().mode.As<editor::EditOperationMode>();
    return mode != nullptr ? mode->operation().number : 0;
  }
  // Both parts are needed: the mode waits for the click, and the tool tells a zoom from an edit
  // operation.
  bool ZoomPending() { return state().mode && state().currentTool == editor::kToolZoomTarget; }
  QWidget* view() { return window_->chartWidget().viewport(); }

  void Type(const char* keys) { QTest::keyClicks(view(), keys); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(view(), key, modifiers);
  }
  // A click at the centre of a cell of the view.
  void ClickCell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    const render::ViewState& v = state().view;
    // Adding 0.5 aims at the middle of the cell, away from rounding at its edges. With the origin
    // at column 1 and cells of 32 pixels, column 20 gives 19.5 * 32 = 624. The row also needs
    // chartTop, the offset of the chart area within the view. The cell must be in view, which is
    // not checked here.
    const int x = static_cast<int>((column - v.ViewOrigin.column + 0.5) * v.cellSize);
    const int y = static_cast<int>((row - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop;
    QTest::mouseClick(view(), button, Qt::NoModifier, QPoint(x, y));
  }
  void ClickToolButton(int button) {
    // Buttons are 23 pixels apart, so button 5 is clicked at x = 125, inside its span from 115 to
    // 137.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(23 * button + 10, 12));
  }
  // Closes the window as its close box does; true when it closed.
  bool CloseWindow() { return window_->close(); }
};

TEST_F(ShellTest, LettersSelectToolsAndAlternateWithinPairs) {
  struct Case {
    const char* keys;
    int tool;
  };
  const Case cases[] = {
      {"t", editor::kToolTransport},  {"T", editor::kToolTransport},
      {"a", editor::kToolAlternative}, {"aa", editor::kToolCorrection},
      {"aaa", editor::kToolAlternative}, {"ta", editor::kToolAlternative},
      {"q", editor::kToolSolidLine},  {"qq", editor::kToolDottedLine},
      {"bb", editor::kToolRightBypass}, {"kk", editor::kToolClosingBracket},
      {"i", editor::kToolInspect},    {"ii", editor::kToolInspectAddAlter},
      {"iii", editor::kToolInspect},  {"f", editor::kToolFreeText},
      {"d", editor::kToolDoOperation}, {"x", editor::kToolPointer},
      {"g", editor::kToolGoToConnector},
  };
  for (const Case& c : cases) {
    // Going back to Label makes each row independent of the one before. Otherwise the "a" left
    // over from one row would count as the first press of the next, and the pair would alternate
    // out of step.
    Type("l");  // start from the Label tool
    Type(c.keys);
    EXPECT_EQ(state().currentTool, c.tool) << c.keys;
  }
  // A symbol tool becomes the last and the placement tool too; the pointer does not.
  Type("h");
  // After "h" all three tool fields hold Handle. The pointer then replaces only currentTool, so
  // right after "x" the other two still name Handle.
  Type("x");
  EXPECT_EQ(state().lastSymbolTool, editor::kToolHandle);
  EXPECT_EQ(state().placementTool, editor::kToolHandle);
}

TEST_F(ShellTest, ALetterWithoutAToolStillEndsEveryMode) {
  Type("t");
  ExecuteCommand(*window_, editor::kCmdZoomFar);
  ASSERT_TRUE(ZoomPending());
  // No tool belongs to "j", so the only visible effect is the end of the pending zoom, and further
  // down of the edit operation.
  Type("j");
  EXPECT_FALSE(state().mode);
  Type("!");
  ASSERT_EQ(Operation(), 1);
  Type("j");
  EXPECT_FALSE(state().mode);
  // Neither the zoom nor the operation may leave its own tool behind: the one chosen before them
  // comes back.
  EXPECT_EQ(state().currentTool, editor::kToolTransport);
}

TEST_F(ShellTest, TypedCharactersReachTheirCommands) {
  struct Case {
    const char* character;
    int operation;
    int tool;
  };
  const Case cases[] = {
      {"!", 1, 26}, {"@", 2, 27}, {"#", 3, 28}, {"$", 4, 29},
      {"%", 5, 31}, {"^", 6, 42}, {"&", 7, 43}, {"*", 8, 45},
  };
  // Each operation is started while the previous one is still waiting, so this also covers
  // switching directly from one to another without Esc.
  for (const Case& c : cases) {
    Type(c.character);
    EXPECT_EQ(Operation(), c.operation) << c.character;
    EXPECT_EQ(state().currentTool, c.tool) << c.character;
  }
  // Esc ends the operation and changes nothing in the chart.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(state().mode);
  EXPECT_EQ(chart().ModifiedCount, 0);
}

TEST_F(ShellTest, CtrlZAndCtrlYUndoAndRedo) {
  // The symbol is added through the model and not by a click, yet it still has to be undoable.
  ASSERT_GT(model::AddType1Symbol(chart(), model::kTransport, 15, 5, 5, -1, -1), 0);
  ASSERT_EQ(chart().Type1Count, 1);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(chart().Type1Count, 0);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(chart().Type1Count, 1);
  // With no box so far, the single box counted below can only come from the second redo.
  EXPECT_TRUE(ui_.boxes.empty());
  // Nothing more to redo: the fixed box.
  Key(Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_EQ(ui_.boxes[0].caption, "Error");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix
  // and leaves the rest of the text open.
  EXPECT_EQ(ui_.boxes[0].text.rfind("No Undo actions to Redo.", 0), 0u);
}

TEST_F(ShellTest, UndoWithNothingToUndoShowsMessage111) {
  ExecuteCommand(*window_, editor::kCmdUndo);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 111));
}

TEST_F(ShellTest, KeysScrollAndJumpTheView) {
  // A symbol far from the origin gives the End key somewhere to go.
  model::AddType1Symbol(chart(), model::kHandle, 15, 120, 60, -1, -1);
  const render::GridCell start{1, 1};
  ASSERT_EQ(state().view.ViewOrigin, start);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{3, 2}));
  Key(Qt::Key_Left);
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);  // not above row 1
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{2, 1}));
  Key(Qt::Key_PageDown);
  // A page is one column less than the visible width, so the last column seen stays in view as the
  // first.
  EXPECT_EQ(state().view.ViewOrigin.column, 2 + state().view.visibleColumns - 1);
  Key(Qt::Key_End);
  // With 30 columns across, the origin becomes column 91, which puts the symbol's column 120 last
  // in view. The row becomes 39.
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{120 - 30 + 1, 60 - 21}));
  Key(Qt::Key_Home);
  EXPECT_EQ(state().view.ViewOrigin, start);
}

TEST_F(ShellTest, F1OpensTheHelpOfTheCurrentMode) {
  Key(Qt::Key_F1);
  ExecuteCommand(*window_, editor::kCmdZoomNear);
  Key(Qt::Key_F1);
  // Choosing the pointer also ends the pending zoom, so the next F1 asks for the pointer's help
  // and not the zoom's.
  Type("x");
  Key(Qt::Key_F1);
  Type("#");
  Key(Qt::Key_F1);
  ExecuteCommand(*window_, editor::kCmdHelpContents);
  ExecuteCommand(*window_, editor::kCmdHelpTopics);
  ExecuteCommand(*window_, editor::kCmdHelpContextMenu);
  // The contexts are recorded in calling order: four F1 presses (start, zoom, pointer, operation),
  // then the three help commands.
  EXPECT_EQ(ui_.helpContexts, (std::vector<int>{2, 250, 260, 223, 1, 100, 392}));
  // Without the help pages the user is told so.
  ui_.helpAvailable = false;
  Key(Qt::Key_F1);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_NE(ui_.boxes[0].text.find("druvan.hlp"), std::string::npos);
}

TEST_F(ShellTest, AZoomTakesTheNextClickAsItsCentre) {
  Type("t");
  ExecuteCommand(*window_, editor::kCmdZoomClose);
  EXPECT_TRUE(ZoomPending());
  EXPECT_EQ(state().currentTool, editor::kToolZoomTarget);
  EXPECT_EQ(window_->chartWidget().statusField().text, "Zoom - Close");
  ClickCell(20, 15);
  EXPECT_FALSE(ZoomPending());
  EXPECT_EQ(state().view.ColumnsAcross, 10);
  // Ten columns across put the clicked column 20 five from the left, so the origin is column 15.
  // The row moves up by 3, from 15 to 12.
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{20 - 5, 15 - 3}));
  EXPECT_EQ(state().currentTool, editor::kToolTransport);
  EXPECT_EQ(state().zoomCommand, editor::kCmdZoomClose);

  // The user zoom outside 4 to 200 columns zooms to 40.
  state().userZoomColumns = 201;
  ExecuteCommand(*window_, editor::kCmdZoomUser);
  ClickCell(30, 20);
  EXPECT_EQ(state().view.ColumnsAcross, 40);
}

TEST_F(ShellTest, ShowAllTakesEffectAtOnce) {
  model::AddType1Symbol(chart(), model::kHandle, 15, 150, 10, -1, -1);
  // The view is moved away first, or the return to 1,1 would prove nothing.
  state().view.ViewOrigin = {40, 30};
  ExecuteCommand(*window_, editor::kCmdShowAll);
  EXPECT_FALSE(ZoomPending());
  // No click is sent, so the zoom must already have been applied when the command returns. The
  // width follows the chart's extent and is not one of the fixed zoom widths.
  EXPECT_EQ(state().view.ColumnsAcross, chart().ScrollColumns + 1);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{1, 1}));
  EXPECT_EQ(state().zoomCommand, editor::kCmdShowAll);
}

TEST_F(ShellTest, OpeningAMenuMakesTheNextClickDoNothing) {
  ExecuteCommand(*window_, editor::kCmdZoomClose);
  QMenu* viewMenu = window_->menuBar()->actions()[2]->menu();
  // Emitting the signal stands in for opening the menu, without a popup that would take the input.
  // The click that follows is swallowed once, and the next one serves the zoom again.
  emit viewMenu->aboutToShow();
  ClickCell(20, 15);
  EXPECT_TRUE(ZoomPending()) << "the click after the menu was ignored";
  ClickCell(20, 15);
  EXPECT_FALSE(ZoomPending());
}

TEST_F(ShellTest, MenuStatesFollowTheEditor) {
  QMenu* editMenu = window_->menuBar()->actions()[1]->menu();
  QAction* undo = editMenu->actions()[11];
  // The item is found by position, so its text is checked first. A changed menu layout then stops
  // the test here instead of testing some other item.
  ASSERT_EQ(undo->text().toStdString(), window_->lang().LangTextUtf8(26));
  emit editMenu->aboutToShow();
  EXPECT_FALSE(undo->isEnabled());
  model::AddType1Symbol(chart(), model::kHandle, 15, 3, 3, -1, -1);
  // Item states are refreshed when the menu is about to show, so the signal has to be sent again
  // after the chart has changed.
  emit editMenu->aboutToShow();
  EXPECT_TRUE(undo->isEnabled());
}

TEST_F(ShellTest, ToolBarButtonsSelectToolsAndNameThemOnHover) {
  ClickToolButton(5);  // Transport
  EXPECT_EQ(state().currentTool, editor::kToolTransport);
  ClickToolButton(13);  // Correction
  EXPECT_EQ(state().currentTool, editor::kToolCorrection);
  EXPECT_EQ(state().lastSymbolTool, editor::kToolCorrection);
  ClickToolButton(25);  // pointer
  EXPECT_EQ(state().currentTool, editor::kToolPointer);

  // The fourth movement report over a button names its tool.
  for (int i = 0; i < 4; ++i) QTest::mouseMove(view(), QPoint(23 * 12 + 5 + i, 10));
  const std::string expected =
      window_->lang().LangText(81) + " (A -" + window_->lang().LangText(455) + ")";
  EXPECT_EQ(window_->chartWidget().statusField().text, expected);
  // At y = 30 the pointer has left the button band, which must clear the name at once.
  QTest::mouseMove(view(), QPoint(23 * 12 + 5, 30));
  EXPECT_EQ(window_->chartWidget().statusField().text, "");
}

// The tool bar shows which tool is current, however it was chosen: its button stays sunk
// while the pointer leaves the band and the window repaints.
TEST_F(ShellTest, TheCurrentToolsButtonShowsPressed) {
  const auto sunk = [this](int button) {
    // Reads one pixel on the button's left edge in the drawn image. The dark grey there is the
    // edge of a sunk button, so the check follows what is painted and not what the state says.
    return window_->chartWidget().image().pixel(23 * button, 10) == qRgb(80, 80, 80);
  };
  EXPECT_TRUE(sunk(0));  // the Label tool at the start
  Type("t");
  EXPECT_TRUE(sunk(5));
  EXPECT_FALSE(sunk(0));
  ClickToolButton(2);  // Originate
  QTest::mouseMove(view(), QPoint(23 * 2 + 10, 12));
  QTest::mouseMove(view(), QPoint(300, 200));  // down into the chart: held buttons pop up
  EXPECT_TRUE(sunk(2));
  EXPECT_FALSE(sunk(5));
  window_->RepaintWindow();
  EXPECT_TRUE(sunk(2));

  // The placed symbol is what the right click picks up below. Handle is chosen in between, so that
  // a return to Originate can only come from that click.
  ClickCell(10, 8);  // an Originate
  Type("h");
  ClickCell(10, 8, Qt::RightButton);
  EXPECT_EQ(state().currentTool, editor::kToolOriginate);  // picked up from the symbol
  EXPECT_TRUE(sunk(2));
  EXPECT_FALSE(sunk(4));

  ExecuteCommand(*window_, editor::kCmdZoomNear);  // the zoom's target has no button
  // No button may stay sunk from the tool used before the zoom.
  for (int b = 0; b < render::kToolButtons; ++b) EXPECT_FALSE(sunk(b)) << b;
}

// The caption keeps one form from the start on: moving the pointer does not change it.
TEST_F(ShellTest, TheCaptionKeepsItsFormWhenThePointerMoves) {
  const std::string caption = window_->windowTitle().toStdString();
  // The exact text is checked before the pointer moves, so a caption that is wrong from the start
  // is caught too.
  EXPECT_EQ(caption, "Druvan Divuraz Chart --  NEW CHART  --  In Progress");
  QTest::mouseMove(view(), QPoint(300, 200));
  QTest::mouseMove(view(), QPoint(320, 210));
  EXPECT_EQ(window_->windowTitle().toStdString(), caption);
}

TEST_F(ShellTest, EveryCommandNotBuiltYetSaysSo) {
  // The built commands have tests of their own (and may open real dialogs).
  int notBuilt = 0;
  for (const editor::MenuLayout& menu : editor::MenuBarLayout()) {
    for (const editor::MenuItem& item : menu.items) {
      // Entries with command 0 are passed over, and so are commands with a handler, which would
      // really run.
      if (item.command == 0 || window_->commands().Available(item.command)) continue;
      ++notBuilt;
      // Clearing first lets the check for exactly one box apply to this command alone.
      ui_.boxes.clear();
      ExecuteCommand(*window_, item.command);
      ASSERT_EQ(ui_.boxes.size(), 1u) << item.command;
      EXPECT_TRUE(SaysNotAvailable(ui_.boxes[0])) << item.command;
      std::string name = window_->lang().LangTextUtf8(item.textRecord);
      // The '&' marks the shortcut letter in Qt menu texts and does not appear in the box. Only
      // the first four characters are compared, so the endings may differ.
      std::erase(name, '&');
      EXPECT_EQ(ui_.boxes[0].text.find(name.substr(0, 4)), 0u) << ui_.boxes[0].text;
      EXPECT_EQ(chart().ModifiedCount, 0);
    }
  }
  if (notBuilt > 0) return;
  // Every menu command is built: a command number without a handler still says so.
  int unbuilt = 1;
  while (unbuilt <= editor::kLastCommand && window_->commands().Available(unbuilt)) ++unbuilt;
  // If each number up to kLastCommand has a handler, the loop stops one past it. The assertion
  // then ends the test before that number is executed.
  ASSERT_LE(unbuilt, editor::kLastCommand);
  ui_.boxes.clear();
  ExecuteCommand(*window_, unbuilt);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_TRUE(SaysNotAvailable(ui_.boxes[0]));
}

TEST_F(ShellTest, ANewChartAsksAboutUnsavedChanges) {
  window_->commands().Set(editor::kCmdSave, [](editor::Shell& shell, int, int) {
    shell.chart().ModifiedCount = 0;
    return 1;
  });
  struct Case {
    platform::Answer answer;
    bool replaced;
  };
  for (const Case& c : {Case{platform::Answer::Cancel, false}, Case{platform::Answer::No, true},
                        Case{platform::Answer::Yes, true}}) {
    // Each answer starts from the same chart, one symbol and one unsaved change, whatever the case
    // before left behind.
    model::ResetChart(chart());
    model::AddType1Symbol(chart(), model::kHandle, 15, 3, 3, -1, -1);
    chart().ModifiedCount = 1;
    ui_.boxes.clear();
    ui_.answers = {c.answer};
    // A new chart opens its summary key, closed here unchanged.
    testing_support::DialogDriver summaryKey;
    // Only a replaced chart opens the summary key, so nothing is queued for Cancel.
    if (c.replaced) summaryKey.Then([](QDialog& d) { d.reject(); });
    ExecuteCommand(*window_, editor::kCmdNewChart);
    ASSERT_EQ(ui_.boxes.size(), 1u);
    EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 34));
    EXPECT_EQ(chart().Type1Count, c.replaced ? 0 : 1);
    if (c.replaced) {
      EXPECT_EQ(chart().journal.JournalCount, 0) << "no undo into the old chart";
      EXPECT_EQ(state().view.ColumnsAcross, 20);
      EXPECT_TRUE(window_->document().unnamed());
    }
  }
}

TEST_F(ShellTest, AutosaveSavesOnlyAfterMoreThanItsInterval) {
  int saves = 0;
  window_->commands().Set(editor::kCmdSave, [&saves](editor::Shell&, int, int) { return ++saves; });
  state().autosaveSeconds = 300;
  // Starting an hour back serves the last step, where CancelModes is given no time: its check must
  // find the interval long past.
  const auto last = std::chrono::system_clock::now() - std::chrono::hours(1);
  state().lastAutosave = last;
  // Exactly 300 seconds is not yet more than the interval, while 301 is. The save then moves
  // lastAutosave forward to the time passed in, which leaves about 55 minutes up to the real time.
  editor::CheckAutosave(*window_, last + std::chrono::seconds(300));
  EXPECT_EQ(saves, 0);
  editor::CheckAutosave(*window_, last + std::chrono::seconds(301));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(state().lastAutosave, last + std::chrono::seconds(301));
  // Ending the modes checks it: an hour has passed since.
  editor::CancelModes(*window_);
  EXPECT_EQ(saves, 2);
}

// Starts each test with three unsaved changes, so that closing the window has to ask first. The
// count is set by hand and the chart itself stays empty.
class CloseTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    chart().ModifiedCount = 3;
  }
};

TEST_F(CloseTest, CancelKeepsTheEditorRunning) {
  QSignalSpy closed(window_.get(), &editor::MainWindow::closed);
  ui_.answers = {platform::Answer::Cancel};
  EXPECT_FALSE(CloseWindow());
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 42));
  EXPECT_EQ(ui_.boxes[0].buttons, platform::Buttons::YesNoCancel);
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(chart().ModifiedCount, 3);
  EXPECT_EQ(closed.count(), 0);
  // The settings must not be written before the close is certain, so a refused close leaves the
  // count at 0.
  EXPECT_EQ(settingsWrites_, 0);
}

TEST_F(CloseTest, NoClosesWithoutSaving) {
  // The spy only sees signals sent after it is made, so it has to exist before the window is
  // closed.
  QSignalSpy closed(window_.get(), &editor::MainWindow::closed);
  ui_.answers = {platform::Answer::No};
  EXPECT_TRUE(CloseWindow());
  EXPECT_EQ(closed.count(), 1);
  EXPECT_EQ(settingsWrites_, 1);
  EXPECT_FALSE(std::filesystem::exists(workDir_ / "lfile6.xxx"));
}

TEST_F(CloseTest, YesSavesAndClosesOnlyWhenTheSaveSucceeds) {
  bool toldNotToReload = false;
  int saveResult = 0;
  window_->commands().Set(editor::kCmdSave, [&](editor::Shell& shell, int, int param) {
    toldNotToReload = param == editor::kSaveBeforeClosing;
    // Only a successful save clears the changes. After the failed one the chart still counts as
    // changed, so the second close asks again and needs an answer of its own.
    if (saveResult > 0) shell.chart().ModifiedCount = 0;
    return saveResult;
  });
  ui_.answers = {platform::Answer::Yes};
  EXPECT_FALSE(CloseWindow()) << "a failed save keeps the editor running";
  EXPECT_TRUE(toldNotToReload);
  EXPECT_EQ(settingsWrites_, 0);

  saveResult = 1;
  ui_.answers = {platform::Answer::Yes};
  EXPECT_TRUE(CloseWindow());
  EXPECT_EQ(settingsWrites_, 1);
}

TEST_F(CloseTest, YesWithTheSaveDialogCancelledKeepsTheChart) {
  // The real Save command runs here, and no file name is scripted for it, so its dialog ends as
  // cancelled. That must count as a failed save: the window stays open and the changes are kept.
  ui_.answers = {platform::Answer::Yes};  // a new chart: the save asks for a name
  EXPECT_FALSE(CloseWindow());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_EQ(chart().ModifiedCount, 3);
  EXPECT_EQ(settingsWrites_, 0);
}

TEST_F(CloseTest, TheExitCommandIsTheCloseRequest) {
  QSignalSpy closed(window_.get(), &editor::MainWindow::closed);
  // Without unsaved changes there is nothing to ask, so the exit goes straight through and shows
  // no box.
  chart().ModifiedCount = 0;
  ExecuteCommand(*window_, editor::kCmdExit);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_TRUE(ui_.boxes.empty());
}

}  // namespace
