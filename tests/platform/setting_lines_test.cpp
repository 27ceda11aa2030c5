// Key matching of the settings files; the editor's settings tests cover the common cases.
#include "platform/setting_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchSettingKeyTest, OnlyTheFirstTwelveCharactersAreTheKeysPart) {
  struct Case {
    std::string line;
    const char* key;
    bool matches;
    std::string value;
  };
  const Case cases[] = {
      {"file=/a/B.dv6", "FILE", true, "/a/B.dv6"},  // the value keeps its case
      // A key reaching past the 12th character is compared in its own case there.
      {"          hilcol=3", "HILCOL", false, ""},
      {"          HILCOL=3", "HILCOL", true, "3"},
      {"ZoomLevel=113\r", "ZOOMLEVEL", true, "113\r"},
      {"", "FILE", false, ""},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(platform::MatchSettingKey(line, c.key), c.matches) << c.line;
    EXPECT_EQ(line, c.value) << c.line;
  }
}

TEST(SettingNumberTest, ReadsALeadingDecimalNumberThatFits) {
  EXPECT_EQ(platform::SettingNumber("113\r\n"), 113);
  EXPECT_EQ(platform::SettingNumber(" -4"), -4);
  EXPECT_EQ(platform::SettingNumber("+7x"), 7);
  EXPECT_EQ(platform::SettingNumber(""), std::nullopt);
  EXPECT_EQ(platform::SettingNumber("abc"), std::nullopt);
  EXPECT_EQ(platform::SettingNumber("99999999999"), std::nullopt);
  EXPECT_EQ(platform::WithoutTrailingControls("/a.dv6\r\n\x1A"), "/a.dv6");
}

}  // namespace
