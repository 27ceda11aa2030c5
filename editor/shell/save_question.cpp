/*
 * Asks about unsaved changes and turns the answer, or the result of the save, into leave to go on.
 */
#include "editor/shell/save_question.h"

#include "editor/shell/commands.h"
#include "editor/shell/shell.h"

namespace editor {

bool ResolveUnsavedChanges(Shell& shell, int message, SaveQuestionUse use) {
  if (!shell.document().modified()) return true;
  const platform::Answer answer = shell.messages().ShowMessage(message, platform::Severity::Warning,
                                                               platform::Buttons::YesNoCancel);
  if (answer == platform::Answer::No) return true;
  // Any answer but Yes or No counts as Cancel, and a save returning 0 or less also stops the
  // caller.
  if (answer != platform::Answer::Yes) return false;
  return ExecuteCommand(shell, kCmdSave,
                        use == SaveQuestionUse::Closing ? kSaveBeforeClosing : 0) > 0;
}

}  // namespace editor
