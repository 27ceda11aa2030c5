// The viewer's recent chart list and the chart name its caption shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "viewer/chart_name.h"
#include "viewer/elided_text.h"
#include "viewer/recent_charts.h"
#include "viewer/text_lines.h"

namespace {

namespace fs = std::filesystem;

class RecentChartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("druvan_recent_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    list_ = (dir_ / viewer::kRecentChartsFile).string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Chart(const std::string& name) {
    const std::string path = (dir_ / name).string();
    viewer::ReplaceTextFile(path, {"x"});
    return path;
  }
  std::vector<std::string> Lines() {
    return viewer::ReadTextLines(list_).value_or(std::vector<std::string>{});
  }

  fs::path dir_;
  std::string list_;
};

TEST_F(RecentChartsTest, AnOpenedChartMovesToTheEndMatchingWholePaths) {
  const std::string order = Chart("order.dv6");
  const std::string orderOld = Chart("order.dv6.old");
  const std::string plan = Chart("Plan~1.DV6");
  viewer::AddRecentChart(list_, orderOld);
  viewer::AddRecentChart(list_, order);
  viewer::AddRecentChart(list_, plan);
  viewer::AddRecentChart(list_, order);
  // "order.dv6" is the start of "order.dv6.old", which stays; paths keep their case and "~".
  EXPECT_EQ(Lines(), (std::vector<std::string>{orderOld, plan, order}));
  EXPECT_EQ(viewer::NewestRecentCharts(list_), (std::vector<std::string>{order, plan, orderOld}));
  viewer::AddRecentChart(list_, (dir_ / "gone.dv6").string());
  EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(RecentChartsTest, AFifteenthChartLeavesTheTenNewest) {
  std::vector<std::string> charts;
  for (int i = 0; i < 15; ++i) charts.push_back(Chart("c" + std::to_string(i) + ".dv6"));
  for (int i = 0; i < 14; ++i) viewer::AddRecentChart(list_, charts[i]);
  EXPECT_EQ(Lines().size(), 14u);
  viewer::AddRecentChart(list_, charts[14]);
  EXPECT_EQ(Lines(), std::vector<std::string>(charts.begin() + 5, charts.end()));
  const std::vector<std::string> newest = viewer::NewestRecentCharts(list_);
  ASSERT_EQ(newest.size(), 10u);
  EXPECT_EQ(newest.front(), charts[14]);
}

TEST_F(RecentChartsTest, CleaningDropsChartsThatAreGone) {
  const std::string kept = Chart("kept.dv6");
  viewer::ReplaceTextFile(list_, {(dir_ / "gone.dv6").string(), "", kept});
  viewer::CleanRecentCharts(list_);
  EXPECT_EQ(Lines(), std::vector<std::string>{kept});
}

TEST(RecentMenuTextTest, ShortensLongPathsAndShowsAmpersands) {
  EXPECT_EQ(viewer::RecentMenuText(0, "/home/a/b.dv6"), "&0 /home/a/b.dv6");
  EXPECT_EQ(viewer::RecentMenuText(3, "/srv/Q&A.dv6"), "&3 /srv/Q&&A.dv6");
  const std::string longPath = "/home/ann/charts/2024/purchasing/order.dv6";  // 42 characters
  EXPECT_EQ(viewer::RecentMenuText(1, longPath), "&1 /ho...024/purchasing/order.dv6");
  // 31 characters stay whole, 32 do not; characters, not bytes.
  EXPECT_EQ(viewer::RecentMenuText(0, std::string(31, 'a')), "&0 " + std::string(31, 'a'));
  const std::string accented = "/\xC3\xA9" + std::string(28, 'b') + "\xC3\xA9";
  EXPECT_EQ(viewer::RecentMenuText(0, accented), "&0 " + accented);
}

TEST(ShownChartNameTest, TheFileNameInCapitalsShortenedWhenLong) {
  EXPECT_EQ(viewer::ShownChartName("/home/ann/Order~2.dv6"), "ORDER~2.DV6");
  EXPECT_EQ(viewer::ShownChartName("/a/b.dv"), "");       // 4 characters
  EXPECT_EQ(viewer::ShownChartName("/a/bc.dv"), "BC.DV");  // 5
  const std::string name48(44, 'x');
  EXPECT_EQ(viewer::ShownChartName("/d/" + name48 + ".dv6"), std::string(44, 'X') + ".DV6");
  // 49 characters: the first 20, "..." and the last 25.
  const std::string name49 = std::string(20, 'a') + "MIDDLE" + std::string(19, 'z') + ".dv6";
  EXPECT_EQ(viewer::ShownChartName("/d/" + name49),
            std::string(20, 'A') + "..." + "LE" + std::string(19, 'Z') + ".DV6");
  EXPECT_EQ(viewer::Utf8Length(viewer::ShownChartName("/d/" + name49)), 48u);
  EXPECT_EQ(viewer::CaptionText(true, "A.DV6"), "Druvan Divuraz Chart View and Print -- A.DV6 ");
  EXPECT_EQ(viewer::CaptionText(false, ""), "Druvan Divuraz Chart View and Print");
}

}  // namespace
