// The text link dialog's form apart from its widgets: the link it writes into a line and its
// continuation lines is the one the dialog reads back and the one a click follows.
#include "editor/link_editor/link_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/link_spec.h"
#include "model/text_link.h"

namespace {

using editor::DialogLineGroup;
using editor::LinkForm;
using editor::LinkStoreResult;

// A caption line with no continuation lines and so no link; storing a form into it has to add both
// the brackets and the continuations.
DialogLineGroup PlainLine(const std::string& text) {
  DialogLineGroup group;
  group.line.setText(text);
  return group;
}

// The pieces are joined with nothing between them, so a blank lost where a link was cut shows up
// as a difference in the joined text.
std::string Continued(const DialogLineGroup& group) {
  std::string text;
  for (const model::TextRecord& c : group.continuations) text += c.text();
  return text;
}

// What a click on the stored line follows: the line and its continuations as one text.
model::TextLink Followed(const DialogLineGroup& group) {
  model::TextLink link;
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
  // function has to return the link.
  EXPECT_TRUE(model::ParseTextLink(group.line.text() + Continued(group), link));
  return link;
}

TEST(LinkFormTest, TheStoredLinkReadsBackAsTheFormThatWroteIt) {
  // In the form's initialiser the type letter comes first, then folder, file, a number choosing
  // the place or command, the name that goes with that choice, and the program arguments.
  struct Case {
    LinkForm form;
    std::string spec;   // the continuation lines joined
    LinkForm reopened;  // the form the dialog shows again; type 0: the form itself
  };
  // Where the third member is not {0}, storing changes the form. The folder "/charts" comes back
  // with its closing slash, and "1a2b" keeps only its digits, 12. The 46-character label comes
  // back as its first 38, ending at "store," and not on the blank behind it. A program path with a
  // blank is written in quotes so that its arguments can be told apart. The & in "R&D charts" and
  // "notes&co.txt" must survive although the same character ends the caption.
  const std::vector<Case> cases = {
      {{'C', "", "prices.dv6", 3, "Order lines", ""}, "prices.dv6 +L:Order lines", {0}},
      {{'C', "/home/ann/R&D charts/", "prices.dv6", 2, "Dock", ""},
       "/home/ann/R&D charts/prices.dv6 +T:Dock", {0}},
      {{'C', "/charts", "plan.dv6", 1, "G42", ""}, "/charts/plan.dv6 +G42",
       {'C', "/charts/", "plan.dv6", 1, "G42", ""}},
      {{'C', "/charts/", "plan.dv6", 0, "", ""}, "/charts/plan.dv6", {0}},
      {{'C', "/c/", "plan.dv6", 3, "Goods in and out of the central store, pallets", ""},
       "/c/plan.dv6 +L:Goods in and out of the central store,",
       {'C', "/c/", "plan.dv6", 3, "Goods in and out of the central store,", ""}},
      {{'H', "", "druvan.hlp", 0, "", ""}, "druvan.hlp  +C", {0}},
      {{'H', "", "druvan.hlp", 1, "1a2b", ""}, "druvan.hlp  # 12",
       {'H', "", "druvan.hlp", 1, "12", ""}},
      {{'H', "/usr/share/", "druvan.hlp", 2, "376", ""}, "/usr/share/druvan.hlp  +P376", {0}},
      {{'H', "", "druvan.hlp", 3, "connector", ""}, "druvan.hlp  +K connector", {0}},
      {{'E', "/usr/bin/", "printf", 0, "", "%s 1.5"}, "/usr/bin/printf %s 1.5", {0}},
      {{'E', "/opt/my tools/", "run", 0, "", "-x /tmp/a.txt"},
       "\"/opt/my tools/run\" -x /tmp/a.txt", {0}},
      {{'E', "/usr/bin/", "true", 0, "", ""}, "/usr/bin/true", {0}},
      {{'O', "/docs/", "notes&co.txt", 0, "", ""}, "/docs/notes&co.txt", {0}},
      // A document whose extension names another type is stored as that type.
      {{'O', "/c/", "other.DV6", 0, "", ""}, "/c/other.DV6", {'C', "/c/", "other.DV6", 0, "", ""}},
      {{'O', "", "guide.HLP", 0, "", ""}, "guide.HLP  +C", {'H', "", "guide.HLP", 0, "", ""}},
      {{'O', "/w/", "tool.exe", 0, "", ""}, "/w/tool.exe", {'E', "/w/", "tool.exe", 0, "", ""}},
  };
  for (const Case& test : cases) {
    DialogLineGroup group = PlainLine("Prices");
    ASSERT_EQ(editor::StoreLinkForm(test.form, group), LinkStoreResult::kStored) << test.spec;
    EXPECT_EQ(Continued(group), test.spec);
    // Type 0 belongs to no real form, so it can mark the cases where the form must come back
    // unchanged.
    const LinkForm expected = test.reopened.type == 0 ? test.form : test.reopened;
    EXPECT_EQ(group.line.text(), std::string(1, expected.type) + "[Prices]&") << test.spec;
    EXPECT_EQ(group.line.lineType, '&');
    // The type letter is kept twice, at the front of the text and in the last byte of the line's
    // buffer, and the two must agree.
    EXPECT_EQ(group.line.lineText[model::kLineTextBytes - 1], expected.type);
    for (const model::TextRecord& c : group.continuations) {
      EXPECT_EQ(c.lineType, 'c');
      // A continuation line carries at most 39 characters; longer links are spread over several.
      EXPECT_LE(c.text().size(), 39u);
      EXPECT_NE(c.text().back(), ' ') << "the text store would drop it: " << test.spec;
    }
    EXPECT_EQ(editor::LinkFormOf(group), expected) << test.spec;
    const model::TextLink followed = Followed(group);
    // Compared with the expected type, not the one chosen in the form, since an 'O' form for
    // other.DV6 is stored as 'C'.
    EXPECT_EQ(followed.type, expected.type);
    EXPECT_EQ(followed.body, test.spec);
  }
}

TEST(LinkFormTest, WhatAClickFollowsIsWhatTheFormChose) {
  DialogLineGroup group = PlainLine("Prices");
  // The same group takes three links in turn, so each store also has to replace the continuation
  // lines of the link before it.
  editor::StoreLinkForm({'C', "/home/ann/R&D/", "prices.dv6", 3, "Order lines", ""}, group);
  const model::ChartLink chart = model::ParseChartLink(Followed(group).body);
  EXPECT_EQ(chart.path, "/home/ann/R&D/prices.dv6");
  EXPECT_EQ(chart.place, model::ChartLink::Place::kLabel);
  EXPECT_EQ(chart.name, "Order lines");

  editor::StoreLinkForm({'H', "", "druvan.hlp", 1, "1a2b", ""}, group);
  const model::HelpLink help = model::ParseHelpLink(Followed(group).body);
  int context = 0;
  EXPECT_EQ(help.command, '#');
  // The argument is still text here; it must parse as a number before the context can be compared.
  ASSERT_TRUE(model::ParseHelpContext(help.argument, context));
  EXPECT_EQ(context, 12);

  // The quotes have two jobs: those around the path are added on storing and removed on parsing,
  // while those typed around b c keep the two words one argument.
  editor::StoreLinkForm({'E', "/opt/my tools/", "run", 0, "", "a \"b c\""}, group);
  const model::ProgramLink program = model::ParseProgramLink(Followed(group).body);
  EXPECT_EQ(program.program, "/opt/my tools/run");
  EXPECT_EQ(program.arguments, (std::vector<std::string>{"a", "b c"}));
}

TEST(LinkFormTest, ALongLinkIsCutAtBlanksAndOneTooLongIsRefused) {
  // A folder whose blanks fall on the ends of the pieces.
  const std::string folder = "/" + std::string(37, 'a') + " " + std::string(38, 'b') + " /";
  DialogLineGroup group = PlainLine("Far");
  // The slash, 37 a's and a blank make 39 characters, and 38 b's and a blank make another 39.
  // Cutting at every 39th character would end both pieces in a blank, so the cuts have to fall
  // earlier.
  ASSERT_EQ(editor::StoreLinkForm({'C', folder, "x.dv6", 3, "Goods in", ""}, group),
            LinkStoreResult::kStored);
  EXPECT_EQ(Continued(group), folder + "x.dv6 +L:Goods in");
  for (const model::TextRecord& c : group.continuations) EXPECT_NE(c.text().back(), ' ');

  // The folder has no closing slash, so one is added: 189 p's, the slash and the 5 characters of
  // x.txt give 195, which is exactly 5 lines of 39.
  const std::string exact(195 - std::string("/x.txt").size(), 'p');
  group = PlainLine("Far");
  ASSERT_EQ(editor::StoreLinkForm({'O', exact, "x.txt", 0, "", ""}, group),
            LinkStoreResult::kStored);
  EXPECT_EQ(Continued(group).size(), 195u);
  EXPECT_EQ(group.continuations.size(), 5u);

  const DialogLineGroup before = PlainLine("Far");
  group = before;
  // One more p makes 196 characters, which five full lines cannot hold.
  EXPECT_EQ(editor::StoreLinkForm({'O', exact + "p", "x.txt", 0, "", ""}, group),
            LinkStoreResult::kTooLong);
  EXPECT_EQ(group.line.text(), before.line.text()) << "a refused link changes nothing";
  EXPECT_TRUE(group.continuations.empty());
}

TEST(LinkFormTest, CaptionsAreKeptCutOrGivenBack) {
  // Re-editing a link keeps its caption and changes only the letter.
  DialogLineGroup group = PlainLine("Stores");
  editor::StoreLinkForm({'H', "", "druvan.hlp", 0, "", ""}, group);
  // The line already reads H[Stores]&, so the caption has to be taken out of its brackets before
  // the new letter is put on.
  ASSERT_EQ(editor::StoreLinkForm({'C', "", "b.dv6", 0, "", ""}, group), LinkStoreResult::kStored);
  EXPECT_EQ(group.line.text(), "C[Stores]&");
  EXPECT_EQ(editor::LinkFormOf(group).file, "b.dv6");

  // A long line is cut so that letter, brackets and mark fit on it.
  group = PlainLine(std::string(39, 'w'));
  editor::StoreLinkForm({'C', "", "b.dv6", 0, "", ""}, group);
  // The letter, two brackets and & take 4 of the 39 characters, which leaves 35 for the caption.
  EXPECT_EQ(group.line.text(), "C[" + std::string(35, 'w') + "]&");

  // No file name stores nothing; an empty target gives the caption back as a plain line.
  const DialogLineGroup linked = group;
  // A folder without a file is an unfinished entry and leaves the old link alone; only when folder
  // and file are both empty is the link removed.
  EXPECT_EQ(editor::StoreLinkForm({'C', "/charts/", "", 0, "", ""}, group),
            LinkStoreResult::kNoFileName);
  EXPECT_EQ(group.line.text(), linked.line.text());
  ASSERT_EQ(editor::StoreLinkForm({'C', "", "", 0, "", ""}, group), LinkStoreResult::kRemoved);
  // The caption comes back as it was cut, with 35 characters; the 4 lost when the link was stored
  // are not recovered.
  EXPECT_EQ(group.line.text(), std::string(35, 'w'));
  EXPECT_EQ(group.line.lineType, 0);
  // Both marks of a link line, the line type and the letter in the last byte, must be cleared for
  // it to count as plain text again.
  EXPECT_EQ(group.line.lineText[model::kLineTextBytes - 1], 0);
  EXPECT_TRUE(group.continuations.empty());
  // A line that is no link has nothing to remove.
  EXPECT_EQ(editor::StoreLinkForm({'C', "", "", 0, "", ""}, group), LinkStoreResult::kNoFileName);
}

TEST(LinkFormTest, ALineWithoutALinkStartsAsAChartLinkWithoutATarget) {
  EXPECT_EQ(editor::LinkFormOf(PlainLine("Plain")), LinkForm{});
  DialogLineGroup older = PlainLine("C[Old]&");
  // A line marked '~' instead of '&' is read as a link all the same.
  older.line.lineType = '~';
  model::TextRecord piece;
  piece.setText("/c/old.dv6 +T:Dock");
  piece.lineType = 'c';
  older.continuations = {piece};
  EXPECT_EQ(editor::LinkFormOf(older), (LinkForm{'C', "/c/", "old.dv6", 2, "Dock", ""}));
}

}  // namespace
