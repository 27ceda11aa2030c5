#pragma once
// Starting another program on its own, with an argument list and never through a shell, and
// telling why a start failed.
#include <string>
#include <vector>

namespace platform {

// Starts `program` (a path, or a name without "/" looked up along PATH) with `arguments`. The
// program runs on its own: it is never waited for and outlives this one. Returns 0 when it
// started, else the system's error number (errno) for why it could not: ENOENT when there is
// no such file, EACCES when it may not be run, ENOEXEC when it is no program, and so on.
int StartDetached(const std::string& program, const std::vector<std::string>& arguments);

// The file StartDetached would run for `program`; empty when there is none that may be run.
std::string ProgramToRun(const std::string& program);

}  // namespace platform
