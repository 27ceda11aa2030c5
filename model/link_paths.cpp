/*
 * Turns paths written with either separator style into paths for this system, by string work alone
 * except in the file comparison, which asks the disk first.
 */
#include "model/link_paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace model {

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

std::size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

std::string_view WrittenFileName(std::string_view path) {
  const std::size_t separator = LastSeparator(path);
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

bool HasDriveLetter(std::string_view path) {
  // The cast keeps std::isalpha defined for bytes above 127, which a signed char would pass as
  // negative values.
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) != 0 &&
         path[1] == ':';
}

std::string LinkedFilePath(std::string_view written, std::string_view baseFolder) {
  if (written.empty() || HasDriveLetter(written)) return {};
  std::string path(written);
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.front() == '/') return path;
  return std::string(baseFolder) + path;
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::exists(a, error) && fs::exists(b, error)) return fs::equivalent(a, b, error);
  // Unless both files are found, only the spelling counts: "a/./b" and "a/x/../b" both become
  // "a/b".
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

}  // namespace model
