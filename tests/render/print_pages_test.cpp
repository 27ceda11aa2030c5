/*
 * These tests print a small chart through render::PrintChart and render::PrintBlock and check what
 * reaches the paper. Most runs go to a recording job that keeps each page's drawing operations, so
 * a test can look for a text, position or colour; others go through the PDF writer, and the
 * finished bytes are read back. A shared fixture holds the chart, font, drawing state and print
 * request, and a test changes the request before it prints. Pages come out strip by strip, left to
 * right, so with 3 pages across, index 3 is the first page of strip 2.
 */
#include "render/print_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

#include "canvas_fixture.h"
#include "model/chart.h"
#include "model/grid_pos.h"
#include "render/pens.h"
#include "support/chart_builder.h"
#include "support/chart_file_writer.h"
#include "platform/messages.h"
#include "platform/pdf_print_job.h"
#include "support/memory_pdf_file.h"
#include "support/pdf_reader.h"
#include "support/recording_print_job.h"
#include "support/shipped_files.h"

namespace {

using testing::ElementsAre;
using testing_support::LineOp;
using testing_support::RecordingPrintJob;
using testing_support::RecordingSurface;
using testing_support::TextOp;

// A chart 40 columns by 30 rows printed on 8 x 10.5-inch pages at half-inch cells: 16 columns
// and 21 rows a page, 3 pages across and 2 down. Texts are drawn with a platform font, so that
// the recorded pages hold them as strings.
struct PrintFixture : testing::Test {
  // The symbols are spread over several pages: with 16 columns and 21 rows a page, (5, 8) falls on
  // page index 0, (20, 12) on index 1 and (38, 28) on index 5. The line along row 8 from column 5
  // to 20 crosses the page boundary after column 16.
  PrintFixture() {
    builder.Symbol(model::kHandle, 5, 8);
    builder.Symbol(model::kHandle, 20, 12);
    builder.Symbol(model::kTransport, 38, 28);
    builder.Symbol(model::kDoOperation, 6, 8);
    builder.Symbol(model::kLeftBypass, 8, 8);  // not a legend kind
    builder.Line(model::kSolidLine, 5, 8, 20, 8);
    // The request points at the fixture's own chart and font, so a test that adds symbols or loads
    // the font later changes what the next print shows.
    request.chart = &builder.chart();
    request.font = &font;
    request.page = {300, 300, 2400, 3150};
    // The page is 2400 x 3150 pixels at 300 to the inch, so a half-inch cell is 150 pixels, the
    // factor in the position checks below. 2400 / 150 gives 16 columns and 3150 / 150 gives 21
    // rows.
    render::ComputeLayout(request.layout, request.page, {40, 30}, render::FitBy::GridSize, 0.5);
    request.style.fontChoice = render::kFontSans;
    request.title.heading = "HEADING";
    request.title.counts = render::LegendCounts(builder.chart());
    request.title.totalName = "TOTAL";
  }

  // Tests that print more than once give the later runs a job of their own, so that its pages hold
  // that run alone.
  int Print() { return render::PrintChart(job, state, request); }

  // The texts of a page that lie at the left edge (row letters) or along the top (column
  // numbers), in drawing order.
  std::vector<std::string> RowLetters(const RecordingSurface& page) const {
    std::vector<std::string> out;
    for (const TextOp& t : page.All<TextOp>()) {
      // Row letters are recognised by position alone: a tenth of a 150-pixel cell from the left, x
      // = 15. The comparison is exact, so a change to that inset in the renderer must be made here
      // too.
      if (t.x == 0.1 * 150) out.push_back(t.text);
    }
    return out;
  }
  std::vector<std::string> ColumnNumbers(const RecordingSurface& page) const {
    std::vector<std::string> out;
    for (const TextOp& t : page.All<TextOp>()) {
      // The height depends on the top margin of the layout now in the request, so a page must be
      // examined while the layout it was printed with is still set.
      if (t.y == request.layout.topMargin + 0.1 * 150) out.push_back(t.text);
    }
    return out;
  }
  // A coloured symbol, a path mark (blue), and bold and link texts, which are red and green,
  // printed in colour.
  void ColourTheChart() {
    model::Chart& chart = builder.chart();
    const int slot = builder.Symbol(model::kInspect, 7, 9);
    // The colour number sits in the upper four bits of attr and the mark in the lower ones, so 3
    // << 4 sets the colour and leaves the symbol unmarked.
    chart.Type1Table[slot].attr = static_cast<std::uint8_t>((3 << 4) | model::kUnmarked);
    const int marked = builder.Symbol(model::kHandle, 9, 9);
    chart.Type1Table[marked].attr = model::kMarkPath;
    // Colour is switched on in two places, the chart's header here and the request's style below.
    chart.header.showChartColours = 1;
    const std::vector<model::TextRecord> lines = {testing_support::TextLine(0, 0.3f, "BOLD", '^'),
                                                  testing_support::TextLine(0, 0.6f, "Mlink", '~')};
    chart.Type1Table[slot].textRef = testing_support::AppendText(chart.text.texts, lines);
    request.style.showColours = true;
  }
  // The print written by the PDF writer on the fixture's letter pages, read back.
  testing_support::PdfRead PrintPdf() {
    std::string pdf;
    // The 8.5 x 11 inch sheet less 0.25 inch on each side leaves 8 x 10.5 inches, which matches
    // request.page; the width check below guards this, since the layout was computed for that
    // page.
    const auto job = platform::MakePdfFileJob(
        std::make_unique<testing_support::MemoryPdfFile>(pdf), {8.5, 11, 0.25, false}, {});
    EXPECT_EQ(job->pageSize().width, request.page.width);
    EXPECT_EQ(render::PrintChart(*job, state, request), 1);
    // The bytes are read while the job still exists, so PrintChart must have completed the PDF by
    // the time it returns; nothing may be left for the job's destructor.
    return testing_support::ReadPdf(pdf);
  }
  // The whole string must match, so a heading drawn as part of a longer text would not be found.
  bool HasText(const RecordingSurface& page, const std::string& text) const {
    const auto texts = page.All<TextOp>();
    return std::any_of(texts.begin(), texts.end(), [&](const TextOp& t) { return t.text == text; });
  }

  testing_support::ChartBuilder builder;
  render::VectorFont font;
  render::RenderState state;
  render::PrintRequest request;
  RecordingPrintJob job;
};

TEST_F(PrintFixture, EveryPageOfTheLayoutIsPrintedInOneDocument) {
  EXPECT_EQ(request.layout.pageCountAcross, 3);
  EXPECT_EQ(request.layout.pageCountDown, 2);
  EXPECT_EQ(Print(), 1);
  EXPECT_EQ(job.pages.size(), 6u);
  EXPECT_EQ(job.documentsEnded, 1);

  // Two copies double the pages, 2 x 6 = 12, but still belong to one document.
  request.style.copies = 2;
  RecordingPrintJob copies;
  EXPECT_EQ(render::PrintChart(copies, state, request), 1);
  EXPECT_EQ(copies.pages.size(), 12u);
  EXPECT_EQ(copies.documentsEnded, 1);
}

TEST_F(PrintFixture, RowLettersOnEachStripsFirstPageAndColumnNumbersOnTheFirstStrip) {
  ASSERT_EQ(Print(), 1);
  std::vector<std::string> letters(21), numbers(16);
  for (int i = 0; i < 21; ++i) letters[i] = model::FormatGridPos(1 + i);
  for (int i = 0; i < 16; ++i) numbers[i] = std::to_string(1 + i);
  EXPECT_EQ(RowLetters(*job.pages[0]), letters);
  EXPECT_EQ(ColumnNumbers(*job.pages[0]), numbers);
  // The second page carries on where the first stopped: columns 17 to 32.
  for (int i = 0; i < 16; ++i) numbers[i] = std::to_string(17 + i);
  EXPECT_EQ(ColumnNumbers(*job.pages[1]), numbers);
  EXPECT_TRUE(RowLetters(*job.pages[1]).empty());
  // Strip 2 begins at row 22 ("V").
  EXPECT_EQ(RowLetters(*job.pages[3]).front(), "V");
  EXPECT_TRUE(ColumnNumbers(*job.pages[3]).empty());
  EXPECT_TRUE(RowLetters(*job.pages[4]).empty());
}

TEST_F(PrintFixture, ASelectedStripShowsItsLettersOnlyWhenItsFirstPageIsPrinted) {
  // The selection is strip 2, pages 1 to 2. It includes the strip's first page, hence row letters,
  // but not the first strip, hence neither column numbers nor heading.
  request.selection = {false, 2, 1, 2};
  ASSERT_EQ(Print(), 1);
  ASSERT_EQ(job.pages.size(), 2u);
  EXPECT_FALSE(RowLetters(*job.pages[0]).empty());
  EXPECT_TRUE(ColumnNumbers(*job.pages[0]).empty());
  EXPECT_FALSE(HasText(*job.pages[0], "HEADING"));

  // Pages 2 to 3 of the same strip leave out the page that carries the letters.
  request.selection = {false, 2, 2, 3};
  RecordingPrintJob later;
  ASSERT_EQ(render::PrintChart(later, state, request), 1);
  EXPECT_TRUE(RowLetters(*later.pages[0]).empty());
  EXPECT_TRUE(ColumnNumbers(*later.pages[0]).empty());

  // The viewer numbers the columns of the first strip it prints.
  request.style.columnNumbersOnFirstPrintedStrip = true;
  RecordingPrintJob viewer;
  ASSERT_EQ(render::PrintChart(viewer, state, request), 1);
  // The first page printed is the second across, so its numbers start at 16 + 1 = 17.
  EXPECT_EQ(ColumnNumbers(*viewer.pages[0]).front(), "17");
}

TEST_F(PrintFixture, TitleBlockOnTheFirstPageCountsTheLegendKinds) {
  ASSERT_EQ(Print(), 1);
  const RecordingSurface& first = *job.pages[0];
  EXPECT_TRUE(HasText(first, "HEADING"));
  EXPECT_FALSE(HasText(*job.pages[1], "HEADING"));
  // The counts column, top to bottom: Do Operation, Originate, Add/Alter, Handle, Transport,
  // Inspect, Store/Delay, Destroy, then their total (the Left Bypass is not counted).
  std::vector<std::pair<double, std::string>> counts;
  // The counts column starts 75 + 525 = 600 pixels from the left, and its texts are picked by that
  // exact x.
  const double countsX = 0.5 * 150 + 3.5 * 150;
  for (const TextOp& t : first.All<TextOp>()) {
    if (t.x == countsX) counts.emplace_back(t.y, t.text);
  }
  // Sorting the pairs by y gives the order on paper, whatever order the texts were drawn in.
  std::sort(counts.begin(), counts.end());
  std::vector<std::string> shown;
  for (const auto& [y, text] : counts) shown.push_back(text);
  const auto& k = builder.chart().KindCounts;
  // Counts are padded to four characters, so 2 is expected as three spaces and a 2.
  auto count = [](int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%4d", n);
    return std::string(text);
  };
  // The total of 4 below is two Handles, one Transport and one Do Operation.
  EXPECT_EQ(k[model::kHandle], 2);
  EXPECT_THAT(shown, ElementsAre(count(k[22]), count(k[1]), count(k[2]), count(k[3]),
                                 count(k[4]), count(k[5]), count(k[6]), count(k[8]), count(4)));
}

TEST_F(PrintFixture, AJobThatFailsIsAbortedWithItsReason) {
  // Page 0 stands for a failure to start the job itself, while page 2 below lets the job start and
  // fails at a page. The two give different result codes, and both must abort the job.
  job.failPage = 0;
  EXPECT_EQ(Print(), render::kPrintJobNotStarted);
  EXPECT_TRUE(job.aborted);
  EXPECT_EQ(job.documentsEnded, 0);

  RecordingPrintJob second;
  second.failPage = 2;
  EXPECT_EQ(render::PrintChart(second, state, request), render::kPrintPageNotStarted);
  EXPECT_TRUE(second.aborted);

  RecordingPrintJob end;
  end.failEnd = true;
  EXPECT_EQ(render::PrintChart(end, state, request), render::kPrintJobNotEnded);
}

// PrintChart changes the caller's state while it draws and must put it back even when the job
// fails, which is why page 1 is made to fail. The callback looks at the state in mid-print; its
// starting values of -1 and false would remain if it were never called.
TEST_F(PrintFixture, TheDrawingFlagsAreAsBeforeAfterTheJob) {
  state.lineThickness = 1;
  request.style.lineThickness = 2;
  request.style.fontChoice = render::kFontVectorBold;
  int seenThickness = -1;
  bool seenPrinting = false;
  request.progress = [&](int, int) {
    seenThickness = state.lineThickness;
    seenPrinting = state.printing;
  };
  job.failPage = 1;
  Print();
  EXPECT_EQ(seenThickness, 2);
  EXPECT_TRUE(seenPrinting);
  EXPECT_EQ(state.lineThickness, 1);
  EXPECT_FALSE(state.printing);
  EXPECT_FALSE(state.boldVectorText);
  EXPECT_EQ(state.fontChoice, render::kFontVector);
}

TEST_F(PrintFixture, ProgressRisesToItsTotal) {
  std::vector<std::pair<int, int>> steps;
  request.progress = [&](int done, int total) { steps.emplace_back(done, total); };
  ASSERT_EQ(Print(), 1);
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().first, 0);
  EXPECT_EQ(steps.back().first, steps.back().second);
  // The total is ten steps for each of the 6 pages and five more: 65.
  EXPECT_EQ(steps.back().second, 6 * 10 + 5);
  // Pairs compare by the done count first, and equal neighbours pass, so progress may pause but
  // not go back.
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
}

TEST_F(PrintFixture, BlackLinesPrintNoColour) {
  ColourTheChart();

  const auto colours = [](const RecordingSurface& page) {
    std::set<std::tuple<int, int, int>> seen;
    const auto add = [&](platform::Rgb c) { seen.insert({c.r, c.g, c.b}); };
    for (const auto& op : page.ops) {
      if (const auto* l = std::get_if<LineOp>(&op)) add(l->pen.colour);
      if (const auto* t = std::get_if<TextOp>(&op)) add(t->colour);
      if (const auto* e = std::get_if<testing_support::EllipseOp>(&op)) {
        add(e->pen.colour);
        // A hollow brush paints nothing, so its colour does not count, though the outline's does.
        if (!e->brush.hollow) add(e->brush.colour);
      }
      if (const auto* p = std::get_if<testing_support::PolygonOp>(&op)) {
        add(p->pen.colour);
        if (!p->brush.hollow) add(p->brush.colour);
      }
    }
    // White is dropped in both runs, so white fills are allowed even when printing in black only.
    seen.erase({255, 255, 255});
    return seen;
  };
  ASSERT_EQ(Print(), 1);
  EXPECT_GT(colours(*job.pages[0]).size(), 1u);  // in colour: the fixture shows colours

  request.style.blackOnly = true;
  RecordingPrintJob black;
  ASSERT_EQ(render::PrintChart(black, state, request), 1);
  for (const auto& page : black.pages) {
    EXPECT_THAT(colours(*page), testing::IsSubsetOf({std::tuple<int, int, int>{0, 0, 0}}));
  }
}

TEST_F(PrintFixture, BlackLinesPutNoColourInAPdf) {
  ColourTheChart();
  // The colours the pages select for strokes and fills, but white.
  const auto colours = [](const testing_support::PdfRead& read) {
    std::set<std::string> seen;
    // In PDF content RG sets the stroke colour and rg the fill colour, each after three numbers.
    // The numbers are compared as text, so white and black must be written exactly as "1 1 1" and
    // "0 0 0".
    static const std::regex kColour(R"(([\d.]+ [\d.]+ [\d.]+) (RG|rg))");
    for (const auto& page : read.pages) {
      for (auto it = std::sregex_iterator(page.content.begin(), page.content.end(), kColour);
           it != std::sregex_iterator(); ++it) {
        seen.insert((*it)[1]);
      }
    }
    seen.erase("1 1 1");
    return seen;
  };
  EXPECT_GT(colours(PrintPdf()).size(), 1u);
  request.style.blackOnly = true;
  EXPECT_THAT(colours(PrintPdf()), testing::IsSubsetOf({std::string("0 0 0")}));
}

TEST_F(PrintFixture, APdfShowsTheLabelsAndTitleBlockAsTextInEitherFont) {
  platform::SilentMessages messages;
  // The request already points at this font, so loading it here is enough for the vector pass
  // below.
  ASSERT_EQ(render::LoadVectorFont(font, testing_support::ShippedFilesFolder().string(), messages),
            0);
  for (const int fontChoice : {render::kFontVector, render::kFontSans}) {
    SCOPED_TRACE(fontChoice);
    request.style.fontChoice = fontChoice;
    const testing_support::PdfRead read = PrintPdf();
    ASSERT_EQ(read.fault, "");
    ASSERT_EQ(read.pages.size(), 6u);
    const auto has = [&](std::size_t page, const std::string& text) {
      // Matching whole strings keeps "1" from being found inside "16" or "17".
      return std::count(read.pages[page].texts.begin(), read.pages[page].texts.end(), text) > 0;
    };
    EXPECT_TRUE(has(0, "HEADING"));
    EXPECT_FALSE(has(1, "HEADING"));
    // Column numbers on the first strip's pages, row letters on each strip's first page.
    EXPECT_TRUE(has(0, "1") && has(0, "16") && has(0, "A") && has(0, "U"));
    EXPECT_TRUE(has(1, "17") && !has(1, "A"));
    EXPECT_TRUE(has(3, "V") && !has(3, "17"));
    EXPECT_FALSE(has(4, "V"));
  }
}

TEST_F(PrintFixture, ABlockPrintsItsOwnPagesWithoutTitleBlock) {
  testing_support::ChartBuilder block;
  block.Symbol(model::kHandle, 12, 30);
  block.Symbol(model::kInspect, 20, 40);
  request.chart = &block.chart();
  // The layout must be computed again, because the fixture's was made for the 40 x 30 chart.
  render::ComputeLayout(request.layout, request.page,
                        render::BlockPrintExtent({12, 30}, {20, 40}), render::FitBy::GridSize,
                        0.5);
  ASSERT_EQ(render::PrintBlock(job, state, request), 1);
  ASSERT_EQ(job.pages.size(), 1u);
  EXPECT_FALSE(HasText(*job.pages[0], "HEADING"));
  // The printed area begins one cell before the block's corner at column 12, row 30, so the first
  // labels are row 29 and column 11.
  EXPECT_EQ(RowLetters(*job.pages[0]).front(), model::FormatGridPos(29));
  EXPECT_EQ(ColumnNumbers(*job.pages[0]).front(), "11");
  // The Handle's circle at column 12, the page's second column.
  const auto ellipses = job.pages[0]->All<testing_support::EllipseOp>();
  ASSERT_FALSE(ellipses.empty());
  // Column 11 fills the first 150 pixels, so the centre of column 12 lies at 1.5 x 150 = 225, with
  // 2 pixels allowed for rounding.
  EXPECT_NEAR((ellipses.front().box.left + ellipses.front().box.right) / 2.0, 1.5 * 150, 2);
}

}  // namespace
