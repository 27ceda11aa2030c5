/*
 * Both operations read the whole list, filter it in memory and replace the file, keeping no state
 * between calls.
 */
#include "model/recent_list.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "model/text_files.h"
#include "platform/setting_lines.h"

namespace model {
namespace {

constexpr std::size_t kMostEntries = 14;
constexpr std::size_t kEntriesKept = 10;
constexpr std::size_t kShortestEntry = 3;

bool ChartExists(const std::string& path) {
  std::error_code error;
  // The error_code overload returns false instead of throwing, so a path that cannot be examined
  // counts as missing.
  return std::filesystem::is_regular_file(path, error);
}

std::string ListText(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + '\n';
  return text;
}

}  // namespace

void CleanRecentList(const std::string& list) {
  const auto lines = ReadTextLines(list);
  if (!lines) return;
  std::vector<std::string> kept;
  for (const std::string& line : *lines) {
    std::string path = platform::WithoutTrailingControls(line);
    if (!path.empty() && ChartExists(path)) kept.push_back(std::move(path));
  }
  // The comparison is with the raw lines, so stripped trailing controls also cause a rewrite,
  // while an unchanged list is not written.
  if (kept != *lines) ReplaceTextFile(list, ListText(kept));
}

void RecordRecentChart(const std::string& list, const std::string& path) {
  if (!ChartExists(path)) return;
  std::vector<std::string> entries = ReadTextLines(list).value_or(std::vector<std::string>{});
  std::erase_if(entries, [&path](const std::string& entry) {
    return entry.size() < kShortestEntry || entry == path;
  });
  entries.push_back(path);
  // With 15 entries the first five go, leaving room for four more before the next cut.
  if (entries.size() > kMostEntries) entries.erase(entries.begin(), entries.end() - kEntriesKept);
  ReplaceTextFile(list, ListText(entries));
}

}  // namespace model
