#pragma once
// The settings files: lines of a key, "=" and a value, read by key. Both programs match keys
// the same way, without regard to case and as prefixes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Keys are searched among the first 100 lines; a path setting to the end of the file.
inline constexpr std::size_t kSettingLineLimit = 100;
inline constexpr std::size_t kAllSettingLines = static_cast<std::size_t>(-1);

// Whether `line` holds `key` (an upper-case name): the line's key part, up to its first "="
// or "]" and at most its first 12 characters, is compared in capitals after the line's
// leading blanks and control characters, as a prefix (a line "GRIDXY=1" holds GRIDX). On a
// match the line becomes its value text, what follows the key and its "=" and blanks; otherwise
// it becomes empty.
bool MatchSettingKey(std::string& line, std::string_view key);

// The value text of the first of the first `lineLimit` lines that holds `key`; empty when none
// does.
std::string FindSetting(const std::vector<std::string>& lines, std::string_view key,
                        std::size_t lineLimit = kSettingLineLimit);

// A value read as a decimal number; `fallback` for an empty value or one that does not begin
// with a number.
int SettingNumber(std::string_view value, int fallback);

// The text with its trailing characters below 32 (line ends) removed.
std::string WithoutTrailingControls(std::string text);

}  // namespace platform
