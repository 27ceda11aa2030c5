/*
 * Turns a click on the chart into the heading, lines and title of the text view window. Both entry
 * points take the clicked cell with the pointer's offsets in it; one follows the flow to the
 * element heading the row, the other hit-tests the symbol itself. A click that leads nowhere
 * becomes content too, a heading that gives the reason, so the caller shows the result without an
 * error path. Nothing is kept between calls and the chart is only read.
 */
#include "viewer/text_view_content.h"

#include <cstdio>

#include "model/grid_pos.h"
#include "model/kinds.h"
#include "model/symbol_queries.h"
#include "model/shown_text_lines.h"
#include "viewer/label_trace.h"

namespace viewer {
namespace {

// A slot number means something only together with its table, so the table picks the array first.
// An element of any other table gives -1 and indexes nothing.
int TextRefOf(const model::Chart& chart, model::ElementRef element) {
  switch (element.table) {
    case 1: return chart.Type1Table[element.slot].textRef;
    case 2: return chart.Type2Table[element.slot].textRef;
    case 3: return chart.Type3Table[element.slot].textRef;
    default: return -1;
  }
}

// The kind names of the view mode's title: the English names of kinds 0 to 22, a blank for
// any other kind.
std::string KindTitleName(const model::Chart& chart, int kind) {
  return kind >= 0 && kind <= model::kDoOperation ? chart.texts.kindNames[kind] : " ";
}

// Leaves the lines and foundCell empty, so a failed trace also gives Go To no target.
TextViewContent HeadingOnly(std::string heading, std::string title = {}) {
  TextViewContent content;
  content.heading = std::move(heading);
  content.title = std::move(title);
  return content;
}

// The lines, or `none` in the first line when the text shows nothing.
std::vector<std::string> LinesOr(std::vector<std::string> lines, const char* none) {
  if (lines.empty()) lines.push_back(none);
  return lines;
}

// The viewer leaves hidden lines out in both modes and shows "::" lines as they are.
std::vector<std::string> ShownTextLines(const model::Chart& chart, int textRef) {
  return model::ShownTextLines(chart, textRef, {.skipHidden = true, .limit = kWrittenLines});
}

}  // namespace

// The number buffer holds any int: at most 11 characters and the terminating null.
std::string HeadingCell(int column, int row) {
  std::string letters = model::FormatGridPos(row);
  if (letters.size() < 2) letters += ' ';
  char number[16];
  std::snprintf(number, sizeof number, "%4d", column);
  return letters + number;
}

TextViewContent TraceContent(const model::Chart& chart, const render::CellPoint& click) {
  // Found is returned only for a Type3 element, so its slot may index Type3Table below without a
  // further check.
  const TraceOutcome outcome = TraceToLabel(chart, click);
  if (outcome.result == TraceResult::NoSymbol) return HeadingOnly("Must Click on an Object");
  if (outcome.result == TraceResult::NotFound) return HeadingOnly("Label Not Found");
  const model::Type3Symbol& e = chart.Type3Table[outcome.element.slot];
  const char* what = e.kind == model::kLabel            ? "Label at Grids "
                     : e.kind == model::kClosingBracket ? "Closing Bracket at "
                                                        : "Connector at ";
  TextViewContent content;
  content.heading = what + HeadingCell(e.column, e.row);
  content.lines = LinesOr(ShownTextLines(chart, e.textRef), "No Text Entered");
  content.foundCell = render::GridCell{e.column, e.row};
  return content;
}

TextViewContent ViewContent(const model::Chart& chart, const render::CellPoint& click) {
  model::CellHit hit;
  if (model::HitTestCell(chart, click.column, click.row, static_cast<float>(click.fx),
                         static_cast<float>(click.fy), model::kNoKind, hit) == 0) {
    return HeadingOnly("Symbol not found", "Text View:");
  }
  TextViewContent content;
  content.heading = "Grids " + HeadingCell(click.column, click.row);
  // The hit gives a kind and a slot; the kind decides which table the slot belongs to.
  const model::ElementRef element{model::KindTableMap(hit.kind), hit.slot};
  content.lines = LinesOr(ShownTextLines(chart, TextRefOf(chart, element)), "No Text");
  content.title = "Text View: " + KindTitleName(chart, hit.kind);
  return content;
}

}  // namespace viewer
