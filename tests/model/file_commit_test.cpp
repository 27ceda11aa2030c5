// Replacing a file through FileCommit: the new content reaches the disk before its name
// replaces the old file, and the folder is flushed after each rename, so that a power loss
// finds either the old file or the whole new one.
#include "model/file_commit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/recording_file_service.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class FileCommitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("druvan_commit_" + std::to_string(getpid()) + "_" + test->name());
    fs::create_directories(dir_ / "backups");
    target_ = dir_ / "plan.dv6";
    WriteText(target_, "old chart");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The files of the test folder (without the backup folder), by name.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.is_regular_file()) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The content of the temporary file beside the target ("" when there is none).
  std::string TemporaryContent() const {
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().extension() == ".tmp") return ReadText(entry.path());
    return {};
  }

  int Replace(const std::string& content, const std::string& backup = {}) {
    model::FileCommit commit(files);
    if (commit.Open(target_.string(), backup) != 1) return 0;
    EXPECT_TRUE(commit.Write(Bytes(content)));
    return commit.Commit();
  }

  testing_support::RecordingFileService files;
  fs::path dir_;
  fs::path target_;
};

TEST_F(FileCommitTest, ContentIsOnTheDiskBeforeTheRenameAndTheFolderAfterIt) {
  // What the disk holds at each flush.
  std::vector<std::string> seen;
  files.onFlush = [&](const std::string& call) {
    seen.push_back(call + ": " + ReadText(target_) + " / " + TemporaryContent());
  };
  const fs::path backup = dir_ / "backups" / "plan.bak";
  ASSERT_EQ(Replace("new chart", backup.string()), 1);

  EXPECT_EQ(files.calls, (std::vector<std::string>{"file", "folder " + dir_.string(),
                                                   "folder " + (dir_ / "backups").string()}));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], "file: old chart / new chart");
  EXPECT_EQ(seen[1], "folder " + dir_.string() + ": new chart / ");
  EXPECT_EQ(ReadText(target_), "new chart");
  EXPECT_EQ(ReadText(backup), "old chart");
  EXPECT_EQ(Files(), std::vector<std::string>{"plan.dv6"});
}

TEST_F(FileCommitTest, AFileThatCannotBeFlushedReplacesNothing) {
  files.fileFails = true;
  EXPECT_EQ(Replace("new chart", (dir_ / "plan.bak").string()), model::kWriteFailed);
  EXPECT_EQ(files.calls, std::vector<std::string>{"file"});
  EXPECT_EQ(ReadText(target_), "old chart");
  EXPECT_EQ(Files(), std::vector<std::string>{"plan.dv6"});
}

TEST_F(FileCommitTest, AFolderThatCannotBeFlushedKeepsTheNewFile) {
  files.folderFails = true;
  EXPECT_EQ(Replace("new chart"), 1);
  EXPECT_EQ(files.calls, (std::vector<std::string>{"file", "folder " + dir_.string()}));
  EXPECT_EQ(ReadText(target_), "new chart");
}

}  // namespace
