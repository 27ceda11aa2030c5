#pragma once
// The question before a modified chart is closed or replaced.

namespace editor {

class Shell;

inline constexpr int kMsgSaveBeforeReplacing = 34;  // new chart, summary chart
inline constexpr int kMsgSaveBeforeClosing = 42;    // shut-down

enum class SaveQuestionUse { Replacing, Closing };

// When the chart has unsaved changes, asks `message` (warning, Yes/No/Cancel): Yes saves the
// chart (command 103; when closing, the save is told not to reload the chart), No goes on
// without saving, Cancel stops. Returns true when the caller may go on: no changes, No, or a
// save that succeeded.
bool ResolveUnsavedChanges(Shell& shell, int message, SaveQuestionUse use);

}  // namespace editor
