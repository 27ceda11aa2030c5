#pragma once
// Saving from the editor: Save (command 103 and F7, also run by autosave and by closing with
// Yes), Save As (104) and the save dialog they share. Around the model's SaveChart they choose
// the file, guard approved charts, backup files and read-only files, and keep the previous
// file as the backup. A save that fails changes nothing: the file, the backup, the chart's
// name, approval and modified mark stay as they were.
#include <string>

namespace editor {

class Shell;
class CommandTable;

// Messages and texts of the save commands.
inline constexpr int kMsgReplaceFile = 23;
inline constexpr int kMsgSavingBackupFile = 30;
inline constexpr int kMsgSavingApprovedChart = 36;
inline constexpr int kMsgSaveAsCancelled = 37;
inline constexpr int kMsgApprovedSameName = 38;
inline constexpr int kMsgApprovedNeedsNewName = 121;
inline constexpr int kMsgReadOnlyTarget = 136;
inline constexpr int kMsgChartNotSaved = 137;
inline constexpr int kMsgReplaceSummaryFile = 148;
inline constexpr int kMsgSummaryOverSource = 171;
inline constexpr int kSavingStatusRecord = 456;
inline constexpr int kRevisionNoteRecord = 332;

// The save dialog: proposes the chart's file name (up to its first ".") with ".dv6", asks
// for a name with the chart file type and gives it the extension "dv6" (an extension already
// "dv6" in any case is kept). When that file exists, message 23 asks once whether to replace
// it, unless it is read-only, which the save refuses without asking; the file itself is
// replaced only by a save that has been written whole.
struct SaveDialogResult {
  bool confirmed = false;
  std::string path;
};
SaveDialogResult RunSaveDialog(Shell& shell);

// Where a summary chart is saved: the source chart's path without its extension, followed by
// "(overview).dv6".
std::string SummaryChartPath(const std::string& sourcePath);

// Command 103. Returns 1 when the chart was saved, 0 otherwise. `closing`: the program ends
// after the save, so the saved file is not loaded back.
int SaveCommand(Shell& shell, bool closing = false);
// Command 104. Returns 1 when the chart was saved under the new name, 0 otherwise.
int SaveAsCommand(Shell& shell);

// Gives Save and Save As their handlers.
void RegisterSaveCommands(CommandTable& table);

}  // namespace editor
