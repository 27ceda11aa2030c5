#pragma once
// A file service for tests: records each flush in order, lets the test look at the disk at
// that moment, and can be told to fail.
#include <functional>
#include <string>
#include <vector>

#include "platform/file_service.h"

namespace testing_support {

class RecordingFileService final : public platform::FileService {
 public:
  // "file", or "folder " and the folder's path, as the flushes came.
  std::vector<std::string> calls;
  // Runs at each flush, with the entry it was recorded as.
  std::function<void(const std::string&)> onFlush;
  bool fileFails = false;
  bool folderFails = false;

  bool FlushFile(std::FILE* file) override;
  bool FlushFolder(const std::string& folder) override;

 private:
  void Record(const std::string& call);
};

}  // namespace testing_support
