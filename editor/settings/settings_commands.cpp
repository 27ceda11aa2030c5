/*
 * Ties the two settings commands to handlers that end the pending modes before their dialog opens;
 * the handlers capture `parent` and `render` by reference, so both must outlive the table's
 * entries.
 */
#include "editor/settings/settings_commands.h"

#include "editor/settings/autosave_dialog.h"
#include "editor/settings/preference_dialogs.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"

namespace editor {

void RegisterSettingsCommands(CommandTable& table, QWidget& parent, render::RenderState& render) {
  table.Set(kCmdPreferences, [&parent, &render](Shell& shell, int, int) {
    CancelModes(shell);
    ShowPreferencesDialog(shell, &parent, render);
    return 1;
  });
  table.Set(kCmdAutosave, [&parent](Shell& shell, int, int) {
    CancelModes(shell);
    EditorState& s = shell.state();
    // The dialog's result is stored whatever it is, with the current interval passed in.
    s.autosaveSeconds = ShowAutosaveDialog(shell, &parent, s.autosaveSeconds);
    return 1;
  });
}

}  // namespace editor
