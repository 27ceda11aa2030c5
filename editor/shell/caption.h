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

// "<appTitle> --  <shortName>  --  <status>", UTF-8, the status word the interface text of an
// approved chart (record 227) or of one in progress (228). The caption keeps this one form.
std::string CaptionText(const EditorState& state, bool approved, const platform::LangTable& lang);

// Recomputes shortName from the document's path and sets the caption.
void UpdateTitle(Shell& shell);

}  // namespace editor
