#pragma once
// Runs a program as a user would from a shell, and keeps what it wrote.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct ProgramRun {
  int exitCode = -1;  // -1 when it did not start or did not exit normally
  std::string out;
  std::string err;
};

struct RunOptions {
  std::filesystem::path folder = {};                  // its current folder; empty: this one
  std::map<std::string, std::string> variables = {};  // set in its environment, replacing ours
};

// Runs `command` (command[0] a path, or a name looked up in PATH) and waits for it. DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM are taken out of its environment, so a program that
// tried to open a window would fail.
ProgramRun RunProgram(const std::vector<std::string>& command, const RunOptions& options = {});

// The path of `name` in PATH; empty when it is not there.
std::filesystem::path FindInPath(std::string_view name);

}  // namespace testing_support
