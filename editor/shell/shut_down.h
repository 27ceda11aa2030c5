#pragma once
// The editor's shut-down: the close request of the exit command, the window's close box or a
// failed start-up.

namespace editor {

class StartUpHost;
struct SettingsHooks;

// Asks about unsaved changes (message 42; none while a summary chart is shown) and, unless
// the user cancels or the save fails, writes the settings (only after a complete start-up,
// so that a failed one leaves the user's settings alone) and removes this run's history
// file.
// Returns true when the program may end.
bool ShutDown(StartUpHost& shell, const SettingsHooks& settings);

}  // namespace editor
