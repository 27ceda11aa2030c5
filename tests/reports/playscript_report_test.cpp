// The playscript data files on charts built in code: the single-path print and reprint over a
// selected path, and the multi-path file over a segment group, compared line by line with the
// layouts the playscript program reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/path_marks.h"
#include "model/path_selection.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "reports/playscript_data.h"
#include "reports/playscript_multi_path.h"
#include "reports/playscript_print.h"
#include "reports/printed_steps.h"
#include "support/branch_chart.h"
#include "support/chart_builder.h"
#include "support/procedure_chart.h"
#include "support/file_text.h"

namespace {

namespace fs = std::filesystem;
using testing_support::FileText;
using testing_support::BranchChart;
using testing_support::ProcedureChart;

// The "label - number" lines of a data file, in order.
std::vector<std::string> StepHeads(const std::string& text) {
  // The colon test keeps out the Actor and Location lines, which may hold a dash. Heads of the
  // single-path file such as " 1  - 0" pass the length test; those of the multi-path file, "0 -
  // 0", have just five characters and would be dropped.
  std::vector<std::string> heads;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.size() > 5 && line.find(" - ") != std::string::npos &&
        line.find(':') == std::string::npos)
      heads.push_back(line);
  return heads;
}

// Owns a folder that exists as long as the object does; its contents go with it.
class WorkFolder {
 public:
  WorkFolder() {
    // The counter gives two folders in one process different names, so a test never finds files of
    // another.
    static int serial = 0;
    path_ = fs::temp_directory_path() /
            ("druvan_playscript_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(path_);
  }
  ~WorkFolder() { fs::remove_all(path_); }
  // Ends in a slash, as the builders take the folder as a text to which names are added.
  std::string dir() const { return path_.string() + "/"; }
  fs::path operator/(std::string_view name) const { return path_ / name; }

 private:
  fs::path path_;
};

class PlayscriptPrintTest : public ::testing::Test {
 protected:
  // Each test starts in the middle of selecting, with the Originate's row clicked. A message
  // number of 0 means the click was accepted.
  void SetUp() override {
    ASSERT_EQ(selection_.StartPlayscript().number, 0);
    ASSERT_EQ(selection_.Click(ProcedureChart::kOriginateColumn, ProcedureChart::kRow).number, 0);
  }
  model::Chart& chart() { return procedure_.chart(); }
  reports::PlayscriptBuild Print() {
    return reports::BuildPlayscriptPrint(chart(), selection_, work_.dir());
  }
  reports::PlayscriptBuild Reprint() {
    return reports::BuildPlayscriptReprint(chart(), selection_, work_.dir());
  }
  std::string Data() { return FileText(work_ / reports::kPlayscriptDataFile); }
  std::string Printed() { return FileText(work_ / reports::kPrintedStepsFile); }

  ProcedureChart procedure_;
  WorkFolder work_;
  // The initializer uses procedure_ and work_, so both must be declared above it; members are set
  // up in the order they are declared.
  model::PathSelection selection_{procedure_.chart(), work_.dir()};
};

// The header, then each step: its group label and number, kind, column, row, a and b, its text,
// and for a symbol who acts and where.
constexpr char kHeader[] =
    "Version 6 Druvan Rarozodi Software Playscript\n"
    "ORDER HANDLING\n"
    "01/02/2027\n"
    "order.dv6\n";
// The Label heads its group as number 0, and counting starts at 1 with the symbol after it. The
// numbers read kind 0, column 1, row 5, then a and b.
constexpr char kLabelStep[] =
    " 1  - 0\n"
    "    0    1    5    5    5\n"
    "APPLICATION \n";
constexpr char kOriginateStep[] =
    " 1  - 1\n"
    "    1    5    5    0    0\n"
    "  Fill in the form||Sign it\n"
    " Actor: CLERK\n"
    " Location: OFFICE\n";
// The Actor and Location lines are written even when nothing is known for them, so a symbol takes
// the same lines either way.
constexpr char kTransportStep[] =
    " 1  - 2\n"
    "    4    7    5    0    0\n"
    "TO DESK \n"
    " Actor: \n"
    " Location: \n";
constexpr char kInspectStep[] =
    " 1  - 3\n"
    "    5    9    5    0    0\n"
    "CHECK \n"
    " Actor: \n"
    " Location: \n";

TEST_F(PlayscriptPrintTest, PrintWritesEveryStepOfThePathAndKeepsTheLinesItTook) {
  // The slots appear in the printed lines below, so the test depends on the Label being in slot 2
  // and the Originate in slot 1.
  ASSERT_EQ(procedure_.label().slot, 2);
  ASSERT_EQ(procedure_.originate().slot, 1);
  const reports::PlayscriptBuild built = Print();
  EXPECT_EQ(built.result, 1);
  EXPECT_EQ(built.message.number, 0);
  EXPECT_EQ(built.dataFile, (work_ / "DrvPsc.dat").string());
  EXPECT_EQ(Data(),
            std::string(kHeader) + kLabelStep + kOriginateStep + kTransportStep + kInspectStep);
  // The first line splits into group "_1_", step 001, table 03, slot 00002, column 00001, row
  // 00005, a 00005 and b 00005. Blanks in the group label are written as underscores.
  EXPECT_EQ(Printed(),
            "_1_001030000200001000050000500005\n"
            "_1_001010000100005000050000000000\n"
            "_1_001010000200007000050000000000\n"
            "_1_001010000300009000050000000000\n");
  // The clicks are over; what was printed is no longer marked.
  EXPECT_EQ(selection_.click(), model::SelectionClick::None);
  EXPECT_EQ(model::PathMarkOf(chart(), procedure_.originate()), model::kUnmarked);
}

TEST_F(PlayscriptPrintTest, AnExcludedStepIsLeftOutOfBothFilesAndOfTheReprint) {
  // Excluding is done while the path is still being selected; a print would end the selection.
  ASSERT_EQ(selection_.StartExclusion().number, 0);
  selection_.Click(ProcedureChart::kTransportColumn, ProcedureChart::kRow);
  ASSERT_EQ(model::PathMarkOf(chart(), procedure_.transport()), model::kMarkExcluded);
  ASSERT_EQ(Print().result, 1);
  std::string inspect = kInspectStep;
  // Numbers close up over the gap: with the Transport left out the Inspect is 2 and not 3.
  inspect.replace(inspect.find("- 3"), 3, "- 2");
  const std::string expected = std::string(kHeader) + kLabelStep + kOriginateStep + inspect;
  EXPECT_EQ(Data(), expected);
  // 00007 is the Transport's column as a five-digit field, so finding none shows that its line is
  // missing.
  EXPECT_EQ(Printed().find("00007"), std::string::npos);

  // With the first data file gone, the comparison can only succeed on what the reprint writes.
  fs::remove(work_ / reports::kPlayscriptDataFile);
  const reports::PlayscriptBuild again = Reprint();
  EXPECT_EQ(again.result, 1);
  EXPECT_EQ(Data(), expected);
}

TEST_F(PlayscriptPrintTest, ReprintRefusesWhileSelectingAndWhenNothingPrintedIsLeft) {
  // SetUp left the selection open, so this is the refusal with result 0; the call after it must
  // refuse the same way.
  EXPECT_EQ(Reprint().result, 0);
  EXPECT_EQ(Reprint().message, model::SelectionMessage::Error(79));
  // Printing ends the selection, which clears the way for the second refusal, result -1 with
  // another message.
  ASSERT_EQ(Print().result, 1);
  // The chart changed: what was printed is discarded.
  reports::DiscardPlayscriptOutput(work_.dir());
  const reports::PlayscriptBuild refused = Reprint();
  EXPECT_EQ(refused.result, -1);
  EXPECT_EQ(refused.message, model::SelectionMessage::Error(77));
  EXPECT_TRUE(refused.dataFile.empty());
}

TEST_F(PlayscriptPrintTest, ReprintRepeatsThePrintAfterANewSelectionWasStartedAndEnded) {
  ASSERT_EQ(Print().result, 1);
  const std::string printed = Data();
  // Reprint works from the printed steps file, not from the selection, so a new one that is
  // started and dropped changes nothing. It has to be ended, because a reprint is refused while it
  // is open.
  ASSERT_EQ(selection_.StartPlayscript().number, 0);
  selection_.End();
  ASSERT_EQ(Reprint().result, 1);
  EXPECT_EQ(Data(), printed);
}

TEST_F(PlayscriptPrintTest, PrintWithoutAPathFileOrWithoutRoomForItsFilesFails) {
  // Print reads the path from the file the selection keeps, so without it there is nothing to
  // list.
  fs::remove(work_ / model::kPlayscriptPathFile);
  const reports::PlayscriptBuild unread = Print();
  EXPECT_EQ(unread.result, -1);
  EXPECT_EQ(unread.message, model::SelectionMessage::Error(77));

  model::PathSelection fresh(chart(), work_.dir());
  ASSERT_EQ(fresh.StartPlayscript().number, 0);
  // The selection's own folder exists and holds its path file; just the output folder is missing.
  // That is why the message is 78 and not 77.
  const reports::PlayscriptBuild failed =
      reports::BuildPlayscriptPrint(chart(), fresh, work_.dir() + "missing/");
  EXPECT_EQ(failed.result, -1);
  EXPECT_EQ(failed.message, model::SelectionMessage::Error(78));
}

TEST_F(PlayscriptPrintTest, ReprintReadsOnlyWellFormedLinesOfRecordsStillThere) {
  ASSERT_EQ(Print().result, 1);
  {
    // The inner block closes the stream, so the added lines are in the file before the reprint
    // reads it.
    std::ofstream out(work_ / reports::kPrintedStepsFile, std::ios::app);
    out << "_1_100010000300009000050000000000\n"  // no step 100
        << "_1_001010099900009000050000000000\n"  // no record in that slot
        << "_1_00101000030000900005000000000\n"   // cut short
        << "garbage\n";
  }
  const reports::PlayscriptBuild again = Reprint();
  // Bad lines do not fail the reprint: it lists the good ones and gives the number left out, 4, in
  // the message.
  EXPECT_EQ(again.result, 1);
  EXPECT_EQ(again.message.number, model::kMsgPathLinesLeftOut);
  EXPECT_EQ(again.message.insert, "4");
  EXPECT_EQ(Data(),
            std::string(kHeader) + kLabelStep + kOriginateStep + kTransportStep + kInspectStep);
}

TEST_F(PlayscriptPrintTest, AStepOverAnEffectLineHandsOverToTheItemItReaches) {
  // A second item on row 8 whose Handle the Transport's Effect line reaches, its location line
  // hidden on the chart.
  testing_support::ChartBuilder more(chart());
  const int file = more.RowElement(model::kLabel, 1, 8);
  more.Line(model::kSolidLine, 4, 8, 10, 8);
  const int store = more.Symbol(model::kHandle, 7, 8);
  // Leads down from the Transport at column 7, row 5 to the Handle of the second item on row 8.
  more.Line(model::kEffect, 7, 5, 7, 8);
  model::SetSymbolText(chart(), model::kLabel, file, {{"FILE", 0}}, model::kPlaceLeftBelow);
  model::SetSymbolText(chart(), model::kHandle, store, {{"STORE", 0}, {"WHERE: SHELF", 'h'}},
                       model::kPlaceLeftBelow);
  // SetUp clicked before these symbols were drawn, so the path is picked again to take in the
  // Effect line.
  ASSERT_EQ(selection_.StartPlayscript().number, 0);
  ASSERT_EQ(selection_.Click(ProcedureChart::kOriginateColumn, ProcedureChart::kRow).number, 0);
  ASSERT_EQ(Print().result, 1);
  std::string inspect = kInspectStep;
  inspect.replace(inspect.find("- 3"), 3, "- 4");
  // The hand-over gets a number of its own after the Transport, which moves the Inspect on to 4.
  // It names the item and the Handle, is marked by 999 as b, and the leading h on Location comes
  // from the hidden 'h' line.
  const std::string handOver =
      " 1  - 3\n"
      "    3    7    8    0  999\n"
      "|~FILE |~STORE \n"
      " Actor: \n"
      "hLocation: SHELF\n";
  EXPECT_EQ(Data(), std::string(kHeader) + kLabelStep + kOriginateStep + kTransportStep + handOver +
                        inspect);
  // The reprint names the item by its text lines.
  ASSERT_EQ(Reprint().result, 1);
  std::string reprinted = handOver;
  // The nine characters replaced lose one blank: print writes "FILE " and reprint "FILE".
  reprinted.replace(reprinted.find("|~FILE |~"), 9, "|~FILE|~");
  EXPECT_NE(Data().find(reprinted), std::string::npos) << Data();
}

TEST_F(PlayscriptPrintTest, AfterTheFlowLeavesARowTheEarlierStepEndsBeforeIt) {
  // The path leaves row 5 over the Transport's Effect line for the Handle of the item on row 8:
  // the first step ends before the Transport, so it and the Inspect are not listed. The second
  // step heads its group with the start of the item it reaches.
  testing_support::ChartBuilder more(chart());
  more.RowElement(model::kLabel, 1, 8);
  more.Line(model::kSolidLine, 4, 8, 10, 8);
  more.Symbol(model::kHandle, 7, 8);
  more.Line(model::kEffect, 7, 5, 7, 8);
  // A second click in the same selection adds step 2, here on the row the Effect line leads to.
  ASSERT_EQ(selection_.Click(7, 8).number, 0);
  // The Transport is at column 7, so step 1 ends at 6, just before it.
  ASSERT_EQ(selection_.playscript().stepEnd(1), 6);
  ASSERT_EQ(Print().result, 1);
  const std::string data = Data();
  EXPECT_EQ(StepHeads(data), (std::vector<std::string>{" 1  - 0", " 1  - 1", " 2  - 0", " 2  - 1"}))
      << data;
  EXPECT_EQ(data.find("TO DESK"), std::string::npos);
  EXPECT_EQ(data.find("CHECK"), std::string::npos);
  // Here b is 0 and not 999: the Handle is an ordinary symbol of step 2 and not a hand-over inside
  // step 1.
  EXPECT_NE(data.find(" 2  - 1\n    3    7    8    0    0\n"), std::string::npos) << data;
}

TEST(PrintedStepLineTest, ReadsBackWhatItWritesAndRefusesOutOfRangeFields) {
  // The values differ from field to field, so two fields changing places would show. 12 and 'B'
  // give the group, 7 becomes 007, table 1 becomes 01, slot 42 becomes 00042, and the last flag
  // adds " Out".
  const model::PlayscriptPathLine out{12, 'B', 7, {1, 42}, 300, 17, 0, 999, true};
  const std::string text = reports::PrintedStepLine(out);
  EXPECT_EQ(text, "12B007010004200300000170000000999 Out\n");
  model::PlayscriptPathLine read;
  ASSERT_EQ(reports::ParsePrintedStepLine(text, read), 1);
  EXPECT_EQ(read, out);
  struct Case {
    const char* text;
    const char* why;
  };
  // The first two cases have the right length and digits throughout; it is the values that are
  // refused, step 0 and table 4. The others fail by length or by a character that is not a digit.
  for (const Case& c : {Case{"_1_000010000300009000050000000000", "step 0"},
                        Case{"_1_001040000300009000050000000000", "table 4"},
                        Case{"_1_0010100003099990000500000000000", "too long"},
                        Case{"_1_00101000030000900005000000000x", "not a digit"},
                        Case{"_1_001010000300009 00050000000000", "a blank"}, Case{"", "empty"}}) {
    EXPECT_EQ(reports::ParsePrintedStepLine(c.text, read), 0) << c.why;
  }
}

TEST(PlayscriptReprintTest, NumbersOnThroughEveryGroupWherePrintStartsEachAgain) {
  BranchChart rows;
  WorkFolder work;
  model::PathSelection selection(rows.chart(), work.dir());
  ASSERT_EQ(selection.StartPlayscript().number, 0);
  // The two clicks take the flow from row 10 onto row 12, which makes two groups.
  ASSERT_EQ(selection.Click(5, 10).number, 0);
  ASSERT_EQ(selection.Click(10, 12).number, 0);
  ASSERT_EQ(reports::BuildPlayscriptPrint(rows.chart(), selection, work.dir()).result, 1);
  // Both builds write the same file name, so the first result has to be read before the reprint
  // replaces it.
  const std::vector<std::string> printed = StepHeads(FileText(work / "DrvPsc.dat"));
  ASSERT_EQ(reports::BuildPlayscriptReprint(rows.chart(), selection, work.dir()).result, 1);
  const std::vector<std::string> reprinted = StepHeads(FileText(work / "DrvPsc.dat"));
  // Row 10: the Label heads group 1, then the Handle. Row 12: the Alternative reaching it, the
  // Transport, the Inspect and the Rejoin leaving it, group 2.
  EXPECT_EQ(printed, (std::vector<std::string>{" 1  - 0", " 1  - 1", " 2  - 1", " 2  - 2",
                                               " 2  - 3", " 2  - 4"}));
  // Group 1 ends at 1. The reprint goes on with 2 in group 2, where the print began again at 1, so
  // its numbers there are one higher.
  EXPECT_EQ(reprinted, (std::vector<std::string>{" 1  - 0", " 1  - 1", " 2  - 2", " 2  - 3",
                                                 " 2  - 4", " 2  - 5"}));
}

TEST(PlayscriptTrailTest, RowsAreLetteredSoThatTrailsSortByRow) {
  struct Case {
    int row;
    const char* letters;
  };
  // The blank in front of a single letter sorts below the letters, so row 26 (" Z") stays before
  // row 27 ("AA"). Row 200 is 7 x 26 + 18, which gives G and R.
  for (const Case& c : {Case{1, " A"}, Case{26, " Z"}, Case{27, "AA"}, Case{52, "AZ"},
                        Case{53, "BA"}, Case{200, "GR"}}) {
    EXPECT_EQ(reports::RowLetters(c.row), c.letters) << c.row;
  }
}

// Nothing is clicked beforehand, so a test can leave out the start or the end.
class PlayscriptMultiPathTest : public ::testing::Test {
 protected:
  reports::PlayscriptBuild Build() {
    return reports::BuildPlayscriptMultiPath(rows_.chart(), selection_, work_.dir());
  }
  std::string Data() { return FileText(work_ / reports::kMultiPathDataFile); }

  BranchChart rows_;
  WorkFolder work_;
  // Built from rows_ and work_, so it has to stay declared below them.
  model::PathSelection selection_{rows_.chart(), work_.dir()};
};

TEST_F(PlayscriptMultiPathTest, WithoutAStartSegmentNothingIsWritten) {
  const reports::PlayscriptBuild refused = Build();
  // Result 0 is a refusal before any output; the folder must not even hold an empty file.
  EXPECT_EQ(refused.result, 0);
  EXPECT_EQ(refused.message, model::SelectionMessage::Error(24));
  EXPECT_FALSE(fs::exists(work_ / reports::kMultiPathDataFile));
}

TEST_F(PlayscriptMultiPathTest, AStartWithoutAnEndListsEverySegmentDownstreamInFlowOrder) {
  // "BY: CLERK" is taken out of the Handle's text and becomes its Actor line, leaving MOVE as the
  // text.
  model::SetSymbolText(rows_.chart(), model::kHandle, rows_.slot("H10"),
                       {{"MOVE", 0}, {"BY: CLERK", 0}}, model::kPlaceLeftBelow);
  rows_.chart().header.ProcessName = "BRANCHES";
  rows_.chart().header.ChartDate = "12/31/2026";
  selection_.PickStartSegment();
  ASSERT_EQ(selection_.Click(5, 10).number, 0);
  // Guards the point of the test: one click sets the start and must not set an end as well.
  ASSERT_FALSE(selection_.group().endChosen());
  const reports::PlayscriptBuild built = Build();
  ASSERT_EQ(built.result, 1);
  EXPECT_EQ(built.dataFile, (work_ / "plwhole.dat").string());
  const std::string text = Data();
  // The header ends before the first block, whose own blank line comes from the newline ahead of
  // Seg#.
  EXPECT_EQ(text.substr(0, text.find("\nSeg#")),
            "Version 6 Druvan Rarozodi Software Playscript MultiPath \nBRANCHES\n12/31/2026\n\n");
  // The first row, then the 70 % and the 30 % branch, then the row after the rejoin.
  const std::string first =
      "\nSeg#=0    LX=1 RX=8 Y=10\nPrevActor=\n"
      "0 - 0\n    0     1    10    10    10\n\n Actor: \n Location: \n"
      "0 - 1\n    3     5    10     0     0\nMOVE \n Actor: CLERK\n Location: \n";
  EXPECT_NE(text.find(first), std::string::npos) << text;
  // PrevActor is the actor reached upstream: CLERK from row 10 carries into both branches and on
  // past the rejoin, though no symbol on the branches names one.
  const std::size_t seg1 = text.find("\nSeg#=1    LX=9 RX=13 Y=12\nPrevActor=CLERK\n");
  const std::size_t seg2 = text.find("\nSeg#=2    LX=9 RX=13 Y=14\nPrevActor=CLERK\n");
  const std::size_t seg3 = text.find("\nSeg#=3    LX=14 RX=18 Y=12\nPrevActor=CLERK\n");
  // The positions are used to compare and to cut the text below, so a block that was not found has
  // to end the test here.
  ASSERT_NE(seg1, std::string::npos) << text;
  ASSERT_NE(seg2, std::string::npos) << text;
  ASSERT_NE(seg3, std::string::npos) << text;
  EXPECT_LT(seg1, seg2);
  EXPECT_LT(seg2, seg3);
  // The 70 % branch: the Alternative landing on it, the Transport, the Inspect, the Rejoin.
  const std::string branch = text.substr(seg1, seg2 - seg1);
  // For a line, the last two numbers are its far end: the Alternative (10) leaves column 8, row 10
  // and lands on column 9, row 12. For the symbols below they are 0.
  EXPECT_NE(branch.find("1 - 0\n   10     8    10     9    12\n"), std::string::npos) << branch;
  EXPECT_NE(branch.find("1 - 1\n    4    10    12     0     0\n"), std::string::npos) << branch;
  EXPECT_NE(branch.find("1 - 2\n    5    12    12     0     0\n"), std::string::npos) << branch;
  // The Rejoin (14) runs from column 13 to column 14 on row 12, where segment 3 begins.
  EXPECT_NE(branch.find("1 - 3\n   14    13    12    14    12\n"), std::string::npos) << branch;
  EXPECT_EQ(branch.find("1 - 4\n"), std::string::npos) << branch;
}

TEST(PlayscriptMultiPathRowTest, ASegmentOfOneColumnIsCountedButHasNoBlock) {
  // Row 3 holds a Label alone.
  testing_support::ChartBuilder builder;
  builder.RowElement(model::kLabel, 1, 3);
  // An emptied date makes its header line blank, so the whole file can be compared with fixed
  // text.
  builder.chart().header.ChartDate = "";
  WorkFolder work;
  model::PathSelection lone(builder.chart(), work.dir());
  lone.PickStartSegment();
  ASSERT_EQ(lone.Click(1, 3).number, 0);
  ASSERT_EQ(reports::BuildPlayscriptMultiPath(builder.chart(), lone, work.dir()).result, 1);
  // A span reads left column, row, right column. With 1 at both ends the segment is in the group,
  // and the build succeeds with the header alone.
  EXPECT_EQ(lone.group().common(), (std::vector<model::SegmentSpan>{{1, 3, 1}}));
  EXPECT_EQ(FileText(work / "plwhole.dat"),
            "Version 6 Druvan Rarozodi Software Playscript MultiPath \n\n\n\n");
}

TEST_F(PlayscriptMultiPathTest, TrailsRunBackOverBranchesAndRejoins) {
  const std::vector<model::SegmentSpan> common = {
      {1, 10, 8}, {9, 12, 13}, {9, 14, 13}, {14, 12, 18}};
  model::Chart& chart = rows_.chart();
  // The part after the star is the segment itself: left column, row, right column. The starting
  // segment has nothing before the star.
  EXPECT_EQ(reports::SegmentTrail(chart, common, common[0], 1), "     *   1 10   8");
  // Before the star stand the left column and row letter of the segments along the way, its own
  // included: 1 J for row 10, then 9 L for row 12.
  EXPECT_EQ(reports::SegmentTrail(chart, common, common[1], 1), "  1 J  9 L     *   9 12  13");
  EXPECT_EQ(reports::SegmentTrail(chart, common, common[2], 1), "  1 J  9 N     *   9 14  13");
  // Both Rejoins land at column 14; the trail follows the lower one.
  EXPECT_EQ(reports::SegmentTrail(chart, common, common[3], 1), "  1 J  9 N 14 L     *  14 12  18");
}

}  // namespace
