#pragma once
// A stub program for tests that start programs: a script that writes each argument it gets
// on a line of "arguments.txt" beside itself, so a test sees exactly what reached it.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Writes the executable stub "record-arguments" into `folder`; its path.
std::filesystem::path WriteArgumentRecorder(const std::filesystem::path& folder);

// The arguments the stub in `folder` was started with, once it has written them (waiting up
// to a few seconds); none when it never ran.
std::optional<std::vector<std::string>> RecordedArguments(const std::filesystem::path& folder);

}  // namespace testing_support
