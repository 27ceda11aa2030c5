// The program's PDF writer: pages, texts and strokes as a PDF reader finds them, and the file
// it writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/codepage.h"
#include "platform/pdf_print_job.h"
#include "platform/qt/qt_print_job.h"
#include "support/memory_pdf_file.h"
#include "support/pdf_reader.h"

namespace {

namespace fs = std::filesystem;
using platform::LineF;
using platform::PrintJob;
using testing_support::ReadPdf;

// Glyphs 10 units wide and 20 high: each code but the space one vertical stroke at its left.
class BarGlyphs final : public platform::StrokeGlyphs {
 public:
  // Each glyph box is 10 by 20 units, the same for all codes, so a test can reckon where a bar
  // lies without looking at a font.
  double Width() const override { return 10; }
  double Height() const override { return 20; }
  std::vector<LineF> Strokes(int code) const override {
    // The space has a place in the run but no strokes, so the words still read back with it
    // between them.
    if (code == ' ') return {};
    return {{{0, 0}, {0, 20}}};
  }
  double Advance(int code) const override { return 10; }
};

// Draws a run of stroke glyphs `step` apart from x.
void DrawBars(platform::Surface& surface, std::string_view text, double x, double y,
              double step = 12, int lineWidth = 1) {
  // The surface is handed the address of the glyphs. Being static, they have one address for all
  // calls, which stays valid for as long as a job may hold on to it.
  static const BarGlyphs glyphs;
  std::vector<std::uint8_t> codes(text.begin(), text.end());
  std::vector<double> penX;
  // With x = 100 and the default step of 12 the pen positions are 100, 112, 124 and so on. They
  // are set by the step, not by Advance, which lets a test space a run unevenly with the font's
  // own width.
  for (std::size_t i = 0; i < text.size(); ++i) penX.push_back(x + step * static_cast<double>(i));
  surface.DrawStrokeText({&glyphs, codes, penX, y, lineWidth});
}

// The job writes its bytes into `out` by reference, so the string must outlive the job. The tests
// declare it first, which destroys it last.
std::unique_ptr<PrintJob> MemoryJob(std::string& out, const platform::PdfPage& page = {}) {
  return platform::MakePdfFileJob(std::make_unique<testing_support::MemoryPdfFile>(out), page, {});
}

// Counts the matches that do not overlap, as the distance from the first match to the end
// iterator; a text without a match gives 0.
int Count(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern),
                                        std::sregex_iterator()));
}

TEST(PdfWriterTest, PagesReadBackWithTheirTexts) {
  std::string pdf;
  const auto job = MemoryJob(pdf);
  for (int page = 1; page <= 3; ++page) {
    ASSERT_TRUE(job->StartPage());
    platform::Surface& s = job->surface();
    DrawBars(s, "PAGE " + std::to_string(page), 100, 100);
    // A glyph of code page 850 (0x90, E acute) and uneven glyph positions.
    DrawBars(s, "CAF\x90", 100, 200, 15.5);
    s.SetFont({"Arial", 40, true});
    // DrawText takes code page 1252 while the stroke runs take code page 850, yet both are
    // expected back as UTF-8. The parentheses are also the delimiters of a PDF string, so they
    // must survive as part of the text.
    s.DrawText(100, 300, platform::Utf8ToCp1252("Größe (1)"));
    ASSERT_TRUE(job->EndPage());
  }
  ASSERT_TRUE(job->EndDocument());

  const testing_support::PdfRead read = ReadPdf(pdf);
  ASSERT_EQ(read.fault, "");
  ASSERT_EQ(read.pages.size(), 3u);
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(read.pages[page].texts,
              (std::vector<std::string>{"PAGE " + std::to_string(page + 1), "CAFÉ", "Größe (1)"}));
  }
  // One Type 3 font holds the bar glyphs, each once.
  EXPECT_EQ(Count(pdf, std::regex("/Subtype /Type3")), 1);
  // The glyph name ends in the code in hexadecimal: 41 is "A". It is drawn twice on each of the
  // three pages, in PAGE and in CAFÉ, and must still have a single entry.
  EXPECT_EQ(Count(pdf, std::regex(R"(/g41 \d+ 0 R)")), 1);
}

TEST(PdfWriterTest, StrokesOfAPenAreOnePathJoinedWhereTheyMeet) {
  std::string pdf;
  const auto job = MemoryJob(pdf);
  ASSERT_TRUE(job->StartPage());
  platform::Surface& s = job->surface();
  const platform::Pen red{{255, 0, 0}};
  for (int i = 0; i < 100; ++i) {
    // A black polyline of 100 joined segments; red segments apart, drawn between them.
    s.SetPen(platform::Pen{});
    // A segment ends where the next black one begins: i = 0 runs from 0 to 10, i = 1 from 10 to
    // 20. The red ones at x = 0, 10, 20 share no point, so they can't be joined.
    s.DrawSegments(std::vector<LineF>{{{10.0 * i, 50}, {10.0 * (i + 1), 50}}});
    s.SetPen(red);
    s.DrawSegments(std::vector<LineF>{{{10.0 * i, 500}, {10.0 * i, 520}}});
  }
  // Wholly outside the page: left out.
  s.DrawSegments(std::vector<LineF>{{{-50, 10}, {-20, 900}}, {{10, 5000}, {20, 6000}}});
  DrawBars(s, "GONE", 100, 4000);
  ASSERT_TRUE(job->EndPage());
  ASSERT_TRUE(job->EndDocument());
  const testing_support::PdfRead read = ReadPdf(pdf);
  ASSERT_EQ(read.fault, "");
  const std::string& content = read.pages[0].content;
  // The pen changes about 200 times, but the page may hold just one stroke operator for each of
  // the two pens.
  EXPECT_EQ(Count(content, std::regex(R"(\bS\n)")), 2);
  // One move starts the black polyline, and each red segment needs its own. A segment left in from
  // outside the page would raise this count and the next one.
  EXPECT_EQ(Count(content, std::regex(R"( m\b)")), 1 + 100);
  EXPECT_EQ(Count(content, std::regex(R"( l\b)")), 100 + 100);
  EXPECT_EQ(content.find("GONE"), std::string::npos);
}

TEST(PdfWriterTest, AFillCoversWhatWasDrawnBeforeItAndNotWhatFollows) {
  std::string pdf;
  const auto job = MemoryJob(pdf);
  ASSERT_TRUE(job->StartPage());
  platform::Surface& s = job->surface();
  s.DrawSegments(std::vector<LineF>{{{0, 0}, {100, 100}}});
  DrawBars(s, "UNDER", 10, 10);
  s.FillRect({0, 0, 200, 200}, {0, 0, 255});
  // This has the same pen as the segment before the fill. If strokes were gathered by pen across
  // the fill, both would land on one side of it, so the fill has to end the path begun earlier.
  s.DrawSegments(std::vector<LineF>{{{0, 100}, {100, 0}}});
  ASSERT_TRUE(job->EndPage());
  ASSERT_TRUE(job->EndDocument());
  const std::string content = ReadPdf(pdf).pages.at(0).content;
  const std::size_t under = content.find("(UNDER)"), fill = content.find("re f");
  const std::size_t firstStroke = content.find(" S\n"), lastStroke = content.rfind(" S\n");
  // A search that finds nothing gives npos, the largest value, so whichever of the operators is
  // missing, at least one of these three comparisons fails.
  EXPECT_LT(firstStroke, fill);
  EXPECT_LT(under, fill);
  EXPECT_GT(lastStroke, fill);
}

TEST(PdfWriterTest, PaperSizeAndOrientationGiveTheMediaBoxAndPrintableArea) {
  struct Case {
    platform::PdfPage page;
    const char* mediaBox;
    platform::Extent printable;
  };
  // The media box is in points, 72 to the inch: 8.5 by 11 gives 612 by 792. The printable area is
  // in dots at 300 to the inch, less the margin on both sides: (8.5 - 2 * 0.25) * 300 = 2400.
  // Landscape swaps the sides first: (11 - 2 * 0.5) * 300 = 3000.
  for (const Case& c : {Case{{8.5, 11, 0.25, false}, "[ 0 0 612 792 ]", {2400, 3150}},
                        Case{{8.5, 11, 0.5, true}, "[ 0 0 792 612 ]", {3000, 2250}},
                        Case{{17, 22, 0.25, false}, "[ 0 0 1224 1584 ]", {4950, 6450}}}) {
    std::string pdf;
    const auto job = MemoryJob(pdf, c.page);
    EXPECT_EQ(job->pageSize(), c.printable);
    EXPECT_EQ(job->dpiX(), 300);
    ASSERT_TRUE(job->StartPage());
    ASSERT_TRUE(job->EndPage());
    ASSERT_TRUE(job->EndDocument());
    EXPECT_NE(pdf.find(std::string("/MediaBox ") + c.mediaBox), std::string::npos) << c.mediaBox;
  }
}

TEST(PdfWriterTest, AFileThatCannotBeMadeTakesNoPage) {
  std::string pdf;
  const auto job = platform::MakePdfFileJob(std::make_unique<testing_support::MemoryPdfFile>(pdf, true), {}, {});
  EXPECT_FALSE(job->StartPage());
  // Ending the document must fail as well, so a caller that ignored the failed page still learns
  // that there is no file.
  EXPECT_FALSE(job->EndDocument());
}

class PdfFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("druvan_pdf_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The order of a directory listing is unspecified, so comparing the result with a list is sound
  // for one file at most; more would need sorting.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    return names;
  }
  // Prints a document of one page. A step that fails ends the sequence, so EndDocument is reached
  // only after a complete page.
  static bool PrintPage(PrintJob& job, std::string_view text) {
    if (!job.StartPage()) return false;
    DrawBars(job.surface(), text, 10, 10);
    return job.EndPage() && job.EndDocument();
  }
  fs::path dir_;
};

TEST_F(PdfFileTest, TheFileIsReplacedOnlyWhenTheDocumentEnds) {
  const fs::path path = dir_ / "out.pdf";
  // The temporary stream closes at the end of the statement, so the text is on disk before the job
  // starts. It is no PDF, which is why "no header" below proves that the old file is untouched.
  std::ofstream(path) << "old";
  const auto job = platform::MakePdfJob(path.string());
  ASSERT_TRUE(job->StartPage());
  ASSERT_TRUE(job->EndPage());
  job->Abort();
  EXPECT_EQ(testing_support::ReadPdfFile(path.string()).fault, "no header");
  // The exact listing also shows that no temporary file stays behind after the abort.
  EXPECT_EQ(Files(), std::vector<std::string>{"out.pdf"});

  // The same job writes a document, and then the next one over it.
  ASSERT_TRUE(PrintPage(*job, "FIRST"));
  EXPECT_EQ(testing_support::ReadPdfFile(path.string()).AllText(), "FIRST\n");
  ASSERT_TRUE(PrintPage(*job, "SECOND"));
  EXPECT_EQ(testing_support::ReadPdfFile(path.string()).AllText(), "SECOND\n");
  EXPECT_EQ(Files(), std::vector<std::string>{"out.pdf"});
}

TEST_F(PdfFileTest, AnUnwritableFolderFailsTheFirstPageAndLeavesNothing) {
  const auto job = platform::MakePdfJob((dir_ / "missing" / "out.pdf").string());
  EXPECT_FALSE(job->StartPage());
  EXPECT_TRUE(Files().empty());
}

}  // namespace
