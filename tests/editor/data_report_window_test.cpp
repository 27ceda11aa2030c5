// The data report in the running editor: the units set from the Data Analysis window, a path
// selected in the chart, the report's window with its views, its print to a PDF file and its
// copies, driven as a user does with QTest on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/path_selection/path_selection_feature.h"
#include "editor/report_files/figure_view.h"
#include "editor/path_selection/selection_window.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/help.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "model/path_marks.h"
#include "platform/qt/qt_print_job.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/shell_fixture.h"
#include "tests/support/route_charts.h"
#include "tests/support/timed_chart.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::Control;
using testing_support::DialogDriver;
using testing_support::ShowsMessage;

// The lines of the report window's list (754 in the data report, 102 in the multi-path one).
std::vector<std::string> ListLines(QDialog& d, int listId = 754) {
  std::vector<std::string> lines;
  QListWidget* list = Control<QListWidget>(d, listId);
  for (int i = 0; list && i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
  return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void Choose(QDialog& d, int id) {
  QRadioButton* choice = Control<QRadioButton>(d, id);
  QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
}

class DataReportWindowTest : public testing_support::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartEditing();
    BuildChart();
    window_->chart().path = (root_ / "invoice.dv6").string();
    render::ViewState& view = window_->state().view;
    view.ViewOrigin = {1, 1};
    render::SetZoom(view, 24);
    window_->RepaintWindow();
    QApplication::processEvents();
    Menu(editor::kCmdDataAnalysis);
    data_ = window_->pathSelection().dataWindow();
    ASSERT_NE(data_, nullptr);
  }

  virtual void BuildChart() { timed_.emplace(window_->chart()); }

  void ClickCell(int column, int row) {
    const render::ViewState& view = window_->state().view;
    const platform::PointF c = editor::CellCentre(view, column, row);
    QTest::mouseClick(window_->chartWidget().viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(static_cast<int>(c.x), static_cast<int>(c.y)));
    QApplication::processEvents();
  }
  void Press(QWidget* window, int id) {
    auto* button = window->findChild<QPushButton*>(editor::ControlName(id));
    ASSERT_NE(button, nullptr) << id;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
  }
  bool Told(int number) {
    return std::any_of(ui_.boxes.begin(), ui_.boxes.end(),
                       [&](const testing_support::ShownBox& box) { return ShowsMessage(box, number); });
  }
  // Whether the first row's steps are marked on the path.
  bool AnyMarked() {
    const model::Chart& chart = window_->chart();
    return model::PathMarkOf(chart, {1, timed_->originate}) == model::kMarkPath ||
           model::PathMarkOf(chart, {3, timed_->label}) == model::kMarkPath;
  }

  std::optional<testing_support::TimedChart> timed_;
  editor::SelectionWindow* data_ = nullptr;
};

TEST_F(DataReportWindowTest, APathsReportIsShownPrintedToPdfAndCopied) {
  Press(data_, 103);
  ClickCell(5, 5);
  ASSERT_TRUE(AnyMarked());

  const fs::path pdf = root_ / "report.pdf";
  ui_.printers.push_back([pdf](platform::PrintSettings& settings) {
    settings.toFile = true;
    settings.fileName = pdf.string();
    return platform::MakePdfJob(pdf.string());
  });
  const fs::path textCopy = root_ / "copies" / "invoice(Data).txt";
  const fs::path csvCopy = root_ / "copies" / "invoice(delimited).csv";
  fs::create_directories(textCopy.parent_path());
  ui_.savePaths = {textCopy.string(), "", csvCopy.string()};

  DialogDriver driver;
  bool focused = false;
  driver.Then([&](QDialog& d) {
    focused = d.isActiveWindow() && QApplication::focusWidget() &&
              QApplication::focusWidget()->window() == &d;
    EXPECT_EQ(d.windowTitle(), "Data Analysis");
    EXPECT_TRUE(Control<QRadioButton>(d, 750)->isChecked());
    const std::vector<std::string> summary = ListLines(d);
    EXPECT_TRUE(Holds(summary, "Item: Invoice "));
    EXPECT_TRUE(Holds(summary, "Value-Added Operation Time: 2 Min "));
    EXPECT_TRUE(Holds(summary, "Transport Time: 30 Sec"));
    EXPECT_TRUE(Holds(summary, "Inspection Time: 1 Hr 30 Min "));
    EXPECT_TRUE(Holds(summary, "Delay Time: 4 Hr "));
    EXPECT_EQ(summary.back(), "Path Total Time: 5 Hr 32 Min 30 Sec");

    // The figures beside the lines: a click on the longest step brings it into the view.
    auto* figures = d.findChild<editor::FigureView*>("figures");
    ASSERT_NE(figures, nullptr);
    ASSERT_TRUE(figures->isVisible());
    figures->repaint();
    ASSERT_FALSE(figures->StepRow(0).isEmpty());
    QTest::mouseClick(figures, Qt::LeftButton, {}, figures->StepRow(0).center());
    EXPECT_EQ(window_->state().view.ViewOrigin.column, 7);  // the delay at E11, 4 columns in
    EXPECT_EQ(window_->state().view.ViewOrigin.row, 1);
    // The report moves off the step, so that the step shows.
    const render::ViewState& v = window_->state().view;
    const QPoint step = window_->chartWidget().viewport()->mapToGlobal(
        QPoint(static_cast<int>((11 - v.ViewOrigin.column + 0.5) * v.cellSize),
               static_cast<int>((5 - v.ViewOrigin.row + 0.5) * v.cellSize) + v.chartTop));
    EXPECT_FALSE(d.frameGeometry().contains(step));

    Choose(d, 751);
    EXPECT_TRUE(Holds(ListLines(d), "     Transport (12 ft): 30 Sec - \"To the office \""));
    Press(&d, 752);  // the detail to a PDF file
    Press(&d, 755);  // the detail as text
    Press(&d, 755);  // cancelled
    Press(&d, 101);  // the delimited form
    Choose(d, 750);
    EXPECT_EQ(ListLines(d).back(), "Path Total Time: 5 Hr 32 Min 30 Sec");
    Press(&d, 9);
    Press(&d, 753);
  });
  Press(data_, 104);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(driver.shown, std::vector<std::string>{"DATAREPORT"});
  EXPECT_TRUE(focused);
  EXPECT_EQ(ui_.helpContexts, std::vector<int>{330});

  EXPECT_TRUE(fs::exists(pdf));
  EXPECT_GT(fs::file_size(pdf), 1000u);
  EXPECT_EQ(FileText(pdf).substr(0, 5), "%PDF-");
  EXPECT_EQ(FileText(textCopy), FileText(workDir_ / "ddatd.xxx"));
  EXPECT_NE(FileText(textCopy).find("Transport (12 ft): 30 Sec"), std::string::npos);
  EXPECT_NE(FileText(csvCopy).find("\r\nTransport (12 ft):,,,,,,,30,Sec,To the office \r\n"),
            std::string::npos);
  ASSERT_EQ(ui_.fileDialogs.size(), 3u);
  EXPECT_EQ(ui_.fileDialogs[0].fileName, "invoice(Data).txt");
  EXPECT_EQ(ui_.fileDialogs[0].directory, root_.string());
  EXPECT_EQ(ui_.fileDialogs[2].fileName, "invoice(delimited).csv");
  // The cancelled copy wrote nothing, nor anything into the program's folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(textCopy.parent_path()), fs::directory_iterator()), 2);
  EXPECT_FALSE(fs::exists(testing_support::ShippedDataFolder() / "Dvdata.dat"));

  // The report ends the selection.
  EXPECT_FALSE(AnyMarked());
  EXPECT_FALSE(window_->state().mode);
  EXPECT_EQ(window_->chart().ModifiedCount, 0);
}

TEST_F(DataReportWindowTest, TheUnitsDialogSetsTheChartsUnitsAndWorkingDay) {
  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Time Units");
    EXPECT_TRUE(Control<QRadioButton>(d, 2102)->isChecked());  // value-added in minutes
    EXPECT_TRUE(Control<QRadioButton>(d, 2206)->isChecked());  // delays in minutes
    EXPECT_EQ(Control<QLineEdit>(d, 2125)->text(), "8");
    EXPECT_EQ(QApplication::focusWidget(), Control<QLineEdit>(d, 2125));
    Choose(d, 2101);  // value-added in hours
    Choose(d, 2204);  // delays in days
    testing_support::Type(d, 2125, "10");
    Press(&d, 1);
  });
  Press(data_, 101);
  const model::ChartHeader& h = window_->chart().header;
  EXPECT_EQ(h.defaultTimeUnits, (std::array<std::uint8_t, 4>{0, 1, 0, 2}));
  EXPECT_EQ(h.workingHoursPerDay, 10);
  EXPECT_EQ(window_->chart().ModifiedCount, 3);

  // An entry out of range becomes 24; the close box keeps the units clicked, not the entry.
  driver.Then([&](QDialog& d) {
    EXPECT_TRUE(Control<QRadioButton>(d, 2101)->isChecked());
    EXPECT_EQ(Control<QLineEdit>(d, 2125)->text(), "10");
    testing_support::Type(d, 2125, "0");
    Press(&d, 1);
  });
  Press(data_, 101);
  EXPECT_EQ(h.workingHoursPerDay, 24);
  driver.Then([&](QDialog& d) {
    Choose(d, 2123);
    testing_support::Type(d, 2125, "6");
    d.reject();
  });
  Press(data_, 101);
  EXPECT_EQ(h.defaultTimeUnits[1], 2);
  EXPECT_EQ(h.workingHoursPerDay, 24);
  EXPECT_TRUE(driver.finished());

  // The report counts days of the new length: half a day is 12 hours now.
  Press(data_, 103);
  ClickCell(5, 5);
  driver.Then([&](QDialog& d) {
    EXPECT_TRUE(Holds(ListLines(d), "Delay Time: 12 Hr "));
    d.accept();
  });
  Press(data_, 104);
  EXPECT_TRUE(driver.finished());
}

TEST_F(DataReportWindowTest, AFurtherPathAndTheRefusals) {
  Press(data_, 104);  // nothing selected
  EXPECT_TRUE(Told(71));

  Press(data_, 103);
  ClickCell(5, 5);
  ui_.answers.push_back(platform::Answer::Cancel);
  ClickCell(5, 10);  // another item's row: asked, and refused
  EXPECT_TRUE(Told(69));
  EXPECT_EQ(window_->pathSelection().selection().dataPath().pathNumber(), 0);
  ui_.answers.push_back(platform::Answer::Ok);
  ClickCell(5, 10);  // asked again, and taken as a further path
  EXPECT_EQ(window_->pathSelection().selection().dataPath().pathNumber(), 1);

  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    const std::vector<std::string> summary = ListLines(d);
    EXPECT_TRUE(Holds(summary, "Path Total Time: 5 Hr 32 Min 30 Sec"));
    EXPECT_TRUE(Holds(summary, "Path Total Time: 10 Min "));
    EXPECT_EQ(summary.back(), "Grand Total Time: 5 Hr 42 Min 30 Sec");
    Press(&d, 753);
  });
  Press(data_, 104);
  EXPECT_TRUE(driver.finished());
}

// The multi-path report on a chart of two routes.
class MultiPathWindowTest : public DataReportWindowTest {
 protected:
  void BuildChart() override {
    testing_support::ChartBuilder builder(window_->chart());
    testing_support::BuildBranchRoutes(builder);
  }
};

TEST_F(MultiPathWindowTest, AGroupsReportIsShownPrintedAndCopiedAndPrintedAgain) {
  Press(data_, 108);  // no start yet
  EXPECT_TRUE(Told(24));
  Press(data_, 106);
  ClickCell(5, 10);
  Press(data_, 108);  // no end yet
  EXPECT_TRUE(Told(140));
  Press(data_, 4107);
  ClickCell(16, 12);

  const fs::path first = root_ / "first.pdf";
  const fs::path second = root_ / "second.pdf";
  for (const fs::path& pdf : {first, second}) {
    ui_.printers.push_back([pdf](platform::PrintSettings&) { return platform::MakePdfJob(pdf.string()); });
  }
  const fs::path copy = root_ / "invoice(MData).txt";
  ui_.savePaths = {copy.string(), ""};
  DialogDriver driver;
  driver.Then([&](QDialog& d) {
    const std::vector<std::string> lines = ListLines(d, 102);
    EXPECT_TRUE(Holds(lines, "Number of paths: 2"));
    EXPECT_TRUE(Holds(lines, "Total Time 17 Min  (Frequency 70.00 %)"));
    EXPECT_TRUE(Holds(lines, "Total Time 27 Min  (Frequency 30.00 %)"));
    Press(&d, 101);
    Press(&d, 1);
    Press(&d, 1);  // cancelled
    Press(&d, 101);  // the report is still there to print
    EXPECT_EQ(ListLines(d, 102), lines);
    Press(&d, 2);
  });
  Press(data_, 108);
  EXPECT_TRUE(driver.finished());
  EXPECT_EQ(driver.shown, std::vector<std::string>{"DATARPTMULTI"});
  EXPECT_EQ(ui_.fileDialogs.at(0).fileName, "invoice(MData).txt");
  EXPECT_EQ(FileText(copy), FileText(workDir_ / "mrpt.xxx"));
  EXPECT_NE(FileText(copy).find("Number of paths: 2"), std::string::npos);
  EXPECT_GT(fs::file_size(first), 1000u);
  EXPECT_GT(fs::file_size(second), 1000u);
}

}  // namespace
