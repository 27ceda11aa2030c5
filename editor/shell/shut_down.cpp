#include "editor/shell/shut_down.h"

#include "editor/shell/save_question.h"
#include "editor/shell/settings_hooks.h"
#include "editor/shell/shell.h"

namespace editor {

bool ShutDown(Shell& shell, const SettingsHooks& settings) {
  EditorState& s = shell.state();
  if (!s.summaryShown &&
      !ResolveUnsavedChanges(shell, kMsgSaveBeforeClosing, SaveQuestionUse::Closing)) {
    return false;
  }
  if (s.startUpComplete && settings.write) settings.write(s);
  s.history.Close();
  return true;
}

}  // namespace editor
