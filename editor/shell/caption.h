#pragma once
// The main window's caption: the program's title, the chart's short name and its state.
#include <string>

namespace platform {
class LangTable;
}

namespace editor {

struct EditorState;
class Shell;

// The file-name part of `chartPath` (after its last '/'; the whole path without one) when it
// has at most 48 characters, else `previous`; a name shorter than 5 characters reads
// "NEW CHART".
std::string ShortNameFor(const std::string& chartPath, const std::string& previous);

// "<appTitle> --  <shortName>  --  Approved" (or "In Progress"), UTF-8.
std::string CaptionText(const EditorState& state, bool approved);
// The same with single blanks and the status words of the interface texts (records 227 and
// 228), shown after the first mouse movement and after a summary chart was made.
std::string CaptionTextAlt(const EditorState& state, bool approved,
                           const platform::LangTable& lang);

// Recomputes shortName from the document's path and sets the caption.
void UpdateTitle(Shell& shell);
void UpdateTitleAlt(Shell& shell);

}  // namespace editor
