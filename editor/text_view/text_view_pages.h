#pragma once
// What the editor's text view window shows: in the label trace mode the texts of the element
// that starts the item whose flow reaches the clicked cell, in the text view mode the clicked
// symbol's own texts. Texts come from the LangTable; the pages hold Windows-1252.
#include <optional>
#include <string>
#include <vector>

#include "model/symbol_queries.h"
#include "render/view_geometry.h"

namespace model {
struct Chart;
}
namespace platform {
class LangTable;
}

namespace editor {

struct TextViewPage {
  std::string heading;
  std::vector<std::string> lines;
  std::string title;  // empty: the window keeps its title
  // TextViewCell: the element found (trace) or the cell clicked (view), for Go To.
  std::optional<render::GridCell> cell;
  // TextViewSlot: the symbol shown in the text view mode.
  std::optional<model::CellHit> symbol;
};

// The window's title and Go To caption for a mode (SetUpTextView): the label trace's, or the
// text view's.
struct TextViewSetUp {
  std::string title;     // UTF-8
  std::string goToText;  // UTF-8
};
TextViewSetUp SetUpTextView(const platform::LangTable& lang, bool labelTrace);

// The trace from the cell (TraceLabelAt): FindItemStart shows the element it finds.
TextViewPage TraceLabelAt(model::Chart& chart, const platform::LangTable& lang, int column,
                          int row);

// The texts of the symbol a click hit (ViewSymbolTextAt); `hit` empty for an empty cell.
TextViewPage ViewSymbolText(const model::Chart& chart, const platform::LangTable& lang,
                            const std::optional<model::CellHit>& hit, int column, int row);

}  // namespace editor
