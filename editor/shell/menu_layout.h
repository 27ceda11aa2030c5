#pragma once
// The menus of the editor as data: which command each item runs and which interface text
// (LangTable record) it shows; and the recent-chart items of the file menu.
#include <span>
#include <string>
#include <vector>

namespace editor {

// An item of a menu; command 0 is a separator.
struct MenuItem {
  int command = 0;
  int textRecord = 0;
};

struct MenuLayout {
  int titleRecord = 0;
  std::vector<MenuItem> items;
};

// The eight menus of the menu bar in their order; the file menu's recent charts follow its
// last item.
std::span<const MenuLayout> MenuBarLayout();
// The menu shown by a right-button press.
std::span<const MenuItem> ContextMenuLayout();

// The LangTable record a command shows in the menus; 0 for a command in no menu.
int CommandTextRecord(int command);

inline constexpr int kMaxRecentCharts = 10;

// Writes the last kMaxRecentCharts non-empty lines of "dflist.xxx" in `workDir`, newest
// first, to "dflist.tmp" there, and returns them in that order: line n becomes the recent
// chart item of command kCmdRecentFirst + n. Nothing (and no file) without "dflist.xxx".
std::vector<std::string> PrepareRecentCharts(const std::string& workDir);
// Line n of "dflist.tmp" in `workDir`; empty when there is no such line or file.
std::string RecentChartLine(const std::string& workDir, int n);
// A path as a recent chart item shows it: longer than 30 characters, its first three, "..."
// and its last 24. Counts characters of UTF-8, not bytes.
std::string ShortenRecentPath(const std::string& path);

}  // namespace editor
