// Text links as they are followed, the stored link specification, and paths written on
// another system.
#include "model/text_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/link_paths.h"
#include "model/link_spec.h"
#include "model/text_store.h"

namespace {

using Strings = std::vector<std::string>;

// Relative paths are joined to the chart's folder, which is passed with its trailing slash; a path
// that starts with a slash ignores that folder. Backslashes become slashes in both cases. An empty
// result means that the written path leads to no file.
TEST(LinkPathsTest, WrittenPathsAreReadWithEitherSeparator) {
  struct Case {
    std::string written;
    std::string path;
  };
  const std::vector<Case> cases = {
      {"other.dv6", "/charts/other.dv6"},
      {"sub\\other.dv6", "/charts/sub/other.dv6"},
      {"sub/other.dv6", "/charts/sub/other.dv6"},
      {"/abs\\x.dv6", "/abs/x.dv6"},
      {"C:\\charts\\other.dv6", ""},  // a drive letter names nothing here
      {"c:other.dv6", ""},
      {"", ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(model::LinkedFilePath(test.written, "/charts/"), test.path) << test.written;
  }
  // The name starts after the last separator of either kind, even when both are mixed in one path.
  EXPECT_EQ(model::WrittenFileName("C:\\a/b\\c.dv6"), "c.dv6");
}

TEST(LinkSpecTest, SplitsFolderFileAndParameters) {
  struct Case {
    std::string text;
    std::string directory, fileName, parameters;
  };
  // A blank alone does not end the file name: "my charts" and "plan v2.dv6" stay whole because an
  // extension follows. A name without an extension, such as printf, ends at the first blank, and
  // the dot in "1.5" does not extend it. Separators inside the parameters do not lengthen the
  // folder. A leading plus is removed from the parameters, while "#" stays. Quotes around a
  // program path are dropped.
  const std::vector<Case> cases = {
      {"C:\\charts\\other.dv6 +T:Dock", "C:\\charts\\", "other.dv6", "T:Dock"},
      {"C:\\charts\\other.dv6 +G42", "C:\\charts\\", "other.dv6", "G42"},
      {"C:\\help\\druvan.hlp # 12", "C:\\help\\", "druvan.hlp", "# 12"},
      {"C:\\help\\druvan.hlp +K word", "C:\\help\\", "druvan.hlp", "K word"},
      {"C:\\Program Files\\Tool\\tool.exe -x a\\b.txt", "C:\\Program Files\\Tool\\", "tool.exe",
       "-x a\\b.txt"},
      {"/home/me/my charts/plan v2.dv6 ", "/home/me/my charts/", "plan v2.dv6", ""},
      {"/usr/bin/printf %s 1.5", "/usr/bin/", "printf", "%s 1.5"},
      {"\"/opt/my tools/run\" a b", "/opt/my tools/", "run", "a b"},
      {"other.dv6\"", "", "other.dv6", ""},  // trailing characters below "0" are dropped
      {"  plain", "", "plain", ""},
      {"", "", "", ""},
  };
  for (const Case& test : cases) {
    const model::LinkSpec spec = model::SplitLinkSpec(test.text);
    EXPECT_EQ(spec.directory, test.directory) << test.text;
    EXPECT_EQ(spec.fileName, test.fileName) << test.text;
    EXPECT_EQ(spec.parameters, test.parameters) << test.text;
  }
}

model::TextRecord Line(const std::string& text, char type) {
  model::TextRecord r;
  r.setText(text);
  r.lineType = type;
  return r;
}

TEST(LinkSpecTest, ParseLinkSpecReadsTheContinuationsOrTheLineItself) {
  // The link is cut in the middle of the file name, so the two pieces must be joined with nothing
  // between them to give "other.dv6".
  const std::vector<model::TextRecord> continuation = {Line("C:\\R&D charts\\oth", 'c'),
                                                       Line("er.dv6 +L:Order", 'c')};
  model::LinkSpec spec;
  ASSERT_EQ(model::ParseLinkSpec(Line("C[Other]&", '&'), continuation, spec), 1);
  EXPECT_EQ(spec.directory, "C:\\R&D charts\\") << "an \"&\" in a name is kept";
  EXPECT_EQ(spec.fileName, "other.dv6");
  EXPECT_EQ(spec.parameters, "L:Order");

  // The same continuations are passed again, but this line carries a link of its own and they are
  // ignored. The two leading ampersands go; the one inside the name stays.
  ASSERT_EQ(model::ParseLinkSpec(Line("O[Doc]&&notes&co.txt", '~'), continuation, spec), 1);
  EXPECT_EQ(spec.fileName, "notes&co.txt") << "a longer text after the caption is the link";
  // A line whose type is neither '&' nor '~' is not read as a link, even though its text looks
  // like one.
  EXPECT_EQ(model::ParseLinkSpec(Line("C[Other]&", 0), continuation, spec), 0);
}

TEST(TextLinkTest, ALinkTextNeedsItsBracketsAndItsBodyFollowsTheAmpersands) {
  model::TextLink link;
  ASSERT_TRUE(model::ParseTextLink("C[Stores]&&/charts/b.dv6", link));
  EXPECT_EQ(link.type, 'C');
  EXPECT_EQ(link.caption, "Stores");
  EXPECT_EQ(link.body, "/charts/b.dv6");
  // A round bracket, a missing closing bracket, an empty text and a lone type letter are all
  // refused.
  for (const char* bad : {"C(Stores)x", "C[Stores", "", "C"})
    EXPECT_FALSE(model::ParseTextLink(bad, link)) << bad;
}

TEST(TextLinkTest, JoinsTheContinuationRecordsOfItsChain) {
  model::TextStore store;
  store.texts = {Line("E[Run]&", '&'), Line("/bin/ru", 'c'), Line("n x", 'c'), Line("BY: Ann", 0),
                 Line("more", 'c')};
  // Records 0 to 4 form one chain that runs on past the link, so the end must be found by line
  // type. Record 4 is of type 'c' again but lies behind the "BY:" line and is not joined.
  for (std::size_t i = 0; i < 4; ++i) store.texts[i].nextRec = static_cast<std::int16_t>(i + 1);
  // The continuations end at the first line of another type.
  EXPECT_EQ(model::JoinedLinkText(store, store.texts[0]), "E[Run]&/bin/run x");
}

TEST(TextLinkTest, HelpLinksNameAFileAndACommand) {
  struct Case {
    std::string body;
    std::string file;
    char command;
    std::string argument;
  };
  // The command letter comes out in upper case, so "+p315" gives 'P'. Blanks before an argument
  // are kept, as "  word" shows, while those after the file name are dropped. Without a command
  // the letter is 0 and the whole text is the file.
  const std::vector<Case> cases = {
      {"C:\\h\\druvan.hlp # 12", "C:\\h\\druvan.hlp", '#', " 12"},
      {"C:\\h\\druvan.hlp +K  word", "C:\\h\\druvan.hlp", 'K', "  word"},
      {"C:\\h\\druvan.hlp +p315", "C:\\h\\druvan.hlp", 'P', "315"},
      {"C:\\h\\druvan.hlp +C", "C:\\h\\druvan.hlp", 'C', ""},
      {"C:\\h\\druvan.hlp ", "C:\\h\\druvan.hlp", 0, ""},
      {"a+b.hlp", "a+b.hlp", 0, ""},  // a command is looked for from the fifth character on
  };
  for (const Case& test : cases) {
    const model::HelpLink link = model::ParseHelpLink(test.body);
    EXPECT_EQ(link.file, test.file) << test.body;
    EXPECT_EQ(link.command, test.command) << test.body;
    EXPECT_EQ(link.argument, test.argument) << test.body;
  }
  int context = 0;
  // Blanks are passed over even between digits, so " 3 15" reads as 315. At least one digit is
  // needed, and a letter or a sign makes the text invalid.
  EXPECT_TRUE(model::ParseHelpContext(" 3 15", context));
  EXPECT_EQ(context, 315);
  for (const char* bad : {"1a2b", "", "  ", "-5"})
    EXPECT_FALSE(model::ParseHelpContext(bad, context)) << bad;
}

TEST(TextLinkTest, ChartLinksNameAPlace) {
  using Place = model::ChartLink::Place;
  struct Case {
    std::string body;
    std::string path;
    Place place;
    std::string name;
    int column, row;
  };
  // The place letter may be in lower case and may follow a blank after the plus. A cell link names
  // just a column, 42, and its row comes out as 7. Labels, targets, unknown parameters and a bare
  // path leave column and row at 1. Blanks behind a name are trimmed.
  const std::vector<Case> cases = {
      {"/c/b.dv6 +L:Goods in", "/c/b.dv6", Place::kLabel, "Goods in", 1, 1},
      {"/c/b.dv6 + T:Dock ", "/c/b.dv6", Place::kTarget, "Dock", 1, 1},
      {"/c/b.dv6 +g42", "/c/b.dv6", Place::kCell, "", 42, 7},
      {"/c/b.dv6 +nonsense", "/c/b.dv6", Place::kCell, "", 1, 1},
      {"/c/b.dv6", "/c/b.dv6", Place::kCell, "", 1, 1},
  };
  for (const Case& test : cases) {
    const model::ChartLink link = model::ParseChartLink(test.body);
    EXPECT_EQ(link.path, test.path) << test.body;
    EXPECT_EQ(link.place, test.place) << test.body;
    EXPECT_EQ(link.name, test.name) << test.body;
    EXPECT_EQ(link.column, test.column) << test.body;
    EXPECT_EQ(link.row, test.row) << test.body;
  }
  EXPECT_EQ(model::DocumentLinkPath(" /d/notes.txt "), "/d/notes.txt");
}

TEST(TextLinkTest, ProgramLinksPassTheirArgumentsAsWritten) {
  struct Case {
    std::string body;
    std::string program;
    Strings arguments;
  };
  // Arguments are split at blanks, and double quotes group words and are then removed. Characters
  // that a shell would act on arrive as plain arguments, because no shell reads the line. An empty
  // pair of quotes still counts as one argument, the empty string.
  const std::vector<Case> cases = {
      {"/bin/stub a \"b c\"", "/bin/stub", {"a", "b c"}},
      {"/bin/stub ; rm -rf ~ | cat $(id) `x` > out", "/bin/stub",
       {";", "rm", "-rf", "~", "|", "cat", "$(id)", "`x`", ">", "out"}},
      {"stub.sh \"\"", "stub.sh", {""}},
      {"stub", "stub", {}},
  };
  for (const Case& test : cases) {
    const model::ProgramLink link = model::ParseProgramLink(test.body);
    EXPECT_EQ(link.program, test.program) << test.body;
    EXPECT_EQ(link.arguments, test.arguments) << test.body;
  }
}

}  // namespace
