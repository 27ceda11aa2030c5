#pragma once
// The settings files of both programs: lines of a key, "=" and a value, read by key. Keys
// match without regard to case and as prefixes; numbers are read as the files write them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whether `line` holds `key` (an upper-case name): the line's key part (up to its first "=" or
// "]", at most its first 12 characters) is compared without regard to case after the line's
// leading blanks and control characters, as a prefix (a line "GRIDXY=1" holds GRIDX). On a
// match the line becomes the text after the key, its "=" and blanks; otherwise it becomes
// empty.
bool MatchSettingKey(std::string& line, std::string_view key);

// The value text of the first line holding `key`, without trailing control characters;
// empty when no line does. Only the first 100 lines are searched unless `toEnd`.
std::string FindSettingValue(const std::vector<std::string>& lines, std::string_view key,
                             bool toEnd = false);

// The decimal integer at the start of a value (after blanks, a "+" allowed); nothing when
// the value does not begin with one that fits.
std::optional<int> SettingNumber(const std::string& value);

// The text without its trailing characters below 32 (line ends, end-of-file marks).
std::string WithoutTrailingControls(std::string text);

}  // namespace platform
