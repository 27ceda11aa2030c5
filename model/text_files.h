#pragma once
// The programs' small text files (settings, palette, recent charts): read as whole lines, and
// replaced whole so that a failed write leaves the old file as it was.
#include <optional>
#include <string>
#include <vector>

namespace model {

// The lines of the file without their line ends (a final line without one counts too);
// nothing when the file cannot be opened.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// Puts `text` in place of the file at `path` through a temporary file beside it. False, with
// the file as it was, when that fails.
bool ReplaceTextFile(const std::string& path, const std::string& text);

}  // namespace model
