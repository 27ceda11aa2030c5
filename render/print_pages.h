#pragma once
// Printing the pages of a layout on a print job: the whole chart with its title block, or a
// block of symbols. Every page shows its cells of the grid; the first page of a strip carries
// the row letters, the pages of the first strip the column numbers.
#include <functional>

#include "model/chart.h"
#include "platform/ui.h"
#include "render/chart_painter.h"
#include "render/print_layout.h"
#include "render/title_block.h"
#include "render/vector_font.h"

namespace render {

// How the pages look.
struct PrintStyle {
  int lineThickness = 0;      // 0 normal, 1 thick, 2 thicker
  int fontChoice = kFontVector;
  bool showColours = false;   // symbols in their palette colours
  bool blackOnly = false;     // no colour at all reaches the paper
  // Line colours as highlights: a black core blackHalf units to each side, colour bands
  // colourWidth + 1 units wide.
  bool highlight = false;
  int highlightBlackHalf = 3;
  int highlightColourWidth = 10;
  int copies = 1;             // the pages are drawn this many times, in one document
  // Column numbers on every page of the first printed strip, whichever strip it is; otherwise
  // only on the pages of strip 0.
  bool columnNumbersOnFirstPrintedStrip = false;
};

// What to print and how. The chart's symbols are drawn at their own cells: for a block, a
// chart holding the block's symbols where they were copied from.
struct PrintRequest {
  const model::Chart* chart = nullptr;
  const VectorFont* font = nullptr;
  PrintLayout layout;
  PageMeasures page;
  PageSelection selection;
  PrintStyle style;
  TitleBlockTexts title;          // the whole chart's title block on its first page
  ConnectorTexts connectorTexts;  // how Connector lines "TARGET:" and "GOTO:" show
  // Told after each step of the job: steps done of the total.
  std::function<void(int done, int total)> progress;
};

// Results besides 1 (printed).
inline constexpr int kPrintJobNotStarted = -1;   // the printer or file took no first page
inline constexpr int kPrintPageNotStarted = -2;  // the printer or file took no further page
inline constexpr int kPrintJobNotEnded = -3;     // the document could not be finished

// Prints the selected pages of the whole chart, the title block on page 1 of strip 1. The
// drawing flags of `state` are set for the job and put back as they were afterwards; a job
// that fails is aborted. Returns 1, or a negative result above.
int PrintChart(platform::PrintJob& job, RenderState& state, const PrintRequest& request);

// The same for a block: no title block; the layout's extent is the block's (BlockPrintExtent).
int PrintBlock(platform::PrintJob& job, RenderState& state, const PrintRequest& request);

// Draws a block's symbols and texts on a printed page: those of `block` (the block's symbols
// at their cells) that reach the page's cells.
void DrawBlockPage(Canvas& canvas, const VectorFont& font, const model::Chart& block,
                   const PaintArea& page, const PaintOptions& options);

}  // namespace render
