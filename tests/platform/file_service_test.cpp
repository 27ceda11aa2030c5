/*
 * Checks that the system file service can flush an open stream and a folder, and that it returns
 * false for a folder path that is missing or names a file.
 */
#include "platform/file_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(SystemFileService, FlushesFilesAndFolders) {
  const fs::path dir = fs::temp_directory_path() / ("druvan_flush_" + std::to_string(getpid()));
  fs::create_directories(dir);
  platform::FileService& service = platform::SystemFileService();
  std::FILE* file = std::fopen((dir / "a").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("content", file);
  EXPECT_TRUE(service.FlushFile(file));  // also writes out what the stream buffered
  // Read while the writing stream is still open: fclose would write out the buffer itself and hide
  // a flush that had left it behind.
  std::ifstream in(dir / "a", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "content");
  std::fclose(file);

  EXPECT_TRUE(service.FlushFolder(dir.string()));
  EXPECT_FALSE(service.FlushFolder((dir / "missing").string()));
  EXPECT_FALSE(service.FlushFolder((dir / "a").string()));  // a file is no folder
  fs::remove_all(dir);
}

}  // namespace
