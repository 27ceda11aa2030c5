/*
 * Finds the folder for scratch and report files and returns it as a path ending in a slash, so
 * callers can append a file name directly. ResolveWorkDir tries the value it is given and
 * otherwise turns to DefaultWorkDir, which also creates the per-user folder.
 */
#include "platform/work_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset; the user database is asked next, and the root folder is the
  // last resort.
  if (home != nullptr && *home != '\0') return home;
  const passwd* entry = getpwuid(getuid());
  return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/";
}

bool IsUsableFolder(const std::string& path) {
  std::error_code error;
  // Entering a folder needs execute permission as well as reading and writing.
  return !path.empty() && fs::is_directory(path, error) &&
         access(path.c_str(), R_OK | W_OK | X_OK) == 0;
}

std::string EditorWarning(const std::string& value, const std::string& fallback) {
  return "The Environment Variable WST has been set to " + value +
         ".\n This folder is invalid. " + fallback + " will be used as default.";
}

}  // namespace

std::string DefaultWorkDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
  const fs::path base = dataHome != nullptr && dataHome[0] == '/'
                            ? fs::path(dataHome)
                            : fs::path(HomeFolder()) / ".local" / "share";
  const fs::path folder = base / "druvan";
  std::error_code error;
  // Only the parents are made here, since create_directories takes no mode for the last folder.
  fs::create_directories(base, error);
  // Scratch and report files may hold chart contents: the folder is the user's alone.
  mkdir(folder.c_str(), 0700);
  return WithSlash(folder.string());
}

std::string ResolveWorkDir(Ui& ui, const char* wst) {
  return ResolveWorkDir(ui, wst, EditorWarning);
}

std::string ResolveWorkDir(Ui& ui, const char* wst, WorkDirWarning warning) {
  if (wst == nullptr) return DefaultWorkDir();
  const std::string value = wst;
  // An empty value is set but unusable, so it leads to the box, unlike null.
  if (IsUsableFolder(value)) {
    std::error_code error;
    // An absolute path keeps its meaning if the current folder changes later; "/tmp/a/../b"
    // becomes "/tmp/b/".
    const fs::path absolute = fs::absolute(value, error);
    return WithSlash(error ? value : absolute.lexically_normal().string());
  }
  const std::string fallback = DefaultWorkDir();
  ui.MessageBox("Error", warning(value, fallback), Buttons::Ok, Icon::Error);
  return fallback;
}

}  // namespace platform
