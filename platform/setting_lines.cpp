#include "platform/setting_lines.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr std::size_t kKeyPartLength = 12;

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) < 33; }

}  // namespace

bool MatchSettingKey(std::string& line, std::string_view key) {
  const std::size_t keyEnd =
      std::min({line.find_first_of("=]"), kKeyPartLength, line.size()});
  for (std::size_t i = 0; i < keyEnd; ++i) {
    if (line[i] >= 'a' && line[i] <= 'z') line[i] = static_cast<char>(line[i] - 'a' + 'A');
  }
  std::size_t at = 0;
  while (at < line.size() && IsBlankOrControl(line[at])) ++at;
  if (line.compare(at, key.size(), key) != 0) {
    line.clear();
    return false;
  }
  at += key.size();
  while (at < line.size() && (line[at] == '=' || line[at] == ' ')) ++at;
  line.erase(0, at);
  return true;
}

std::string FindSetting(const std::vector<std::string>& lines, std::string_view key,
                        std::size_t lineLimit) {
  const std::size_t count = std::min(lines.size(), lineLimit);
  for (std::size_t i = 0; i < count; ++i) {
    std::string line = lines[i];
    if (MatchSettingKey(line, key)) return line;
  }
  return {};
}

int SettingNumber(std::string_view value, int fallback) {
  std::size_t at = 0;
  while (at < value.size() && IsBlankOrControl(value[at])) ++at;
  if (at < value.size() && value[at] == '+') ++at;
  int number = 0;
  const char* end = value.data() + value.size();
  const auto [next, error] = std::from_chars(value.data() + at, end, number);
  return error == std::errc() ? number : fallback;
}

std::string WithoutTrailingControls(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) < 32) text.pop_back();
  return text;
}

}  // namespace platform
