/*
 * Resolves names written in a chart to paths of this system and compares paths, by the file itself
 * where both exist, else by their spelling.
 */
#include "editor/connectors/linked_files.h"

#include <filesystem>

#include "model/chart_paths.h"
#include "model/link_paths.h"
#include "platform/codepage.h"

namespace editor {

namespace fs = std::filesystem;

std::string LinkedFile(const std::string& chartPath, const std::string& written) {
  return model::LinkedFilePath(platform::Cp1252ToUtf8(written), model::DirectoryPart(chartPath));
}

bool SameFile(const std::string& a, const std::string& b) {
  // Two charts without a path do not count as the same file.
  if (a.empty() || b.empty()) return false;
  std::error_code error;
  if (fs::exists(a, error) && fs::exists(b, error)) return fs::equivalent(a, b, error);
  return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

}  // namespace editor
