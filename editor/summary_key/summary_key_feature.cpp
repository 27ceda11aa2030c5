/*
 * Ties two dialogs to their commands: a handler calls CancelModes before its modal dialog opens,
 * and the dialog's return value becomes the command's.
 */
#include "editor/summary_key/summary_key_feature.h"

#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/modes.h"
#include "editor/summary_key/summary_key_dialog.h"
#include "editor/summary_key/version_history_dialog.h"

namespace editor {

void RegisterSummaryKey(CommandTable& table, QWidget& parent) {
  // Holds `parent` by reference, so that widget must outlive the table.
  table.Set(kCmdSummaryKey, [&parent](Shell& shell, int, int) {
    CancelModes(shell);
    return ShowSummaryKey(shell, &parent);
  });
  table.Set(kCmdVersionHistory, [&parent](Shell& shell, int, int) {
    CancelModes(shell);
    return ShowVersionHistory(shell, &parent);
  });
}

}  // namespace editor
