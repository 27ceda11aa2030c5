// File > Print in the running editor, with the scripted print dialog answering with a PDF file.
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <iterator>
#include <regex>

#include "dialog_driver.h"
#include "editor/printing/print_dialog.h"
#include "editor/shell/command_ids.h"
#include "platform/qt/qt_print_job.h"
#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;
using editor::PrintDialog;
using testing_support::DialogDriver;
using testing_support::Press;
using testing_support::ShowsMessage;
using testing_support::Type;

int PdfPages(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  static const std::regex kPage(R"(/Type\s*/Page[^s])");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), kPage),
                                        std::sregex_iterator()));
}

class PrintDialogTest : public testing_support::ShellFixture {
 protected:
  void StartOnSample() {
    Start((testing_support::ShippedDataFolder() / "samples" / "purchase_order.dv6").string());
    DismissSplash();
  }
  void AnswerWithPdf(const fs::path& pdf) {
    ui_.printers.push_back([pdf](platform::PrintSettings&) {
      return platform::MakePdfJob(pdf.string());
    });
  }
  // Pixels of the chart view in the colour of the page boundaries.
  int PageLinePixels() {
    const QImage& image = window_->chartWidget().image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(40, 40, 255);
    }
    return n;
  }
  // Pixels not white in the view's corner of cells 1 to 4 and 1 to 5, which the sample chart
  // leaves empty for the title block.
  int TitleCornerPixels() {
    const QImage& image = window_->chartWidget().image();
    const int c = static_cast<int>(window_->state().view.cellSize);
    int n = 0;
    for (int y = 26 + c / 2; y < 26 + 5 * c; ++y) {
      for (int x = c / 2; x < 4 * c; ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
    }
    return n;
  }
};

TEST_F(PrintDialogTest, FilePrintPrintsTheChartToAPdfOverTwoByTwoPages) {
  StartOnSample();
  EXPECT_GT(TitleCornerPixels(), 200);  // the title block on the screen
  EXPECT_EQ(PageLinePixels(), 0);
  const fs::path pdf = root_ / "chart.pdf";
  AnswerWithPdf(pdf);
  std::string title;
  int linesShown = 0;
  {
    DialogDriver driver;
    driver.Then([&](QDialog& d) {
      title = d.windowTitle().toStdString();
      EXPECT_TRUE(d.hasFocus() || d.isAncestorOf(QApplication::focusWidget()));
      Type(d, PrintDialog::kAcrossField, "2");
      Press(d, PrintDialog::kComputeButton);
      linesShown = PageLinePixels();
      Press(d, PrintDialog::kPrintButton);
    });
    Menu(editor::kCmdPrint);
    EXPECT_TRUE(driver.finished());
  }
  EXPECT_EQ(title, "Printer: PDF");
  EXPECT_GT(linesShown, 100);  // the dotted page boundaries on the chart
  EXPECT_EQ(PdfPages(pdf), 4);
  EXPECT_TRUE(ui_.boxes.empty());
  EXPECT_EQ(ui_.printDialogs, 1);
  EXPECT_GT(PageLinePixels(), 100);
  EXPECT_NEAR(window_->document().chart().header.printGridInches, 8.0 / 19, 1e-6);

  // The printer stays chosen; Ctrl+P hides the boundaries.
  DialogDriver again;
  again.Then([&](QDialog& d) { Press(d, PrintDialog::kCancelButton); });
  Menu(editor::kCmdPrint);
  EXPECT_EQ(ui_.printDialogs, 1);
  QTest::keyClick(&window_->chartWidget(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(PageLinePixels(), 0);
}

TEST_F(PrintDialogTest, AFileThatCannotBeWrittenSaysSoAndTheDialogStays) {
  StartOnSample();
  AnswerWithPdf(root_ / "no such folder" / "chart.pdf");
  DialogDriver driver;
  std::size_t boxesAtPrint = 0;
  driver.Then([&](QDialog& d) {
    Press(d, PrintDialog::kPrintButton);
    boxesAtPrint = ui_.boxes.size();
    EXPECT_TRUE(d.isVisible());
    Press(d, PrintDialog::kCancelButton);
  });
  Menu(editor::kCmdPrint);
  EXPECT_TRUE(driver.finished());
  ASSERT_EQ(boxesAtPrint, 1u);
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 160)) << ui_.boxes[0].text;
}

TEST_F(PrintDialogTest, CancelledPrinterDialogs) {
  StartOnSample();
  // Cancelled on opening: no print dialog and no message.
  Menu(editor::kCmdPrint);
  EXPECT_EQ(ui_.printDialogs, 1);
  EXPECT_TRUE(ui_.boxes.empty());

  // Change Printer cancelled: message 51, the dialog closes, and the next print asks again.
  AnswerWithPdf(root_ / "chart.pdf");
  DialogDriver driver;
  driver.Then([&](QDialog& d) { Press(d, PrintDialog::kChangePrinterButton); });
  Menu(editor::kCmdPrint);
  EXPECT_TRUE(driver.finished());
  ASSERT_EQ(ui_.boxes.size(), 1u);
  EXPECT_TRUE(ShowsMessage(ui_.boxes[0], 51));
  Menu(editor::kCmdPrint);
  EXPECT_EQ(ui_.printDialogs, 4);
}

}  // namespace
