#pragma once
// A click in the chart while the colouring mode is on: the chosen colour goes to the symbol
// under the pointer, the item segment through the cell, or every segment of the item whose
// flow reaches the cell, by the chart's colouring method.
#include "editor/shell/tool_id.h"

namespace editor {

class Shell;
struct ClickCell;

// The colouring methods, as the chart header keeps them.
enum ColouringMethod : int { kColourBySymbol = 0, kColourBySegment = 1, kColourByItem = 2 };

// The tool, and so the cursor, of a colouring method.
ToolId ColouringTool(int method);

// Colours by the chart's method with its chosen colour; every change is one Undo and marks
// the chart changed. Returns whether a symbol was coloured.
bool ColourClick(Shell& shell, const ClickCell& click);

}  // namespace editor
