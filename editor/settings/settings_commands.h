#pragma once
// The settings commands of the tools menu.
class QWidget;

namespace editor {

class CommandTable;

// 158: the autosave dialog sets how often the chart is saved. Dialogs open over `parent`.
void RegisterSettingsCommands(CommandTable& table, QWidget& parent);

}  // namespace editor
