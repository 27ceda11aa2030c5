/*
 * Checks reading of the text table, a run of fixed-size records numbered from 1 that hold
 * zero-padded texts in code page 850. Most tests build the bytes in memory with Records and hand
 * them to the constructor, while the last one goes through Open. Numbers outside the table and
 * incomplete records must give a defined result, not an error.
 */
#include "platform/lang_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A table file built record by record; each record is padded with zero bytes to 70.
std::string Records(std::initializer_list<std::string> texts) {
  std::string bytes;
  for (const std::string& text : texts) {
    std::string record = text;
    record.resize(platform::LangTable::kRecordSize, '\0');
    bytes += record;
  }
  return bytes;
}

TEST(LangTable, RecordNumbersCountFromOneInSeventyByteSteps) {
  const platform::LangTable table(Records({"&File", "&New Chart", "", "Label"}));
  EXPECT_EQ(table.RecordCount(), 4);
  EXPECT_EQ(table.LangText(1), "&File");
  EXPECT_EQ(table.LangText(2), "&New Chart");
  EXPECT_EQ(table.LangText(3), "");
  EXPECT_EQ(table.LangText(4), "Label");
}

TEST(LangTable, NumbersOutsideTheFileGiveEmptyTexts) {
  const platform::LangTable table(Records({"one", "two"}));
  // With two records, 0 and 3 are the nearest numbers outside the valid range.
  for (int n : {0, -1, 3, 1000}) EXPECT_EQ(table.LangText(n), "") << n;
}

TEST(LangTable, ByteSixtyNineAlwaysEndsTheText) {
  const std::string full(platform::LangTable::kRecordSize, 'x');  // no zero byte at all
  const platform::LangTable table(full + Records({"next"}));
  // The record is 70 bytes of text, yet 69 come back: its last byte counts as the end whatever it
  // holds. Record 2 still starts at byte 70.
  EXPECT_EQ(table.LangText(1), std::string(69, 'x'));
  EXPECT_EQ(table.LangText(2), "next");
}

TEST(LangTable, AShortLastRecordIsReadAsFarAsItGoes) {
  const platform::LangTable table(Records({"first"}) + "tail");
  // 70 + 4 bytes count as two records, so the count rounds up.
  EXPECT_EQ(table.RecordCount(), 2);
  EXPECT_EQ(table.LangText(2), "tail");
}

TEST(LangTable, TextsAreConvertedFromCodePage850) {
  // e acute, pound sign and a box-drawing character that Windows-1252 cannot hold.
  const platform::LangTable table(Records({"Caf\x82 \x9C", "\xC4"}));
  EXPECT_EQ(table.RawText(1), "Caf\x82 \x9C");
  EXPECT_EQ(table.LangText(1), "Caf\xE9 \xA3");
  EXPECT_EQ(table.LangTextUtf8(1), "Caf\u00E9 \u00A3");
  // Byte C4 is a horizontal line in code page 850. Windows-1252 has no such character, so LangText
  // puts a question mark, while the UTF-8 form keeps it.
  EXPECT_EQ(table.LangText(2), "?");
  EXPECT_EQ(table.LangTextUtf8(2), "\u2500");
}

TEST(LangTable, PaddedTextsLoseTrailingBlanksAndControlsThenGetThePad) {
  const platform::LangTable table(Records({"&File  \t\r", "&Edit", "   "}));
  EXPECT_EQ(table.LangTextPadded(1, 3), "&File   ");
  EXPECT_EQ(table.LangTextPadded(2, 0), "&Edit");
  EXPECT_EQ(table.LangTextPadded(3, 2), "  ");
}

TEST(LangTable, AMissingFileDoesNotOpen) {
  platform::LangTable table;
  EXPECT_EQ(table.Open("/nonexistent/lang6.xxx"), -1);
  EXPECT_EQ(table.Open("/"), -1);  // a folder is not a table
}

}  // namespace
