#pragma once
// The editor's recent chart list "dflist.xxx" in WorkDir (model/recent_list.h). The file
// menu shows the newest ten (PrepareRecentCharts).
#include <string>

namespace editor {

inline constexpr const char* kRecentListFileName = "dflist.xxx";

// Drops the entries whose chart no longer exists. Nothing happens without a list.
void CleanRecentList(const std::string& workDir);

// Moves `path` to the end of the list, or adds it there, when a file of that path exists.
// Entries are compared as whole paths. A list that grows past 14 entries keeps the newest 10.
void RecordRecentChart(const std::string& workDir, const std::string& path);

}  // namespace editor
