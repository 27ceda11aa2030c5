// Starting a program on POSIX systems: fork twice, so that the program is adopted by the
// system and leaves no zombie behind, and exec it in the grandchild. A pipe that closes on
// exec carries the exec's errno back, so a failure is known before StartDetached returns.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/program_start.h"

extern char** environ;

namespace platform {
namespace {

// The file a program name stands for: the name itself when it holds a "/", else the first
// executable file of that name along PATH (or, when none may be run, the first that exists).
std::string ProgramFile(const std::string& program, int& error) {
  error = 0;
  if (program.empty()) {
    error = ENOENT;
    return {};
  }
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  const std::string_view folders = path != nullptr && *path != '\0' ? path : "/usr/bin:/bin";
  std::string existing;
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    const std::string_view folder = folders.substr(start, end - start);
    const std::string file = std::string(folder.empty() ? "." : folder) + "/" + program;
    if (access(file.c_str(), X_OK) == 0) return file;
    if (existing.empty() && access(file.c_str(), F_OK) == 0) existing = file;
    start = end + 1;
  }
  error = existing.empty() ? ENOENT : EACCES;
  return existing;
}

void WriteError(int descriptor, int error) {
  while (write(descriptor, &error, sizeof error) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::string ProgramToRun(const std::string& program) {
  int error = 0;
  std::string file = ProgramFile(program, error);
  return error == 0 && access(file.c_str(), X_OK) == 0 ? file : std::string();
}

int StartDetached(const std::string& program, const std::vector<std::string>& arguments) {
  int error = 0;
  const std::string file = ProgramFile(program, error);
  if (error != 0) return error;

  // Everything the children need is made before the fork: after it, only calls that are
  // safe in a child of a threaded program are made.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  const pid_t child = fork();
  if (child < 0) {
    error = errno;
    close(report[0]);
    close(report[1]);
    return error;
  }
  if (child == 0) {
    close(report[0]);
    setsid();
    const pid_t grandchild = fork();
    if (grandchild < 0) WriteError(report[1], errno);
    if (grandchild != 0) _exit(0);
    execve(file.c_str(), argv.data(), environ);
    WriteError(report[1], errno);
    _exit(127);
  }
  close(report[1]);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  int reported = 0;
  ssize_t n = 0;
  do {
    n = read(report[0], &reported, sizeof reported);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  return n == static_cast<ssize_t>(sizeof reported) ? reported : 0;
}

}  // namespace platform
