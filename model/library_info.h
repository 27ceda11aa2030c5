#pragma once
// The library information file "dvlib.xxx": one entry appended per Save As of a chart in
// progress and per approval, recording the chart's path, procedure, version and steps. It is
// only ever appended to.
#include <string>

namespace model {

struct Chart;

inline constexpr const char* kLibraryInfoFile = "dvlib.xxx";

// The lines of one entry. In progress: the chart's own version text, today's date and the
// steps counted now (Originate, Add/Alter, Handle, Transport, Inspect, Store/Delay, Destroy,
// Do Operation); approved: the number, date, steps and approver of the last version record.
std::string LibraryInfoEntry(const Chart& chart, bool approved, const std::string& chartPath,
                             const std::string& today);

// Appends the entry to dvlib.xxx in `folder` (ending in "/"): the editor's WorkDir, the
// per-user data folder unless WST names another. Returns 1, or 0 when the file cannot be
// opened or written, when nothing is reported.
int WriteLibraryInfo(const Chart& chart, bool approved, const std::string& chartPath,
                     const std::string& today, const std::string& folder);

}  // namespace model
