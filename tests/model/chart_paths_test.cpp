// Names of chart files: the backup beside a chart and the parts of a path.
#include "model/chart_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The backup takes "bak" for an extension found among the last five characters of the file
// name; any other name backs up as UNTITLED.BAK beside it. A dot in a folder's name is not an
// extension.
TEST(ChartPathsTest, BackupPathReplacesAShortExtensionByBak) {
  struct Case {
    std::string chart;
    std::string backup;
  };
  const std::vector<Case> cases = {
      {"/x/PLAN.DV6", "/x/PLAN.bak"},
      {"/work/my.charts/plan.dv6", "/work/my.charts/plan.bak"},
      {"/work/plan.x", "/work/plan.bak"},
      {"/work/plan.bak", "/work/plan.bak"},
      {"my.chart.version6", "UNTITLED.BAK"},
      {"/work/plan.longer", "/work/UNTITLED.BAK"},
      {"/work/my.charts/plan", "/work/my.charts/UNTITLED.BAK"},
      {"", "UNTITLED.BAK"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(model::BackupPathFor(test.chart), test.backup) << test.chart;
  }
}

TEST(ChartPathsTest, PartsOfAPath) {
  EXPECT_TRUE(model::HasExtension("/a.b/c.BaK", "bak"));
  EXPECT_FALSE(model::HasExtension("/a.bak/c", "bak"));
  EXPECT_EQ(model::FileNamePart("/a.b/c.dv6"), "c.dv6");
  EXPECT_EQ(model::DirectoryPart("/a.b/c.dv6"), "/a.b/");
}

}  // namespace
