/*
 * Checks the conversions between UTF-8 and code pages 1252 and 850, and byte by byte between the
 * two pages, including what happens to characters the target lacks.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string all;
  // Starts at 1, leaving out the zero byte. The rest includes bytes such as 0x81 that code page
  // 1252 leaves unassigned; they have to survive too.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::Utf8ToCp1252(platform::Cp1252ToUtf8(all)), all);
  EXPECT_EQ(platform::Utf8ToCp850(platform::Cp850ToUtf8(all)), all);
}

TEST(CodePage, KnownCharacters) {
  struct Case {
    std::string bytes1252;
    std::string utf8;
  } cases[] = {
      {"\x80", "\u20AC"}, {"\xE9", "\u00E9"}, {"\x96", "\u2013"}, {"abc", "abc"}, {"\xDF", "\u00DF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::Cp1252ToUtf8(c.bytes1252), c.utf8);
    EXPECT_EQ(platform::Utf8ToCp1252(c.utf8), c.bytes1252);
  }
  EXPECT_EQ(platform::Cp850ToUtf8("\x82\x9C"), "\u00E9\u00A3");
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks) {
  // The character takes three bytes in UTF-8 but gives a single question mark.
  EXPECT_EQ(platform::Utf8ToCp1252("a\u4E2Db"), "a?b");
  EXPECT_EQ(platform::Utf8ToCp850("\u20AC"), "?");
  EXPECT_EQ(platform::Utf8ToCp1252("\xFF\xFE"), "??");  // malformed UTF-8
}

TEST(CodePage, ByteTranslationBetweenCodePages) {
  EXPECT_EQ(platform::Cp1252ToCp850(0xE9), 0x82);  // e acute
  EXPECT_EQ(platform::Cp850ToCp1252(0x82), 0xE9);
  EXPECT_EQ(platform::Cp1252ToCp850('A'), 'A');
  EXPECT_EQ(platform::Cp1252ToCp850(0x80), '?');  // the euro sign has no place in 850
}

}  // namespace
