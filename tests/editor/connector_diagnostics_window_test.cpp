// Connector diagnostics in the running editor: Tools > Connector Diagnostics checks the chart's
// GOTO connectors and text links, shows the report in its window, prints it and saves a copy;
// the GOTO connectors show their targets' cells and still jump, hidden or not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/shell/command_ids.h"
#include "model/chart_saver.h"
#include "model/connector_texts.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "platform/qt/qt_print_job.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::Control;
using testing_support::DialogDriver;
using testing_support::ShowsMessage;

constexpr int kListId = 101;
constexpr int kPrintId = 1817;
constexpr int kSaveId = 1818;
constexpr int kCloseId = 703;
constexpr int kHelpId = 9;

// A dialog without the list gives an empty result instead of a crash, and the comparison in the
// test then fails.
std::vector<std::string> ListLines(QDialog& d) {
  std::vector<std::string> lines;
  QListWidget* list = Control<QListWidget>(d, kListId);
  for (int i = 0; list && i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

void Press(QDialog& d, int id) {
  QTest::mouseClick(Control<QPushButton>(d, id), Qt::LeftButton);
  QApplication::processEvents();
}

class ConnectorDiagnosticsWindowTest : public testing_support::ShellFixture {
 protected:
  // The charts get a folder apart from workDir_, so the tests can tell the chart's own folder from
  // the one the report is written to.
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    charts_ = root_ / "charts";
    fs::create_directories(charts_);
  }

  model::Chart& chart() { return window_->chart(); }
  QWidget* view() { return window_->chartWidget().viewport(); }
  std::string Chart(const std::string& name) const { return (charts_ / name).string(); }

  // Adds a connector and returns its slot, for the call that gives it its text. A GOTO connector
  // also gets a line leading into it from eight columns to the left: for (20, 8) it runs from (12,
  // 8). A target gets none.
  static int Connector(model::Chart& c, int column, int row, bool goTo) {
    if (goTo) model::AddType2Symbol(c, model::kSolidLine, 15, column - 8, row, column, row, -1, -1);
    return model::AddType3Symbol(c, model::kConnector, 15, column, row, row, row, -1, -1);
  }
  // Saves the chart built by `build` as plan.dv6 and opens it as the user would.
  void OpenPlan(const std::function<void(model::Chart&)>& build) {
    // Built apart from the editor and loaded through the Open command, so the document has its
    // path and changes found later come from the check, not from the building.
    model::Chart c;
    build(c);
    ASSERT_EQ(model::SaveChart(c, Chart("plan.dv6")), 1);
    ui_.openPaths = {Chart("plan.dv6")};
    Menu(editor::kCmdOpen);
    ASSERT_EQ(window_->document().path(), Chart("plan.dv6"));
  }
  // Finds the connector by its cell, because the slots handed out while building belong to another
  // chart object than the one opened.
  int SlotAt(int column, int row) {
    return chart().Type3Table.FindFirst([&](const model::Type3Symbol& s) {
      return s.kind == model::kConnector && s.column == column && s.row == row;
    });
  }
  // Reads the target cell out of the connector's text; it is empty when none was filled in. Rows
  // are lettered A to Z, then AA onwards: a target at column 30, row 52 gives AZ-30, as 52 = 26 +
  // 26.
  std::string CellOf(int column, int row) {
    return model::GoToTargetCell(chart().text.texts[chart().Type3Table[SlotAt(column, row)].textRef]);
  }
  // The half cell leads to the middle, and chartTop is added in pixels after the scaling. With the
  // origin at (3, 2), cell (20, 8) lies 17.5 cells across and 6.5 down, plus chartTop.
  QPoint CellCentre(int column, int row) {
    const render::ViewState& v = window_->state().view;
    return {static_cast<int>((column - v.ViewOrigin.column + 0.5) * v.cellSize),
            static_cast<int>((row - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop};
  }
  // Searches all boxes shown so far, so a message counts even if another followed it.
  bool Told(int number) {
    return std::any_of(ui_.boxes.begin(), ui_.boxes.end(),
                       [&](const testing_support::ShownBox& box) { return ShowsMessage(box, number); });
  }

  fs::path charts_;
};

TEST_F(ConnectorDiagnosticsWindowTest, TheCheckIsShownPrintedAndSaved) {
  // The one linked file that exists, next to the chart. It makes three links checked but two
  // errors.
  std::ofstream(charts_ / "notes.txt") << "notes\n";
  const std::string longName(80, 'm');
  OpenPlan([&](model::Chart& c) {
    // Dock gets a target below and Yard none, which gives two connectors checked and one error.
    model::SetGoToConnector(c, Connector(c, 20, 8, true), {"Dock"});
    model::SetGoToConnector(c, Connector(c, 40, 8, true), {"Yard"});
    model::SetTargetConnector(c, Connector(c, 30, 52, false), "Dock");
    const int transport = model::AddType1Symbol(c, model::kTransport, 15, 10, 6, -1, -1);
    // Each link is a line flagged '&' followed by its file name in lines flagged 'c'. The
    // 80-character name is split into 39 + 39 + 2, and the check has to join the pieces again.
    model::SetSymbolText(c, model::kTransport, transport,
                         {{"O[Notes]&", '&'}, {"notes.txt", 'c'},
                          {"H[Manual]&", '&'}, {"manual.hlp", 'c'},
                          {"E[" + longName.substr(0, 30) + "]&", '&'},
                          {longName.substr(0, 39), 'c'}, {longName.substr(39, 39), 'c'},
                          {longName.substr(78), 'c'}},
                         model::kPlaceLeftBelow);
  });

  const fs::path pdf = root_ / "links.pdf";
  // Takes the path by value and runs when the print button is pressed. It turns the print into a
  // PDF file, so no printer is needed.
  ui_.printers.push_back([pdf](platform::PrintSettings& settings) {
    settings.toFile = true;
    settings.fileName = pdf.string();
    return platform::MakePdfJob(pdf.string());
  });
  const fs::path copy = root_ / "plan(LinkErrors).txt";
  ui_.savePaths = {copy.string()};

  DialogDriver driver;
  std::vector<std::string> shown;
  bool focused = false;
  driver.Then([&](QDialog& d) {
    // Read before any button is pressed: the window must be active and hold the focus itself, not
    // leave it in the chart.
    focused = d.isActiveWindow() && QApplication::focusWidget() &&
              QApplication::focusWidget()->window() == &d;
    EXPECT_EQ(d.windowTitle(), "Connector Diagnostics");
    // Copied out while the dialog is open, for comparison after it has closed.
    shown = ListLines(d);
    Press(d, kPrintId);
    Press(d, kSaveId);
    Press(d, kHelpId);
    Press(d, kCloseId);
  });
  Menu(editor::kCmdConnectorDiagnostics);
  // Without this, a script that stopped early could leave its later steps undone and unnoticed.
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(driver.shown, std::vector<std::string>{"CONNECTDIAGNOSTICS"});
  EXPECT_TRUE(focused);

  // The program link's file name runs past 74 characters: its line shows as two entries.
  const std::string fileLine = "  File " + longName;
  // Errors are numbered, not connectors, so Yard is number 1 although Dock was added first. H40 is
  // row 8, column 40, and F10 is row 6, column 10. The file line is 7 + 80 = 87 characters long,
  // shown as 74 and 13.
  const std::vector<std::string> expected = {
      "Connector Diagnostics Report",
      ".  ",
      "1. GOTO:YARD   (Grid Location H40)",
      "  Path  " + charts_.string() + "/",
      "  File  plan.dv6",
      "  The target is not in this chart.",
      ".  ",
      "2 GOTO connectors checked, 1 error(s) found.",
      ".  ",
      "Text links:",
      ".  ",
      "1. Transport at F10",
      "  (Help link Manual)",
      "  File manual.hlp",
      "  was not found.",
      ".  ",
      "2. Transport at F10",
      "  (Program link " + longName.substr(0, 30) + ")",
      fileLine.substr(0, 74),
      fileLine.substr(74),
      "  was not found.",
      ".  ",
      " 3 text links checked, 2 error(s) found.",
  };
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(ui_.helpContexts, std::vector<int>{310});

  // The report stays in WorkDir; the print went to the PDF file.
  const std::string report = FileText(workDir_ / "chktargs.xxx");
  // In the file the long line is whole; it is broken for the list alone.
  EXPECT_NE(report.find("\n" + fileLine + "\n"), std::string::npos);
  // Every PDF file begins with these five characters, so this shows that a real document was
  // written.
  EXPECT_EQ(FileText(pdf).substr(0, 5), "%PDF-");

  // The copy: the chart's name and today's date, then the report as written.
  ASSERT_FALSE(ui_.fileDialogs.empty());
  // The suggestion comes from the chart's name and folder, while the scripted answer puts the copy
  // in root_.
  EXPECT_EQ(ui_.fileDialogs.back().fileName, "plan(LinkErrors).txt");
  EXPECT_EQ(ui_.fileDialogs.back().directory, charts_.string());
  EXPECT_EQ(FileText(copy),
            "Link Report(plan.dv6)\n" + window_->state().todayDate + "\n" + report);
  EXPECT_EQ(window_->state().todayDate.size(), 10u);

  // The GOTO connector that found its target shows the target's cell; the chart changed.
  EXPECT_EQ(CellOf(20, 8), "AZ-30");
  // Yard has no target, so its cell stays empty.
  EXPECT_EQ(CellOf(40, 8), "");
  EXPECT_TRUE(window_->document().modified());
}

TEST_F(ConnectorDiagnosticsWindowTest, AHiddenGoToStaysHiddenAndJumpsAfterTheCheck) {
  OpenPlan([&](model::Chart& c) {
    // The last value hides the connector; it is read back below as data.hidden.
    model::SetGoToConnector(c, Connector(c, 20, 8, true), {"Dock", "", "", true});
    model::SetTargetConnector(c, Connector(c, 1234, 60, false), "Dock");
  });
  DialogDriver driver;
  driver.Then([&](QDialog& d) { Press(d, kCloseId); });
  Menu(editor::kCmdConnectorDiagnostics);
  ASSERT_TRUE(driver.finished());
  // Row 60 is 2 * 26 + 8, hence B followed by H, and the column follows unpadded.
  EXPECT_EQ(CellOf(20, 8), "BH-1234");
  // Read after the check has rewritten the text with the cell: the hidden flag and the kind must
  // survive that.
  const model::ConnectorData data = model::ReadConnectorData(chart(), SlotAt(20, 8));
  EXPECT_TRUE(data.hidden);
  EXPECT_EQ(data.kind, model::ConnectorData::Kind::kGoTo);

  // The go-to tool's click: the check changed the chart, so the jump asks to save first.
  ui_.answers = {platform::Answer::Yes};
  // Brings the connector into view at a known origin. It must be set before the click, since
  // CellCentre reckons from it.
  window_->state().view.ViewOrigin = {3, 2};
  window_->RepaintWindow();
  QTest::keyClicks(view(), "g");
  QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, CellCentre(20, 8));
  // The target is in column 1234, and the jump puts the view's origin one column before it.
  EXPECT_EQ(window_->state().view.ViewOrigin.column, 1233);
  EXPECT_FALSE(Told(46));
}

TEST_F(ConnectorDiagnosticsWindowTest, AReportThatCannotBeWrittenIsToldAndNoWindowOpens) {
  OpenPlan([&](model::Chart& c) { model::SetGoToConnector(c, Connector(c, 20, 8, true), {"Dock"}); });
  // A folder bearing the report's name keeps the file from being opened for writing. The folder
  // inside it keeps it from being empty, so a simple remove cannot clear the way.
  fs::create_directories(workDir_ / "chktargs.xxx" / "in the way");
  // Given no steps, as it serves here just to record any dialog that opens.
  DialogDriver driver;
  Menu(editor::kCmdConnectorDiagnostics);
  EXPECT_TRUE(driver.shown.empty());
  EXPECT_TRUE(Told(18));
}

}  // namespace
