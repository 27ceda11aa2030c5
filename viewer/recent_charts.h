#pragma once
// The charts last opened from the viewer's file dialog, kept as a recent list
// (model/recent_list.h), and the File menu's items for them.
#include <string>
#include <vector>

namespace viewer {

// The viewer's list in the working folder. It is its own: the editor keeps another there.
inline constexpr const char* kRecentChartsFile = "dflistv.xxx";
inline constexpr int kRecentMenuItems = 10;

// The last kRecentMenuItems entries, newest first: the recent chart items of the File menu.
std::vector<std::string> NewestRecentCharts(const std::string& listFile);

// The text of recent chart item n: "&n path", a path of 32 characters or more shown as its
// first 3 characters, "..." and its last 24, and any "&" of the path doubled so that it is
// shown and not taken as a shortcut.
std::string RecentMenuText(int n, const std::string& path);

}  // namespace viewer
