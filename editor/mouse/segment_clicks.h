#pragma once
// Edit operations 5 to 8 on row segments: moving a segment to another row (two clicks),
// inserting an item, deleting an item and deleting a segment (one click each). They stay
// selected for further clicks until they are ended.
#include "editor/shell/click_cell.h"
#include "editor/mouse/edit_display.h"

namespace editor {

class Shell;
struct EditOperation;

// One click of the segment operation `op` (5 to 8). Returns true when the click carried the
// operation out.
bool SegmentClick(Shell& shell, EditDisplay& display, EditOperation& op, const ClickCell& click);

}  // namespace editor
