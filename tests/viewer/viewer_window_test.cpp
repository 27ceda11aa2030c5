// The viewer driven as a user drives it: started on a chart, keys, menu commands, clicks in
// the zoom, trace and view modes, the text view window, and closing; on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "model/chart_extent.h"
#include "support/chart_file_writer.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/recent_charts.h"
#include "viewer/viewer_commands.h"

namespace {

using viewer_test::FeedChart;
using viewer_test::FileBytes;

// Adds a start on a saved chart and access to the menus and the text view. The helpers that read
// window_ need a Start or StartOnFeedChart before them.
class ViewerWindowTest : public viewer_test::ViewerFixture {
 protected:
  // Starts on the feed chart, saved as `name`.
  std::string StartOnFeedChart(const std::string& name = "order.dv6") {
    FeedChart f;
    const std::string path = Save(f.b.chart(), name);
    Start(path);
    EXPECT_EQ(window_->startUpStatus(), 1);
    return path;
  }
  // The texts of the menu bar's items, for finding them as a user does.
  QAction* MenuItem(const QString& menu, const QString& item) {
    for (QAction* top : window_->menuBar()->actions()) {
      // Texts must match exactly, mnemonic ampersands included ("Show &All"). A top item without a
      // submenu is passed over, and a text that is not found gives null.
      if (top->text() != menu || !top->menu()) continue;
      for (QAction* a : top->menu()->actions()) {
        if (a->text() == item) return a;
      }
    }
    return nullptr;
  }
  gui::TextViewWindow& textView() { return window_->textView(); }
};

// SetUp puts nothing but the font into the program folder; the two asserts pin that down, since a
// start without interface texts must raise no message box.
TEST_F(ViewerWindowTest, StartsOnTheChartNamedWithoutInterfaceTextFiles) {
  ASSERT_FALSE(viewer_test::fs::exists(programDir_ / "lang6.xxx"));
  ASSERT_FALSE(viewer_test::fs::exists(programDir_ / "derwn6.xxx"));
  const std::string path = StartOnFeedChart();
  EXPECT_TRUE(ui_.boxes.empty());
  EXPECT_EQ(state().chartPath, path);
  EXPECT_EQ(window_->windowTitle(), "Druvan Divuraz Chart View and Print -- ORDER.DV6 ");
  // Transport, Inspect and Destroy make the three; the Label, the lines and the Correction are not
  // counted here.
  EXPECT_EQ(window_->chart().Type1Count, 3);
  // The settings and the recent list are the user's, not the program's.
  window_->close();
  EXPECT_TRUE(viewer_test::fs::exists(workDir_ / "druvan.ini"));
  EXPECT_FALSE(viewer_test::fs::exists(programDir_ / "druvan.ini"));
}

// The font is removed after SetUp has copied it and before the window is built. A negative status
// makes Start skip showing the window, and closing it must not leave a settings file behind.
TEST_F(ViewerWindowTest, WithoutTheFontTheViewerSaysSoAndEnds) {
  viewer_test::fs::remove(programDir_ / "vectors1.fnt");
  Start();
  EXPECT_LT(window_->startUpStatus(), 0);
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_EQ(ui_.boxes[0].text,
            " File not Found - VECTORS1.FNT\n Must be in directory with .exe file");
  window_->close();
  EXPECT_FALSE(viewer_test::fs::exists(workDir_ / "druvan.ini"));
}

// Makes three starts in one working folder: with no chart at all, with one named on the command
// line, and with one in the program folder, which is found although its extension is in capitals.
TEST_F(ViewerWindowTest, WithoutSettingsTheChartBesideTheProgramOpensOrTheUserIsTold) {
  Start();
  EXPECT_EQ(BoxesSaying("There is no Druvan Chart in the directory with the program.\nUse "
                        "FILE|Open"),
            1);
  EXPECT_TRUE(state().chartPath.empty());
  // Start builds the new window before its assignment drops the old one, so the old one is
  // destroyed here first to keep two from existing at once.
  window_.reset();

  // A chart named on the command line needs no chart beside the program.
  ui_.boxes.clear();
  StartOnFeedChart();
  EXPECT_TRUE(ui_.boxes.empty());
  window_.reset();

  FeedChart f;
  const std::string beside = (programDir_ / "Beside.DV6").string();
  ASSERT_EQ(model::SaveChart(f.b.chart(), beside), 1);
  Start();
  EXPECT_TRUE(ui_.boxes.empty());
  EXPECT_EQ(state().chartPath, beside);
}

// Starts on a prepared settings file, closes, and compares the whole file, order of keys included.
// HILCOL=99 becomes 40 and HILBLACK=0 becomes 1, in the state and on disk. The origin 7, 3 is
// kept, while the zoom pair 112 and 20 is written back as 113 and 30.
TEST_F(ViewerWindowTest, SettingsBringBackTheChartItsViewAndTheZoom) {
  FeedChart f;
  const std::string path = Save(f.b.chart(), "order.dv6");
  ASSERT_TRUE(viewer_test::WriteLines((workDir_ / "druvan.ini").string(),
                                      {"[Charts]", "File=" + path, "[Settings]", "GridX=7",
                                       "GridY=3", "ZoomLevel=112", "ZoomGrids=20", "PREFTXT=0",
                                       "LastLine=0", "HILCOL=99", "HILBLACK=0"}));
  Start();
  EXPECT_TRUE(ui_.boxes.empty());
  EXPECT_EQ(state().chartPath, path);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{7, 3}));
  EXPECT_EQ(state().highlightColourWidth, 40);
  EXPECT_EQ(state().highlightBlackHalf, 1);
  window_->close();
  const auto lines = model::ReadTextLines((workDir_ / "druvan.ini").string());
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"[Charts]", "File=" + path, "[Settings]", "GridX=7",
                                              "GridY=3", "ZoomLevel=113", "ZoomGrids=30",
                                              "PREFTXT=0", "LastLine=0", "HILCOL=40",
                                              "HILBLACK=1"}));
}

// Settings that name a missing chart raise no box, unlike a start with no settings and no chart.
// On closing, the old path must be written back although no chart is open, so one start without
// the file does not lose it.
TEST_F(ViewerWindowTest, ARememberedChartThatIsGoneLeavesTheViewerEmptyAndStaysRemembered) {
  const std::string gone = (root_ / "gone.dv6").string();
  ASSERT_TRUE(viewer_test::WriteLines((workDir_ / "druvan.ini").string(),
                                      {"[Charts]", "File=" + gone, "[Settings]"}));
  Start();
  EXPECT_TRUE(ui_.boxes.empty());
  EXPECT_TRUE(state().chartPath.empty());
  EXPECT_EQ(window_->windowTitle(), "Druvan Divuraz Chart View and Print");
  window_->close();
  const auto lines = model::ReadTextLines((workDir_ / "druvan.ini").string());
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[1], "File=" + gone);
}

// The first chart comes from the command line and does not enter the recent list, which holds just
// the second once that is opened through the dialog.
TEST_F(ViewerWindowTest, OpensChartsFromTheFileDialogAndKeepsThemInTheRecentList) {
  StartOnFeedChart("first.dv6");
  FeedChart other;
  const std::string second = Save(other.b.chart(), "Second & more.DV6");

  // The queue of paths is still empty, which the scripted dialog answers as a cancel. The dialog
  // starts in the folder of the open chart, here root_.
  window_->RunCommand(viewer::kCmdOpen);
  EXPECT_EQ(BoxesSaying("File was not opened"), 1);
  ASSERT_EQ(ui_.fileDialogs.size(), 1u);
  // Chart files in either case, and every file.
  EXPECT_EQ(ui_.fileDialogs[0].filters[0].patterns, std::vector<std::string>{"*.[Dd][Vv]*"});
  EXPECT_EQ(ui_.fileDialogs[0].directory, root_.string());

  ui_.openPaths.push_back(second);
  window_->RunCommand(viewer::kCmdOpen);
  EXPECT_EQ(state().chartPath, second);
  EXPECT_EQ(window_->windowTitle(),
            "Druvan Divuraz Chart View and Print -- SECOND & MORE.DV6 ");
  EXPECT_EQ(viewer::NewestRecentCharts((workDir_ / viewer::kRecentChartsFile).string()),
            std::vector<std::string>{second});
  // The name contains an ampersand, which Qt menus treat as a mnemonic mark, so the expected text
  // comes from RecentMenuText rather than being written out.
  EXPECT_NE(MenuItem("File", QString::fromStdString(viewer::RecentMenuText(0, second))),
            nullptr);

  window_->RunCommand(viewer::kCmdOpen);  // cancelled: the chart stays
  EXPECT_EQ(state().chartPath, second);
  const std::string third = Save(FeedChart().b.chart(), "third.dv6");
  ui_.openPaths.push_back(third);
  window_->RunCommand(viewer::kCmdOpen);
  EXPECT_EQ(state().chartPath, third);
  // The newest first: the second chart is item 1 now.
  QAction* recent = MenuItem("File", QString::fromStdString(viewer::RecentMenuText(1, second)));
  ASSERT_NE(recent, nullptr);
  recent->trigger();
  EXPECT_EQ(state().chartPath, second);
}

// Opens four bad files in turn over a good chart. After each failure the path, the symbol table
// and the title must still be those of the first chart, so a load that breaks off midway must not
// leave its records behind.
TEST_F(ViewerWindowTest, AChartThatDoesNotLoadLeavesThePreviousOneShown) {
  const std::string path = StartOnFeedChart();
  // A copy, not a reference, since the window's own chart is what a failed load might change.
  const model::Chart before = window_->chart();

  testing_support::ChartFileContent broken;
  broken.type1 = {{.kind = model::kHandle, .column = 5, .row = 5}};
  broken.type1Count = 4;  // more records than the file holds
  const std::string damaged = (root_ / "damaged.dv6").string();
  ASSERT_TRUE(testing_support::WriteChartFile(damaged, broken));
  testing_support::ChartFileContent old;
  old.version = 3;
  const std::string version3 = (root_ / "old.dv3").string();
  ASSERT_TRUE(testing_support::WriteChartFile(version3, old));
  const std::string notAChart = (root_ / "notes.txt").string();
  viewer_test::WriteLines(notAChart, {"just text"});

  struct Case {
    std::string path;
    std::string caption;
    std::string text;
  };
  const Case cases[] = {
      {damaged, "Error", "Error in Icon 1 Load"},
      {version3, "Error", "version 2 or 3"},
      {notAChart, "Error", "This file is not a Druvan Chart."},
      {(root_ / "missing.dv6").string(), "Error File was not found.",
       (root_ / "missing.dv6").string()},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a count of one means this open gave exactly one box.
    ui_.boxes.clear();
    ui_.openPaths.push_back(c.path);
    window_->RunCommand(viewer::kCmdOpen);
    ASSERT_EQ(ui_.boxes.size(), 1u) << c.path;
    EXPECT_EQ(ui_.boxes[0].caption, c.caption) << c.path;
    EXPECT_NE(ui_.boxes[0].text.find(c.text), std::string::npos) << ui_.boxes[0].text;
    EXPECT_EQ(state().chartPath, path);
    EXPECT_EQ(window_->chart().Type1Table, before.Type1Table);
    EXPECT_EQ(window_->windowTitle(), "Druvan Divuraz Chart View and Print -- ORDER.DV6 ");
  }
  EXPECT_TRUE(viewer::NewestRecentCharts((workDir_ / viewer::kRecentChartsFile).string()).empty());
}

// A zoom command just marks the zoom as pending; the next click picks the cell and applies it. The
// new origin is the clicked column less half the columns and the clicked row less trunc(0.32 ·
// columns), each at least 1. For the first case that is 20 - 10 = 10 and 15 - 6 = 9.
TEST_F(ViewerWindowTest, AZoomTakesEffectAtTheNextClickAroundTheClickedCell) {
  StartOnFeedChart();
  struct Case {
    int command;
    int column, row;  // the cell clicked, as shown at the zoom in force
    int columns;
    render::GridCell origin;
  };
  const Case cases[] = {
      {render::kZoomNear, 20, 15, 20, {10, 9}},     // 20 / 2 = 10, trunc(0.32 · 20) = 6
      {render::kZoomDistant, 40, 30, 60, {10, 11}}, // 30, 19
      {render::kZoomClose, 3, 2, 10, {1, 1}},       // never before column and row 1
      {render::kZoomFar, 30, 20, 40, {10, 8}},      // 20, 12
  };
  for (const Case& c : cases) {
    // Puts the cell to click two cells right of and below the corner; ClickCell works out its
    // pixels from this origin. The cases build on each other, as each click is made at the zoom
    // the case before left.
    state().view.ViewOrigin = {c.column - 2, c.row - 2};
    window_->chartWidget().RepaintWindow();
    window_->RunCommand(c.command);
    EXPECT_EQ(state().zoomPending, c.command);
    ClickCell(c.column, c.row);
    EXPECT_EQ(state().view.ColumnsAcross, c.columns) << c.command;
    EXPECT_EQ(state().view.ViewOrigin, c.origin) << c.command;
    EXPECT_FALSE(state().zoomPending);
    EXPECT_EQ(state().zoomCommand, c.command);
  }
  // Show All acts at once.
  window_->RunCommand(render::kZoomShowAll);
  EXPECT_EQ(state().view.ColumnsAcross, window_->chart().ScrollColumns + 1);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{1, 1}));
  EXPECT_TRUE(MenuItem("Zoom", "Show &All")->isChecked());
}

// End sets the origin column to last - columns + 1 and the row to trunc(last - 0.7 · columns),
// each at least 1. For the last case that is 30 - 25 + 1 = 6 and 2.
TEST_F(ViewerWindowTest, EndShowsTheFarEndOfTheChart) {
  struct Case {
    const char* name;
    int lastColumn, lastRow;  // of the chart
    int columns;
    render::GridCell origin;
  };
  const Case cases[] = {
      // 50 - 30 + 1 and trunc(40 - 21)
      {"far down and right", 50, 40, 30, {21, 19}},
      // all above row 5: trunc(5 - 0.7 · 10) is below 1; no column minimum of 10
      {"small", 4, 3, 10, {1, 1}},
      {"one column past the view", 11, 12, 10, {2, 5}},  // trunc(12 - 7)
      {"fractions truncate", 30, 20, 25, {6, 2}},         // trunc(20 - 17.5) = 2
  };
  for (const Case& c : cases) {
    testing_support::ChartBuilder b;
    b.RowElement(model::kLabel, 1, 2);
    // The Handle lies furthest right and down in each case, so it sets the extent End goes by.
    b.Symbol(model::kHandle, c.lastColumn, c.lastRow);
    window_.reset();
    Start(Save(b.chart(), "end.dv6"));
    state().view.ColumnsAcross = c.columns;
    Key(Qt::Key_End);
    EXPECT_EQ(state().view.ViewOrigin, c.origin) << c.name;
    Key(Qt::Key_Home);
    EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{1, 1})) << c.name;
  }
}

// The page keys move sideways, by one column less than is visible. From 11, one page down gives 11
// + page; two pages up would give 11 - page, which stops at column 1.
TEST_F(ViewerWindowTest, KeysScrollByColumnsRowsAndPages) {
  StartOnFeedChart();
  state().view.ViewOrigin = {10, 10};
  const int page = state().view.visibleColumns - 1;
  Key(Qt::Key_Right);
  Key(Qt::Key_Down);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{11, 11}));
  Key(Qt::Key_PageDown);
  EXPECT_EQ(state().view.ViewOrigin.column, 11 + page);
  Key(Qt::Key_PageUp);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(state().view.ViewOrigin.column, 1);
  Key(Qt::Key_F1);
  EXPECT_EQ(BoxesSaying("Context Help is not provided with this abbreviated chart display "
                        "version."),
            1);
  EXPECT_TRUE(state().pageOverlayOn == false);
  Key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(state().pageOverlayOn);
}

// The clicked Inspect stands on row 7, which has no Label, so the trace must go through the
// Correction to row 4. F8 opens the window and turns the mode on; a second F8 undoes both.
TEST_F(ViewerWindowTest, F8TracesAStepFedByACorrectionToTheLabelOfTheFeedingRow) {
  StartOnFeedChart();
  Key(Qt::Key_F8);
  ASSERT_TRUE(textView().isVisible());
  EXPECT_EQ(textView().windowTitle(), "Label Trace Window");
  EXPECT_EQ(textView().goToButton()->text(), "Go To");
  EXPECT_TRUE(state().traceMode);

  ClickCell(FeedChart::kReworkColumn, FeedChart::kReworkRow);
  EXPECT_EQ(textView().heading(), "Label at Grids D    1");
  EXPECT_EQ(textView().lines(), (std::vector<std::string>{"Order", "intake"}));

  // Go To shows the Label four cells from the corner (at the edge here) with the arrow.
  state().view.ViewOrigin = {20, 20};
  // The origin was moved away so that the jump shows. The Label is at column 1, row 4; four cells
  // back gives -3 and 0, both raised to 1.
  QTest::mouseClick(textView().goToButton(), Qt::LeftButton);
  EXPECT_EQ(state().view.ViewOrigin, (render::GridCell{1, 1}));

  // A miss replaces the heading and clears the lines of the Label found before.
  ClickCell(40, 20);
  EXPECT_EQ(textView().heading(), "Must Click on an Object");
  EXPECT_TRUE(textView().lines().empty());

  Key(Qt::Key_F8);
  EXPECT_FALSE(textView().isVisible());
  EXPECT_FALSE(state().traceMode);
}

// Here the window title follows the click, from "Text View Window" to the kind of the symbol. The
// window is shared with tracing, so its Go To button is still there, reading "---".
TEST_F(ViewerWindowTest, F9ShowsTheTextsOfTheClickedSymbol) {
  StartOnFeedChart();
  Key(Qt::Key_F9);
  ASSERT_TRUE(textView().isVisible());
  EXPECT_EQ(textView().windowTitle(), "Text View Window");
  EXPECT_EQ(textView().goToButton()->text(), "---");
  ClickCell(FeedChart::kTransportColumn, FeedChart::kOrderRow);
  EXPECT_EQ(textView().heading(), "Grids D    8");
  EXPECT_EQ(textView().windowTitle(), "Text View: Transport");
  EXPECT_EQ(textView().lines(), (std::vector<std::string>{"To dock", "BY:Clerk"}));
  // Go To does nothing in this mode.
  const render::GridCell origin = state().view.ViewOrigin;
  QTest::mouseClick(textView().goToButton(), Qt::LeftButton);
  EXPECT_EQ(state().view.ViewOrigin, origin);

  // Help opens the viewer's page of the mode, or says it is not there.
  QTest::mouseClick(textView().helpButton(), Qt::LeftButton);
  ui_.helpAvailable = false;
  QTest::mouseClick(textView().helpButton(), Qt::LeftButton);
  // Both clicks ask for the same page, so the context is recorded twice, but just the second, with
  // help switched off, leads to a box.
  EXPECT_EQ(ui_.helpContexts, (std::vector<int>{viewer::kHelpTextView, viewer::kHelpTextView}));
  EXPECT_EQ(BoxesSaying("Help File is not available with this Viewer Version"), 1);

  // F8 while viewing switches to tracing; F9 while tracing ends both.
  Key(Qt::Key_F8);
  EXPECT_TRUE(state().traceMode);
  EXPECT_FALSE(state().viewMode);
  Key(Qt::Key_F9);
  EXPECT_FALSE(state().traceMode || state().viewMode);
  EXPECT_FALSE(textView().isVisible());
  // Close ends the mode too.
  Key(Qt::Key_F9);
  QTest::mouseClick(textView().closeButton(), Qt::LeftButton);
  EXPECT_FALSE(state().viewMode);
  EXPECT_FALSE(textView().isVisible());
}

// The window keeps all eight lines, but its labels carry the first seven.
TEST_F(ViewerWindowTest, TheTextViewShowsSevenLinesOfEighteenWritten) {
  testing_support::ChartBuilder b;
  const int slot = b.Symbol(model::kHandle, 5, 5);
  std::vector<std::string> lines;
  for (int i = 1; i <= 8; ++i) lines.push_back("line " + std::to_string(i));
  viewer_test::SetText(b.chart(), model::kHandle, slot, lines);
  Start(Save(b.chart(), "eight.dv6"));
  Key(Qt::Key_F9);
  ClickCell(5, 5);
  ASSERT_EQ(textView().lines().size(), 8u);
  const QList<QLabel*> labels = textView().findChildren<QLabel*>();
  QStringList shown;
  for (QLabel* label : labels) shown << label->text();
  EXPECT_TRUE(shown.contains("line 7"));
  EXPECT_FALSE(shown.contains("line 8"));
}

// Goes through both modes, two zooms and closing, then compares the chart file byte by byte, so a
// rewrite that changes a single byte fails.
TEST_F(ViewerWindowTest, ViewingTracingAndClosingLeaveTheChartFileAsItWas) {
  const std::string path = StartOnFeedChart();
  const std::vector<char> before = FileBytes(path);
  Key(Qt::Key_F8);
  ClickCell(FeedChart::kReworkColumn, FeedChart::kReworkRow);
  QTest::mouseClick(textView().goToButton(), Qt::LeftButton);
  Key(Qt::Key_F9);
  // The first F9 ends the tracing begun by F8; it takes this second one to enter view mode for the
  // next click.
  Key(Qt::Key_F9);
  ClickCell(FeedChart::kTransportColumn, FeedChart::kOrderRow);
  window_->RunCommand(render::kZoomNear);
  ClickCell(5, 5);
  Key(Qt::Key_End);
  window_->RunCommand(render::kZoomShowAll);
  window_->close();
  EXPECT_EQ(FileBytes(path), before);
}

}  // namespace
