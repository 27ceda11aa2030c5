/*
 * Loads a whole file as lines, or passes a whole text to a FileCommit in the order open, write,
 * commit, stopping at the first failure.
 */
#include "model/text_files.h"

#include <fstream>
#include <span>

#include "model/file_commit.h"

namespace model {

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Binary mode keeps the '\r' of a CRLF file, so "a\r\n" arrives here as "a\r".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

bool ReplaceTextFile(const std::string& path, const std::string& text) {
  model::FileCommit commit;
  if (commit.Open(path) != 1) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  if (!commit.Write(std::span(bytes, text.size()))) return false;
  return commit.Commit() == 1;
}

}  // namespace model
