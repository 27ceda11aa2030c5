#include "tests/support/recording_file_service.h"

namespace testing_support {

void RecordingFileService::Record(const std::string& call) {
  calls.push_back(call);
  if (onFlush) onFlush(call);
}

bool RecordingFileService::FlushFile(std::FILE* file) {
  // What was written is in the file, as a real flush leaves it, before the test looks.
  std::fflush(file);
  Record("file");
  return !fileFails;
}

bool RecordingFileService::FlushFolder(const std::string& folder) {
  Record("folder " + folder);
  return !folderFails;
}

}  // namespace testing_support
