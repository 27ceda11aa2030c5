#pragma once
// What the status field says while the pointer rests on the tool bar: the tool of the button
// under it, with the key that selects it.
#include <string>

namespace platform {
class LangTable;
}

namespace editor {

// The key letter of a tool (0 for a tool without one).
char ToolLetter(int tool);
// The tool's name (Windows-1252): records 71 + tool for the symbol tools, 94 for free text,
// 229 for Inspect with Add/Alter; empty for the mode tools.
std::string ToolName(const platform::LangTable& lang, int tool);

// The hover text of tool bar button `button` (Windows-1252); a button right of the last one
// shows the help hint.
std::string ToolBarHoverText(const platform::LangTable& lang, int button);

// Tracks the pointer over the tool bar band across movement reports.
struct ToolBarHover {
  int button = -1;  // the button last under the pointer; -1 none
  int reports = 0;  // movement reports over it
};

enum class HoverEffect {
  None,
  ClearStatus,       // the pointer reached another button
  ShowText,          // the fourth report over one button, and every one after it
  ClearAndRelease,   // just below the band: clear the field and release every button
};

inline constexpr int kHoverBandHeight = 22;
inline constexpr int kHoverReleaseDepth = 36;
inline constexpr int kReportsBeforeText = 4;

// One movement report at client point (x, y); `button` is the button under it (29 and up:
// right of the last one).
HoverEffect TrackToolBarHover(ToolBarHover& hover, int x, int y, int& button);

}  // namespace editor
