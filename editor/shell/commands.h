#pragma once
// The command table: every command number of the menus, keys and editor parts mapped to its
// handler. A feature that is not built yet has NotAvailableYet as its handler, so each
// feature only replaces its own entry.
#include <functional>
#include <map>
#include <string>

#include "editor/shell/command_ids.h"

namespace editor {

class Shell;

// Runs one command with its parameter (0 except for the open family); returns 1 (or a
// positive value) when done, 0 when nothing was done, negative on failure.
using CommandHandler = std::function<int(Shell&, int id, int param)>;

class CommandTable {
 public:
  // Gives the command a handler: the command is built.
  void Set(int id, CommandHandler handler);
  // Gives the command NotAvailableYet as its handler.
  void SetNotAvailable(int id);
  // The handler of the command; null when the command has none.
  const CommandHandler* Find(int id) const;
  // True when the command has a handler of a built feature.
  bool Available(int id) const;

 private:
  std::map<int, CommandHandler> handlers_;
  std::map<int, bool> available_;
};

// The editor's command table, every command of the menus and keys in it.
CommandTable DefaultCommandTable();

// The handler of every command whose feature is not built yet: says so and does nothing.
int NotAvailableYet(Shell& shell, int id, int param);
// Tells the user that `what` (UTF-8) is not available yet. Returns 0.
int ShowNotAvailable(Shell& shell, const std::string& what);
// How a command is named to the user: its menu text without the access mark and dots.
std::string CommandName(Shell& shell, int id);

// Runs a command as if it were chosen from a menu: clears menuJustOpened, then runs the
// command's handler. Ids above kLastCommand, and ids without a handler, are ignored (0).
int ExecuteCommand(Shell& shell, int id, int param = 0);

}  // namespace editor
