// The playscript reports in the running editor: a path selected in the playscript window and
// printed, reprinted and built as a multi-path playscript with its buttons, as a user does with
// QTest on the offscreen platform, the steps' action codes chosen in their attribute dialogs;
// the program the editor starts is recorded, then run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/attributes/attribute_dialog.h"
#include "editor/attributes/attribute_feature.h"
#include "editor/path_selection/path_selection_feature.h"
#include "editor/path_selection/selection_window.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "reports/playscript_data.h"
#include "reports/printed_steps.h"
#include "support/program_run.h"
#include "support/shipped_files.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/procedure_chart.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::ProcedureChart;
using testing_support::ShowsMessage;

// Prints, reprints and builds playscript reports from the playscript window, and follows the data
// to the finished page. The fixture fills the chart with a one-row procedure and opens the window;
// tests press its buttons, click the row, and read the data files written to the work folder.
// Starts of the playscript program are only recorded in ui_, with their arguments, so some tests
// then run the shipped program on the same data file and check the HTML it writes. A print has to
// come before a reprint, and a start segment before a build.
class PlayscriptWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    // Built on the window's chart, so it has to follow StartEditing.
    procedure_.emplace(window_->chart());
    render::ViewState& view = window_->state().view;
    view.ViewOrigin = {1, 1};
    render::SetZoom(view, 24);
    window_->RepaintWindow();
    // Must be set before the menu command: without the program, the menu shows a message and opens
    // no window, and `playscript_` would be null.
    window_->state().playscriptProgramPresent = true;
    Menu(editor::kCmdPlayscript);
    playscript_ = window_->pathSelection().playscriptWindow();
    ASSERT_NE(playscript_, nullptr);
    QApplication::processEvents();
  }

  void ClickCell(int column, int row) {
    const render::ViewState& view = window_->state().view;
    const platform::PointF c = editor::CellCentre(view, column, row);
    QTest::mouseClick(window_->chartWidget().viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(static_cast<int>(c.x), static_cast<int>(c.y)));
    QApplication::processEvents();
  }
  void Press(int id) {
    auto* button = playscript_->findChild<QPushButton*>(editor::ControlName(id));
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
  }
  bool Told(int number) {
    return std::any_of(
        ui_.boxes.begin(), ui_.boxes.end(),
        [&](const testing_support::ShownBox& box) { return ShowsMessage(box, number); });
  }
  // Selects the procedure's row and prints it.
  void SelectAndPrint() {
    // Button 101 starts the path, one click on the Transport is enough to take the whole row, and
    // 103 prints it. Tests that need an earlier print call this first.
    Press(101);
    ClickCell(ProcedureChart::kTransportColumn, ProcedureChart::kRow);
    Press(103);
  }
  fs::path Work(std::string_view name) const { return workDir_ / name; }

  std::optional<ProcedureChart> procedure_;
  editor::SelectionWindow* playscript_ = nullptr;
};

// A frame's title "Playscript Reports" is not cut short over the narrow column of buttons.
TEST_F(PlayscriptWindowTest, TheWindowIsWideEnoughForItsWholeTitle) {
  // Measured in bold, which is wider than the window's plain font, with 100 pixels to spare beside
  // the title.
  QFont bold = playscript_->font();
  bold.setBold(true);
  EXPECT_EQ(playscript_->windowTitle(), "Playscript Reports");
  EXPECT_GE(playscript_->width(),
            QFontMetrics(bold).horizontalAdvance(playscript_->windowTitle()) + 100);
}

TEST_F(PlayscriptWindowTest, PrintStartsThePlayscriptProgramWithTheStepsOfThePath) {
  SelectAndPrint();
  ASSERT_EQ(ui_.started.size(), 1u);
  const auto& [program, arguments] = ui_.started.front();
  EXPECT_EQ(fs::path(program).filename(), "playscript");
  // The program gets the data file's full path as its only argument.
  EXPECT_EQ(arguments, std::vector<std::string>{Work("DrvPsc.dat").string()});
  const std::string data = FileText(Work("DrvPsc.dat"));
  EXPECT_TRUE(data.starts_with("Version 6 Druvan Rarozodi Software Playscript\n")) << data;
  // The step's line holds its numbers, then come the text, with `||` between its two lines, and
  // the actor.
  EXPECT_NE(
      data.find(" 1  - 1\n    1    5    5    0    0\n  Fill in the form||Sign it\n Actor: CLERK\n"),
      std::string::npos)
      << data;
  EXPECT_FALSE(window_->state().mode);  // the clicks are over
  EXPECT_TRUE(ui_.boxes.empty());

  // The program the editor ships lays the file out as a page a reader can follow.
  const testing_support::ProgramRun run = testing_support::RunProgram(
      {(testing_support::ShippedFilesFolder() / "playscript").string(), "--no-open", arguments[0]});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The page is written beside the data file under the same name, DrvPsc.dat giving DrvPsc.html.
  // The `||` of the data has become a line break in the cell.
  const std::string page = FileText(Work("DrvPsc.html"));
  EXPECT_NE(page.find("<td class=\"step\">1</td><td>CLERK</td><td>Fill in the form<br>Sign "
                      "it</td><td>OFFICE</td>"),
            std::string::npos)
      << page;
}

TEST_F(PlayscriptWindowTest, ReprintRepeatsThePrintUntilAnEditChangesTheChart) {
  SelectAndPrint();
  const std::string printed = FileText(Work("DrvPsc.dat"));
  // With the file gone, finding the same text again proves that the reprint wrote it and did not
  // just start the program on the old file.
  fs::remove(Work("DrvPsc.dat"));
  Press(105);
  ASSERT_EQ(ui_.started.size(), 2u);
  EXPECT_EQ(FileText(Work("DrvPsc.dat")), printed);

  // An edit operation's click discards what was printed.
  editor::ExecuteCommand(*window_, editor::kCmdInsertRows);
  // The command alone only chooses the operation; this click carries it out and makes the earlier
  // print invalid.
  ClickCell(3, 12);
  Press(105);
  EXPECT_TRUE(Told(77));
  // Still the two starts of the print and the first reprint.
  EXPECT_EQ(ui_.started.size(), 2u);
}

TEST_F(PlayscriptWindowTest, ReprintIsRefusedWhileSelectingAndAnotherChartHasNothingToRepeat) {
  SelectAndPrint();
  // A new selection is under way, so the reprint is refused with message 79 although an earlier
  // print exists.
  Press(101);
  Press(105);
  EXPECT_TRUE(Told(79));
  // Cleared so that the next message checked can only come from what follows.
  ui_.boxes.clear();
  ui_.answers.push_back(platform::Answer::No);  // not saved
  testing_support::DialogDriver summaryKey;  // the new chart's summary key, closed unchanged
  summaryKey.Then([](QDialog& d) { d.reject(); });
  editor::ExecuteCommand(*window_, editor::kCmdNewChart);
  // The new chart removes the stored steps, and the reprint then reports 77, as it does after an
  // edit.
  EXPECT_FALSE(fs::exists(Work(reports::kPrintedStepsFile)));
  Press(105);
  EXPECT_TRUE(Told(77));
}

TEST_F(PlayscriptWindowTest, AProgramThatCannotStartIsToldWithItsCause) {
  // The recorded start fails with this error. The cause picks the message: 81 for a program that
  // is not found, 83 for one that may not be run.
  ui_.startError = ENOENT;
  SelectAndPrint();
  EXPECT_TRUE(Told(81));
  ui_.boxes.clear();
  ui_.startError = EACCES;
  // The reprint works from the steps of a print whose program never started, so a failed start
  // must not discard them.
  Press(105);
  EXPECT_TRUE(Told(83));
  // The data file stays for another try.
  EXPECT_TRUE(fs::exists(Work("DrvPsc.dat")));
}

TEST_F(PlayscriptWindowTest, BuildReportWritesTheSegmentGroupForTheProgram) {
  // Building without a start segment is told with message 24 and starts nothing; 2107 and one
  // click then supply the segment.
  Press(1109);  // no start segment yet
  EXPECT_TRUE(Told(24));
  EXPECT_TRUE(ui_.started.empty());
  Press(2107);
  ClickCell(ProcedureChart::kTransportColumn, ProcedureChart::kRow);
  Press(1109);
  ASSERT_EQ(ui_.started.size(), 1u);
  // The group goes to a data file of its own, apart from the DrvPsc.dat of a single path.
  EXPECT_EQ(ui_.started.front().second, std::vector<std::string>{Work("plwhole.dat").string()});
  const std::string data = FileText(Work("plwhole.dat"));
  EXPECT_NE(data.find("\nSeg#=0    LX=1 RX=12 Y=5\nPrevActor=\n0 - 0\n"), std::string::npos)
      << data;

  const testing_support::ProgramRun run =
      testing_support::RunProgram({(testing_support::ShippedFilesFolder() / "playscript").string(),
                                   "--no-open", Work("plwhole.dat").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The page counts and names for a reader: segment 0 of the data is Segment 1, and Y=5 is row E.
  EXPECT_NE(FileText(Work("plwhole.html")).find("<h2>Segment 1: row E, columns 1 to 12</h2>"),
            std::string::npos);
}

TEST_F(PlayscriptWindowTest, ActionCodesChosenInTheAttributeDialogsShapeTheWrittenProcedure) {
  // The Transport is not shown; the Inspect is combined with the step before it.
  QTest::keyClick(window_->chartWidget().viewport(), Qt::Key_F11);
  QApplication::processEvents();
  for (const auto& [column, code] : {std::pair{ProcedureChart::kTransportColumn, 702},
                                     std::pair{ProcedureChart::kInspectColumn, 704}}) {
    ClickCell(column, ProcedureChart::kRow);
    // Fetched again for each symbol, since each click shows the dialog for the symbol clicked.
    // Saving it below ends one symbol before the next is clicked.
    editor::AttributeDialog* dialog = window_->attributes().shownDialog();
    ASSERT_NE(dialog, nullptr) << column;
    testing_support::Control<QRadioButton>(*dialog, code)->click();
    testing_support::Press(*dialog, editor::kSaveControl);
  }
  SelectAndPrint();
  ASSERT_EQ(ui_.started.size(), 1u);
  const std::string data = FileText(Work("DrvPsc.dat"));
  // The chosen code stands at the start of the line after the step's numbers: 702 gives XX for the
  // Transport in column 7, 704 gives `<<` for the Inspect in column 9.
  EXPECT_NE(data.find("    4    7    5    0    0\nXX"), std::string::npos) << data;
  EXPECT_NE(data.find("    5    9    5    0    0\n<<"), std::string::npos) << data;

  const testing_support::ProgramRun run =
      testing_support::RunProgram({(testing_support::ShippedFilesFolder() / "playscript").string(),
                                   "--no-open", Work("DrvPsc.dat").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string page = FileText(Work("DrvPsc.html"));
  // The data file still lists both steps; it is the program that acts on the codes, leaving out
  // the Transport's text and adding CHECK to the cell of the step before.
  EXPECT_EQ(page.find("TO DESK"), std::string::npos) << page;
  EXPECT_NE(page.find("<td>Fill in the form<br>Sign it<br>CHECK</td>"), std::string::npos) << page;
}

}  // namespace
