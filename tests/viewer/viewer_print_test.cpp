// Printing from the viewer through its print dialog, with a recording print job in place of
// the printer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "support/recording_print_job.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/printing/print_dialog.h"
#include "viewer/printing/print_texts.h"
#include "viewer/viewer_commands.h"

namespace {

using testing_support::RecordingPrintJob;
using testing_support::TextOp;
using viewer_test::FeedChart;
using viewer_test::FileBytes;

// Each test saves a chart, starts the viewer on it and runs the real print command, then compares
// what the recording job holds with the chart and the viewer's state. The order of calls matters:
// StartOnChart first, then QueuePrinter, then PrintWith, because the queued factory runs only
// while the print command asks for a printer. The dialog is modal, so a test works it from inside
// the callback given to PrintWith and checks results after that call returns.
class ViewerPrintTest : public viewer_test::ViewerFixture {
 protected:
  // Starts on the feed chart whose file asks for print font `font` (byte 259).
  std::string StartOnChart(int font = 0) {
    FeedChart f;
    f.b.chart().header.ProcessName = "Order intake";
    f.b.chart().header.ChartedBy = "Ann Lee";
    f.b.chart().header.VersionText = "1.2";
    // The title block sets this letter straight after the version text, in upper case: "1.2" and
    // 'b' print as "1.2B".
    f.b.chart().header.spareC = 'b';
    f.b.chart().header.ChartDate = "03/04/2024";
    const std::string path = Save(f.b.chart(), "order.dv6");
    if (font != 0) {
      std::vector<char> bytes = FileBytes(path);
      // Patches the one byte in place, so the file keeps its length and all other content.
      bytes[259] = static_cast<char>(font);
      // The temporary stream is closed at the end of this statement, so the patched bytes are on
      // disk before Start reads the file.
      std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    }
    Start(path);
    return path;
  }

  // A printer for the next print dialog, kept in job_ once that dialog has run; the job
  // itself is the viewer's.
  void QueuePrinter() {
    ui_.printers.push_back([this](platform::PrintSettings&) {
      // 800 units at 100 to the inch give the 8 inch page width that the grid size in the first
      // test is fitted to.
      auto job = std::make_unique<RecordingPrintJob>(100, platform::Extent{800, 1050});
      // The raw pointer is taken before ownership leaves with the return value. It is set when the
      // factory runs, not when QueuePrinter returns.
      job_ = job.get();
      return job;
    });
  }

  // Runs the print command; `act` works the print dialog once it is shown.
  void PrintWith(const std::function<void(viewer::PrintDialog&)>& act) {
    // Cleared on each run, so that a dialog shown by an earlier print cannot satisfy a later
    // check.
    dialogShown_ = false;
    // The timer has to be armed before the command runs, because RunCommand does not return while
    // the dialog is open. It fires inside the dialog's own event loop. When no dialog comes up,
    // the timer is destroyed with this function and `act` does not run.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<viewer::PrintDialog*>(QApplication::activeModalWidget());
      // A failed ASSERT_ leaves only this lambda, not the test, so tests that need the dialog
      // check dialogShown_ themselves.
      ASSERT_NE(dialog, nullptr);
      dialogShown_ = true;
      act(*dialog);
      // A dialog that `act` left open is cancelled here; otherwise RunCommand would not return and
      // the test would hang.
      if (dialog->isVisible()) QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    });
    timer.start(0);
    window_->RunCommand(viewer::kCmdPrint);
  }

  // The strings of one page in the order the surface recorded them.
  static std::vector<std::string> Texts(const testing_support::RecordingSurface& page) {
    std::vector<std::string> texts;
    for (const TextOp& op : page.All<TextOp>()) texts.push_back(op.text);
    return texts;
  }
  // Compares whole strings, so case and trailing spaces count.
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  bool dialogShown_ = false;
  // Not owned, and null until a queued factory has run.
  RecordingPrintJob* job_ = nullptr;
};

TEST_F(ViewerPrintTest, PrintsTheWholeChartWithTheViewersTitleBlock) {
  const std::string path = StartOnChart(/*font=*/2);
  const std::vector<char> before = FileBytes(path);
  QueuePrinter();
  std::string progress;
  PrintWith([&](viewer::PrintDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Printer: Recorder");
    EXPECT_EQ(d.orientationLabel()->text(), "Portrait");
    EXPECT_EQ(d.paperLabel()->text(), "8 1/2 x 11 inch");
    EXPECT_EQ(d.fontList()->currentText(), "Arial");  // from the chart file
    EXPECT_TRUE(d.allPagesButton()->isChecked());
    // 8 / 0.3 is 26.67, taken up to 27 columns, and 8 / 27 is 0.296.
    EXPECT_EQ(d.gridField()->text(), "0.296");  // 8 inches fitted from 0.3: 27 columns
    QTest::mouseClick(d.printButton(), Qt::LeftButton);
    // Read while the dialog is still at hand; printing has finished by the time the click returns.
    progress = d.progressLabel()->text().toStdString();
  });
  // Stops the test before job_ is used if no dialog came up.
  ASSERT_TRUE(dialogShown_);
  EXPECT_EQ(progress, "100 % Complete");
  EXPECT_EQ(job_->documentsEnded, 1);
  ASSERT_FALSE(job_->pages.empty());
  // Show All ran first.
  EXPECT_EQ(state().view.ColumnsAcross, window_->chart().ScrollColumns + 1);

  const std::vector<std::string> first = Texts(*job_->pages[0]);
  // The chart's mixed-case texts are expected in capitals. The status line joins the approval
  // state, version, letter and date.
  for (const char* line : {"DRUVAN DIVURAZ CHART", "ORDER.DV6", "ORDER INTAKE", "BY ANN LEE",
                           "IN PROGRESS VERS: 1.2B 03/04/2024", "TRANSPORT", "DELAY",
                           "TOTAL STEPS IN PROCESS "}) {
    EXPECT_TRUE(Has(first, line)) << line;
  }
  // Compared once after printing and once after closing, since closing is a separate point at
  // which files are written.
  EXPECT_EQ(FileBytes(path), before);
  window_->close();
  EXPECT_EQ(FileBytes(path), before);
}

TEST_F(ViewerPrintTest, ColumnNumbersGoOnEveryPageOfTheFirstPrintedStrip) {
  StartOnChart(2);
  QueuePrinter();
  PrintWith([&](viewer::PrintDialog& d) {
    // Small cells: several strips down.
    d.gridField()->setText("1.5");
    // The strip and page numbers entered next refer to the layout for the new grid size, so that
    // layout is computed first.
    QTest::mouseClick(d.computeButton(), Qt::LeftButton);
    d.selectedPagesButton()->setChecked(true);
    // Strip 2 is the first strip printed in this run, which is what puts the column numbers on its
    // pages although strip 1 is left out.
    d.stripField()->setText("2");
    d.fromField()->setText("1");
    d.toField()->setText("2");
    QTest::mouseClick(d.printButton(), Qt::LeftButton);
  });
  const render::PrintLayout& layout = window_->printing().layout();
  // Makes sure that strip 2 exists in the layout before its pages are looked at.
  ASSERT_GE(layout.pageCountDown, 2);
  ASSERT_EQ(job_->pages.size(), 2u);
  // Page 1 of strip 2 starts at column 1; page 2 at the column after the first page's.
  EXPECT_TRUE(Has(Texts(*job_->pages[0]), "1"));
  // With 5 columns to a page, for instance, the second page would start at column 6.
  EXPECT_TRUE(Has(Texts(*job_->pages[1]), std::to_string(1 + layout.columnsPerPage)));
  // No title block off page 1 of strip 1.
  EXPECT_FALSE(Has(Texts(*job_->pages[0]), "DRUVAN DIVURAZ CHART"));
  // The layout's page boundaries show on the chart view.
  EXPECT_TRUE(state().pageOverlayOn);
  EXPECT_TRUE(layout.overlayOn);
}

TEST_F(ViewerPrintTest, ThePrinterIsAskedForOnceAndAgainAfterAChangeIsCancelled) {
  StartOnChart();
  // The printer queue is empty, which stands for a user cancelling the printer choice, so the
  // callback must not run.
  PrintWith([](viewer::PrintDialog&) { ADD_FAILURE() << "no printer, no dialog"; });
  EXPECT_FALSE(dialogShown_);
  EXPECT_EQ(ui_.printDialogs, 1);

  QueuePrinter();
  PrintWith([](viewer::PrintDialog& d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); });
  EXPECT_TRUE(dialogShown_);
  // No printer is queued for this run: the dialog opens with the one kept from the run before.
  // Change Printer then asks again, finds the queue empty and closes the print dialog.
  PrintWith([&](viewer::PrintDialog& d) {
    QTest::mouseClick(d.helpButton(), Qt::LeftButton);
    QTest::mouseClick(d.changePrinterButton(), Qt::LeftButton);  // cancelled
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(ui_.printDialogs, 3);  // kept from the first print, asked again by Change Printer
  EXPECT_EQ(ui_.helpContexts, std::vector<int>{viewer::kHelpPrint});
  ASSERT_FALSE(ui_.boxes.empty());
  EXPECT_EQ(ui_.boxes.back().caption, "Aborted Print");
  EXPECT_EQ(ui_.boxes.back().text, "Printer Setup Cancelled");
  // The cancelled change also dropped the kept printer, so this print asks a fourth time and gets
  // none.
  PrintWith([](viewer::PrintDialog&) {});
  EXPECT_FALSE(dialogShown_);
  EXPECT_EQ(ui_.printDialogs, 4);
}

TEST_F(ViewerPrintTest, TheDialogsFontAndLineWidthsHoldUntilTheNextChart) {
  StartOnChart(1);
  QueuePrinter();
  PrintWith([](viewer::PrintDialog& d) {
    EXPECT_EQ(d.fontList()->currentIndex(), 1);
    EXPECT_EQ(d.blackLinesField()->text(), "1");
    d.fontList()->setCurrentIndex(4);
    // 25 is above the limit for black lines and is held at 20, while 12 for coloured lines is
    // within range and stays.
    d.blackLinesField()->setText("25");
    d.colouredLinesField()->setText("12");
    QTest::mouseClick(d.printButton(), Qt::LeftButton);
  });
  EXPECT_EQ(state().printFontChoice, 4);
  EXPECT_EQ(state().highlightBlackHalf, 20);
  EXPECT_EQ(state().highlightColourWidth, 12);
  // Runs on the printer kept from the first print, and the dialog is filled from the viewer's
  // state.
  PrintWith([](viewer::PrintDialog& d) {
    EXPECT_EQ(d.fontList()->currentIndex(), 4);
    EXPECT_EQ(d.colouredLinesField()->text(), "12");
  });
  // The settings file is read after closing, which writes it; it holds the limited value 20, not
  // the 25 typed.
  window_->close();
  const auto lines = model::ReadTextLines((workDir_ / "druvan.ini").string());
  ASSERT_TRUE(lines);
  EXPECT_TRUE(std::find(lines->begin(), lines->end(), "HILBLACK=20") != lines->end());
}

TEST(ViewerPrintTextsTest, PaperNamesByCode) {
  EXPECT_EQ(viewer::PaperName(2), "8 1/2 x 11 inch");
  EXPECT_EQ(viewer::PaperName(5), "Legal 8 1/2 x 14 in");
  EXPECT_EQ(viewer::PaperName(17), "11 x 17 inch");
  EXPECT_EQ(viewer::PaperName(4), "Ledger17x11in");
  EXPECT_EQ(viewer::PaperName(39), "Fanfold 14 7/8x11 in");
  // This code has no name of its own and gets the fallback text.
  EXPECT_EQ(viewer::PaperName(9), "Odd Size");  // A4
}

// Needs no window: the texts come from the chart header alone. With no letter set after the
// version, "2.0" is followed directly by the date.
TEST(ViewerPrintTextsTest, AnApprovedChartSaysSo) {
  model::Chart chart;
  chart.header.ApprovedFlag = 1;
  chart.header.VersionText = "2.0";
  chart.header.ChartDate = "01/02/2025";
  const render::TitleBlockTexts t = viewer::ViewerTitleTexts(chart, "A.DV6");
  EXPECT_EQ(t.status, "APPROVED VERS: 2.0 01/02/2025");
  EXPECT_EQ(t.kindNames[0], "DO");
  EXPECT_EQ(t.kindNames[6], "DELAY");
}

}  // namespace
