/*
 * Drives the jump history through its public calls and compares what it reports with the bytes it
 * leaves on disk. The fixture opens the history in a folder named after the process, and its own
 * decoder reads the records independently, so an error made alike in writing and reading back
 * would still show. Each test calls Reset before Advance, since Reset lays down record 1.
 */
#include "editor/shell/nav_history.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using editor::NavHistory;
using editor::NavRecord;

class NavHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("druvan_nav_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    ASSERT_TRUE(history.Open(dir_.string() + "/"));
  }
  void TearDown() override {
    // Close runs a second time here after the test that closes the history itself.
    history.Close();
    fs::remove_all(dir_);
  }

  std::vector<unsigned char> FileBytes() const {
    std::ifstream file(dir_ / editor::kNavHistoryFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // Record n as the file holds it.
  NavRecord FileRecord(int n) const {
    const auto bytes = FileBytes();
    // Records count from 1, so record 2 starts one record length into the file; 0 would wrap the
    // unsigned offset.
    const std::size_t at = static_cast<std::size_t>(n - 1) * editor::kNavRecordBytes;
    // A short file gives a record no test expects, so the comparison fails instead of reading past
    // the end.
    if (bytes.size() < at + editor::kNavRecordBytes) return {-99, -99, "missing"};
    auto i16 = [&](std::size_t k) {
      // Low byte first; the 16-bit cast restores the sign, so FD FF reads as -3.
      return static_cast<int>(static_cast<std::int16_t>(bytes[at + k] | (bytes[at + k + 1] << 8)));
    };
    const char* path = reinterpret_cast<const char*>(bytes.data() + at + 4);
    return {i16(0), i16(2), std::string(path, strnlen(path, editor::kNavPathBytes))};
  }

  NavHistory history;
  fs::path dir_;
};

TEST_F(NavHistoryTest, JumpsBackAndANewJumpAbandonTheForwardPlaces) {
  history.Reset("/c/first.dv6");
  EXPECT_EQ(history.Current(), (NavRecord{1, 1, "/c/first.dv6"}));
  EXPECT_FALSE(history.CanGoBack());
  EXPECT_FALSE(history.CanGoForward());

  // A jump from (12, 30) of the first chart to a target at (40, 7) of the second.
  history.Advance(12, 30, {40, 7, "/c/second.dv6"});
  EXPECT_EQ(history.position(), 2);
  EXPECT_EQ(history.Read(1), (NavRecord{12, 30, "/c/first.dv6"}));
  EXPECT_EQ(history.Read(2), (NavRecord{40, 7, "/c/second.dv6"}));
  EXPECT_EQ(FileRecord(1), history.Read(1));
  EXPECT_EQ(FileRecord(2), history.Read(2));

  ASSERT_TRUE(history.StepBack());
  EXPECT_EQ(history.Current().path, "/c/first.dv6");
  EXPECT_TRUE(history.CanGoForward());

  // Made from position 1, so it overwrites record 2 and the count stays at 2.
  history.Advance(5, 6, {3, 4, "/c/third.dv6"});
  EXPECT_EQ(history.count(), 2);
  EXPECT_EQ(history.Read(2).path, "/c/third.dv6");
  EXPECT_FALSE(history.CanGoForward());
  EXPECT_FALSE(history.StepForward());

  history.Reset("/c/other.dv6");
  EXPECT_EQ(history.count(), 1);
  EXPECT_EQ(FileRecord(1), (NavRecord{1, 1, "/c/other.dv6"}));
}

TEST_F(NavHistoryTest, RecordsHaveTheirFixedLayout) {
  const std::string longPath = "/" + std::string(300, 'p');
  history.Reset("");
  history.Advance(-3, 200, {1499, 199, longPath});
  // Changes record 1 while the position is 2, replacing the -3 and 200 but not the path.
  history.SetView(1, 7, 8);
  EXPECT_EQ(FileBytes().size(), 2u * editor::kNavRecordBytes);
  EXPECT_EQ(FileRecord(1), (NavRecord{7, 8, ""}));
  // The path field holds at most 249 characters and its NUL.
  EXPECT_EQ(FileRecord(2), (NavRecord{1499, 199, longPath.substr(0, 249)}));
  EXPECT_EQ(history.Read(5), NavRecord{});
}

TEST_F(NavHistoryTest, WorksInMemoryWithoutItsFileAndRemovesItAtTheEnd) {
  history.Close();
  EXPECT_FALSE(fs::exists(dir_ / editor::kNavHistoryFile));

  NavHistory homeless;
  EXPECT_FALSE(homeless.Open((dir_ / "missing").string() + "/"));
  homeless.Reset("/c/a.dv6");
  homeless.Advance(2, 3, {4, 5, "/c/b.dv6"});
  ASSERT_TRUE(homeless.StepBack());
  EXPECT_EQ(homeless.Current(), (NavRecord{2, 3, "/c/a.dv6"}));
  // Past the last record, so it is held to the count, 2.
  homeless.SetPosition(9);
  EXPECT_EQ(homeless.position(), 2);
}

}  // namespace
