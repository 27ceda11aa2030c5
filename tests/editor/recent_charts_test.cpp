/*
 * Exercises the recent-chart list by recording and cleaning paths of real files in a temporary
 * folder, then reading the list file back line by line. The fixture names the folder after the
 * process id and removes it with everything in it after the test. The list keeps its newest chart
 * last, so the expected vectors run from oldest to newest. Recording skips a path with no file
 * behind it, so a chart file is made before its path is recorded.
 */
#include "editor/settings/recent_charts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model/text_files.h"

namespace {

namespace fs = std::filesystem;

class RecentChartListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("druvan_recent_" + std::to_string(getpid()));
    fs::create_directories(folder_);
    workDir_ = folder_.string() + "/";
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Chart(const std::string& name) {
    const std::string path = (folder_ / name).string();
    std::ofstream(path) << "chart";
    return path;
  }
  // A list that cannot be read counts as empty, so a comparison then fails with readable vectors
  // instead of on an unset optional.
  std::vector<std::string> List() {
    return model::ReadTextLines(workDir_ + editor::kRecentListFileName).value_or(
        std::vector<std::string>{});
  }

  fs::path folder_;
  std::string workDir_;
};

TEST_F(RecentChartListTest, AFifteenthChartLeavesTheTenNewest) {
  std::vector<std::string> charts;
  for (int i = 0; i < 15; ++i) charts.push_back(Chart("c" + std::to_string(i) + ".dv6"));
  for (int i = 0; i < 14; ++i) editor::RecordRecentChart(workDir_, charts[i]);
  EXPECT_EQ(List().size(), 14u);
  editor::RecordRecentChart(workDir_, charts[14]);
  // Fourteen entries are kept whole and the fifteenth cuts the list to ten: skipping c0 to c4
  // leaves c5 to c14.
  EXPECT_EQ(List(), std::vector<std::string>(charts.begin() + 5, charts.end()));
}

TEST_F(RecentChartListTest, AChartOpenedAgainMovesToTheEndAndOnlyWholePathsAreTheSame) {
  const std::string plan = Chart("plan.dv6");
  // The first path is a prefix of this one, so matching by prefix would move or drop the wrong
  // entry.
  const std::string longer = Chart("plan.dv6x");
  const std::string deep = Chart(std::string(240, 'd') + ".dv6");
  editor::RecordRecentChart(workDir_, plan);
  editor::RecordRecentChart(workDir_, longer);
  editor::RecordRecentChart(workDir_, deep);
  editor::RecordRecentChart(workDir_, plan);
  EXPECT_EQ(List(), (std::vector<std::string>{longer, deep, plan}));
  editor::RecordRecentChart(workDir_, (folder_ / "missing.dv6").string());
  EXPECT_EQ(List().size(), 3u) << "a chart that does not exist is not recorded";
}

TEST_F(RecentChartListTest, CleaningDropsChartsThatVanished) {
  const std::string kept = Chart("kept.dv6");
  const std::string gone = Chart("gone.dv6");
  const std::string blanks = Chart("with blanks .dv6");
  std::ofstream(workDir_ + editor::kRecentListFileName)
      << kept << "\r\n" << gone << "\n\n" << blanks << "\n";
  fs::remove(gone);
  editor::CleanRecentList(workDir_);
  EXPECT_EQ(List(), (std::vector<std::string>{kept, blanks}));
  fs::remove(workDir_ + editor::kRecentListFileName);
  // With no list file to clean, cleaning must not create one.
  editor::CleanRecentList(workDir_);
  EXPECT_FALSE(fs::exists(workDir_ + editor::kRecentListFileName));
}

}  // namespace
