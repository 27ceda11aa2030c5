#pragma once
// The help pages: which context F1 opens for the current mode, and opening a context.

namespace editor {

struct EditorState;
class Shell;

inline constexpr int kHelpContents = 1;
inline constexpr int kHelpTopics = 100;
inline constexpr int kHelpContextMenu = 392;
inline constexpr int kHelpPlayscript = 205;

// The help context of the mode the editor is in, for F1.
int HelpContext(const EditorState& state);

// Opens the help pages at the context (a missing page shows the contents); when the help
// pages are not there, says so. Returns 1 when help was shown, else 0.
int ShowHelp(Shell& shell, int context);

}  // namespace editor
