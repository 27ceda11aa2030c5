// Connectors and navigation in the running editor: the connector dialogs that the pointer
// tool opens, jumps with the go-to tool within a chart and into another chart with Back and
// Forward after them, the text links the go-to tool follows, and the go-to-grid dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "editor/connectors/go_to_grid.h"
#include "editor/connectors/text_links.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/commands.h"
#include "model/chart_saver.h"
#include "model/connector_texts.h"
#include "model/symbol_tables.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/chart_file_writer.h"
#include "tests/support/stub_program.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Control;
using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::ShowsMessage;
using testing_support::Type;
using testing_support::TypeChoice;

// These ids look up the dialogs' controls. kNameId finds a combo box in the GOTO dialog but a line
// edit in the TARGET dialog, so the type given to Control has to match the dialog that is open.
constexpr int kNameId = 101;
constexpr int kFileId = 102;
constexpr int kPathId = 103;
constexpr int kHideId = 104;
constexpr int kBrowseId = 105;
constexpr int kThisFileId = 106;
constexpr int kResetListId = 107;

class ConnectorWindowTest : public testing_support::ShellFixture {
 protected:
  // The charts folder is built under root_ from the base fixture, so the base set-up comes first.
  // The folder starts without charts; a test writes those it needs.
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    charts_ = root_ / "charts";
    fs::create_directories(charts_);
  }

  model::Chart& chart() { return window_->chart(); }
  editor::EditorState& state() { return window_->state(); }
  render::GridCell View() { return state().view.ViewOrigin; }
  std::string Chart(const std::string& name) const { return (charts_ / name).string(); }
  QWidget* view() { return window_->chartWidget().viewport(); }

  // The centre is worked out from the view as it stands at the call, so a test that moves
  // ViewOrigin does so before clicking. With an origin of (4, 3) and a cell size of 24, cell (20,
  // 8) gives x = 16.5 * 24 = 396 and y = 5.5 * 24 = 132, plus chartTop.
  QPoint CellCentre(int column, int row) {
    const render::ViewState& v = state().view;
    return {static_cast<int>((column - v.ViewOrigin.column + 0.5) * v.cellSize),
            static_cast<int>((row - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop};
  }
  // The tool is chosen by its key, "x" for the pointer and "g" for go-to, and the click follows in
  // the same call. Where the click opens a dialog, the steps for it must already be queued on the
  // driver.
  void ClickWith(const char* toolKey, int column, int row) {
    QTest::keyClicks(view(), toolKey);
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, CellCentre(column, row));
  }
  // The message numbers shown, in order, among those asked about.
  std::vector<int> Shown(std::initializer_list<int> numbers) {
    // The outer loop runs over the boxes, so the result follows the order in which they were shown
    // and not the order of the numbers asked about. Boxes pile up in ui_ until a test clears them,
    // and a message outside the list goes unnoticed.
    std::vector<int> shown;
    for (const auto& box : ui_.boxes)
      for (int n : numbers)
        if (ShowsMessage(box, n)) shown.push_back(n);
    return shown;
  }
  // The path is queued before the command because the command asks for it through the file dialog.
  // A failed ASSERT leaves this helper but not the calling test.
  void Open(const std::string& path) {
    ui_.openPaths = {path};
    editor::ExecuteCommand(*window_, editor::kCmdOpen);
    ASSERT_EQ(window_->document().path(), path);
  }

  // A connector at the cell, with a Solid Line ending there when it is to be a GOTO.
  static int Connector(model::Chart& c, int column, int row, bool goTo) {
    // The line ends in the Connector's own cell, which makes it a GOTO: for (20, 8) it runs from
    // column 12 to column 20 on row 8. The result is the Connector's slot, the index that Lines
    // takes.
    if (goTo) model::AddType2Symbol(c, model::kSolidLine, 15, column - 8, row, column, row, -1, -1);
    return model::AddType3Symbol(c, model::kConnector, 15, column, row, row, row, -1, -1);
  }
  // A chart file saved from a built chart: GOTO connectors at the cells of `goTos` and TARGET
  // connectors at the cells of `targets`.
  void SaveChart(const std::string& path,
                 const std::vector<std::pair<render::GridCell, model::GoToSetup>>& goTos,
                 const std::vector<std::pair<render::GridCell, std::string>>& targets) {
    // The chart is a local one, so the chart in the window stays untouched until the file is
    // opened. A GOTO's set-up lists the target name, the folder and the file, in that order.
    model::Chart c;
    for (const auto& [cell, setup] : goTos)
      model::SetGoToConnector(c, Connector(c, cell.column, cell.row, true), setup);
    // Targets are added in the order given, so a test can put a less fitting name ahead of the
    // right one.
    for (const auto& [cell, name] : targets)
      model::SetTargetConnector(c, Connector(c, cell.column, cell.row, false), name);
    ASSERT_EQ(model::SaveChart(c, path), 1);
  }
  // A chart file written record by record, with one TARGET connector at (50, 20).
  void WriteTargetChart(const std::string& path, const std::string& name) {
    testing_support::ChartFileContent content;
    content.texts = {testing_support::TextLine(0.63f, -0.44f, "TARGET:", ' ', 1),
                     testing_support::TextLine(0.03f, -0.07f, name, 'T')};
    const std::string mark = "*   50  20";  // the set-up mark at byte 12, the cell at 14
    // The ten characters overwrite bytes 12 to 21 in place: the mark, a blank, then column and
    // row, each right-aligned in four characters. They must agree with the column and row of the
    // record below.
    std::copy(mark.begin(), mark.end(), content.texts[0].lineText.begin() + 12);
    content.type3 = {{.kind = model::kConnector, .column = 50, .row = 20, .topRow = 20,
                      .bottomRow = 20, .textRef = 0}};
    ASSERT_TRUE(testing_support::WriteChartFile(path, content));
  }

  // The slot indexes Type3Table of the chart now in the window. An empty result means that no
  // set-up is stored for that Connector.
  std::vector<model::TextRecord> Lines(int slot) {
    return model::SymbolTextLines(chart(), chart().Type3Table[slot].textRef);
  }

  fs::path charts_;
};

TEST_F(ConnectorWindowTest, TheGoToDialogStoresAndShowsItsEntriesAndTheTargetDialogTakesTheName) {
  model::Chart& c = chart();
  const int goTo = Connector(c, 20, 8, true);
  const int target = Connector(c, 12, 16, false);
  window_->RepaintWindow();
  // The folder has 100 + 8 + 11 + 1 = 120 characters, too long for one text line, so storing it
  // has to split it and reading it has to join it again.
  const std::string folder = std::string(100, 'd') + "/charts/" + std::string(11, 'e') + "/";
  ASSERT_EQ(folder.size(), 120u);

  DialogDriver driver;
  // The step runs while ClickWith below is still waiting in the dialog, which is why it is queued
  // first and may capture the test's locals by reference.
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "ConnectDlgG");
    EXPECT_TRUE(Control<QComboBox>(d, kNameId)->hasFocus());
    Press(d, 1);  // no target name yet: message 52, and the dialog stays
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(Lines(goTo).empty());
    TypeChoice(d, kNameId, "Dock");
    Type(d, kFileId, "other.dv6");
    Type(d, kPathId, QString::fromStdString(folder));
    testing_support::Tick(d, kHideId);
    Press(d, 1);
  });
  ClickWith("x", 20, 8);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(Shown({52}), std::vector<int>{52});
  const std::vector<model::TextRecord> lines = Lines(goTo);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].text(), "GOTO:");
  // Byte 9 carries the ticked Hide box, and byte 12 the same set-up mark that WriteTargetChart
  // writes by hand.
  EXPECT_EQ(lines[0].lineText[9], 'h');
  EXPECT_EQ(lines[0].lineText[12], '*');
  EXPECT_EQ(lines[1].text(), "Dock");
  EXPECT_EQ(lines[1].lineType, 'G');
  // The folder's first piece stands before the file name and the other three after it. The last
  // holds 3 characters, which leaves 117 for the first three, or 39 each.
  EXPECT_EQ(lines[2].text() + lines[4].text() + lines[5].text() + lines[6].text(), folder);
  EXPECT_EQ(lines[6].text().size(), 3u);
  EXPECT_EQ(lines[3].text(), "other.dv6");

  // The TARGET dialog of a Connector nothing flows into proposes the GOTO's name once.
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "ConnectDlgT");
    EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, kNameId));
    EXPECT_EQ(Control<QLineEdit>(d, kNameId)->text(), "Dock");
    Press(d, 1);
  });
  ClickWith("x", 12, 16);
  ASSERT_EQ(Lines(target).size(), 2u);
  EXPECT_EQ(Lines(target)[0].text(), "TARGET:");
  EXPECT_EQ(Lines(target)[1].text(), "Dock");
  EXPECT_EQ(Lines(target)[1].lineType, 'T');

  // Opened again, the dialog shows what it stored; Cancel keeps it.
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(Control<QComboBox>(d, kNameId)->currentText(), "Dock");
    EXPECT_EQ(Control<QLineEdit>(d, kFileId)->text(), "other.dv6");
    EXPECT_EQ(Control<QLineEdit>(d, kPathId)->text().toStdString(), folder);
    EXPECT_TRUE(Control<QCheckBox>(d, kHideId)->isChecked());
    // The entry is changed before Cancel so that the check after the click can tell a dropped edit
    // from a stored one.
    Type(d, kFileId, "changed.dv6");
    Press(d, 2);
  });
  ClickWith("x", 20, 8);
  EXPECT_EQ(Lines(goTo)[3].text(), "other.dv6");

  // Undo takes the set-up back.
  editor::ExecuteCommand(*window_, editor::kCmdUndo);
  // The last change kept was the TARGET dialog's, as the GOTO dialog opened after it was
  // cancelled. One Undo emptying the target therefore also shows that Cancel added no undo step.
  EXPECT_TRUE(Lines(target).empty());
}

TEST_F(ConnectorWindowTest, TheGoToDialogListsTargetsAndRefusesNamesItCannotKeep) {
  // Dock at column 50 is saved ahead of Stores at column 10, so the order expected in the list
  // below can't come from the order in the file.
  SaveChart(Chart("second.dv6"), {}, {{{50, 20}, "Dock"}, {{10, 30}, "Stores"}});
  const int goTo = Connector(chart(), 20, 8, true);
  model::SetTargetConnector(chart(), Connector(chart(), 40, 12, false), "Here");
  window_->RepaintWindow();

  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    QComboBox* names = Control<QComboBox>(d, kNameId);
    EXPECT_EQ(names->count(), 1) << "this chart's targets at once";
    // Browse takes its answer from the same queue as the Open command, so the path has to be there
    // before the button is pressed.
    ui_.openPaths = {Chart("second.dv6")};
    Press(d, kBrowseId);
    EXPECT_EQ(Control<QLineEdit>(d, kPathId)->text().toStdString(), charts_.string() + "/");
    EXPECT_EQ(Control<QLineEdit>(d, kFileId)->text(), "second.dv6");
    ASSERT_EQ(names->count(), 2);
    EXPECT_EQ(names->itemText(0), "Stores");  // in column order
    EXPECT_EQ(names->itemText(1), "Dock");
    Press(d, kThisFileId);
    EXPECT_EQ(Control<QLineEdit>(d, kPathId)->text(), "");
    EXPECT_EQ(names->count(), 1);
    EXPECT_EQ(names->itemText(0), "Here");

    // A file that cannot be read keeps the list and says so.
    Type(d, kFileId, "missing.dv6");
    Press(d, kResetListId);
    EXPECT_EQ(names->count(), 1);

    // A folder longer than the entries hold is refused, not cut.
    TypeChoice(d, kNameId, "Dock");
    Type(d, kFileId, "second.dv6");
    // The first test keeps a folder of 120 characters; this one has 156 and must be turned down
    // with the dialog still open, so that the user can correct it.
    Type(d, kPathId, QString(156, 'p'));
    Press(d, 1);
    EXPECT_TRUE(d.isVisible());
    Press(d, 2);
  });
  ClickWith("x", 20, 8);
  EXPECT_TRUE(driver.finished());
  // Message 14 belongs to the file that could not be read and 53 to the folder that was too long,
  // in the order of the steps above.
  EXPECT_EQ(Shown({14, 53}), (std::vector<int>{14, 53}));
  EXPECT_TRUE(Lines(goTo).empty());
}

TEST_F(ConnectorWindowTest, AJumpWithinTheChartGoesToItsTargetAndBackReturns) {
  // The GOTO says "dock" in lower case, so the match has to ignore case. "Dock B" lies earlier in
  // the chart and begins with the same letters, which makes it the wrong answer a prefix search
  // would give.
  SaveChart(Chart("plan.dv6"), {{{20, 8}, {"dock", "", ""}}},
            {{{60, 40}, "Dock B"}, {{80, 50}, "Dock"}});
  Open(Chart("plan.dv6"));
  // An origin unlike the default lets the check after Back tell a restored view from a reset one.
  // It is set before the click because the click position depends on it.
  state().view.ViewOrigin = {3, 2};
  window_->RepaintWindow();

  ClickWith("g", 20, 8);
  EXPECT_EQ(window_->document().path(), Chart("plan.dv6"));
  EXPECT_EQ(View().column, 79) << "the exact name wins over the prefix that comes first";
  EXPECT_LT(View().row, 50);
  const render::GridCell atTarget = View();
  // The history now holds the place left and the place reached. A jump that is refused or
  // cancelled leaves the count at 1, as later tests check.
  EXPECT_EQ(state().history.count(), 2);

  QTest::keyClick(view(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(View(), (render::GridCell{3, 2}));
  editor::ExecuteCommand(*window_, editor::kCmdForward);
  EXPECT_EQ(View(), atTarget) << "Forward returns to the target";
}

TEST_F(ConnectorWindowTest, AJumpIntoAnotherChartAndBackAndForward) {
  WriteTargetChart(Chart("second.dv6"), "Dock");
  SaveChart(Chart("first.dv6"), {{{20, 8}, {"Dock", charts_.string() + "/", "second.dv6"}}}, {});
  Open(Chart("first.dv6"));
  state().view.ViewOrigin = {4, 3};
  window_->RepaintWindow();

  ClickWith("g", 20, 8);
  ASSERT_EQ(window_->document().path(), Chart("second.dv6"));
  // The jump leaves one column to the left of the target: 50 - 1 = 49, as 80 - 1 = 79 in the jump
  // within a chart.
  EXPECT_EQ(View().column, 49);
  EXPECT_LT(View().row, 20);
  EXPECT_EQ(state().currentTool, editor::kToolGoToConnector);

  editor::ExecuteCommand(*window_, editor::kCmdBack);
  EXPECT_EQ(window_->document().path(), Chart("first.dv6"));
  EXPECT_EQ(View(), (render::GridCell{4, 3}));
  editor::ExecuteCommand(*window_, editor::kCmdForward);
  EXPECT_EQ(window_->document().path(), Chart("second.dv6"));
}

TEST_F(ConnectorWindowTest, AMissingTargetIsPlacedAfterOkAndCancelStaysWhereItWas) {
  WriteTargetChart(Chart("second.dv6"), "Dock");
  // A path written on Windows reads with either separator.
  SaveChart(Chart("first.dv6"), {{{20, 8}, {"Yard", "", "sub\\..\\second.dv6"}}}, {});
  Open(Chart("first.dv6"));
  state().view.ViewOrigin = {4, 3};
  window_->RepaintWindow();
  // The link's path goes into "sub" and out again, and the file system resolves that only if the
  // folder exists, so it is made before the first click.
  fs::create_directories(charts_ / "sub");

  // Message 17 asks what to do about the missing name. Cancel must leave the document, the view
  // and the history as they were.
  ui_.answers = {platform::Answer::Cancel};
  ClickWith("g", 20, 8);
  EXPECT_EQ(Shown({17}), std::vector<int>{17});
  EXPECT_EQ(window_->document().path(), Chart("first.dv6"));
  EXPECT_EQ(View(), (render::GridCell{4, 3}));
  EXPECT_EQ(state().history.count(), 1);

  ui_.answers = {platform::Answer::Ok};
  ClickWith("g", 20, 8);
  // The files are compared and not the path strings, since the opened path may still contain the
  // detour through "sub".
  ASSERT_TRUE(fs::equivalent(window_->document().path(), Chart("second.dv6")));
  EXPECT_EQ(View(), (render::GridCell{1, 1}));
  // With the name missing, the tool changes to the Connector, ready for placing it; after a jump
  // that finds its target the go-to tool stays chosen.
  EXPECT_EQ(state().currentTool, editor::kToolConnector);

  // The Connector the user places next proposes the missing name.
  const int placed = Connector(chart(), 20, 12, false);
  window_->RepaintWindow();
  DialogDriver driver;
  driver.Then([](QDialog& d) {
    EXPECT_EQ(Control<QLineEdit>(d, kNameId)->text(), "Yard");
    Press(d, 1);
  });
  ClickWith("x", 20, 12);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(model::ReadConnectorData(chart(), placed).targetName, "Yard");
}

TEST_F(ConnectorWindowTest, TheGoToToolRefusesConnectorsItCannotFollow) {
  const int target = Connector(chart(), 12, 16, false);
  model::SetTargetConnector(chart(), target, "Dock");
  // This GOTO has a line flowing in but no set-up, so there is no name to follow.
  Connector(chart(), 30, 8, true);
  model::SetGoToConnector(chart(), Connector(chart(), 40, 12, true),
                          {"Dock", "", "C:\\charts\\other.dv6"});
  window_->RepaintWindow();
  ClickWith("g", 12, 16);
  ClickWith("g", 30, 8);
  ui_.answers = {platform::Answer::No};  // not saved first
  ClickWith("g", 40, 12);
  // Message 45 answers the click on a TARGET, 46 the GOTO without a set-up, 34 is the question
  // about saving, answered No, and 14 reports that the linked chart could not be read.
  EXPECT_EQ(Shown({45, 46, 34, 14}), (std::vector<int>{45, 46, 34, 14}))
      << "a drive letter names no chart here";
  EXPECT_EQ(state().history.count(), 1);
}

// Text links, clicked with the go-to tool where the chart view drew them.
class TextLinkWindowTest : public ConnectorWindowTest {
 protected:
  // A Transport at (10, 6) whose only text is the link; clicks it as the user would.
  void ClickLink(const std::string& line, const std::string& spec) {
    model::Chart& c = chart();
    // The slot is kept between calls, so a later call replaces the text of the same Transport and
    // the chart still has one link. A test that opens a chart does so before its first call, since
    // the slot belongs to the chart it was made in.
    if (transport_ == 0) transport_ = model::AddType1Symbol(c, model::kTransport, 15, 10, 6, -1, -1);
    // Continuation pieces of at most 39 characters, none ending in a blank, which the text
    // store would trim.
    std::vector<model::TypedLine> lines = {{line, '&'}};
    for (std::size_t at = 0; at < spec.size();) {
      // A piece that would end in a blank is shortened, and the blank starts the next piece. The
      // lower bound of 1 keeps the loop moving: "druvan.hlp " becomes "druvan.hlp" and then a
      // single blank.
      std::size_t length = std::min<std::size_t>(39, spec.size() - at);
      while (length > 1 && spec[at + length - 1] == ' ') --length;
      lines.push_back({spec.substr(at, length), 'c'});
      at += length;
    }
    model::SetSymbolText(c, model::kTransport, transport_, lines, model::kPlaceLeftBelow);
    window_->RepaintWindow();
    ASSERT_EQ(c.text.links.size(), 1u);
    const model::TextRecord& link = c.text.links[0];
    const render::ViewState& v = state().view;
    // The link's dx and dy are chart positions in cells, turned into pixels like a cell centre.
    // The extra 3 and 1 pixels put the click just inside the drawn text instead of on its edge.
    const int x = static_cast<int>((link.dx + 0.5 - v.ViewOrigin.column) * v.cellSize) + 3;
    const int y = static_cast<int>((link.dy + 0.5 - v.ViewOrigin.row) * v.cellSize) + v.chartTop + 1;
    QTest::keyClicks(view(), "g");
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }

  int transport_ = 0;
};

TEST_F(TextLinkWindowTest, AChartLinkOpensTheChartAtItsTargetAndBackReturns) {
  WriteTargetChart(Chart("second.dv6"), "Dock");
  // The empty chart is saved and opened first so that Back has a file to return to.
  SaveChart(Chart("first.dv6"), {}, {});
  Open(Chart("first.dv6"));
  ui_.answers = {platform::Answer::No};  // the chart the link is in is not saved first
  ClickLink("C[Dock]&", "second.dv6 +T:Dock");
  ASSERT_EQ(window_->document().path(), Chart("second.dv6"));
  // A text link puts the target's own column, 50, at the left edge, where a GOTO's jump to the
  // same chart shows column 49.
  EXPECT_EQ(View(), (render::GridCell{50, 17}));
  editor::ExecuteCommand(*window_, editor::kCmdBack);
  EXPECT_EQ(window_->document().path(), Chart("first.dv6"));
}

TEST_F(TextLinkWindowTest, HelpLinksOpenTheHelpPages) {
  struct Case {
    std::string spec;
    std::vector<int> contexts;
    std::vector<std::string> searches;
    std::vector<int> messages;
  };
  // A number after "#" or "+P" opens that context, "+C" or nothing opens context 1, and "+K"
  // searches for the word with the blanks before it dropped. A malformed number gives message 49,
  // and a help file that can't be found gives 50.
  const std::vector<Case> cases = {
      {"C:\\Program Files\\Druvan\\DRUVAN.HLP # 315", {315}, {}, {}},
      {"druvan.hlp +P376", {376}, {}, {}},
      {"druvan.hlp +C", {1}, {}, {}},
      {"druvan.hlp ", {1}, {}, {}},
      {"druvan.hlp +K  connector", {}, {"connector"}, {}},
      {"druvan.hlp # 1a2", {}, {}, {49}},
      {"/nowhere/other.hlp +C", {}, {}, {50}},
  };
  for (const Case& test : cases) {
    // The records are emptied in each round because whole lists are compared, so a call left from
    // the case before would fail this one.
    ui_.helpContexts.clear();
    ui_.helpSearches.clear();
    ui_.boxes.clear();
    ClickLink("H[Help]&", test.spec);
    EXPECT_EQ(ui_.helpContexts, test.contexts) << test.spec;
    EXPECT_EQ(ui_.helpSearches, test.searches) << test.spec;
    EXPECT_EQ(Shown({44, 49, 50}), test.messages) << test.spec;
  }
  ui_.helpAvailable = false;
  ui_.boxes.clear();
  ClickLink("H[Help]&", "druvan.hlp # 315");
  EXPECT_EQ(Shown({44}), std::vector<int>{44});
}

TEST_F(TextLinkWindowTest, ADocumentLinkOpensTheDocumentWithTheDesktopsApplication) {
  std::ofstream(charts_ / "notes.txt") << "notes\n";
  SaveChart(Chart("first.dv6"), {}, {});
  Open(Chart("first.dv6"));
  ClickLink("O[Notes]&", "notes.txt ");
  // The link names the file without a folder and with a blank at the end; the document opened is
  // the one beside the chart, with the blank gone.
  EXPECT_EQ(ui_.openedDocuments, std::vector<std::string>{Chart("notes.txt")});
  for (const auto& entry : fs::directory_iterator(workDir_))
    EXPECT_EQ(entry.path().filename().string().find("A filename"), std::string::npos);

  ui_.boxes.clear();
  ClickLink("O[Notes]&", "C:\\docs\\notes.txt");
  EXPECT_EQ(Shown({50}), std::vector<int>{50});

  ui_.documentOpens = false;
  ui_.boxes.clear();
  ClickLink("O[Notes]&", "notes.txt");
  // The desktop's refusal comes as a box with the full path in its text, so it is checked by
  // caption and path and not by message number.
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_EQ(ui_.boxes[0].caption, "Error");
  EXPECT_NE(ui_.boxes[0].text.find(Chart("notes.txt")), std::string::npos);
}

TEST_F(TextLinkWindowTest, AProgramLinkAsksFirstAndPassesItsArgumentsWithoutAShell) {
  const fs::path programs = root_ / "programs";
  fs::create_directories(programs);
  const fs::path stub = testing_support::WriteArgumentRecorder(programs);
  // A shell given the link text below would create this file, so its absence at the end shows that
  // none took part.
  const std::string harm = (programs / "harmed").string();
  ui_.runPrograms = true;

  ui_.answers = {platform::Answer::Cancel};
  ClickLink("E[Run]&", stub.string() + " first");
  EXPECT_EQ(Shown({159}), std::vector<int>{159});
  EXPECT_TRUE(ui_.started.empty()) << "Cancel starts nothing";

  ui_.boxes.clear();
  ui_.answers = {platform::Answer::Ok};
  ClickLink("E[Run]&", stub.string() + " one \"two words\" ; touch " + harm + " $(touch " + harm + ")");
  ASSERT_EQ(ui_.boxes.size(), 1u);
  // The question lists the program and then each argument quoted on its own line, so the user sees
  // how the text was split before agreeing.
  EXPECT_NE(ui_.boxes[0].text.find(stub.string() + "\n  \"one\"\n  \"two words\"\n  \";\""),
            std::string::npos)
      << ui_.boxes[0].text;
  // Quotes keep "two words" together, while the semicolon and "$(" are plain characters. The text
  // is split at blanks alone, so "$(touch" and the path with its closing bracket arrive as two
  // arguments.
  const std::vector<std::string> expected = {"one", "two words", ";", "touch", harm,
                                             "$(touch", harm + ")"};
  EXPECT_EQ(testing_support::RecordedArguments(programs), expected);
  EXPECT_FALSE(fs::exists(harm));

  // A start that fails says why.
  std::ofstream(programs / "plain.txt") << "text\n";
  struct Case {
    std::string program;
    int message;
  };
  // The three programs are a file that does not exist, a file that exists but can't be executed,
  // and a path with a drive letter, which is reported like a missing file.
  for (const Case& test : std::vector<Case>{{(programs / "missing").string(), 81},
                                            {(programs / "plain.txt").string(), 83},
                                            {"D:\\tools\\run.exe", 81}}) {
    ui_.boxes.clear();
    ui_.answers = {platform::Answer::Ok};
    ClickLink("E[Run]&", test.program + " x");
    EXPECT_EQ(Shown({81, 83}), std::vector<int>{test.message}) << test.program;
  }
}

TEST(ProgramStartMessageTest, MapsTheSystemsReasonsToTheMessages) {
  EXPECT_EQ(editor::ProgramStartMessage(ENOENT), 81);
  EXPECT_EQ(editor::ProgramStartMessage(ENOTDIR), 82);
  EXPECT_EQ(editor::ProgramStartMessage(EACCES), 83);
  EXPECT_EQ(editor::ProgramStartMessage(ENOMEM), 85);
  EXPECT_EQ(editor::ProgramStartMessage(ENOEXEC), 87);
  // EIO gets the same message as a missing file.
  EXPECT_EQ(editor::ProgramStartMessage(EIO), 81);
}

TEST_F(ConnectorWindowTest, ALinkTextOfAnotherFormSaysSo) {
  // The texts lack the opening bracket, the closing bracket, and the whole form. FollowLink is
  // called directly, so no link has to be drawn and clicked.
  for (const char* text : {"C(no brackets)", "C[no close", "x"}) {
    ui_.boxes.clear();
    editor::FollowLink(*window_, text);
    EXPECT_EQ(Shown({47}), std::vector<int>{47}) << text;
  }
}

TEST(GridEntryTest, ReadsRowLettersAndColumn) {
  using Cell = std::optional<render::GridCell>;
  struct Case {
    std::string typed;
    Cell origin, cell;
  };
  // Letters give the row and digits the column. Letters count in base 26 from a = 1, so "ab" is 1
  // * 26 + 2 = 28. Digits without a letter set the view's origin and name no cell, digits before a
  // letter give both, and blanks alone give neither.
  const std::vector<Case> cases = {
      {"h143", {}, render::GridCell{143, 8}},
      {"  B2", {}, render::GridCell{2, 2}},
      {"ab20", {}, render::GridCell{20, 28}},
      {"  h1499", {}, render::GridCell{1499, 8}},  // six characters after the blanks
      {"h", {}, render::GridCell{30, 8}},           // the left column stays
      {"400", render::GridCell{400, 5}, {}},
      {"12b", render::GridCell{12, 5}, render::GridCell{12, 2}},
      {"  ", {}, {}},
  };
  for (const Case& test : cases) {
    const editor::GridEntry entry = editor::ReadGridEntry(test.typed, 30);
    EXPECT_EQ(entry.origin, test.origin) << test.typed;
    EXPECT_EQ(entry.cell, test.cell) << test.typed;
  }
}

// Red pixels of the flash arrow in the cell and the one above it.
int RedAbove(QImage image, QPoint centre, int cell) {
  int red = 0;
  // The area is one cell wide and reaches from the centre up one and a half cells, 36 rows for a
  // cell of 24. Pixels outside the image are skipped, so a cell out of view counts 0.
  for (int y = centre.y() - 3 * cell / 2; y < centre.y(); ++y)
    for (int x = centre.x() - cell / 2; x < centre.x() + cell / 2; ++x)
      if (image.rect().contains(x, y) && image.pixelColor(x, y) == QColor(255, 0, 0)) ++red;
  return red;
}

TEST_F(ConnectorWindowTest, GoToGridMovesTheViewAndFlashesOutsideTheTitleCorner) {
  struct Case {
    QString typed;
    render::GridCell view;
    bool flashed;
  };
  // The view starts four cells before the one asked for and no lower than 1: h143 gives 143 - 4 =
  // 139 and 8 - 4 = 4, ab20 gives 16 and 24, and b2 is held at (1, 1). In that last view the cell
  // lies in the title corner, so no flash is expected.
  const std::vector<Case> cases = {
      {"h143", {139, 4}, true},
      {"b2", {1, 1}, false},
      {"  ab20", {16, 24}, true},
  };
  for (const Case& test : cases) {
    // Each round starts from the same distant view, so the expected origin has to come from this
    // jump and not from the one before.
    state().view.ViewOrigin = {30, 30};
    DialogDriver driver;
    driver.Then([&](QDialog& d) {
      EXPECT_EQ(d.objectName(), "GOTOGRID");
      EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, 101));
      EXPECT_EQ(Control<QLineEdit>(d, 101)->text(), "  ");
      Type(d, 101, test.typed);
      Press(d, 1);
    });
    QTest::keyClick(view(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(View(), test.view) << test.typed.toStdString();
    const editor::GridEntry entry = editor::ReadGridEntry(test.typed.toStdString(), 30);
    ASSERT_TRUE(entry.cell);
    // The image is taken before the next repaint, which removes the flash. CellCentre is called
    // after the jump and so uses the new origin.
    const QImage shown = window_->chartWidget().image();
    const int red = RedAbove(shown, CellCentre(entry.cell->column, entry.cell->row),
                             static_cast<int>(state().view.cellSize));
    EXPECT_EQ(red > 0, test.flashed) << test.typed.toStdString();
    // The flash is shown once.
    window_->RepaintWindow();
    EXPECT_EQ(RedAbove(window_->chartWidget().image(), CellCentre(entry.cell->column, entry.cell->row),
                       static_cast<int>(state().view.cellSize)),
              0);
  }
}

}  // namespace
