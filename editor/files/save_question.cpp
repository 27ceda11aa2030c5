/*
 * Settles unsaved changes before the caller goes on: an unmodified chart, No or a successful save
 * gives true, any other answer or a failed save false.
 */
#include "editor/files/save_question.h"

#include "editor/shell/commands.h"
#include "editor/shell/shell.h"

namespace editor {

bool ResolveUnsavedChanges(Shell& shell, int message, SaveQuestionUse use) {
  if (!shell.document().modified()) return true;
  const platform::Answer answer =
      shell.messages().ShowMessage(message, 'W', platform::Buttons::YesNoCancel);
  if (answer == platform::Answer::No) return true;
  if (answer != platform::Answer::Yes) return false;
  EditorState& s = shell.state();
  s.closeAfterSave = use == SaveQuestionUse::Closing;
  const bool saved = ExecuteCommand(shell, kCmdSave) > 0;
  // Taken back so that the closing flag does not outlast the failed save.
  if (!saved) s.closeAfterSave = false;
  return saved;
}

}  // namespace editor
