// The file service on POSIX systems: fsync of the file, and of the folder opened read-only.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_service.h"

namespace platform {
namespace {

// fsync retried when a signal interrupts it. A file system that cannot flush this kind of
// file (EINVAL) keeps nothing in a cache to wait for.
bool Sync(int descriptor) {
  int result = 0;
  do {
    result = fsync(descriptor);
  } while (result != 0 && errno == EINTR);
  return result == 0 || errno == EINVAL;
}

class PosixFileService final : public FileService {
 public:
  bool FlushFile(std::FILE* file) override {
    if (file == nullptr || std::fflush(file) != 0) return false;
    const int descriptor = fileno(file);
    return descriptor >= 0 && Sync(descriptor);
  }

  bool FlushFolder(const std::string& folder) override {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = Sync(descriptor);
    close(descriptor);
    return synced;
  }
};

}  // namespace

FileService& SystemFileService() {
  static PosixFileService service;
  return service;
}

}  // namespace platform
