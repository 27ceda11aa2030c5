// The viewer's recent chart list and the chart name its caption shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "model/recent_list.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/chart_name.h"
#include "viewer/elided_text.h"
#include "viewer/recent_charts.h"

namespace {

namespace fs = std::filesystem;

TEST(NewestRecentChartsTest, TheLastTenNewestFirst) {
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folder.
  const fs::path dir = fs::temp_directory_path() / ("druvan_recent_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const std::string list = (dir / viewer::kRecentChartsFile).string();
  // Nothing has been recorded yet, so a list file that does not exist has to read as empty.
  EXPECT_TRUE(viewer::NewestRecentCharts(list).empty());
  std::vector<std::string> charts;
  for (int i = 0; i < 12; ++i) {
    charts.push_back((dir / ("c" + std::to_string(i) + ".dv6")).string());
    ASSERT_TRUE(viewer_test::WriteLines(charts.back(), {"x"}));
    model::RecordRecentChart(list, charts.back());
  }
  // Recording c3 again moves it to the front and does not list it twice, so the order is c3, c11
  // down to c4, then c2: ten entries.
  model::RecordRecentChart(list, charts[3]);
  const std::vector<std::string> newest = viewer::NewestRecentCharts(list);
  ASSERT_EQ(newest.size(), 10u);
  EXPECT_EQ(newest[0], charts[3]);
  EXPECT_EQ(newest[1], charts[11]);
  EXPECT_EQ(newest[9], charts[2]);  // c0 and c1 are the two oldest
  fs::remove_all(dir);
}

TEST(RecentMenuTextTest, ShortensLongPathsAndShowsAmpersands) {
  EXPECT_EQ(viewer::RecentMenuText(0, "/home/a/b.dv6"), "&0 /home/a/b.dv6");
  // In a menu text a single ampersand marks the shortcut key, so one that belongs to the path is
  // doubled.
  EXPECT_EQ(viewer::RecentMenuText(3, "/srv/Q&A.dv6"), "&3 /srv/Q&&A.dv6");
  const std::string longPath = "/home/ann/charts/2024/purchasing/order.dv6";  // 42 characters
  // The first 3 characters, "..." and the last 24 make 30.
  EXPECT_EQ(viewer::RecentMenuText(1, longPath), "&1 /ho...024/purchasing/order.dv6");
  // 31 characters stay whole, 32 do not; characters, not bytes.
  EXPECT_EQ(viewer::RecentMenuText(0, std::string(31, 'a')), "&0 " + std::string(31, 'a'));
  // 1 + 1 + 28 + 1 = 31 characters but 33 bytes in UTF-8, so a limit counted in bytes would
  // shorten this path.
  const std::string accented = "/\xC3\xA9" + std::string(28, 'b') + "\xC3\xA9";
  EXPECT_EQ(viewer::RecentMenuText(0, accented), "&0 " + accented);
}

TEST(ShownChartNameTest, TheFileNameInCapitalsShortenedWhenLong) {
  EXPECT_EQ(viewer::ShownChartName("/home/ann/Order~2.dv6"), "ORDER~2.DV6");
  EXPECT_EQ(viewer::ShownChartName("/a/b.dv"), "");       // 4 characters
  EXPECT_EQ(viewer::ShownChartName("/a/bc.dv"), "BC.DV");  // 5
  // 44 and the 4 of ".dv6" make 48, which is still shown whole.
  const std::string name48(44, 'x');
  EXPECT_EQ(viewer::ShownChartName("/d/" + name48 + ".dv6"), std::string(44, 'X') + ".DV6");
  // 49 characters: the first 20, "..." and the last 25.
  const std::string name49 = std::string(20, 'a') + "MIDDLE" + std::string(19, 'z') + ".dv6";
  // The last 25 characters are "LE", the 19 z and ".dv6", so "MIDD" gives way to the three dots
  // and 49 characters become 48.
  EXPECT_EQ(viewer::ShownChartName("/d/" + name49),
            std::string(20, 'A') + "..." + "LE" + std::string(19, 'Z') + ".DV6");
  EXPECT_EQ(viewer::Utf8Length(viewer::ShownChartName("/d/" + name49)), 48u);
  // With a chart open the caption ends in a space after the name; the comparison is exact, so that
  // space counts.
  EXPECT_EQ(viewer::CaptionText(true, "A.DV6"), "Druvan Divuraz Chart View and Print -- A.DV6 ");
  EXPECT_EQ(viewer::CaptionText(false, ""), "Druvan Divuraz Chart View and Print");
}

}  // namespace
