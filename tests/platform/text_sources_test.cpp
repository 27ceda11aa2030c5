/*
 * Checks the way from readable text sources to the packed files. ParseTextSource turns lines of
 * number, text and use into entries, and the two pack functions turn entries into the bytes that
 * LangTable and MessageCatalog read. Faults are collected as strings, in the parsed source or in
 * the list given to the packer. Packed results are also read back through the real readers, so
 * both sides must agree on the format.
 */
#include "platform/text_sources.h"

#include <gtest/gtest.h>

#include "platform/lang_table.h"
#include "platform/message_catalog.h"

namespace {

using platform::TextEntry;

TEST(TextSources, ReadsNumberTextAndUseSkippingComments) {
  const platform::TextSource source = platform::ParseTextSource(
      "# comment\n\n71|Label|kind 0 name\r\n455| press again|hover | text\n");
  EXPECT_TRUE(source.errors.empty());
  ASSERT_EQ(source.entries.size(), 2u);
  EXPECT_EQ(source.entries[0].number, 71);
  EXPECT_EQ(source.entries[0].text, "Label");
  EXPECT_EQ(source.entries[0].use, "kind 0 name");
  EXPECT_EQ(source.entries[0].line, 3);
  // Blanks are part of the text; the use is what follows the last bar.
  EXPECT_EQ(source.entries[1].text, " press again|hover ");
  EXPECT_EQ(source.entries[1].use, " text");
}

TEST(TextSources, MalformedLinesAreErrors) {
  // The number must be positive and made of digits, the text and the use must not be empty, and a
  // tab is refused. Each fault gives one error and no entry.
  const char* bad[] = {"no bars", "12|only one bar", "x1|text|use",      "0|text|use",
                       "12||use", "12|text|",        "12|tab\there|use", "-3|text|use"};
  for (const char* line : bad) {
    const platform::TextSource source = platform::ParseTextSource(line);
    EXPECT_EQ(source.errors.size(), 1u) << line;
    EXPECT_TRUE(source.entries.empty()) << line;
  }
  const platform::TextSource twice = platform::ParseTextSource("5|a|x\n5|b|y\n");
  ASSERT_EQ(twice.errors.size(), 1u);
  // A number used twice is reported at its second line.
  EXPECT_NE(twice.errors[0].find("line 2"), std::string::npos);
}

TEST(TextSources, PacksTheTableInCodePage850AtItsRecords) {
  std::vector<std::string> errors;
  const std::string packed =
      platform::PackLangTable({{3, "Caf\u00E9", "u", 1}, {1, "&File", "u", 2}}, errors);
  EXPECT_TRUE(errors.empty());
  // The entries come in the order 3, 1 but are placed by number; the highest number sets the size,
  // and the unlisted record 2 stays empty.
  ASSERT_EQ(packed.size(), 3u * platform::LangTable::kRecordSize);
  const platform::LangTable table(packed);
  EXPECT_EQ(table.LangTextUtf8(1), "&File");
  EXPECT_EQ(table.LangText(2), "");
  EXPECT_EQ(table.RawText(3), "Caf\x82");
}

TEST(TextSources, TableTextsMustFitRecordAndCodePage) {
  std::vector<std::string> errors;
  // 69 bytes leave room for the closing zero in a 70-byte record; one more does not fit.
  platform::PackLangTable({{1, std::string(69, 'a'), "u", 1}}, errors);
  EXPECT_TRUE(errors.empty());
  platform::PackLangTable({{1, std::string(70, 'a'), "u", 1}}, errors);
  EXPECT_EQ(errors.size(), 1u);
  platform::PackLangTable({{1, "Euro \u20AC", "u", 1}}, errors);  // not in code page 850
  // The packer adds to the list without clearing it, so this counts the error from the previous
  // call as well.
  EXPECT_EQ(errors.size(), 2u);
}

TEST(TextSources, PacksTheCatalogueWithHeadingsAndEmptyLinesForUnusedNumbers) {
  std::vector<std::string> errors;
  const std::string packed = platform::PackMessageCatalog(
      {{3, "Cannot open:\\n%s", "u", 1}, {1, "\u20AC sign", "u", 2}}, errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(packed,
            "Msg#1       : \x80 sign\n"
            "\n"
            "Msg#3       : Cannot open:\\n%s\n");
  const platform::MessageCatalog catalog(packed);
  EXPECT_EQ(catalog.Compose(3, "x"), "Msg#3\nCannot open:\nx");
  EXPECT_EQ(catalog.Compose(1, ""), "Msg#1\n\u20AC sign");
}

TEST(TextSources, MessagesMustFitTheLineAndTheCodePageAndHoldOneInsert) {
  std::vector<std::string> errors;
  // With 14 characters of heading and separator this makes a line of 147, the longest accepted;
  // 134 characters of text are refused below.
  platform::PackMessageCatalog({{1, std::string(133, 'a'), "u", 1}}, errors);
  EXPECT_TRUE(errors.empty());
  const std::vector<TextEntry> bad[] = {
      {{1, std::string(134, 'a'), "u", 1}},
      {{1, "\u2500 box", "u", 1}},
      {{1, "%s and %s", "u", 1}},
  };
  for (const auto& entries : bad) {
    // A fresh list for each case, so that one error means this case's own.
    std::vector<std::string> found;
    platform::PackMessageCatalog(entries, found);
    EXPECT_EQ(found.size(), 1u) << entries[0].text;
  }
}

}  // namespace
