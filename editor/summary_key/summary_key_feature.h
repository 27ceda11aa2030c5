#pragma once
// The summary key (command 106) with the approval it opens, and the version history (163).
class QWidget;

namespace editor {

class CommandTable;

// Gives the commands their handlers; their dialogs open over `parent`.
void RegisterSummaryKey(CommandTable& table, QWidget& parent);

}  // namespace editor
