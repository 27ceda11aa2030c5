/*
 * Builds the pages of the text window from the chart's data, without touching the window or the
 * mode. Texts fetched through Lang are Windows-1252, while the LangTable texts in SetUpTextView
 * stay UTF-8. A page gets its cell, and in the text view its symbol, only when something was
 * found; the caller takes a missing cell to mean that there is nowhere to go.
 */
#include "editor/text_view/text_view_pages.h"

#include "model/chart.h"
#include "model/grid_pos.h"
#include "model/item_start.h"
#include "model/kinds.h"
#include "model/shown_text_lines.h"
#include "model/symbol_refs.h"
#include "platform/codepage.h"
#include "platform/lang_table.h"

namespace editor {
namespace {

constexpr int kViewTitle = 191;
constexpr int kTraceTitle = 192;
constexpr int kSymbolAtGrid = 193;
constexpr int kTextOfSymbol = 194;
constexpr int kNoTextEntered = 195;
constexpr int kNothingToView = 196;
constexpr int kEditCaption = 343;
constexpr int kNothingToTrace = 502;
constexpr int kNoItemStart = 503;
constexpr int kClosingBracketAtGrid = 504;
constexpr int kItemStartAtGrid = 505;
constexpr int kShownLines = 7;  // the window's lines; texts beyond them are not shown

// A LangTable text (code page 850) in Windows-1252.
std::string Lang(const platform::LangTable& lang, int record) {
  return platform::Utf8ToCp1252(lang.LangTextUtf8(record));
}

// "G3", "AB12": the cell as the headings write it.
std::string CellText(int column, int row) { return model::FormatCell(column, row); }

// Puts the substitute line in only when the list has no entries at all; a list holding one blank
// line counts as text and is returned unchanged.
std::vector<std::string> LinesOr(std::vector<std::string> lines, std::string none) {
  if (lines.empty()) lines.push_back(std::move(none));
  return lines;
}

}  // namespace

TextViewSetUp SetUpTextView(const platform::LangTable& lang, bool labelTrace) {
  if (labelTrace) return {lang.LangTextUtf8(kTraceTitle), "Go To"};
  return {lang.LangTextUtf8(kViewTitle), lang.LangTextUtf8(kEditCaption)};
}

TextViewPage TraceLabelAt(model::Chart& chart, const platform::LangTable& lang, int column,
                          int row) {
  TextViewPage page;
  model::CellHit hit;
  // The hit test only decides whether anything lies in the cell. What it found is not used
  // further, as FindItemStart searches from the column and row itself.
  if (model::HitTestCell(chart, column, row, 0, 0, model::kPointer, hit) == 0) {
    page.heading = Lang(lang, kNothingToTrace);
    return page;
  }
  const int slot = model::FindItemStart(chart, model::kItemStartShow, column, row);
  // A negative slot means that no element heads the clicked place, and it must not reach the table
  // index below.
  if (slot < 0) {
    page.heading = Lang(lang, kNoItemStart);
    return page;
  }
  const model::Type3Symbol& e = chart.Type3Table[slot];
  // Heading and Go To target both use the element's own position. A click further along the flow
  // therefore names the cell where the flow starts, not the one clicked.
  const std::string cell = CellText(e.column, e.row);
  page.heading = e.kind == model::kLabel            ? "Label at Grid " + cell
                 : e.kind == model::kClosingBracket ? Lang(lang, kClosingBracketAtGrid) + " " + cell
                                                    : Lang(lang, kItemStartAtGrid) + " " + cell;
  // Hidden lines are kept here, unlike in ViewSymbolText, so a trace can show text that the view
  // of the same symbol leaves out.
  const model::ShownLineRules rules{
      .skipHidden = false, .itemTypeAfterColons = true, .limit = kShownLines};
  page.lines = LinesOr(model::ShownTextLines(chart, e.textRef, rules), "No Text Entered");
  page.cell = render::GridCell{e.column, e.row};
  return page;
}

TextViewPage ViewSymbolText(const model::Chart& chart, const platform::LangTable& lang,
                            const std::optional<model::CellHit>& hit, int column, int row) {
  TextViewPage page;
  if (!hit) {
    page.heading = Lang(lang, kNothingToView);
    page.title = Lang(lang, kTextOfSymbol);
    return page;
  }
  // Here the clicked cell is the target, and the symbol goes along with it so that Go To can open
  // its dialog.
  page.cell = render::GridCell{column, row};
  page.symbol = hit;
  page.heading = Lang(lang, kSymbolAtGrid) + " " + CellText(column, row);
  const model::ShownLineRules rules{
      .skipHidden = true, .itemTypeAfterColons = true, .limit = kShownLines};
  // The text reference is looked up by kind and slot together, as the slot alone does not say
  // which symbol is meant.
  const int textRef = model::TextRefOfKind(chart, hit->kind, hit->slot);
  page.lines = LinesOr(model::ShownTextLines(chart, textRef, rules), Lang(lang, kNoTextEntered));
  page.title = Lang(lang, kTextOfSymbol) + " " + model::KindName(chart, hit->kind);
  return page;
}

}  // namespace editor
