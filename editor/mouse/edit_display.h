#pragma once
// What mouse editing asks of the chart window beyond the shell's repaints: feedback figures
// drawn at once, the cells a click changed (the title block's symbol counts among them), the
// overview, and the context menu.
#include "editor/mouse/placement_preview.h"

namespace editor {

class EditDisplay {
 public:
  virtual ~EditDisplay() = default;
  // Draws a figure over the chart; the next paint of the chart area takes it away.
  virtual void ShowPreview(const Preview& preview) = 0;
  // The model changed in columns column1..column2 of rows row1..row2 (the window may paint
  // more than that).
  virtual void RepaintCells(int column1, int row1, int column2, int row2) = 0;
  // The overview window, when it is shown, paints again.
  virtual void RepaintOverview() = 0;
  // Shows the context menu at a client point; returns the command chosen, 0 for none.
  virtual int ChooseContextMenuCommand(int x, int y) = 0;
};

}  // namespace editor
