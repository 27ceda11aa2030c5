#pragma once
// The whole-chart listings of the editor: the table of contents (command 177), the symbol
// counts (151), the symbol types versus limits (152) and the summary chart (178).
#include <functional>

#include "render/view_geometry.h"

class QWidget;

namespace editor {

class CommandTable;

// Gives the listing commands their handlers; their dialogs open over `parent`, and
// `markTarget` marks the cell the table of contents goes to for the next paint's arrow.
void RegisterListings(CommandTable& table, QWidget& parent,
                      std::function<void(render::GridCell)> markTarget);

}  // namespace editor
