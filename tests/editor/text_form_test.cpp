// The conversions between a symbol's stored lines and what the text dialogs show.
#include "editor/text_dialogs/text_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/text_dialogs/free_form_text.h"
#include "model/chart.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/chart_builder.h"

namespace {

using editor::FreeFormText;
using editor::StructuredText;
using model::TextRecord;

// Checks, without opening a window, how stored text records become form fields and how the fields
// become records again. Test lines are turned into records, a StructuredText or FreeFormText reads
// them, the test may change the fields, and writing fills a working array whose first entries, as
// many as the returned count, are compared. A count of -1 means the text was refused. The
// structured tests mostly go through Edit and the free-form ones through FreeLines, while the
// helpers for verbs, phrases and label entries are called directly.
constexpr char kNone[] = "(none)";

struct Line {
  std::string text;
  char type = 0;
  friend bool operator==(const Line&, const Line&) = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line) {
  return out << '"' << line.text << "\"/" << (line.type ? line.type : '0');
}

// Builds records as if loaded from a chart. A link's letter is taken from the front of its text,
// so C[Report]& puts 'C' at lineText[40].
std::vector<TextRecord> Records(const std::vector<Line>& lines) {
  std::vector<TextRecord> records;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    TextRecord r;
    r.setText(lines[k].text);
    r.lineType = lines[k].type;
    // Links the records with recognisable numbers and ends with -1: three lines get 100, 101 and
    // -1, which the chain test looks for after writing.
    r.nextRec = static_cast<std::int16_t>(k + 1 < lines.size() ? 100 + k : -1);
    if (r.lineType == '&') r.lineText[40] = lines[k].text[0];
    records.push_back(r);
  }
  return records;
}

using Working = std::array<TextRecord, model::kWorkingLines>;

// Leaves out empty entries, so comparisons made through this say nothing about blank lines;
// FreeLines keeps them. The count must not be negative.
std::vector<Line> Lines(const Working& working, int count) {
  std::vector<Line> lines;
  for (int k = 0; k < count; ++k) {
    if (!working[k].text().empty()) lines.push_back({working[k].text(), working[k].lineType});
  }
  return lines;
}

// Holds one load, edit and write cycle. The order of the members matters: text reads chart and
// records, and fields starts as a copy of what text found, so each must be constructed before the
// next.
struct Edit {
  explicit Edit(int kind, const std::vector<Line>& lines)
      : records(Records(lines)),
        text(kind, chart.texts, records.data(), static_cast<int>(records.size())),
        fields(text.fields()) {}

  // Keeps the raw result in count and turns a refusal, -1, into an empty list.
  std::vector<Line> Write() {
    count = text.GroupsToLines(fields, kNone, working);
    return Lines(working, std::max(count, 0));
  }

  model::Chart chart;
  std::vector<TextRecord> records;
  StructuredText text;
  editor::TextFormFields fields;
  Working working{};
  int count = 0;
};

TEST(StructuredText, StoringUnchangedFieldsGivesBackTheLoadedLines) {
  struct Case {
    const char* name;
    int kind;
    std::vector<Line> lines;
  };
  // Many cases hold lines the form has no field for, such as an eighth line, a hidden line that is
  // no actor or a continuation with nothing before it. With the fields untouched they must come
  // back in the same order with the same types.
  const std::vector<Case> cases = {
      {"bold and plain lines", model::kSolidLine, {{"First", '^'}, {"Second"}, {"Third"}}},
      {"location and actor", model::kHandle, {{"Check"}, {"WHERE: Dock"}, {"BY: Clerk", 'h'}}},
      {"actor before location",
       model::kOriginate,
       {{"Fill in"}, {"requisition"}, {"BY: Requester"}, {"WHERE: Department"}}},
      {"item type", model::kLabel, {{"Order"}, {"::Form"}}},
      {"link with its target",
       model::kStopStart,
       {{"Go"}, {"C[Report]&", '&'}, {"/charts/", 'c'}, {"b.dv6 +G42", 'c'}, {"End"}}},
      {"large free text", model::kFreeText, {{"Title", 'L'}, {"small", 'l'}}},
      {"seven plain lines on a five-field form",
       model::kHandle,
       {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}}},
      {"lines after the seventh",
       model::kEffect,
       {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"8", '^'}, {"more", 'c'}, {"9"}}},
      {"a hidden line that is no actor", model::kStopStart, {{"a"}, {"secret", 'h'}, {"b"}}},
      {"a link written in the old form", model::kEffect, {{"C[Cap]other.dv6", '~'}, {"next"}}},
      {"a link on a form without links", model::kFreeText, {{"H[Help]&", '&'}, {"c1", 'c'}}},
      {"an actor line on a Store/Delay", model::kStoreDelay, {{"BY: Clerk"}, {"x", 'h'}}},
      {"a continuation before any line", model::kEffect, {{"lost?", 'c'}, {"a"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Edit edit(c.kind, c.lines);
    EXPECT_EQ(edit.Write(), c.lines);
  }
}

TEST(StructuredText, FieldsShowTheLinesTheFormCanEdit) {
  // A link and its continuation form one group, so "x" takes no field. The groups are Report, Big,
  // the actor, 6, 7 and 8; the form has five fields, so 8 in group 5 is kept aside and counted as
  // the one kept line.
  Edit edit(
      model::kHandle,
      {{"C[Report]&", '&'}, {"x", 'c'}, {"Big", '^'}, {"BY: Clerk", 'h'}, {"6"}, {"7"}, {"8"}});
  const editor::TextFormFields& f = edit.text.fields();
  EXPECT_EQ(f.text[0], "Report");
  EXPECT_TRUE(f.link[0]);
  EXPECT_TRUE(edit.text.linkFlag(0));
  EXPECT_EQ(f.text[1], "Big");
  EXPECT_TRUE(f.bold[1]);
  EXPECT_EQ(f.actor, "Clerk");
  EXPECT_TRUE(f.actorHidden);
  EXPECT_EQ(f.text[2], "");  // the actor line's group shows in the actor choice
  EXPECT_EQ(f.text[3], "6");
  EXPECT_EQ(f.text[4], "7");
  EXPECT_EQ(edit.text.role(5), StructuredText::Role::kKept);
  EXPECT_EQ(edit.text.keptLineCount(), 1);
  EXPECT_TRUE(edit.text.hasActorLine());
  EXPECT_FALSE(edit.text.hasLocationLine());
}

TEST(StructuredText, EditedFieldsAndChoicesBecomeTheirLines) {
  Edit edit(model::kTransport, {{"Send"}, {"BY: Clerk"}});
  // Trailing blanks are dropped on writing. The '^' inside the text is the verb mark and stays,
  // while the bold box sets '^' as the line's type.
  edit.fields.text[0] = "Send ^ to   ";
  edit.fields.bold[0] = true;
  edit.fields.text[3] = "fourth";
  edit.fields.actor = "Porter";
  edit.fields.location = "Dock 4";
  edit.fields.locationHidden = true;
  // The text had only an actor, so the new location goes in ahead of it. The fields left empty add
  // no text.
  EXPECT_EQ(
      edit.Write(),
      (std::vector<Line>{{"Send ^ to", '^'}, {"fourth"}, {"WHERE: Dock 4", 'h'}, {"BY: Porter"}}));
}

// The choices come after the fields in the order the text had them, also when they change.
TEST(StructuredText, ATextWithItsActorFirstKeepsItFirst) {
  // With both lines loaded, the actor first, that order holds even though the location is changed.
  Edit edit(model::kOriginate, {{"Fill in"}, {"BY: Requester"}, {"WHERE: Department"}});
  edit.fields.text[0] = "Fill out";
  edit.fields.location = "Sales";
  EXPECT_EQ(edit.Write(),
            (std::vector<Line>{{"Fill out"}, {"BY: Requester"}, {"WHERE: Sales"}}));
  Edit located(model::kOriginate, {{"Fill in"}, {"WHERE: Department"}});
  located.fields.actor = "Clerk";  // a new actor follows the location
  EXPECT_EQ(located.Write(),
            (std::vector<Line>{{"Fill in"}, {"WHERE: Department"}, {"BY: Clerk"}}));
}

// Lines written without the blank after the prefix are still actor and location lines; the
// form writes them with it.
TEST(StructuredText, APrefixWithoutItsBlankIsReadAndWrittenWithIt) {
  // Any blanks after the prefix are skipped on reading, none in one line and two in the other, and
  // exactly one is written.
  Edit edit(model::kTransport, {{"Send"}, {"WHERE:Dock 4"}, {"BY:  Clerk"}});
  EXPECT_EQ(edit.fields.location, "Dock 4");
  EXPECT_EQ(edit.fields.actor, "Clerk");
  EXPECT_EQ(edit.Write(), (std::vector<Line>{{"Send"}, {"WHERE: Dock 4"}, {"BY: Clerk"}}));
}

TEST(StructuredText, ALabelWithoutItemTypeWritesNoTypeLine) {
  // An empty choice and the caption for no type mean the same: the loaded ::Form line disappears.
  for (const char* type : {"", kNone}) {
    Edit edit(model::kLabel, {{"Order"}, {"::Form"}});
    edit.fields.itemType = type;
    EXPECT_EQ(edit.Write(), (std::vector<Line>{{"Order"}}));
  }
}

TEST(StructuredText, ALinkLineKeepsRoomForItsLetter) {
  Edit edit(model::kEffect, {{"H[Help]&", '&'}, {"target", 'c'}});
  edit.fields.text[0] = std::string(39, 'x');
  edit.Write();
  const TextRecord& link = edit.working[0];
  // The brackets, the letter and the & take 4 of the 39 characters, so the caption is cut from 39
  // to 35. The letter is stored again at index 40, outside the text.
  EXPECT_EQ(link.text(), "H[" + std::string(35, 'x') + "]&");
  EXPECT_EQ(link.text().size(), 39u);
  EXPECT_EQ(link.lineText[40], 'H');
  EXPECT_EQ(link.lineType, '&');
  EXPECT_EQ(edit.working[1].text(), "target");

  // Clearing the link box leaves a plain line without the target.
  Edit plain(model::kEffect, {{"H[Help]&", '&'}, {"target", 'c'}});
  // Without the link, the wrapping, the '&' type, the target line and the letter at index 40 all
  // have to go, leaving a plain Help.
  plain.fields.link[0] = false;
  EXPECT_EQ(plain.Write(), (std::vector<Line>{{"Help"}}));
  EXPECT_EQ(plain.working[0].lineText[40], 0);
}

TEST(StructuredText, FreeTextLargePrintAppliesToEveryLine) {
  Edit edit(model::kFreeText, {{"Title", '^'}, {"body"}});
  EXPECT_FALSE(edit.fields.largePrint);
  // Large print changes the type of both lines but keeps bold apart: '^' becomes 'L' and a plain
  // line becomes 'l'.
  edit.fields.largePrint = true;
  EXPECT_EQ(edit.Write(), (std::vector<Line>{{"Title", 'L'}, {"body", 'l'}}));
}

TEST(StructuredText, AnActorAfterTheSeventhGroupFillsTheChoiceAndBlocksADefault) {
  // The actor is the eighth group, past the fields, yet it fills the choice. It must then be
  // written once, not both as a kept line and from the choice, which would make nine lines.
  Edit edit(model::kHandle, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}, {"BY: Clerk", 'h'}});
  EXPECT_EQ(edit.fields.actor, "Clerk");
  EXPECT_TRUE(edit.text.hasActorLine());
  const std::vector<Line> lines = edit.Write();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), Line{"BY: Clerk", 'h'}), 1);
  EXPECT_EQ(lines.size(), 8u);
}

TEST(StructuredText, TheLoadedChainGoesBackIntoTheLines) {
  Edit edit(model::kEffect, {{"a"}, {"b"}, {"c"}});
  edit.Write();
  // The record numbers that Records gave are put back on the written lines, and the entry after
  // the last line has -1 too.
  EXPECT_EQ(edit.working[0].nextRec, 100);
  EXPECT_EQ(edit.working[1].nextRec, 101);
  EXPECT_EQ(edit.working[2].nextRec, -1);
  EXPECT_EQ(edit.working[3].nextRec, -1);
}

TEST(StructuredText, MoreLinesThanATextHoldsAreRefused) {
  std::vector<Line> lines;
  // The lines alone fill the working array, so the added location is one too many.
  for (int k = 0; k < model::kWorkingLines; ++k) lines.push_back({"line " + std::to_string(k)});
  Edit edit(model::kHandle, lines);
  edit.fields.location = "Dock";
  // A refusal must leave the array as it was; this text would show a partial write.
  edit.working[0].setText("untouched");
  EXPECT_EQ(edit.text.GroupsToLines(edit.fields, kNone, edit.working), -1);
  EXPECT_EQ(edit.working[0].text(), "untouched");
}

TEST(TextFormEdits, InsertVerbAndCopyFromALabel) {
  struct Case {
    const char* name;
    std::array<std::string, 7> before;
    std::string verb;
    std::array<std::string, 7> after;
  };
  // A mark in any field wins over the front of the first one, as the second field of the first
  // case shows. In the last case "Sign " and 38 letters make 43 characters, so the text is cut to
  // 39 and 34 letters remain.
  const std::vector<Case> cases = {
      {"in place of the mark",
       {"Order", "^ the form to Sales"},
       "Send",
       {"Order", "Send the form to Sales"}},
      {"without a mark", {"the form"}, "Check", {"Check the form"}},
      {"cut to the field", {std::string(38, 'a')}, "Sign", {"Sign " + std::string(34, 'a')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<std::string, 7> text = c.before;
    editor::InsertVerb(text, 5, c.verb);
    EXPECT_EQ(text, c.after);
  }

  std::array<std::string, 7> fields = {"old", "old", "old"};
  // The entry is split at its bars with the blanks around them removed, and the parts replace the
  // old field texts.
  editor::CopyLabelEntry(fields, 6, "Purchase | order | form");
  EXPECT_EQ(fields, (std::array<std::string, 7>{"Purchase", "order", "form"}));
}

TEST(TextFormEdits, LabelCopyEntriesJoinEachLabelsLinesOnce) {
  testing_support::ChartBuilder b;
  model::Chart& chart = b.chart();
  auto label = [&](int row, const std::vector<model::TypedLine>& lines) {
    const int slot = b.RowElement(model::kLabel, 4 * row, row);
    model::SetSymbolText(chart, model::kLabel, slot, lines, model::kPlaceLeftBelow);
  };
  label(1, {{"Purchase"}, {"order"}, {"::Form"}});
  label(2, {{"C[Invoice]&", '&'}, {"target", 'c'}});
  label(3, {{"PURCHASE"}});  // the first entry begins with it
  label(4, {{"Report"}});
  b.RowElement(model::kLabel, 1, 5);  // no text
  // The item type and the link target are left out, and a link gives only its caption. PURCHASE is
  // dropped because "Purchase | order" already begins with it, regardless of case.
  EXPECT_EQ(editor::LabelCopyEntries(chart),
            (std::vector<std::string>{"Purchase | order", "Invoice", "Report"}));
}

// ---- the free-form form ----

std::vector<Line> FreeLines(int kind, const std::vector<Line>& loaded,
                            const editor::FreeFormFields& fields, int* count = nullptr) {
  model::Chart chart;
  const std::vector<TextRecord> records = Records(loaded);
  FreeFormText text(kind, chart.texts, records.data(), static_cast<int>(records.size()));
  Working working{};
  const int n = text.WriteLines(fields, kNone, working);
  if (count != nullptr) *count = n;
  std::vector<Line> lines;
  // Unlike Lines, this keeps blank entries, so the tests can see where the location, actor and
  // item type land.
  for (int k = 0; k < std::max(n, 0); ++k)
    lines.push_back({working[k].text(), working[k].lineType});
  return lines;
}

TEST(FreeFormText, CutsTheTextIntoLines) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  // Blank lines and the leading tab are dropped. Of the 300 characters in the last case 254 are
  // used: 35 in the first line, five lines of 40, and 19 left over.
  const std::vector<Case> cases = {
      {"line breaks", "one\ntwo\r\n\r\n\tthree\n", {"one", "two", "three"}},
      {"the first line holds 35",
       std::string(40, 'a') + "\nb",
       {std::string(35, 'a'), "aaaaa", "b"}},
      {"later lines hold 40", "a\n" + std::string(45, 'b'), {"a", std::string(40, 'b'), "bbbbb"}},
      {"at most 254 characters",
       std::string(300, 'x'),
       {std::string(35, 'x'), std::string(40, 'x'), std::string(40, 'x'), std::string(40, 'x'),
        std::string(40, 'x'), std::string(40, 'x'), std::string(19, 'x')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(editor::CutFreeFormText(c.text), c.lines);
  }
}

TEST(FreeFormText, LocationAndActorFollowTheTypedLinesWithoutReplacingOne) {
  editor::FreeFormFields f;
  f.location = "Dock";
  f.actor = "Clerk";
  f.actorHidden = true;
  f.text = "1\n2";
  // The location has its place on the sixth line and the actor on the seventh, so two typed lines
  // are followed by three blanks.
  EXPECT_EQ(FreeLines(model::kHandle, {}, f),
            (std::vector<Line>{
                {"1"}, {"2"}, {""}, {""}, {""}, {"WHERE: Dock"}, {"BY: Clerk", 'h'}}));
  f.text = "1\n2\n3\n4\n5\n6";
  // Six typed lines take up the location's usual place, so it moves to the seventh line and the
  // actor to the eighth.
  EXPECT_EQ(FreeLines(model::kHandle, {}, f),
            (std::vector<Line>{
                {"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"WHERE: Dock"}, {"BY: Clerk", 'h'}}));
}

TEST(FreeFormText, APrefixWithoutItsBlankIsReadAndWrittenWithIt) {
  model::Chart chart;
  const std::vector<TextRecord> records = Records({{"Send"}, {"BY:Clerk"}});
  const FreeFormText text(model::kTransport, chart.texts, records.data(), 2);
  EXPECT_EQ(text.fields().actor, "Clerk");
  editor::FreeFormFields f = text.fields();
  f.actor = "Porter";
  // Without a location its sixth line stays blank and the actor is still on the seventh.
  EXPECT_EQ(FreeLines(model::kTransport, {{"Send"}, {"BY:Clerk"}}, f),
            (std::vector<Line>{{"Send"}, {""}, {""}, {""}, {""}, {""}, {"BY: Porter"}}));
}

TEST(FreeFormText, ALabelsItemTypeIsItsSeventhLine) {
  editor::FreeFormFields f;
  f.text = "Order";
  f.itemType = "Form";
  EXPECT_EQ(FreeLines(model::kLabel, {}, f).back(), (Line{"::Form"}));
  f.itemType = kNone;
  // With no item type there is nothing to hold the seventh line, so no blanks are written either.
  EXPECT_EQ(FreeLines(model::kLabel, {}, f), (std::vector<Line>{{"Order"}}));
}

TEST(FreeFormText, ShowsOnlyTextsItGivesBackUnchanged) {
  struct Case {
    const char* name;
    int kind;
    std::vector<Line> lines;
    bool canShow;
  };
  // Plain text can hold neither bold, links nor a second actor, so such texts are turned down
  // rather than changed. A first line of 36 characters would be cut at 35, and the last case has
  // 281 characters, more than the 254 that are kept.
  const std::vector<Case> cases = {
      {"plain lines with hidden actor",
       model::kHandle,
       {{"Check"}, {"the form"}, {"WHERE: Desk"}, {"BY: Clerk", 'h'}},
       true},
      {"actor before location", model::kHandle, {{"Check"}, {"BY: Clerk"}, {"WHERE: Desk"}}, true},
      {"a bold line", model::kHandle, {{"Check", '^'}}, false},
      {"a link", model::kEffect, {{"C[x]&", '&'}, {"target", 'c'}}, false},
      {"a hidden line that is no actor", model::kEffect, {{"secret", 'h'}}, false},
      {"a second actor line", model::kHandle, {{"BY: A"}, {"BY: B", 'h'}}, false},
      {"a first line the field would cut", model::kEffect, {{std::string(36, 'a')}}, false},
      {"more than the field holds",
       model::kEffect,
       {{"a"},
        {std::string(40, 'b')},
        {std::string(40, 'b')},
        {std::string(40, 'b')},
        {std::string(40, 'b')},
        {std::string(40, 'b')},
        {std::string(40, 'b')},
        {std::string(40, 'b')}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::Chart chart;
    const std::vector<TextRecord> records = Records(c.lines);
    const FreeFormText text(c.kind, chart.texts, records.data(), static_cast<int>(records.size()));
    EXPECT_EQ(text.canShow(), c.canShow);
    // Writing back unchanged is promised only for texts the form can show.
    if (!c.canShow) continue;
    Working working{};
    const int n = text.WriteLines(text.fields(), kNone, working);
    std::vector<Line> back;
    for (int k = 0; k < n; ++k)
      if (!working[k].text().empty()) back.push_back({working[k].text(), working[k].lineType});
    EXPECT_EQ(back, c.lines);
  }
}

TEST(FreeFormText, TooManyLinesAreRefused) {
  editor::FreeFormFields f;
  // These 60 lines are just 120 characters, below the cut at 254, so it is the number of lines
  // that causes the refusal.
  for (int k = 0; k < 60; ++k) f.text += "a\n";
  int count = 0;
  FreeLines(model::kEffect, {}, f, &count);
  EXPECT_EQ(count, -1);
}

TEST(FreeFormText, InsertPhrase) {
  // The mark is replaced by the phrase and a blank; the blank that followed the mark stays, hence
  // two in a row.
  EXPECT_EQ(editor::InsertPhrase("^ the order", "Check", false), "Check  the order");
  EXPECT_EQ(editor::InsertPhrase("the order", "Check", false), "Check the order");
  // With true the old text is replaced instead of extended, and a bar in the phrase becomes a line
  // break.
  EXPECT_EQ(editor::InsertPhrase("old text", "Purchase|order", true), "Purchase\norder ");
  EXPECT_EQ(editor::InsertPhrase("x", "Send|copy", false), "Send\ncopy x");
}

}  // namespace
