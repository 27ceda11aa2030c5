#include "platform/setting_lines.h"

#include <gtest/gtest.h>

namespace {

using platform::FindSetting;
using platform::MatchSettingKey;

TEST(MatchSettingKeyTest, MatchesKeysWithoutRegardToCaseIndentOrBlanks) {
  struct Case {
    std::string line;
    const char* key;
    bool matches;
    std::string value;
  };
  const Case cases[] = {
      {"ZoomLevel=113\n", "ZOOMLEVEL", true, "113\n"},
      {"  \tzoomgrids = 40", "ZOOMGRIDS", true, "40"},
      {"GridXY=7", "GRIDX", true, "Y=7"},  // a prefix match
      {"GridY=7", "GRIDX", false, ""},
      {"File=/home/Ann/Order.dv6\n", "FILE", true, "/home/Ann/Order.dv6\n"},
      // Only the key part is put in capitals: the value keeps its case.
      {"file=/a/b", "FILE", true, "/a/b"},
      // A key past the 12th character stays in its case and does not match.
      {"          hilcol=3", "HILCOL", false, ""},
      {"[Settings]", "SETTINGS", false, ""},
      {"", "FILE", false, ""},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(MatchSettingKey(line, c.key), c.matches) << c.line;
    EXPECT_EQ(line, c.value) << c.line;
  }
}

TEST(FindSettingTest, TheFirstLineWinsWithinTheLineLimit) {
  std::vector<std::string> lines = {"[Settings]", "HILCOL=3", "hilcol=9"};
  EXPECT_EQ(FindSetting(lines, "HILCOL"), "3");
  EXPECT_EQ(FindSetting(lines, "HILBLACK"), "");
  std::vector<std::string> long_(100, "X=1");
  long_.push_back("File=/far.dv6");
  EXPECT_EQ(FindSetting(long_, "FILE"), "");
  EXPECT_EQ(FindSetting(long_, "FILE", platform::kAllSettingLines), "/far.dv6");
}

TEST(SettingNumberTest, ReadsLeadingDecimalNumbers) {
  EXPECT_EQ(platform::SettingNumber("113\r\n", 0), 113);
  EXPECT_EQ(platform::SettingNumber(" -4", 0), -4);
  EXPECT_EQ(platform::SettingNumber("+7x", 0), 7);
  EXPECT_EQ(platform::SettingNumber("", 30), 30);
  EXPECT_EQ(platform::SettingNumber("abc", 30), 30);
  EXPECT_EQ(platform::SettingNumber("99999999999", 30), 30);
  EXPECT_EQ(platform::WithoutTrailingControls("/a.dv6\r\n\x1A"), "/a.dv6");
}

}  // namespace
