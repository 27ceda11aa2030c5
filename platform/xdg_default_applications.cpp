// The freedesktop answer: "xdg-mime query filetype FILE" gives the file's type and
// "xdg-mime query default TYPE" the desktop file of its default application, empty for none.
// The tool runs with an argument list (never through a shell) and is given a few seconds.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "platform/default_applications.h"

extern char** environ;

namespace platform {
namespace {

constexpr auto kToolTimeLimit = std::chrono::seconds(5);
constexpr std::size_t kMostOutput = 4096;

// The first line of what `xdg-mime` writes with `arguments`; empty when it cannot run, fails
// or takes too long.
std::string XdgMime(const std::vector<std::string>& arguments) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv{const_cast<char*>("xdg-mime")};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "xdg-mime", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return {};
  }
  std::string output;
  const auto deadline = std::chrono::steady_clock::now() + kToolTimeLimit;
  bool complete = false;
  while (output.size() < kMostOutput) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{out[0], POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) break;
    char buffer[512];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      complete = n == 0;
      break;
    }
    output.append(buffer, static_cast<std::size_t>(n));
  }
  close(out[0]);
  if (!complete) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  const std::size_t end = output.find_first_of("\r\n");
  return output.substr(0, end);
}

class XdgDefaultApplications final : public DefaultApplications {
 public:
  bool HasDefaultApplication(const std::string& path) override {
    const std::string type = XdgMime({"query", "filetype", path});
    return !type.empty() && !XdgMime({"query", "default", type}).empty();
  }
};

}  // namespace

DefaultApplications& DesktopDefaultApplications() {
  static XdgDefaultApplications applications;
  return applications;
}

}  // namespace platform
