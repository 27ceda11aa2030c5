#pragma once
// What the spell check and the global replace do alike on the editor's window: the view at
// the tool's zoom and put back afterwards, each prompt's symbol scrolled to and framed, the
// prompt placed away from it, and the changed texts stored through the model's journal.
#include <string>
#include <vector>

#include "render/view_geometry.h"
#include "reports/chart_text_walk.h"

class QDialog;
namespace gui {
class ChartWidget;
}

namespace editor {

class Shell;

// Sets the tool's zoom, ten columns across so that the texts can be read; puts back the
// origin and zoom the user had when it goes.
class ToolView {
 public:
  explicit ToolView(Shell& shell);
  ~ToolView();
  ToolView(const ToolView&) = delete;
  ToolView& operator=(const ToolView&) = delete;

 private:
  Shell& shell_;
  render::ViewState kept_;
};

// "Transport at D 12": the kind's name, the row letters and the column; empty for no place.
std::string Location(Shell& shell, const reports::TextPlace& place);

// Scrolls the symbol's cell near the top left of the view, shows status line `statusRecord`
// and frames the cell.
void ShowPlace(Shell& shell, gui::ChartWidget& view, const reports::TextPlace& place,
               int statusRecord);

// Moves the prompt to the lower right of the window, away from the framed cell.
void PlaceBesideSymbol(QDialog& dialog, const gui::ChartWidget& view);

// Stores the texts a tool changed: on-screen lines through the text store with one journal
// entry for the symbol's text, a note through the note store.
void StoreToolLines(Shell& shell, const reports::TextPlace& place,
                    const std::vector<model::TextRecord>& lines);
void StoreToolNote(Shell& shell, const reports::TextPlace& place, const std::string& note);

}  // namespace editor
