#include "viewer/recent_charts.h"

#include <algorithm>
#include <filesystem>

#include "viewer/elided_text.h"
#include "viewer/text_lines.h"

namespace viewer {
namespace {

constexpr std::size_t kMostEntries = 14;
constexpr std::size_t kShortestEntry = 3;
constexpr std::size_t kLongestShownPath = 31;
constexpr std::size_t kShownHead = 3;
constexpr std::size_t kShownTail = 24;

bool ChartExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

void CleanRecentCharts(const std::string& listFile) {
  const auto lines = ReadTextLines(listFile);
  if (!lines) return;
  std::vector<std::string> kept;
  std::copy_if(lines->begin(), lines->end(), std::back_inserter(kept), ChartExists);
  if (kept != *lines) ReplaceTextFile(listFile, kept);
}

void AddRecentChart(const std::string& listFile, const std::string& path) {
  if (!ChartExists(path)) return;
  std::vector<std::string> entries;
  for (const std::string& line : ReadTextLines(listFile).value_or(std::vector<std::string>{})) {
    if (line.size() >= kShortestEntry && line != path) entries.push_back(line);
  }
  entries.push_back(path);
  if (entries.size() > kMostEntries) {
    entries.erase(entries.begin(), entries.end() - kRecentMenuItems);
  }
  ReplaceTextFile(listFile, entries);
}

std::vector<std::string> NewestRecentCharts(const std::string& listFile) {
  std::vector<std::string> lines = ReadTextLines(listFile).value_or(std::vector<std::string>{});
  std::erase_if(lines, [](const std::string& line) { return line.size() < kShortestEntry; });
  if (lines.size() > static_cast<std::size_t>(kRecentMenuItems)) {
    lines.erase(lines.begin(), lines.end() - kRecentMenuItems);
  }
  std::reverse(lines.begin(), lines.end());
  return lines;
}

std::string RecentMenuText(int n, const std::string& path) {
  const std::string shown = ElideMiddle(path, kLongestShownPath, kShownHead, kShownTail);
  std::string escaped;
  for (char c : shown) {
    escaped += c;
    if (c == '&') escaped += '&';
  }
  return "&" + std::to_string(n) + " " + escaped;
}

}  // namespace viewer
