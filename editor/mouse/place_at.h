#pragma once
// The drawing click: placing a symbol of the current tool at a cell, drawing a line with two
// clicks or a bracket with three, lifting a symbol to move it, and deleting an element by
// clicking it again with its own tool. Every change goes through the model's add and remove
// operations, which journal it for Undo.
#include "editor/shell/click_cell.h"
#include "editor/mouse/edit_display.h"
#include "editor/shell/editor_state.h"

namespace model {
struct Chart;
}

namespace editor {

struct PlaceResult {
  int code = 1;  // 20 after a Left Bypass was placed, 21 after a Right Bypass, else 1
  bool repaintAll = false;
};

// The drawing click of tool kind k at the click's cell. The placement state of a line or
// bracket in progress is state.placement; figures are drawn and changed cells reported on
// the display. What the click journals is one change for Undo, together with the lift of the
// symbol it puts down again (a move).
PlaceResult PlaceAt(model::Chart& chart, EditorState& state, EditDisplay& display, int k,
                    ClickCell click);

// Whether a vertical run in the column from row r1 (not included) to r2 meets anything; a
// horizontal line it meets shows message 27 'E'.
bool IsColumnRunBlocked(model::Chart& chart, const ClickCell& click, int column, int r1, int r2);

}  // namespace editor
