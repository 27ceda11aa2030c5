#pragma once
// The chart's name as the viewer's caption and printed title block show it.
#include <string>

namespace viewer {

inline constexpr const char* kViewerTitle = "Druvan Divuraz Chart View and Print";

// The file name of `path` (UTF-8, after its last '/') in capitals: a name of 49 characters or
// more is shortened to 48, its middle replaced by "..."; a name of 4 characters or fewer
// shows as nothing. The path itself is never changed.
std::string ShownChartName(const std::string& path);

// "<title> -- <name> " while a chart is shown, the title alone before.
std::string CaptionText(bool chartShown, const std::string& shownName);

}  // namespace viewer
