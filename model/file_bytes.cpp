/*
 * Loads a regular file into a byte vector, cut off at the caller's limit.
 */
#include "model/file_bytes.h"

#include <algorithm>
#include <fstream>

namespace model {

bool ReadFileBytes(const std::filesystem::path& path, std::size_t limit,
                   std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(size, limit)));
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Reaching the end early sets the fail bit but not the bad bit, so a file that shrank since it
  // was measured still succeeds, trimmed to the bytes read.
  if (file.bad()) return false;
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return true;
}

}  // namespace model
