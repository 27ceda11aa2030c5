#pragma once
// The settings commands of the menus.
class QWidget;

namespace render {
struct RenderState;
}

namespace editor {

class CommandTable;

// 97: the preferences dialog, with the palette and prefix colour dialogs it opens; 158: the
// autosave dialog. Dialogs open over `parent`; the colours and display case are `render`'s.
void RegisterSettingsCommands(CommandTable& table, QWidget& parent, render::RenderState& render);

}  // namespace editor
