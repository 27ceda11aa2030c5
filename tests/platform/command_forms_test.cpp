/*
 * Checks how a table of command forms turns a command line into a handler call, an error with
 * usage text, or help, and how the same table is laid out as a manual page. RunWith feeds
 * arguments to RunCommandForm and gathers the code and both streams in an Outcome. The handler
 * RunForm leaves its arguments in the shared list runs, so a test clears that list before each run
 * it means to inspect. The layout tests call UsageText and ManualPage directly and compare exact
 * text.
 */
#include "platform/command_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace {

// The arguments each run of a form got.
std::vector<std::vector<std::string>> runs;

// Returns 7 because help and version give 0 and a wrong command line gives 2, so a 7 can only have
// come from the handler.
int RunForm(std::span<const std::string> arguments) {
  runs.emplace_back(arguments.begin(), arguments.end());
  return 7;
}

// The first form has no option word and no handler: a command line that fits it runs nothing and
// is left to the caller.
constexpr platform::CommandForm kForms[] = {
    {"", "[CHART]", "open the chart"},
    {"--one", "A", "take one", RunForm},
    {"--two", "A [B]", "take one or two", RunForm},
};

constexpr platform::ProgramForms kProgram = {
    .program = "prog",
    .summary = "test program",
    .description = "Runs tests.",
    .forms = kForms,
};

struct Outcome {
  // Empty when RunCommandForm leaves the command line to its caller, which differs from a code of
  // 0.
  std::optional<int> code;
  std::string out;
  std::string err;
};

// A program whose forms share their first word.
constexpr platform::CommandForm kFamilyForms[] = {
    {"--kind first", "A", "the first of a family", RunForm},
    {"--kind second", "A B", "the second of a family", RunForm},
    {"--kindly", "", "an option that only starts like the family", RunForm},
};

// RunWith passes "prog" as argv[0] here too, so errors that begin with "fam:" show that the name
// comes from the table.
constexpr platform::ProgramForms kFamilyProgram = {
    .program = "fam",
    .summary = "family test program",
    .description = "Runs tests.",
    .forms = kFamilyForms,
};

// Takes args by value because argv points into its strings, which must be writable and live
// through the call. The program name goes in before any pointer is taken, since an insert can move
// the strings.
Outcome RunWith(std::vector<std::string> args, const platform::ProgramForms& program = kProgram) {
  args.insert(args.begin(), "prog");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  // The closing null is not counted in argc: {"--one", "a"} gives an argc of 3 and four entries in
  // argv.
  argv.push_back(nullptr);
  std::ostringstream out, err;
  Outcome outcome;
  outcome.code =
      platform::RunCommandForm(program, static_cast<int>(args.size()), argv.data(), out, err);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

TEST(CommandFormsTest, RunsTheFormTheFirstArgumentNames) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> code;
    std::vector<std::string> ranWith;  // the arguments the form got, when it ran
  } cases[] = {
      {{}, std::nullopt, {}},
      {{"plan.dv6"}, std::nullopt, {}},
      {{"my", "plan", "--one"}, std::nullopt, {}},  // an option counts only first
      {{"--one", "a"}, 7, {"a"}},
      {{"--two", "a"}, 7, {"a"}},
      {{"--two", "a", "b"}, 7, {"a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    runs.clear();
    const Outcome outcome = RunWith(c.args);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.err, "");
    if (c.code) {
      // An ASSERT, so that runs[0] is not read when the list is empty.
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_EQ(runs[0], c.ranWith);
    } else {
      EXPECT_TRUE(runs.empty());
    }
  }
}

// The bracketed argument is optional, so --two accepts one or two arguments and fails with none or
// three. A lone "-" counts as an unknown option, not as a chart name.
TEST(CommandFormsTest, AWrongCommandLineShowsWhyAndTheUsageOnErrorWithCodeTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string why;
  } cases[] = {
      {{"--bogus"}, "prog: unknown option --bogus\n"},
      {{"-"}, "prog: unknown option -\n"},
      {{"--one"}, "prog: --one takes A\n"},
      {{"--one", "a", "b"}, "prog: --one takes A\n"},
      {{"--two"}, "prog: --two takes A [B]\n"},
      {{"--two", "a", "b", "c"}, "prog: --two takes A [B]\n"},
      {{"--help", "x"}, "prog: --help takes no arguments\n"},
      {{"--version", "x"}, "prog: --version takes no arguments\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    runs.clear();
    const Outcome outcome = RunWith(c.args);
    EXPECT_EQ(outcome.code, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.why + platform::UsageText(kProgram));
    EXPECT_TRUE(runs.empty());
  }
}

// Words are matched whole: --kindly is its own form although it starts with --kind. An unknown
// second word is named together with the first, while a known pair with too few arguments reports
// what that form takes.
TEST(CommandFormsTest, AFamilyOfFormsIsChosenByItsSecondWord) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::vector<std::string> ranWith;
    std::string err;  // the reason, before the usage
  } cases[] = {
      {{"--kind", "first", "a"}, 7, {"a"}, ""},
      {{"--kind", "second", "a", "b"}, 7, {"a", "b"}, ""},
      {{"--kindly"}, 7, {}, ""},
      {{"--kind"}, 2, {}, "fam: unknown option --kind\n"},
      {{"--kind", "third", "a"}, 2, {}, "fam: unknown option --kind third\n"},
      {{"--kind", "second", "a"}, 2, {}, "fam: --kind second takes A B\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    runs.clear();
    const Outcome outcome = RunWith(c.args, kFamilyProgram);
    EXPECT_EQ(outcome.code, c.code);
    if (c.code == 7) {
      EXPECT_EQ(outcome.err, "");
      ASSERT_EQ(runs.size(), 1u);
      EXPECT_EQ(runs[0], c.ranWith);
    } else {
      EXPECT_EQ(outcome.err, c.err + platform::UsageText(kFamilyProgram));
      EXPECT_TRUE(runs.empty());
    }
  }
  EXPECT_NE(platform::UsageText(kFamilyProgram).find("fam --kind second A B"), std::string::npos);
}

TEST(CommandFormsTest, HelpAndVersionGoToStandardOutput) {
  const Outcome help = RunWith({"--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out, platform::HelpText(kProgram));
  EXPECT_TRUE(
      help.out.starts_with("prog " + std::string(platform::ProgramVersion()) + ": test program\n"));
  EXPECT_NE(help.out.find(platform::UsageText(kProgram)), std::string::npos);

  const Outcome version = RunWith({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, "prog " + std::string(platform::ProgramVersion()) + "\n");
  EXPECT_EQ(version.err, "");
}

// Descriptions start two spaces after the longest call: "prog --two A [B]" has 16 characters, so
// with the indent of 2 they begin after 20. The help and version lines are added without being in
// the table.
TEST(CommandFormsTest, UsageListsEveryFormInOneColumn) {
  EXPECT_EQ(platform::UsageText(kProgram),
            "Usage:\n"
            "  prog [CHART]      open the chart\n"
            "  prog --one A      take one\n"
            "  prog --two A [B]  take one or two\n"
            "  prog --help       show this help\n"
            "  prog --version    show the version\n");
}

// A table too wide for one column of an 80-column terminal: each call on its own line, its
// description wrapped below it, no line wider than the terminal.
TEST(CommandFormsTest, UsageTooWideForOneColumnPutsDescriptionsUnderTheirCalls) {
  // The call is 56 characters long, so one column would leave only 20 of 80 for the description.
  // The layout is chosen for the whole table, which is why the short --help is split as well. The
  // first wrapped line ends at 77, as "summary," would take it to 86.
  static constexpr platform::CommandForm kWideForms[] = {
      {"--report data", "CHART --path CELLS [--detail] [--csv]",
       "write the data report of the path through CELLS to standard output: its summary, its "
       "detail, or its delimited form",
       RunForm},
  };
  // Both tables are static because a constexpr object can refer only to storage with a fixed
  // address.
  static constexpr platform::ProgramForms kWideProgram = {"wide", "a wide program", "", kWideForms};
  const std::string usage = platform::UsageText(kWideProgram);
  EXPECT_EQ(usage,
            "Usage:\n"
            "  wide --report data CHART --path CELLS [--detail] [--csv]\n"
            "      write the data report of the path through CELLS to standard output: its\n"
            "      summary, its detail, or its delimited form\n"
            "  wide --help\n"
            "      show this help\n"
            "  wide --version\n"
            "      show the version\n");
}

// Literal words are bold, argument names italic and brackets plain, with each hyphen escaped as
// \-. An entry leaves out the program name and turns its description into a sentence: "take one or
// two" becomes "Take one or two."
TEST(CommandFormsTest, ManualPageHasASynopsisLineAndAnEntryForEachForm) {
  const std::string page = platform::ManualPage(kProgram);
  EXPECT_TRUE(page.starts_with(".TH PROG 1 "));
  EXPECT_NE(page.find(".SH NAME\nprog \\- test program\n"), std::string::npos);
  EXPECT_NE(page.find(".SH SYNOPSIS\n"
                      "\\fBprog\\fR [\\fICHART\\fR]\n.br\n"
                      "\\fBprog \\-\\-one\\fR \\fIA\\fR\n.br\n"
                      "\\fBprog \\-\\-two\\fR \\fIA\\fR [\\fIB\\fR]\n.br\n"
                      "\\fBprog \\-\\-help\\fR\n.br\n"
                      "\\fBprog \\-\\-version\\fR\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find(".TP\n\\fB\\-\\-two\\fR \\fIA\\fR [\\fIB\\fR]\nTake one or two.\n"),
            std::string::npos);
  EXPECT_NE(page.find(".TP\n\\fB\\-\\-version\\fR\nShow the version.\n"), std::string::npos);
}

// In roff a line that starts with a dot or an apostrophe is a request. The zero-width \& in front
// makes it plain text, and \e prints a backslash that would otherwise begin an escape.
TEST(CommandFormsTest, ManualPageTextCannotBeReadAsRequests) {
  constexpr platform::CommandForm forms[] = {{"--x", "", ".so /etc/passwd \\ and more", RunForm}};
  const platform::ProgramForms program = {
      .program = "p", .summary = "a\\b", .description = "'br no break", .forms = forms};
  const std::string page = platform::ManualPage(program);
  EXPECT_NE(page.find("\n\\&.so /etc/passwd \\e and more.\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\np \\- a\\eb\n"), std::string::npos);
  EXPECT_NE(page.find("\n\\&'br no break\n"), std::string::npos);
}

}  // namespace
