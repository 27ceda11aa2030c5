/*
 * Finds the program's own paths from the link /proc/self/exe, read anew on each call. When the
 * link cannot be read the path is empty, and ProgramDirFor turns that into "./".
 */
#include "platform/program_dir.h"

#include <filesystem>
#include <system_error>

namespace platform {
namespace fs = std::filesystem;

std::string ExecutablePath() {
  std::error_code error;
  const fs::path path = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

std::string ExecutableName() { return fs::path(ExecutablePath()).filename().string(); }

std::string ProgramDir() { return ProgramDirFor(ExecutablePath()); }

std::string ProgramDirFor(const std::string& executablePath) {
  const fs::path folder = fs::path(executablePath).parent_path();
  if (folder.empty()) return "./";
  // "/usr/bin/druvan6" gives "/usr/share/druvan/" if that folder exists; if not, or if the check
  // fails, the result is "/usr/bin/".
  if (folder.filename() == "bin") {
    const fs::path shared = folder.parent_path() / "share" / "druvan";
    std::error_code error;
    if (fs::is_directory(shared, error)) return shared.string() + "/";
  }
  return folder.string() + "/";
}

std::string CompanionProgram(const std::string& name) {
  return (fs::path(ExecutablePath()).parent_path() / name).string();
}

}  // namespace platform
