#pragma once
// The viewer's own small text files (settings, recent charts): read as lines, and replaced
// whole so that a failed write leaves the old file.
#include <optional>
#include <string>
#include <vector>

namespace viewer {

// The lines of the file without their line ends ("\n", and a "\r" before it); none when the
// file cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);

// Replaces the file by the lines, each ended by "\n". False when nothing was replaced.
bool ReplaceTextFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace viewer
