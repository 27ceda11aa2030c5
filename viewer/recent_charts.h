#pragma once
// The charts last opened from the viewer's file dialog: a file of chart paths, one a line,
// the newest last. Entries are whole paths, compared whole and never altered.
#include <string>
#include <vector>

namespace viewer {

// The viewer's list in the working folder. It is its own: the editor keeps another there.
inline constexpr const char* kRecentChartsFile = "dflistv.xxx";
inline constexpr int kRecentMenuItems = 10;

// Drops the entries whose charts no longer exist (and blank lines).
void CleanRecentCharts(const std::string& listFile);

// Puts the path at the end of the list, taking out an earlier entry of the same path; a list
// that grows past 14 entries keeps its last ten. Nothing for a path that names no file.
void AddRecentChart(const std::string& listFile, const std::string& path);

// The last kRecentMenuItems entries, newest first: the recent chart items of the File menu.
std::vector<std::string> NewestRecentCharts(const std::string& listFile);

// The text of recent chart item n: "&n path", a path of 32 characters or more shown as its
// first 3 characters, "..." and its last 24, and any "&" of the path doubled so that it is
// shown and not taken as a shortcut.
std::string RecentMenuText(int n, const std::string& path);

}  // namespace viewer
