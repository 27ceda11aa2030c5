#pragma once
// Edit operations 5 to 8 on row segments: moving a segment to another row (two clicks),
// inserting an item, deleting an item and deleting a segment (one click each). They stay
// selected for further clicks until they are ended.
#include "editor/mouse/click_cell.h"
#include "editor/mouse/edit_display.h"
#include "model/segments.h"

namespace editor {

class Shell;

// One click of the pending segment operation; `picked` keeps the segment the first click of
// a move chose. Returns true when the click carried an operation out.
bool SegmentClick(Shell& shell, EditDisplay& display, const ClickCell& click,
                  model::PathSegment& picked);

}  // namespace editor
