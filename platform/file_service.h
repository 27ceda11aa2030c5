#pragma once
// The operating-system file calls that replacing a file safely needs beyond standard C++:
// waiting until a file's content, and a folder's entries, are on the disk, so that a power
// loss after a save finds either the old file or the whole new one.
#include <cstdio>
#include <string>

namespace platform {

class FileService {
 public:
  virtual ~FileService() = default;
  // Writes out what the stream holds and waits until the file's content is on the disk.
  // False when the content may not have reached it.
  virtual bool FlushFile(std::FILE* file) = 0;
  // Waits until the folder's entries (the names made, renamed or removed in it) are on the
  // disk. False when they may not have reached it.
  virtual bool FlushFolder(const std::string& folder) = 0;
};

// The service of the operating system the program runs on.
FileService& SystemFileService();

}  // namespace platform
