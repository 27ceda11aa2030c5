/*
 * A refused close returns before the settings are written or the history is closed, so the editor
 * can keep running with its history open.
 */
#include "editor/shell/shut_down.h"

#include "editor/shell/save_question.h"
#include "editor/shell/settings_hooks.h"
#include "editor/shell/start_up.h"

namespace editor {

bool ShutDown(StartUpHost& shell, const SettingsHooks& settings) {
  EditorState& s = shell.state();
  if (!s.summaryShown &&
      !ResolveUnsavedChanges(shell, kMsgSaveBeforeClosing, SaveQuestionUse::Closing)) {
    return false;
  }
  if (s.startUpComplete && settings.write) settings.write(shell);
  s.history.Close();
  return true;
}

}  // namespace editor
