#pragma once
// The block menu: select a block (121), cut it (122), copy it (123) and paste it (124). The
// paste buffer lives in the working folder, so that a block copied in one running editor
// pastes in another.
namespace editor {

class CommandTable;
struct EditorState;

void RegisterBlockCommands(CommandTable& table);

// Whether a block is selected: block selection has its rectangle and a marked symbol.
bool BlockSelected(const EditorState& state);
// Whether block selection is on: its marks show blue and the symbol colours are hidden.
bool BlockSelectionOn(const EditorState& state);

}  // namespace editor
