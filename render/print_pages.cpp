/*
 * Prints the selected pages of a layout, once per copy, as one document on a print job. PrintChart
 * and PrintBlock each run a temporary PagePrinter: its constructor picks the pages and works out
 * the progress total, Print starts, draws and ends page after page, and DrawPage puts labels,
 * title block and symbols on one page. The shared RenderState carries the flags and fonts that
 * drawing reads, so it is set before the first page and restored when Print returns.
 */
#include "render/print_pages.h"

#include <algorithm>
#include <optional>

#include "render/black_surface.h"
#include "render/chart_text.h"
#include "render/pens.h"

namespace render {
namespace {

// Progress steps: every page counts 10 (2 for its labels, 5 for its symbols, 3 for ending
// it), the title block 5 more.
constexpr int kLabelSteps = 1;
constexpr int kPageSteps = 10;
constexpr int kEndPageSteps = 3;
constexpr int kTitleSteps = 5;

// Puts the drawing flags of a print job in place and back as they were.
class PrintFlags {
 public:
  PrintFlags(RenderState& state, const PrintStyle& style, double textHeight)
      : state_(state), saved_(state) {
    state.printing = true;
    state.drawingShape = false;
    state.boldText = false;
    state.suppressThick = false;
    state.lineThickness = style.lineThickness;
    state.fontChoice = style.fontChoice;
    state.boldVectorText = style.fontChoice == kFontVectorBold;
    state.printFont = PrintFont(style.fontChoice, textHeight, false);
    state.largePrintFont = PrintFont(style.fontChoice, textHeight, true);
  }
  // Puts the whole state back, not just the fields set above, so other changes made to it during
  // the job are undone too. It runs on every return path of Print, aborted jobs included.
  ~PrintFlags() { state_ = saved_; }
  PrintFlags(const PrintFlags&) = delete;
  PrintFlags& operator=(const PrintFlags&) = delete;

 private:
  RenderState& state_;
  RenderState saved_;
};

enum class Content { Chart, Block };

class PagePrinter {
 public:
  PagePrinter(platform::PrintJob& job, RenderState& state, const PrintRequest& request,
              Content content)
      : job_(job), state_(state), request_(request), content_(content),
        pages_(SelectedPages(request.layout, request.selection)) {
    titlePage_ = content == Content::Chart && !pages_.empty() && pages_.front() == PageIndex{};
    const int copies = std::max(1, request.style.copies);
    // Two copies of three pages with the title block give 2 * (3 * 10 + 5) = 70. The steps
    // reported while drawing must add up to the same sum, or progress ends short of the total or
    // beyond it.
    total_ = copies * (static_cast<int>(pages_.size()) * kPageSteps + (titlePage_ ? kTitleSteps : 0));
    firstStrip_ = pages_.empty() ? 0 : pages_.front().strip;
  }

  int Print() {
    const PaintArea first = PageArea(request_.layout, request_.page, {});
    PrintFlags flags(state_, request_.style, first.textHeight);
    // Tells the callback the total before any page is drawn; an empty selection reports 0 of 0.
    Advance(0);
    const int copies = std::max(1, request_.style.copies);
    bool started = false;
    for (int copy = 0; copy < copies; ++copy) {
      for (const PageIndex& page : pages_) {
        if (!job_.StartPage()) {
          job_.Abort();
          return started ? kPrintPageNotStarted : kPrintJobNotStarted;
        }
        started = true;
        DrawPage(page);
        if (!job_.EndPage()) {
          job_.Abort();
          return kPrintPageNotStarted;
        }
        Advance(kEndPageSteps);
      }
    }
    // An empty selection starts no page, so there is no document to end and the job counts as
    // printed.
    if (!started) return 1;
    return job_.EndDocument() ? 1 : kPrintJobNotEnded;
  }

 private:
  void Advance(int steps) {
    done_ += steps;
    if (request_.progress) request_.progress(done_, total_);
  }

  // For a selection that begins at strip 2, the style flag puts numbers on the pages of strip 2;
  // without the flag no page gets any, because firstStrip_ is not 0.
  bool ColumnNumbersOn(PageIndex page) const {
    if (request_.style.columnNumbersOnFirstPrintedStrip) return page.strip == firstStrip_;
    return page.strip == 0 && firstStrip_ == 0;
  }

  void DrawPage(PageIndex page) {
    // Declared before the canvas, so that the surface the canvas draws on is destroyed after it.
    std::optional<BlackSurface> black;
    if (request_.style.blackOnly) black.emplace(job_.surface());
    platform::Surface& surface = black ? static_cast<platform::Surface&>(*black) : job_.surface();
    Canvas canvas(surface, state_);
    state_.drawingShape = false;
    state_.boldText = false;
    if (state_.fontChoice >= kFontSans) surface.SetFont(state_.printFont);
    canvas.SetPen(kBlackPen);

    const PrintLayout& layout = request_.layout;
    const PaintArea area = PageArea(layout, request_.page, page);
    const VectorFont& font = *request_.font;
    if (page.page == 0) DrawRowLabels(canvas, font, area, layout.rowsPerPage);
    Advance(kLabelSteps);
    if (ColumnNumbersOn(page)) {
      canvas.SetPen(kBlackPen);
      DrawColumnLabels(canvas, font, area, layout.columnsPerPage);
    }
    Advance(kLabelSteps);
    // titlePage_ is false for blocks and for selections that begin elsewhere. Each copy draws the
    // title block again, hence the multiplication by copies in total_.
    if (titlePage_ && page == PageIndex{}) {
      DrawTitleBlock(canvas, font, TitleBlockMode::Paper, area, request_.title);
      Advance(kTitleSteps);
    }

    PaintOptions options;
    options.showColours = request_.style.showColours;
    options.highlight.on = request_.style.highlight;
    options.highlight.blackHalf = request_.style.highlightBlackHalf;
    options.highlight.colourWidth = request_.style.highlightColourWidth;
    options.highlight.dashScale = area.cell;
    options.connectorTexts = &request_.connectorTexts;
    options.advancePrintProgress = [this](int steps) { Advance(steps); };
    if (content_ == Content::Chart) {
      PaintChart(canvas, font, *request_.chart, PaintMode::Print, area, options);
    } else {
      DrawBlockPage(canvas, font, *request_.chart, area, options);
    }
    // Must happen before Print ends the page, so that strokes the canvas still holds land on this
    // one.
    canvas.Flush();
  }

  platform::PrintJob& job_;
  RenderState& state_;
  const PrintRequest& request_;
  Content content_;
  std::vector<PageIndex> pages_;
  bool titlePage_ = false;
  int firstStrip_ = 0;
  int total_ = 0;
  int done_ = 0;
};

}  // namespace

int PrintChart(platform::PrintJob& job, RenderState& state, const PrintRequest& request) {
  return PagePrinter(job, state, request, Content::Chart).Print();
}

int PrintBlock(platform::PrintJob& job, RenderState& state, const PrintRequest& request) {
  return PagePrinter(job, state, request, Content::Block).Print();
}

void DrawBlockPage(Canvas& canvas, const VectorFont& font, const model::Chart& block,
                   const PaintArea& page, const PaintOptions& options) {
  PaintChart(canvas, font, block, PaintMode::Print, page, options);
}

}  // namespace render
