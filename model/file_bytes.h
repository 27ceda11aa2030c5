#pragma once
// Reading a whole file into memory, no more of it than a reader can use.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace model {

// Reads at most `limit` bytes of a regular file; false when there is none or it cannot be read.
bool ReadFileBytes(const std::filesystem::path& path, std::size_t limit,
                   std::vector<std::uint8_t>& bytes);

}  // namespace model
