#pragma once
// A list of recently opened charts: a text file of chart paths, one a line, the most recently
// opened last. Each program keeps its own in WorkDir. Entries are whole paths, compared whole
// and never altered.
#include <string>

namespace model {

// Drops the entries whose chart no longer exists. Nothing happens without a list.
void CleanRecentList(const std::string& listFile);

// Moves `path` to the end of the list, or adds it there, when a file of that path exists.
// A list that grows past 14 entries keeps the newest 10.
void RecordRecentChart(const std::string& listFile, const std::string& path);

}  // namespace model
