/*
 * Checks the path of a message from catalogue line to message box. Message n is line n of the
 * catalogue; Compose splits that line into heading and text, fills in the insert and turns the
 * written line-break codes into real ones. CatalogMessages adds a caption from the text table and
 * an icon, then passes the box to the user interface. Here that is a scripted one, which records
 * each box and returns prepared answers.
 */
#include "platform/message_catalog.h"

#include <gtest/gtest.h>

#include "platform/catalog_messages.h"
#include "support/scripted_ui.h"

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::Severity;

// Catalogue lines as the packer writes them: heading in 0-11, separator in 12-13.
const char kCatalogue[] =
    "Msg#1       : The chart has unsaved changes.\\nSave them first?\r\n"
    "Msg#2       : Cannot open the target chart:\\n%s\r\n"
    "\r\n"
    "Msg#4       : Value %s and %s\n"
    "Msg#5       : Caf\xE9 is open\n"
    "Msg#6       : Last line without a line end.";

TEST(MessageCatalog, LineEndsAreRemovedAsCarriageReturnAndLineFeed) {
  const platform::MessageCatalog catalog(kCatalogue);
  // The empty third line counts too; dropping it would shift the numbers of the messages after it.
  EXPECT_EQ(catalog.MessageCount(), 6);
  // Line gives the stored text, with the backslash and the n still two characters; the conversion
  // belongs to Compose.
  EXPECT_EQ(*catalog.Line(2), "Msg#2       : Cannot open the target chart:\\n%s");
  EXPECT_EQ(*catalog.Line(3), "");
  // The last character of a line without a line end is kept.
  EXPECT_EQ(*catalog.Line(6), "Msg#6       : Last line without a line end.");
  EXPECT_FALSE(catalog.Line(0));
  EXPECT_FALSE(catalog.Line(7));
}

// The heading loses its padding and the separator becomes a line break, so "Msg#1       : The
// chart" is shown as "Msg#1" with "The chart" on the next line. An insert is dropped when the text
// has no place for it.
TEST(MessageCatalog, ComposesHeadingSeparatorInsertAndLineBreaks) {
  const platform::MessageCatalog catalog(kCatalogue);
  struct Case {
    int number;
    std::string insert;
    std::string shown;
  } cases[] = {
      {1, "", "Msg#1\nThe chart has unsaved changes.\nSave them first?"},
      {1, "ignored", "Msg#1\nThe chart has unsaved changes.\nSave them first?"},
      {2, "/charts/plan.dv6", "Msg#2\nCannot open the target chart:\n/charts/plan.dv6"},
      {2, "", "Msg#2\nCannot open the target chart:\n"},
      // Only the first "%s" takes the insert; the second stands as it is.
      {4, "7", "Msg#4\nValue 7 and %s"},
      // The insert is shown literally: no format codes, no line breaks, no second insert.
      {2, "%s %d %n\\n", "Msg#2\nCannot open the target chart:\n%s %d %n\\n"},
      // Catalogue texts and inserts are Windows-1252; a system path may come as UTF-8.
      {5, "", "Msg#5\nCaf\u00E9 is open"},
      {2, "caf\xE9.dv6", "Msg#2\nCannot open the target chart:\ncaf\u00E9.dv6"},
      {2, "caf\u00E9.dv6", "Msg#2\nCannot open the target chart:\ncaf\u00E9.dv6"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(catalog.Compose(c.number, c.insert), c.shown) << c.number << " " << c.insert;
  }
}

TEST(MessageCatalog, AMessageThatIsNotThereShowsItsNumber) {
  const platform::MessageCatalog catalog(kCatalogue);
  EXPECT_EQ(catalog.Compose(7, "x"), "Message 7");
  EXPECT_EQ(catalog.Compose(250, ""), "Message 250");
  EXPECT_EQ(catalog.Compose(3, ""), "Message 3");  // an unused, empty line
  EXPECT_EQ(platform::MessageCatalog().Compose(1, ""), "Message 1");
}

TEST(MessageCatalog, AShortLineShowsItsHeadingAlone) {
  const platform::MessageCatalog catalog("Msg#1\nMsg#2       : ");
  EXPECT_EQ(catalog.Compose(1, "x"), "Msg#1\n");
  EXPECT_EQ(catalog.Compose(2, "x"), "Msg#2\n");
}

// Captions are the table's records 98, 99 and 197; everything else is a blank record.
platform::LangTable CaptionTable() {
  // 197 records are just enough to hold the highest caption number.
  std::string bytes(197 * platform::LangTable::kRecordSize, '\0');
  const auto put = [&](int n, const std::string& text) {
    // Record n starts at (n - 1) * 70, so 98 starts at byte 6790. Replacing as many bytes as the
    // text has keeps the total length, and the zeros after it end the text.
    bytes.replace((n - 1) * platform::LangTable::kRecordSize, text.size(), text);
  };
  put(98, "Warning");
  put(99, "Error");
  put(197, "Note");
  return platform::LangTable(bytes);
}

class CatalogMessagesTest : public ::testing::Test {
 protected:
  platform::MessageCatalog catalog{kCatalogue};
  platform::LangTable lang = CaptionTable();
  testing_support::ScriptedUi ui;
  // Must stay below the three members it is built from, since members are constructed in the order
  // of their declaration.
  platform::CatalogMessages messages{catalog, lang, ui};
};

TEST_F(CatalogMessagesTest, ShowsTheComposedMessageWithItsButtons) {
  // Only the first box has a prepared answer. The later ones get the scripted interface's own
  // reply: Cancel for OkCancel and Ok for a lone Ok button.
  ui.answers.push_back(Answer::No);
  EXPECT_EQ(messages.ShowMessage(1, Severity::Warning, Buttons::YesNoCancel), Answer::No);
  EXPECT_EQ(messages.ShowMessage(2, Severity::Error, Buttons::OkCancel, "plan.dv6"),
            Answer::Cancel);
  // Without a buttons argument the box has just Ok.
  EXPECT_EQ(messages.ShowMessage(2, Severity::Error), Answer::Ok);
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[0].text, "Msg#1\nThe chart has unsaved changes.\nSave them first?");
  EXPECT_EQ(ui.boxes[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(ui.boxes[1].text, "Msg#2\nCannot open the target chart:\nplan.dv6");
  EXPECT_EQ(ui.boxes[1].buttons, Buttons::OkCancel);
  EXPECT_EQ(ui.boxes[2].buttons, Buttons::Ok);
}

TEST_F(CatalogMessagesTest, TheSeverityChoosesCaptionAndIcon) {
  struct Case {
    Severity severity;
    const char* caption;
    Icon icon;
  } cases[] = {{Severity::Error, "Error", Icon::Error},
               {Severity::Warning, "Warning", Icon::Warning},
               {Severity::Information, "Note", Icon::Information}};
  for (const Case& c : cases) {
    messages.ShowMessage(1, c.severity);
    // Boxes pile up over the loop, so the newest one belongs to this case.
    EXPECT_EQ(ui.boxes.back().caption, c.caption) << c.caption;
    EXPECT_EQ(ui.boxes.back().icon, c.icon) << c.caption;
  }
}

}  // namespace
