#pragma once
// The test programs are built into the folder of the programs and their shipped files,
// so the files a test needs lie beside its own executable.
#include <filesystem>

namespace testing_support {

inline std::filesystem::path ShippedFilesFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace testing_support
