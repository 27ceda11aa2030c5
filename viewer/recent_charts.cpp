/*
 * Turns the recent list file, whose last lines are the newest entries, into menu entries with the
 * newest on top, and formats an entry as a numbered, shortened menu text.
 */
#include "viewer/recent_charts.h"

#include <algorithm>

#include "model/text_files.h"
#include "viewer/elided_text.h"

namespace viewer {
namespace {

constexpr std::size_t kShortestEntry = 3;
constexpr std::size_t kLongestShownPath = 31;
constexpr std::size_t kShownHead = 3;
constexpr std::size_t kShownTail = 24;

}  // namespace

std::vector<std::string> NewestRecentCharts(const std::string& listFile) {
  std::vector<std::string> lines =
      model::ReadTextLines(listFile).value_or(std::vector<std::string>{});
  std::erase_if(lines, [](const std::string& line) { return line.size() < kShortestEntry; });
  // The surplus is cut from the front, where the oldest entries are: of 13 lines the first 3 go,
  // and the reversal then puts the 13th on top.
  if (lines.size() > static_cast<std::size_t>(kRecentMenuItems)) {
    lines.erase(lines.begin(), lines.end() - kRecentMenuItems);
  }
  std::reverse(lines.begin(), lines.end());
  return lines;
}

std::string RecentMenuText(int n, const std::string& path) {
  const std::string shown = ElideMiddle(path, kLongestShownPath, kShownHead, kShownTail);
  std::string escaped;
  // Doubling comes after the shortening, so the length limits count characters as they are shown.
  for (char c : shown) {
    escaped += c;
    if (c == '&') escaped += '&';
  }
  return "&" + std::to_string(n) + " " + escaped;
}

}  // namespace viewer
