#pragma once
// Running commands: ExecuteCommand for the menus, keys and editor parts, the answer of a
// command whose feature is not built yet, and the shell's own commands.
#include <string>

#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"

namespace editor {

class Shell;

// Runs a command as if it were chosen from a menu: clears menuJustOpened, then runs the
// command's handler; a command without one says it is not available yet (NotAvailableYet).
// Ids above kLastCommand are ignored (0).
int ExecuteCommand(Shell& shell, int id, int param = 0);

// The answer of a command whose feature is not built yet: says so and does nothing.
int NotAvailableYet(Shell& shell, int id, int param);
// Tells the user that `what` (UTF-8) is not available yet. Returns 0.
int ShowNotAvailable(Shell& shell, const std::string& what);
// How a command is named to the user: its menu text without the access mark and dots.
std::string CommandName(Shell& shell, int id);
// A LangTable text (a menu item's or a button's) so cleaned, to name what it runs.
std::string TextAsName(Shell& shell, int record);

// Gives the shell's own commands their handlers: new chart, exit, zoom, undo and redo,
// refresh, help and about.
void RegisterShellCommands(CommandTable& table);

}  // namespace editor
