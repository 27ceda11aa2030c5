/*
 * Looks up values in lines of settings text. FindSettingValue tries a copy of each line in turn;
 * on a match MatchSettingKey cuts the copy down to the value, and trailing control characters are
 * then removed. Turning that text into an integer with SettingNumber is a separate step for the
 * caller.
 */
#include "platform/setting_lines.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {
namespace {

constexpr std::size_t kKeyPartLength = 12;
constexpr std::size_t kBoundedLines = 100;

}  // namespace

bool MatchSettingKey(std::string& line, std::string_view key) {
  // Only the key part is compared without regard to case: a value keeps its own.
  const std::size_t keyEnd = std::min({line.find_first_of("=]"), line.size(), kKeyPartLength});
  std::size_t at = 0;
  while (at < line.size() && static_cast<unsigned char>(line[at]) < 33) ++at;
  bool matches = line.size() - at >= key.size();
  for (std::size_t i = 0; matches && i < key.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[at + i]);
    // keyEnd counts from the line's start, leading blanks included; from there on a character must
    // equal the key's exactly.
    matches = key[i] == (at + i < keyEnd ? static_cast<char>(std::toupper(c)) : static_cast<char>(c));
  }
  if (!matches) {
    line.clear();
    return false;
  }
  at += key.size();
  while (at < line.size() && (line[at] == '=' || line[at] == ' ' || line[at] == '\t')) ++at;
  line.erase(0, at);
  return true;
}

std::string FindSettingValue(const std::vector<std::string>& lines, std::string_view key,
                             bool toEnd) {
  const std::size_t count = toEnd ? lines.size() : std::min(lines.size(), kBoundedLines);
  for (std::size_t i = 0; i < count; ++i) {
    std::string line = lines[i];
    // The first match ends the search even with an empty value, which then looks the same as a
    // missing key.
    if (MatchSettingKey(line, key)) return WithoutTrailingControls(std::move(line));
  }
  return {};
}

std::optional<int> SettingNumber(const std::string& value) {
  std::size_t start = 0;
  while (start < value.size() && (value[start] == ' ' || value[start] == '\t')) ++start;
  // from_chars takes a minus but neither blanks nor a plus, so these are skipped by hand; 12abc
  // gives 12.
  if (start < value.size() && value[start] == '+') ++start;
  int number = 0;
  const auto [end, error] =
      std::from_chars(value.data() + start, value.data() + value.size(), number);
  if (error != std::errc()) return std::nullopt;
  return number;
}

std::string WithoutTrailingControls(std::string text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) < 32) text.pop_back();
  return text;
}

}  // namespace platform
