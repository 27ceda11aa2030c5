// The helpers every report window uses: the save dialog for a copy, the copy written whole or
// not at all, and the line printer of report files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/report_files/print_report_file.h"
#include "editor/report_files/report_copy.h"
#include "support/recording_print_job.h"
#include "support/recording_surface.h"
#include "support/scripted_ui.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::RecordingPrintJob;
using testing_support::TextOp;

// A print job the test keeps: the printer hands out a job that draws on it.
class KeptJob final : public platform::PrintJob {
 public:
  // Holds a reference and owns nothing: the printing code destroys the job it was handed, while
  // the recording stays with the test, which reads its pages afterwards. The recording must
  // therefore outlive the job.
  explicit KeptJob(RecordingPrintJob& kept) : kept_(kept) {}
  platform::Surface& surface() override { return kept_.surface(); }
  const platform::PrintSettings& settings() const override { return kept_.settings(); }
  int dpiX() const override { return kept_.dpiX(); }
  int dpiY() const override { return kept_.dpiY(); }
  platform::Extent pageSize() const override { return kept_.pageSize(); }
  bool StartPage() override { return kept_.StartPage(); }
  bool EndPage() override { return kept_.EndPage(); }
  bool EndDocument() override { return kept_.EndDocument(); }
  void Abort() override { kept_.Abort(); }

 private:
  RecordingPrintJob& kept_;
};

class ReportFilesTest : public ::testing::Test {
 protected:
  ReportFilesTest() : dir_(fs::temp_directory_path() / ("druvan_report_files_" + std::to_string(getpid()))) {
    fs::create_directories(dir_);
  }
  ~ReportFilesTest() override { fs::remove_all(dir_); }

  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // its path is returned. A file of the same name is replaced.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  // Keeps the drawing order and leaves out operations other than text.
  std::vector<TextOp> Texts(const testing_support::RecordingSurface& page) {
    std::vector<TextOp> texts;
    for (const auto& op : page.ops)
      if (const auto* text = std::get_if<TextOp>(&op)) texts.push_back(*text);
    return texts;
  }

  fs::path dir_;
  testing_support::ScriptedUi ui_;
  testing_support::RecordingMessages messages_;
  platform::PrintSettings settings_;
};

TEST_F(ReportFilesTest, TheCopyDialogProposesTheChartsNameWithTheSuffixBesideIt) {
  ui_.savePaths = {"/tmp/x(Data).txt", ""};
  EXPECT_EQ(editor::SaveReportCopyDialog(ui_, "/charts/orders/invoice.dv6", "(Data).txt", "Copy"),
            "/tmp/x(Data).txt");
  EXPECT_EQ(editor::SaveReportCopyDialog(ui_, "/charts/orders/invoice.dv6",
                                         editor::kDelimitedCopySuffix, "Copy"),
            std::nullopt);
  ASSERT_EQ(ui_.fileDialogs.size(), 2u);
  const platform::FileDialogRequest& text = ui_.fileDialogs[0];
  EXPECT_EQ(text.directory, "/charts/orders");
  // The chart's extension is dropped and the suffix put in its place: invoice.dv6 with (Data).txt
  // gives invoice(Data).txt. The ending of the suffix goes with the filter, *.txt here and *.csv
  // for the delimited copy.
  EXPECT_EQ(text.fileName, "invoice(Data).txt");
  ASSERT_EQ(text.filters.size(), 1u);
  EXPECT_EQ(text.filters[0].label, "Text Files");
  EXPECT_EQ(text.filters[0].patterns, std::vector<std::string>{"*.txt"});
  EXPECT_TRUE(text.confirmOverwrite);
  const platform::FileDialogRequest& delimited = ui_.fileDialogs[1];
  EXPECT_EQ(delimited.fileName, "invoice(delimited).csv");
  EXPECT_EQ(delimited.filters[0].label, "Comma Delimited");
  EXPECT_EQ(delimited.filters[0].patterns, std::vector<std::string>{"*.csv"});
}

TEST_F(ReportFilesTest, ACopyIsWrittenWholeOrNotAtAll) {
  const std::string source = Write("ddats.xxx", "Data Analysis Summary\nline two\n");
  const editor::CopyFailureTexts texts{"source gone", "destination taken"};
  const std::string destination = (dir_ / "copy.txt").string();
  // An older file stands in the way, so the copy below has to replace it.
  Write("copy.txt", "older copy");
  EXPECT_TRUE(editor::CopyReportFile(ui_, source, destination, texts));
  EXPECT_EQ(FileText(destination), "Data Analysis Summary\nline two\n");
  EXPECT_TRUE(ui_.boxes.empty());

  // The first call fails on the source and the second on the destination, whose folder does not
  // exist; each shows its own text from texts. The good copy made before must outlast both.
  EXPECT_FALSE(editor::CopyReportFile(ui_, (dir_ / "none.xxx").string(), destination, texts));
  EXPECT_FALSE(editor::CopyReportFile(ui_, source, (dir_ / "no" / "copy.txt").string(), texts));
  ASSERT_EQ(ui_.boxes.size(), 2u);
  EXPECT_EQ(ui_.boxes[0].caption, "Error");
  EXPECT_EQ(ui_.boxes[0].text, "source gone");
  EXPECT_EQ(ui_.boxes[1].text, "destination taken");
  EXPECT_EQ(FileText(destination), "Data Analysis Summary\nline two\n");
  EXPECT_FALSE(fs::exists(dir_ / "no"));
}

TEST_F(ReportFilesTest, ReportLinesArePrintedDownThePagesWithinTheirMargins) {
  std::string text;
  // 130 numbered lines, one with a tab and an accented letter and one of 250 characters make 132
  // lines, enough for more than one page.
  for (int i = 0; i < 130; ++i) text += "line " + std::to_string(i) + "\n";
  text += "tab\there, caf\xC3\xA9\n" + std::string(250, 'x') + "\n";
  const std::string file = Write("ddatd.xxx", text);
  RecordingPrintJob kept(100, {800, 1050});
  ui_.printers.push_back([&kept](platform::PrintSettings&) { return std::make_unique<KeptJob>(kept); });
  ASSERT_EQ(editor::PrintReportFile(ui_, messages_, file, settings_), 1);
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(kept.documentsEnded, 1);
  ASSERT_GE(kept.pages.size(), 2u);

  std::vector<TextOp> all;
  for (const auto& page : kept.pages) {
    const std::vector<TextOp> texts = Texts(*page);
    ASSERT_FALSE(texts.empty());
    // The line height is measured from the page itself, so the margins are checked as multiples of
    // it. If h were 20, the lines would start at x 60 and y 40, and the last could stand no lower
    // than 990 on the 1050 high page.
    const double h = texts[1].y - texts[0].y;
    EXPECT_GT(h, 0);
    EXPECT_DOUBLE_EQ(texts[0].y, 2 * h);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_DOUBLE_EQ(texts[i].x, 3 * h);
      EXPECT_DOUBLE_EQ(texts[i].y, (2 + static_cast<double>(i)) * h);
      EXPECT_LE(texts[i].y + 3 * h, 1050);
    }
    all.insert(all.end(), texts.begin(), texts.end());
  }
  // Still 132 texts, so the line of 250 characters was cut to 199 and not wrapped onto another
  // line.
  ASSERT_EQ(all.size(), 132u);
  EXPECT_EQ(all[129].text, "line 129");
  EXPECT_EQ(all[130].text, "tab here, caf\xE9");  // Windows-1252 for the printer font
  EXPECT_EQ(all[131].text, std::string(199, 'x'));
}

TEST_F(ReportFilesTest, ACancelledOrFailedPrintIsNoPrint) {
  const std::string file = Write("ddats.xxx", "one line\n");
  EXPECT_EQ(editor::PrintReportFile(ui_, messages_, file, settings_), 0);  // no printer: cancelled
  EXPECT_EQ(ui_.printDialogs, 1);
  EXPECT_TRUE(messages_.shown.empty());

  RecordingPrintJob failing;
  // The job fails on its first page. Unlike a cancelled dialog, which returns 0 without a message,
  // this returns -1, aborts the job and shows message 160.
  failing.failPage = 0;
  ui_.printers.push_back([&failing](platform::PrintSettings&) { return std::make_unique<KeptJob>(failing); });
  EXPECT_EQ(editor::PrintReportFile(ui_, messages_, file, settings_), -1);
  EXPECT_TRUE(failing.aborted);
  EXPECT_EQ(messages_.numbers(), std::vector<int>{160});

  EXPECT_EQ(editor::PrintReportFile(ui_, messages_, (dir_ / "none").string(), settings_), -1);
  // The recorded numbers pile up over the calls: 160 is from the failed job, 168 from the file
  // that cannot be read.
  EXPECT_EQ(messages_.numbers(), (std::vector<int>{160, 168}));
  EXPECT_EQ(ui_.printDialogs, 2);  // no dialog for a file that cannot be read
}

}  // namespace

namespace {

TEST_F(ReportFilesTest, APrintWithFiguresEndsWithTheirPage) {
  const std::string file = Write("ddats.xxx", "one line\n");
  RecordingPrintJob kept(100, {800, 1050});
  ui_.printers.push_back([&kept](platform::PrintSettings&) { return std::make_unique<KeptJob>(kept); });
  reports::TimeFigures figures;
  // One path with 60 seconds of one class, and a total set by hand to the same 60, gives the page
  // something to draw.
  figures.paths.push_back({.path = 0});
  figures.paths[0].times.Add(reports::TimeClass::ValueAdded, 60);
  figures.totalSeconds = 60;
  const editor::FigurePage page{figures, 8};
  ASSERT_EQ(editor::PrintReportFile(ui_, messages_, file, settings_, &page), 1);
  ASSERT_EQ(kept.pages.size(), 2u);
  // The first page carries the report line alone; the figures start on a page of their own.
  const std::vector<TextOp> lines = Texts(*kept.pages[0]);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "one line");
  bool filled = false;
  // One rectangle on the second page is enough, whatever its size or place; the texts are only
  // required to exist.
  for (const auto& op : kept.pages[1]->ops) filled = filled || std::holds_alternative<testing_support::RectangleOp>(op);
  EXPECT_TRUE(filled);  // the bar
  EXPECT_FALSE(Texts(*kept.pages[1]).empty());
}

}  // namespace
