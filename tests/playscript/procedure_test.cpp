// The playscript formatter: its reader of the data files, the procedure it lays out from them,
// and the program run as the editor starts it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "playscript/procedure_file.h"
#include "playscript/procedure_html.h"
#include "support/program_run.h"
#include "support/shipped_files.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using playscript::ProcedureRow;
using Kind = playscript::ProcedureRow::Kind;

// A path as the editor writes it: the item's Label, a trigger, a step with a two-line action
// done by the clerk in the office, one combined with it, one left out, a Transport without a
// text of its own that hands over to the item "FILE", and a step whose code has no button.
constexpr char kPathFile[] =
    "Version 6 Druvan Rarozodi Software Playscript\n"
    "ORDER HANDLING\n"
    "01/02/2027\n"
    "order.dv6\n"
    " 1  - 0\n    0    1    5    5    5\nAPPLICATION \n"
    " 1  - 1\n    1    3    5    0    0\n**Letter arrives\n Actor: MAIL ROOM\n Location: \n"
    " 1  - 2\n    1    5    5    0    0\n  Fill in the form||Sign it\n Actor: CLERK\nhLocation: "
    "OFFICE\n"
    " 1  - 3\n    2    6    5    0    0\n<<Add the date\n Actor: \n Location: \n"
    " 1  - 4\n    5    7    5    0    0\nXXCheck twice\n Actor: \n Location: \n"
    " 1  - 5\n    4    9    5    0  999\n|~FILE |~\n Actor: \n Location: DESK\n"
    " 1  - 6\n    5   11    5    0    0\n++Check & file <it>\n Actor: CHIEF\n Location: \n";

// Two segments, the second of which names CLERK as the actor before it. Its first step has an
// empty text and its second no actor, so the tests can see what is skipped and what is taken over
// from the segment's head. Unlike in the file above, the Label step here does have Actor and
// Location lines.
constexpr char kMultiPathFile[] =
    "Version 6 Druvan Rarozodi Software Playscript MultiPath \n"
    "BRANCHES\n12/31/2026\nbranch.dv6\n"
    "\nSeg#=0    LX=1 RX=8 Y=10\nPrevActor=\n"
    "0 - 0\n    0     1    10    10    10\nORDER \n Actor: \n Location: \n"
    "0 - 1\n    3     5    10     0     0\nMOVE \n Actor: CLERK\n Location: \n"
    "\nSeg#=1    LX=9 RX=13 Y=12\nPrevActor=CLERK\n"
    "1 - 0\n   10     8    10     9    12\n\n Actor: \n Location: \n"
    "1 - 1\n    4    10    12     0     0\nTO STORE \n Actor: \n Location: STORE\n";

// Uses at() so that a row that is missing fails the test with an exception instead of reading past
// the end.
std::vector<std::string> Texts(const std::vector<ProcedureRow>& rows, int i) {
  return rows.at(static_cast<std::size_t>(i)).what;
}

TEST(ProcedureFileTest, APathIsReadIntoItsStepsWithTheirPeople) {
  const playscript::ProcedureRead read = playscript::ReadProcedure(kPathFile);
  ASSERT_TRUE(read.procedure) << read.error;
  const playscript::Procedure& p = *read.procedure;
  EXPECT_FALSE(p.multiPath);
  EXPECT_EQ(p.title, (reports::PlayscriptTitle{"ORDER HANDLING", "01/02/2027", "order.dv6"}));
  ASSERT_EQ(p.sections.size(), 1u);
  const auto& steps = p.sections[0].steps;
  // The reader keeps all seven steps, the one marked XX among them; leaving out and combining
  // happen later, when the rows are made.
  ASSERT_EQ(steps.size(), 7u);
  // The head " 1  - 0" gives its first three characters as the label, with the spaces kept.
  EXPECT_EQ(steps[0].label, " 1 ");
  EXPECT_FALSE(steps[0].people);  // a Label has no actor lines
  // The last flag comes from the "h" in front of "Location:" in the data; the Actor line has a
  // space in that place, so its flag is false.
  EXPECT_EQ(steps[2].people, (reports::StepPeople{"CLERK", "OFFICE", false, true}));
  EXPECT_EQ(steps[5].b, 999);
}

TEST(ProcedureFileTest, TheProcedureShowsEachStepWithWhoActsWhatIsDoneAndWhere) {
  const playscript::ProcedureRead read = playscript::ReadProcedure(kPathFile);
  ASSERT_TRUE(read.procedure) << read.error;
  // SectionRows counts on from this number and leaves the last one used in it, so it must start at
  // 0 for the first section.
  int number = 0;
  const std::vector<ProcedureRow> rows =
      playscript::SectionRows(read.procedure->sections[0], number);
  // Seven steps become five rows. The text after "<<" joins the clerk's row, and the XX step
  // vanishes without using a number. The Transport has no actor and takes CLERK from above; the
  // last step has no location and takes DESK. The item and the trigger carry 0 because they are
  // not numbered.
  const std::vector<ProcedureRow> expected = {
      {Kind::Item, 0, "", {"APPLICATION"}, ""},
      {Kind::Trigger, 0, "MAIL ROOM", {"Letter arrives"}, ""},
      {Kind::Step, 1, "CLERK", {"Fill in the form", "Sign it", "Add the date"}, "OFFICE"},
      {Kind::Step, 2, "CLERK", {"(Transport)", "Hands over to FILE"}, "DESK"},
      {Kind::Step, 3, "CHIEF", {"Check & file <it>"}, "DESK"},
  };
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(number, 3);
  const std::string html = playscript::ProcedureHtml(*read.procedure);
  EXPECT_NE(html.find("<h1>ORDER HANDLING</h1>"), std::string::npos);
  EXPECT_NE(html.find("<td>Fill in the form<br>Sign it<br>Add the date</td>"), std::string::npos);
  // The text from the data file must be escaped, or "<it>" would be read as a tag.
  EXPECT_NE(html.find("Check &amp; file &lt;it&gt;"), std::string::npos);
  EXPECT_EQ(html.find("Check twice"), std::string::npos);
}

TEST(ProcedureFileTest, AMultiPathFileHasASectionForEachSegment) {
  const playscript::ProcedureRead read = playscript::ReadProcedure(kMultiPathFile);
  ASSERT_TRUE(read.procedure) << read.error;
  const playscript::Procedure& p = *read.procedure;
  EXPECT_TRUE(p.multiPath);
  ASSERT_EQ(p.sections.size(), 2u);
  // The values follow the order of the segment's head, number, left, right and row, with the actor
  // from the PrevActor line last.
  EXPECT_EQ(p.sections[1].segment, (reports::PlayscriptSegment{1, 9, 13, 12, "CLERK"}));
  int number = 0;
  const auto first = playscript::SectionRows(p.sections[0], number);
  // The counter goes on from the first section, where MOVE was step 1, so TO STORE becomes step 2.
  const auto second = playscript::SectionRows(p.sections[1], number);
  EXPECT_EQ(Texts(first, 0), std::vector<std::string>{"ORDER"});
  EXPECT_EQ(first.at(1).who, "CLERK");
  // The Alternative without a text is no step; the segment's steps number on.
  ASSERT_EQ(second.size(), 1u);
  // The step's own Actor line is empty, and SectionRows sees nothing of the first section, so
  // CLERK can only come from the segment's PrevActor line.
  EXPECT_EQ(second[0], (ProcedureRow{Kind::Step, 2, "CLERK", {"TO STORE"}, "STORE"}));
  // The heading counts segments from one, so Seg#=1 is shown as 2, and turns the row number into a
  // letter: Y=12 is L, the twelfth.
  EXPECT_NE(playscript::ProcedureHtml(p).find("<h2>Segment 2: row L, columns 9 to 13</h2>"),
            std::string::npos);
}

TEST(ProcedureFileTest, BadFilesAreRefusedWithTheLineWhereReadingStopped) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::string title = "Version 6 Druvan Rarozodi Software Playscript\nP\nD\nF\n";
  const std::string multi = "Version 6 Druvan Rarozodi Software Playscript MultiPath \nP\nD\nF\n";
  for (const Case& c : std::vector<Case>{
           {"", "line 1: the file is empty"},
           {"Some other file\n", "line 1: not a playscript data file"},
           {"Version 6 Druvan Rarozodi Software Playscript\nP\n",
            "line 3: the file ends before the end of the title lines"},
           {title + " 1  - x\n", "line 5: not the head of a step"},
           {title + " 1  - 1\n    1    5\n", "line 6: not the five numbers of a step"},
           {title + " 1  - 1\n   77    5    5    0    0\nT\n", "line 6: no symbol has kind 77"},
           {title + " 1  - 1\n    1    5    5    0    0\n",
            "line 7: the file ends before the step's text"},
           {title + " 1  - 1\n    1    5    5    0    0\nT\n Actor: A\n",
            "line 9: the file ends before the step's actor and location"},
           {title + " 1  - 1\n    1    5    5    0    0\nT\nxActor: A\n Location: L\n",
            "line 8: not the step's Actor line"},
           {multi + "0 - 0\n", "line 5: a step before the first segment"},
           {multi + "\nSeg#=0 LX=1\nPrevActor=\n", "line 6: not a segment head"},
           {multi + "\nSeg#=0    LX=1 RX=8 Y=10\n",
            "line 7: the file ends before the segment's actor"},
       }) {
    const playscript::ProcedureRead read = playscript::ReadProcedure(c.text);
    EXPECT_FALSE(read.procedure) << c.text;
    EXPECT_EQ(read.error, c.error) << c.text;
  }
}

TEST(ProcedureFileTest, EveryCutOfAGoodFileIsReadOrRefusedWithoutHarm) {
  for (const std::string_view file :
       {std::string_view(kPathFile), std::string_view(kMultiPathFile)}) {
    // Cuts the file after each byte count from 0 to one short of the whole, so the end falls
    // inside numbers and names as well as between lines.
    for (std::size_t n = 0; n < file.size(); ++n) {
      const playscript::ProcedureRead read = playscript::ReadProcedure(file.substr(0, n));
      // Exactly one of the two must be there: a procedure without an error, or an error without a
      // procedure.
      EXPECT_NE(read.procedure.has_value(), !read.error.empty()) << n;
      // A cut can still leave a readable procedure with fewer steps, and laying that out must not
      // fail either.
      if (read.procedure) playscript::ProcedureHtml(*read.procedure);
    }
  }
}

class PlayscriptProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("druvan_playscript_program_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path Write(const std::string& name, std::string_view text) {
    // The stream is a temporary that closes with this statement, so the program started next finds
    // the whole text.
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return folder_ / name;
  }
  // Starts the built program as a process of its own, so the tests see its exit code and what it
  // wrote to each of its two output streams.
  testing_support::ProgramRun Run(const std::vector<std::string>& args) {
    std::vector<std::string> command{
        (testing_support::ShippedFilesFolder() / "playscript").string()};
    command.insert(command.end(), args.begin(), args.end());
    return testing_support::RunProgram(command);
  }

  fs::path folder_;
};

TEST_F(PlayscriptProgramTest, WritesTheProcedureAsHtmlAndPdfBesideTheDataFile) {
  const fs::path data = Write("DrvPsc.dat", kPathFile);
  const testing_support::ProgramRun run = Run({"--no-open", data.string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  // The results take the data file's name with another extension: DrvPsc.dat gives DrvPsc.html and
  // DrvPsc.pdf in the same folder.
  const std::string html = FileText(folder_ / "DrvPsc.html");
  EXPECT_NE(
      html.find(
          "<td>CLERK</td><td>Fill in the form<br>Sign it<br>Add the date</td><td>OFFICE</td>"),
      std::string::npos)
      << html;
  EXPECT_EQ(FileText(folder_ / "DrvPsc.pdf").substr(0, 5), "%PDF-");
}

TEST_F(PlayscriptProgramTest, BadFilesAndUsageErrorsAreToldOnStandardError) {
  // The cut falls within the text line of the clerk's step, before its Actor and Location lines,
  // so the data begins well and ends inside a step.
  const testing_support::ProgramRun truncated =
      Run({"--no-open", Write("cut.dat", std::string_view(kPathFile).substr(
                                             0, std::string_view(kPathFile).find("Fill in")))
                            .string()});
  EXPECT_EQ(truncated.exitCode, 1);
  EXPECT_NE(truncated.err.find("cut.dat: line"), std::string::npos) << truncated.err;
  // A refused file must leave no half-made page beside the data.
  EXPECT_FALSE(fs::exists(folder_ / "cut.html"));

  const testing_support::ProgramRun missing = Run({"--no-open", (folder_ / "none.dat").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;

  // No argument, an option without a file, two files, and an unknown option. The first element
  // spells out its type, which makes the compiler take the braced lists after it as argument lists
  // too.
  for (const std::vector<std::string>& usage :
       {std::vector<std::string>{}, {"--no-open"}, {"a.dat", "b.dat"}, {"--open", "a.dat"}}) {
    const testing_support::ProgramRun run = Run(usage);
    // Code 2 is for a wrong command line and 1 for a file that can't be read. The files named here
    // don't exist, so getting 2 shows that the arguments are checked before a file is opened.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("usage: playscript"), std::string::npos);
  }
}

}  // namespace
