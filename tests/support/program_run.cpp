/*
 * Starts a child process with a prepared environment, waits for it and returns its exit code and
 * output. RunProgram resolves the program's name with FindIn, sends the child's output streams to
 * two temporary files from OutputFile, and after the child has ended reads and deletes them with
 * TakeFile. Using files means the child can write any amount without a reader at the other end.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// Inherited entries that `variables` also sets are skipped, so each such name appears once with
// the caller's value. The display variables are dropped only from the inherited part: a caller who
// passes QT_QPA_PLATFORM gets it through.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& variables) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    const std::string name(entry.substr(0, entry.find('=')));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
        variables.contains(name))
      continue;
    env.emplace_back(entry);
  }
  for (const auto& [name, value] : variables) env.push_back(name + "=" + value);
  return env;
}

// A new empty file for one of the child's output streams.
fs::path OutputFile() {
  std::string path = (fs::temp_directory_path() / "druvan_run_XXXXXX").string();
  // mkstemp replaces the X characters in `path` itself and creates the file. The descriptor is
  // closed because the child opens the file by its path.
  const int fd = mkstemp(path.data());
  if (fd >= 0) close(fd);
  return path;
}

fs::path FindIn(std::string_view name, std::string_view folders) {
  std::size_t at = 0;
  // The <= lets an empty last folder count: "/a:" tries "/a" and then the current folder, which is
  // what an empty entry means.
  while (at <= folders.size()) {
    const std::size_t end = std::min(folders.find(':', at), folders.size());
    const std::string_view folder = folders.substr(at, end - at);
    const fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    at = end + 1;
  }
  return {};
}

std::string TakeFile(const fs::path& path) {
  std::stringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  std::error_code error;
  fs::remove(path, error);
  return text.str();
}

}  // namespace

ProgramRun RunProgram(const std::vector<std::string>& command, const RunOptions& options) {
  std::vector<std::string> args = command;
  // A bare name is looked up in the PATH the program gets.
  if (!args.empty() && args[0].find('/') == std::string::npos) {
    const auto path = options.variables.find("PATH");
    // posix_spawn does not search PATH, so the lookup happens here. A name that is not found is
    // left as it is.
    const fs::path found =
        path != options.variables.end() ? FindIn(args[0], path->second) : FindInPath(args[0]);
    if (!found.empty()) args[0] = found.string();
  }
  // argv and envp point into the strings of `args` and `env`, so neither vector may change until
  // the spawn is done.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = ChildEnvironment(options.variables);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const fs::path outPath = OutputFile(), errPath = OutputFile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
  // The actions run in the order added and before the program is loaded, so a relative path in
  // command[0] is resolved in the new folder.
  if (!options.folder.empty())
    posix_spawn_file_actions_addchdir_np(&actions, options.folder.c_str());
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ProgramRun run;
  if (spawned == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  run.out = TakeFile(outPath);
  run.err = TakeFile(errPath);
  return run;
}

fs::path FindInPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  return FindIn(name, path != nullptr ? path : "");
}

}  // namespace testing_support
