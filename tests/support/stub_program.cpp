/*
 * Writes a shell script that records its arguments, and polls for the file the script leaves. The
 * two functions meet only through arguments.txt in the given folder, so each start needs a folder
 * without an older list, which would be returned at once.
 */
#include "support/stub_program.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace testing_support {

namespace fs = std::filesystem;

fs::path WriteArgumentRecorder(const fs::path& folder) {
  const fs::path stub = folder / "record-arguments";
  // The list is written to a scratch name first and renamed, so that it is whole when seen.
  std::ofstream(stub) << "#!/bin/sh\n"
                         "here=$(dirname \"$0\")\n"
                         "printf '%s\\n' \"$@\" > \"$here/arguments.tmp\"\n"
                         "mv \"$here/arguments.tmp\" \"$here/arguments.txt\"\n";
  // The temporary stream has closed at the end of its statement, so the script is no longer open
  // for writing when it becomes executable.
  fs::permissions(stub, fs::perms::owner_all);
  return stub;
}

std::optional<std::vector<std::string>> RecordedArguments(const fs::path& folder) {
  const fs::path list = folder / "arguments.txt";
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(list)) {
    if (std::chrono::steady_clock::now() > until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<std::string> arguments;
  std::ifstream in(list);
  // A start without arguments gives one empty entry, since printf still prints its format once; an
  // argument with a line break gives several entries.
  for (std::string line; std::getline(in, line);) arguments.push_back(line);
  return arguments;
}

}  // namespace testing_support
