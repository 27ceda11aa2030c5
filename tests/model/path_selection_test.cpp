// The path selections on charts built in code: the clicks, the marks they leave, the path files
// they write, and how they follow the chart through a save and its reload.
#include "model/path_selection.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/chart_loader.h"
#include "model/chart_saver.h"
#include "model/path_files.h"
#include "model/path_marks.h"
#include "model/record_places.h"
#include "model/symbol_tables.h"
#include "support/branch_chart.h"
#include "support/chart_builder.h"

namespace model {
// The test library finds this by the argument's namespace, so it has to stand in model and not in
// the unnamed namespace below. A failed comparison then shows the message number and severity
// instead of raw bytes.
void PrintTo(const SelectionMessage& m, std::ostream* out) {
  const char* severity = m.severity == platform::Severity::Error     ? "error"
                         : m.severity == platform::Severity::Warning ? "warning"
                                                                     : "information";
  *out << "message " << m.number << " " << severity << (m.asks ? " asking" : "")
       << (m.insert.empty() ? "" : " with " + m.insert);
}
}  // namespace model

namespace {

namespace fs = std::filesystem;
using model::ElementRef;
using model::SegmentSpan;
using model::SelectionClick;
using model::SelectionMessage;

// A missing file gives no lines, the same as an empty one, so tests that expect content compare
// the lines or their number.
std::vector<std::string> FileLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void WriteFile(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << '\n';
}

// A folder of its own for the path files of each test.
class WorkFolder {
 public:
  WorkFolder() {
    // The counter keeps folders apart within one process: some tests make a second WorkFolder
    // while the fixture's own still exists.
    static int serial = 0;
    path_ = fs::temp_directory_path() /
            ("druvan_paths_" + std::to_string(getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(path_);
  }
  ~WorkFolder() { fs::remove_all(path_); }
  // The closing slash lets a file name be appended to the string directly.
  std::string dir() const { return path_.string() + "/"; }
  fs::path operator/(std::string_view name) const { return path_ / name; }

 private:
  fs::path path_;
};

using testing_support::BranchChart;
using testing_support::Joined;
const auto& kFirstRow = BranchChart::kFirstRow;
const auto& kBranch70 = BranchChart::kBranch70;

class PathSelectionTest : public ::testing::Test {
 protected:
  model::Chart& chart() { return rows_.chart(); }
  // A click that must not be refused.
  void Select(int column, int row) {
    // An empty message is also the answer to a click that does nothing, such as one on a cell
    // outside the segments. Select therefore shows that a click was not refused, and the marks or
    // segments checked afterwards show that it took effect.
    EXPECT_EQ(selection_.Click(column, row), SelectionMessage{}) << column << "," << row;
  }
  std::vector<std::string> File(std::string_view name) { return FileLines(work_ / name); }

  BranchChart rows_;
  WorkFolder work_;
  // Declared last because it is built from the chart and the folder above; members are initialised
  // in the order they are declared.
  model::PathSelection selection_{rows_.chart(), work_.dir()};
};

TEST_F(PathSelectionTest, DataPathOverTheFirstRowAndTheBranchMarksExactlyThoseRows) {
  ASSERT_EQ(selection_.StartDataPath(), SelectionMessage{});
  Select(5, 10);
  Select(10, 12);
  EXPECT_EQ(rows_.Marked(), Joined({kFirstRow, kBranch70}));
  // A span is start column, row, end column. The click at 5, 10 falls into row 10 between columns
  // 1 and 8, and the one at 10, 12 into row 12 between columns 9 and 13.
  const std::vector<SegmentSpan> expected = {{1, 10, 8}, {9, 12, 13}};
  EXPECT_EQ(std::vector<SegmentSpan>(selection_.dataPath().segments().begin(),
                                     selection_.dataPath().segments().end()),
            expected);
  // The other branch does not continue the branch just selected.
  EXPECT_EQ(selection_.Click(10, 14).number, model::kMsgNotConnected);
  // A refused click must leave both the segment list and the marks as they were, or the chart
  // would show a path that the selection does not hold.
  EXPECT_EQ(selection_.dataPath().segments().size(), 2u);
  EXPECT_EQ(rows_.Marked(), Joined({kFirstRow, kBranch70}));
}

TEST_F(PathSelectionTest, DataPathFileHoldsEachElementOfTheSegmentsWithItsTag) {
  ASSERT_EQ(selection_.StartDataPath(), SelectionMessage{});
  Select(5, 10);
  Select(10, 12);
  // The expected text is built here with its own format string instead of the model's formatter,
  // so a change to the file's layout shows up as a failure.
  auto line = [&](const char* tag, int kind, const char* name, int column, int row, int segment) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%4d%4d%4d%4d%4d%4d", tag, kind, rows_.slot(name), column,
                  row, segment, 0);
    return std::string(text);
  };
  // Keys sort by column, then table, then slot: the Label, the Handle; then the branch's own
  // Alternative, the Transport and the Inspect. Lines that leave at a segment's end have no
  // line of their own.
  const std::vector<std::string> expected = {
      line("----", model::kLabel, "L10", 1, 10, 1),
      line("abc ", model::kHandle, "H10", 5, 10, 1),
      line("----", model::kAlternative, "A70", 8, 10, 2),
      line("abc ", model::kTransport, "T12", 10, 12, 2),
      line("abc ", model::kInspect, "I12", 12, 12, 2),
  };
  // A30 leaves the same cell as A70 but belongs to the branch that was not selected, so it is
  // absent. So is stub12, which leaves row 12 at column 13, where the second segment ends.
  EXPECT_EQ(File(model::kDataPathFile), expected);
  std::vector<model::DataPathLine> read;
  // The result 0 says that no line was left out: what the selection writes also passes the check
  // against the chart's records.
  EXPECT_EQ(model::ReadDataPath(chart(), selection_.dataPath().pathFile(), read), 0);
  EXPECT_EQ(read, selection_.dataPath().lines());
}

TEST_F(PathSelectionTest, DataPathRefusals) {
  ASSERT_EQ(selection_.StartDataPath(), SelectionMessage{});
  // A path starts at a Label: the branch row is no start.
  EXPECT_EQ(selection_.Click(10, 12).number, model::kMsgPathStartsAtLabel);
  // The refusal comes before any marking, so the first click of a path can fail without leaving a
  // trace.
  EXPECT_TRUE(rows_.Marked().empty());
  // A cell beyond the Destroy belongs to no segment: nothing happens.
  EXPECT_EQ(selection_.Click(19, 12), SelectionMessage{});
  Select(5, 10);
  // Another item's Label asks whether a new path begins; Cancel leaves the selection alone.
  const SelectionMessage question = selection_.Click(5, 20);
  EXPECT_EQ(question, SelectionMessage::Question(model::kMsgNewPathQuestion));
  // The click at 5, 20 changed nothing yet; it waits for this answer. Cancel drops it, which is
  // why the same click asks again further down instead of being taken at once.
  EXPECT_EQ(selection_.Answer(false), SelectionMessage{});
  EXPECT_EQ(selection_.dataPath().segments().size(), 1u);
  EXPECT_FALSE(rows_.Marked().contains("H20"));
  // OK starts path 1 with its own first segment.
  ASSERT_EQ(selection_.Click(5, 20).asks, true);
  EXPECT_EQ(selection_.Answer(true), SelectionMessage{});
  // Path numbers start at 0, and accepting the question moves on to 1. The segment list starts
  // over with the new path, so its size is 1 again and not 2.
  EXPECT_EQ(selection_.dataPath().pathNumber(), 1);
  EXPECT_EQ(selection_.dataPath().segments().size(), 1u);
  EXPECT_TRUE(rows_.Marked().contains("H20"));
  EXPECT_EQ(selection_.dataPath().lines().back().path, 1);
}

TEST_F(PathSelectionTest, TheThirtyFirstDataSegmentIsRefused) {
  ASSERT_EQ(selection_.StartDataPath(), SelectionMessage{});
  Select(5, 10);
  // The branch row again continues the path from its end; 29 of it make 30.
  for (int i = 1; i < model::DataPathSelection::kMaxSegments; ++i) Select(10, 12);
  EXPECT_EQ(selection_.dataPath().segments().size(), 30u);
  // The number of lines is taken at the limit, to show that the click past it adds nothing to the
  // lines either.
  const std::size_t lines = selection_.dataPath().lines().size();
  EXPECT_EQ(selection_.Click(10, 12).number, model::kMsgTooManyDataSegments);
  EXPECT_EQ(selection_.dataPath().lines().size(), lines);
}

TEST_F(PathSelectionTest, GroupFromTheFirstRowToOneBranchMarksOnlyThose) {
  selection_.PickStartSegment();
  Select(5, 10);
  EXPECT_TRUE(selection_.group().startChosen());
  // The start marks every segment downstream, and only those.
  EXPECT_TRUE(rows_.Marked().contains("S14"));
  EXPECT_TRUE(rows_.Marked().contains("D12"));
  EXPECT_FALSE(rows_.Marked().contains("H20"));
  // Picking the end needs a start that is already chosen; the start click above has written the
  // list that the end click is compared with.
  ASSERT_EQ(selection_.PickEndSegment(), SelectionMessage{});
  Select(10, 12);
  // The common segments are those reached downstream from the start and also upstream from the
  // end. Row 14's branch lies downstream of row 10 but does not lead to row 12's branch, so it
  // drops out and loses the mark the start click gave it.
  const std::vector<SegmentSpan> common = {{1, 10, 8}, {9, 12, 13}};
  EXPECT_EQ(selection_.group().common(), common);
  EXPECT_EQ(rows_.Marked(), Joined({kFirstRow, kBranch70}));
  // No other selection was running before the group was picked, so the clicks go back to none.
  EXPECT_EQ(selection_.click(), SelectionClick::None);
}

TEST_F(PathSelectionTest, GroupEndingAfterTheRejoinMarksAllFourSegments) {
  selection_.PickStartSegment();
  Select(5, 10);
  ASSERT_EQ(selection_.PickEndSegment(), SelectionMessage{});
  Select(16, 12);
  // Both branches lead into the segment from column 14 to 18, so both are upstream of the click at
  // 16, 12. The common list stands in column and row order, whatever order the walks found the
  // segments in.
  const std::vector<SegmentSpan> common = {{1, 10, 8}, {9, 12, 13}, {9, 14, 13}, {14, 12, 18}};
  EXPECT_EQ(selection_.group().common(), common);
  EXPECT_EQ(rows_.Marked(),
            Joined({kFirstRow, kBranch70, BranchChart::kBranch30, BranchChart::kAfterRejoin}));
  EXPECT_FALSE(rows_.Marked().contains("H20"));
}

TEST_F(PathSelectionTest, GroupListFilesHoldTheWalkedSegments) {
  selection_.PickStartSegment();
  Select(5, 10);
  ASSERT_EQ(selection_.PickEndSegment(), SelectionMessage{});
  Select(16, 12);
  // The start walk follows the lines in list order: the newer Alternative (to row 14) first.
  EXPECT_EQ(File(model::kStartListFile),
            (std::vector<std::string>{"   1 10   8a", "   9 14  13a", "   9 12  13a",
                                      "  14 12  18a"}));
  // The walk from the end begins at the clicked segment and finishes at the Label's. The order of
  // the two branches between them is left open here, which is why the whole list is compared as a
  // set.
  const std::vector<std::string> end = File(model::kEndListFile);
  ASSERT_EQ(end.size(), 4u);
  EXPECT_EQ(end.front(), "  14 12  18b");
  EXPECT_EQ(end.back(), "   1 10   8b");
  EXPECT_EQ(std::set<std::string>(end.begin(), end.end()),
            (std::set<std::string>{"  14 12  18b", "   9 12  13b", "   9 14  13b", "   1 10   8b"}));
}

TEST_F(PathSelectionTest, GroupWhoseEndIsNotDownstreamIsEmpty) {
  selection_.PickStartSegment();
  Select(10, 12);
  ASSERT_EQ(selection_.PickEndSegment(), SelectionMessage{});
  Select(10, 14);
  // The start reaches rows 12's segments at columns 9 and 14, the end leads back through row 14 to
  // row 10, and the two lists share nothing. That is a valid, empty result without a message, and
  // the marks of the start click are gone.
  EXPECT_TRUE(selection_.group().common().empty());
  EXPECT_TRUE(rows_.Marked().empty());
}

TEST_F(PathSelectionTest, AnEndSegmentNeedsAStartSegmentFirst) {
  EXPECT_EQ(selection_.PickEndSegment().number, model::kMsgNoStartSegment);
  // A refused pick must not leave the selection waiting for an end click.
  EXPECT_EQ(selection_.click(), SelectionClick::None);
}

TEST_F(PathSelectionTest, StartSegmentClickGivesTheClicksBackToTheSelectionBefore) {
  ASSERT_EQ(selection_.StartDataPath(), SelectionMessage{});
  selection_.PickStartSegment();
  EXPECT_EQ(selection_.click(), SelectionClick::StartSegment);
  Select(5, 10);
  // Picking a start segment borrows one click from the data path. That click is not also taken as
  // a data path segment, so the path is still empty afterwards.
  EXPECT_EQ(selection_.click(), SelectionClick::DataPath);
  EXPECT_TRUE(selection_.dataPath().segments().empty());
}

// A segment listed twice in the start list, as a walk that reaches it from two cells writes
// it, counts once: it is common only when the end list holds it too.
TEST_F(PathSelectionTest, SegmentsListedTwiceAreCommonOnlyWhenBothListsHoldThem) {
  model::SegmentGroup& group = selection_.group();
  // The start list is written by hand in place of a start click, since the group takes the start
  // segments from this file when the end is clicked.
  WriteFile(work_ / model::kStartListFile,
            {"   1 10   8a", "   9 14  13a", "   9 14  13a", "   9 12  13a", "   9 12  13a"});
  // The end list holds row 12's branch and row 10. Counting a span as common because it turned up
  // twice would wrongly take in row 14's branch, which stands twice in the start list alone.
  EXPECT_EQ(group.EndSegmentClick(10, 12), SelectionMessage{});
  EXPECT_EQ(group.common(), (std::vector<SegmentSpan>{{1, 10, 8}, {9, 12, 13}}));
  // Without an end list, the distinct spans of the start list are the result: five lines give
  // three spans, sorted.
  EXPECT_EQ(group.LoadStartSegmentsOnly(), SelectionMessage{});
  EXPECT_EQ(group.common(), (std::vector<SegmentSpan>{{1, 10, 8}, {9, 12, 13}, {9, 14, 13}}));
}

TEST_F(PathSelectionTest, UnreadableListLinesAreLeftOutAndTold) {
  model::SegmentGroup& group = selection_.group();
  WriteFile(work_ / model::kStartListFile,
            {"   1 10   8a", "garbage", "   9 99999  13a", "  13 12   9a", "   9 12  13a"});
  // Three lines fall out: one is no span at all, one has a row too long for its field, and one
  // runs from column 13 back to 9. The message tells their number, while the two good lines are
  // still loaded.
  const SelectionMessage told = group.LoadStartSegmentsOnly();
  EXPECT_EQ(told.number, model::kMsgPathLinesLeftOut);
  EXPECT_EQ(told.insert, "3");
  EXPECT_EQ(group.common(), (std::vector<SegmentSpan>{{1, 10, 8}, {9, 12, 13}}));
  fs::remove(work_ / model::kStartListFile);
  // A missing list has a message of its own, apart from the one for a list with some bad lines.
  EXPECT_EQ(group.LoadStartSegmentsOnly().number, model::kMsgSegmentListUnreadable);
}

TEST_F(PathSelectionTest, AFullCommonListKeepsTheFirstHundredAndTells) {
  std::vector<std::string> lines;
  // The rows make 120 different spans; repeated spans would be merged and would not fill the list.
  // Twelve characters are the whole entry, 4 for the start column, 3 for the row, 4 for the end
  // column and the letter, so substr drops the line end that WriteFile adds itself.
  for (int row = 0; row < 120; ++row)
    lines.push_back(model::FormatSegmentListLine({1, row, 5}, 'a').substr(0, 12));
  WriteFile(work_ / model::kStartListFile, lines);
  EXPECT_EQ(selection_.group().LoadStartSegmentsOnly().number, model::kMsgCommonListFull);
  EXPECT_EQ(selection_.group().common().size(), 100u);
}

TEST(SegmentGroupTest, AWalkPastTheWorkListFollowsTheFirstCellsAndTells) {
  testing_support::ChartBuilder builder;
  builder.RowElement(model::kLabel, 1, 10);
  builder.Line(model::kSolidLine, 4, 10, 8, 10);
  // These 150 lines leave one cell, so the walk meets more cells to follow at once than its work
  // list can hold.
  for (int row = 20; row < 170; ++row) builder.Line(model::kAlternative, 8, 10, 9, row);
  WorkFolder work;
  model::SegmentGroup group(builder.chart(), work.dir());
  EXPECT_EQ(group.StartSegmentClick(5, 10, false).number, model::kMsgWorkListFull);
  // The walk stops taking in new cells instead of failing: the file holds one segment for each
  // cell that fitted, and the message says that the list is incomplete.
  EXPECT_EQ(FileLines(work / model::kStartListFile).size(),
            static_cast<std::size_t>(model::SegmentGroup::kMaxWorkCells));
  // Without paint nothing is marked: the symbol colouring walks items this way.
  for (auto [slot, line] : builder.chart().Type2Table)
    EXPECT_EQ(model::MarkState(line.attr), model::kUnmarked);
}

TEST_F(PathSelectionTest, ExclusionNeedsAPlayscriptSelectionAndTogglesMarkedElements) {
  // A data path does not count as a path here. The first refusal is without a selection, the
  // second with a data path running; exclusion starts once a playscript selection is on.
  EXPECT_EQ(selection_.StartExclusion().number, model::kMsgSelectPathFirst);
  ASSERT_EQ(selection_.StartDataPath(), SelectionMessage{});
  EXPECT_EQ(selection_.StartExclusion().number, model::kMsgSelectPathFirst);
  ASSERT_EQ(selection_.StartPlayscript(), SelectionMessage{});
  Select(5, 10);
  ASSERT_EQ(selection_.StartExclusion(), SelectionMessage{});
  // Exclusion works on top of the playscript selection and does not end it.
  EXPECT_TRUE(selection_.playscriptPathOn());
  Select(5, 10);
  // A click takes a marked element out by changing its mark from path to excluded, and the next
  // click on it changes the mark back. The element stays part of the selection in both states.
  EXPECT_EQ(rows_.Marked(model::kMarkExcluded), std::set<std::string>{"H10"});
  Select(5, 10);
  EXPECT_TRUE(rows_.Marked(model::kMarkExcluded).empty());
  EXPECT_TRUE(rows_.Marked().contains("H10"));
  // An unmarked symbol is left alone.
  Select(5, 20);
  EXPECT_FALSE(rows_.Marked().contains("H20"));
  EXPECT_FALSE(rows_.Marked(model::kMarkExcluded).contains("H20"));
}

TEST_F(PathSelectionTest, EndUnmarksThePathAndStopsTheClicks) {
  ASSERT_EQ(selection_.StartPlayscript(), SelectionMessage{});
  Select(5, 10);
  ASSERT_FALSE(rows_.Marked().empty());
  selection_.End();
  EXPECT_TRUE(rows_.Marked().empty());
  EXPECT_EQ(selection_.click(), SelectionClick::None);
  // After End a click gives the same empty message as one that hits nothing, so a caller gets no
  // sign that it was ignored; the marks confirm that it had no effect.
  EXPECT_EQ(selection_.Click(10, 12), SelectionMessage{});
  EXPECT_TRUE(rows_.Marked().empty());
}

TEST_F(PathSelectionTest, PlayscriptFileHoldsEachStepWithItsGroup) {
  ASSERT_EQ(selection_.StartPlayscript(), SelectionMessage{});
  Select(5, 10);
  Select(10, 12);
  Select(10, 14);  // the same item, starting in the same column as the step before
  // This layout differs from the data path file: blanks separate the fields, and the group comes
  // first with its letter. The first step of a group has a blank for its letter and the next one
  // has A, so steps 2 and 3 share group 2.
  auto line = [&](int group, char letter, int step, int table, const char* name, int column,
                  int row, int a, int b) {
    char text[64];
    std::snprintf(text, sizeof text, "%2d%c %2d %1d %4d %4d %4d %4d %4d", group, letter, step,
                  table, rows_.slot(name), column, row, a, b);
    return std::string(text);
  };
  // The item start the flow belongs to comes with every step.
  const std::vector<std::string> expected = {
      line(1, ' ', 1, 3, "L10", 1, 10, 10, 10),
      line(1, ' ', 1, 1, "H10", 5, 10, 0, 0),
      line(2, ' ', 2, 3, "L10", 1, 10, 10, 10),
      line(2, ' ', 2, 2, "A70", 8, 10, 9, 12),
      line(2, ' ', 2, 1, "T12", 10, 12, 0, 0),
      line(2, ' ', 2, 1, "I12", 12, 12, 0, 0),
      line(2, ' ', 2, 2, "stub12", 13, 12, 14, 12),
      line(2, 'A', 3, 3, "L10", 1, 10, 10, 10),
      line(2, 'A', 3, 2, "A30", 8, 10, 9, 14),
      line(2, 'A', 3, 1, "S14", 11, 14, 0, 0),
      line(2, 'A', 3, 2, "R14", 13, 14, 14, 12),
  };
  EXPECT_EQ(File(model::kPlayscriptPathFile), expected);
  // stub12 and R14 leave at column 13, where their segments end, and are listed, while the data
  // path file leaves stub12 out. A70 and A30 leave at the end of row 10 but stand in the steps of
  // the branches they lead to, not in step 1.
  EXPECT_EQ(selection_.playscript().stepCount(), 3);
  // The 13 is a column, the end of both branch segments, and not a number of lines: the file has
  // 11.
  EXPECT_EQ(selection_.playscript().stepEnd(2), 13);
}

TEST_F(PathSelectionTest, TheHundredthPlayscriptStepIsRefused) {
  ASSERT_EQ(selection_.StartPlayscript(), SelectionMessage{});
  // The same segment may be clicked again and again; each click makes a new step, which is enough
  // to reach the limit of 99 without a larger chart.
  for (int i = 0; i < model::PlayscriptSelection::kMaxSteps; ++i) Select(5, 10);
  const std::size_t lines = File(model::kPlayscriptPathFile).size();
  EXPECT_EQ(selection_.Click(5, 10).number, model::kMsgTooManySteps);
  EXPECT_EQ(selection_.playscript().stepCount(), 99);
  // The file is compared as well as the step count, since a step refused after writing would leave
  // lines that belong to no step.
  EXPECT_EQ(File(model::kPlayscriptPathFile).size(), lines);
}

TEST_F(PathSelectionTest, PlayscriptClickWithoutAnItemStartIsRefused) {
  testing_support::ChartBuilder builder;
  // A row whose flow starts at a line from nowhere leads back to no Label.
  builder.Line(model::kRejoin, 3, 30, 4, 31);
  builder.Line(model::kSolidLine, 4, 31, 8, 31);
  builder.Symbol(model::kHandle, 6, 31);
  WorkFolder work;
  model::PathSelection selection(builder.chart(), work.dir());
  ASSERT_EQ(selection.StartPlayscript(), SelectionMessage{});
  // The Handle lies on a segment, so the click hits something. It is refused because walking back
  // ends at 3, 30, where no Label stands, and a step must name the item it belongs to.
  EXPECT_EQ(selection.Click(6, 31).number, model::kMsgNoItemStart);
  EXPECT_EQ(selection.playscript().stepCount(), 0);
}

// Row 30 splits at column 8 into the items of rows 28 and 32.
class SplitSelectionTest : public ::testing::Test {
 protected:
  SplitSelectionTest() {
    b_.RowElement(model::kLabel, 1, 30);
    b_.Line(model::kSolidLine, 4, 30, 8, 30);
    b_.Symbol(model::kHandle, 5, 30);
    // The bracket stands at column 8, where row 30's line ends, and spans rows 28 to 32. The
    // Labels of both branches follow at column 9.
    split_ = b_.Bracket(model::kOpeningBracket, 8, 30, 28, 32);
    top_ = b_.RowElement(model::kLabel, 9, 28);
    b_.Line(model::kSolidLine, 12, 28, 15, 28);
    b_.Symbol(model::kInspect, 13, 28);
    bottom_ = b_.RowElement(model::kLabel, 9, 32);
    b_.Line(model::kSolidLine, 12, 32, 15, 32);
    b_.Symbol(model::kTransport, 13, 32);
    // Row 40 is an item of its own with no connection to the split; the tests use it as the item
    // that does not belong to the path.
    other_ = b_.RowElement(model::kLabel, 1, 40);
    b_.Line(model::kSolidLine, 4, 40, 7, 40);
    b_.Symbol(model::kHandle, 5, 40);
  }
  testing_support::ChartBuilder b_;
  int split_ = 0, top_ = 0, bottom_ = 0, other_ = 0;
  WorkFolder work_;
  model::PathSelection selection_{b_.chart(), work_.dir()};
};

TEST_F(SplitSelectionTest, ABranchAfterASplitListsItsSiblingBranchesInItsStep) {
  ASSERT_EQ(selection_.StartPlayscript(), SelectionMessage{});
  ASSERT_EQ(selection_.Click(5, 30), SelectionMessage{});
  // After a step that runs into a split there is no single item to go on with, so the current item
  // is -1 until a branch is clicked.
  EXPECT_EQ(selection_.playscript().currentItem(), -1);
  ASSERT_EQ(selection_.Click(13, 28), SelectionMessage{});
  EXPECT_EQ(selection_.playscript().currentItem(), top_);
  // Lines of different steps stand in one list and may name the same records, so they are sorted
  // out by step number.
  std::vector<model::PlayscriptPathLine> step2;
  for (const auto& line : selection_.playscript().lines())
    if (line.step == 2) step2.push_back(line);
  ASSERT_GE(step2.size(), 2u);
  // The sibling comes first: its key stands one column left of the branches.
  EXPECT_EQ(step2[0].element, (ElementRef{3, bottom_}));
  EXPECT_EQ(step2[1].element, (ElementRef{3, top_}));
  // The sibling's Label is marked although no click touched its row, so the chart shows what the
  // file lists.
  EXPECT_EQ(model::PathMarkOf(b_.chart(), {3, bottom_}), model::kMarkPath);
}

TEST_F(SplitSelectionTest, AnotherItemAfterASplitAsksFirst) {
  ASSERT_EQ(selection_.StartPlayscript(), SelectionMessage{});
  ASSERT_EQ(selection_.Click(5, 30), SelectionMessage{});
  // The question differs from the one in the next test because the last step ended at the split.
  // There a branch is expected, and row 40 is not one of them.
  EXPECT_EQ(selection_.Click(5, 40), SelectionMessage::Question(model::kMsgNotAfterSplitQuestion));
  EXPECT_EQ(selection_.Answer(false), SelectionMessage{});
  EXPECT_EQ(selection_.playscript().stepCount(), 1);
  ASSERT_TRUE(selection_.Click(5, 40).asks);
  EXPECT_EQ(selection_.Answer(true), SelectionMessage{});
  // OK takes the waiting click as a normal step, and the current item then moves to row 40's
  // Label.
  EXPECT_EQ(selection_.playscript().stepCount(), 2);
  EXPECT_EQ(selection_.playscript().currentItem(), other_);
}

TEST_F(SplitSelectionTest, AnUnjoinedItemAsksAndWhenForcedListsItsStartFirst) {
  ASSERT_EQ(selection_.StartPlayscript(), SelectionMessage{});
  ASSERT_EQ(selection_.Click(5, 30), SelectionMessage{});
  ASSERT_EQ(selection_.Click(13, 28), SelectionMessage{});
  // Here a branch has been entered and the current item is row 28's, so the question is about
  // joining that item and no longer about the split.
  EXPECT_EQ(selection_.Click(5, 40), SelectionMessage::Question(model::kMsgNotJoinedQuestion));
  EXPECT_EQ(selection_.Answer(true), SelectionMessage{});
  const auto& lines = selection_.playscript().lines();
  std::vector<ElementRef> step3;
  for (const auto& line : lines)
    if (line.step == 3) step3.push_back(line.element);
  ASSERT_FALSE(step3.empty());
  EXPECT_EQ(step3.front(), (ElementRef{3, other_}));
  // The item's start is put in front because the step was forced, and it also lies on the clicked
  // segment itself. It must not be listed a second time.
  EXPECT_EQ(std::count(step3.begin(), step3.end(), ElementRef{3, other_}), 1);
}

// The save writes the chart compacted and loads it back: the selection must not leave its
// marks in the file, and must follow its records to their new slots.
TEST_F(PathSelectionTest, ASaveAndItsReloadKeepTheSelectionOnItsRecords) {
  ASSERT_EQ(selection_.StartPlayscript(), SelectionMessage{});
  Select(5, 10);
  Select(10, 12);
  ASSERT_EQ(selection_.StartExclusion(), SelectionMessage{});
  // This turns T12 from path to excluded, so the save and reload have to carry two kinds of marks.
  Select(10, 12);
  const std::set<std::string> marked = rows_.Marked();
  const std::set<std::string> excluded = rows_.Marked(model::kMarkExcluded);
  ASSERT_EQ(excluded, std::set<std::string>{"T12"});
  // This is a copy, not a reference: Renumber changes the selection's own lines, and the
  // comparison below needs the old slots.
  const std::vector<model::PlayscriptPathLine> before = selection_.playscript().lines();

  const std::string file = (work_ / "chart.dv6").string();
  ASSERT_EQ(model::SaveChart(chart(), file), 1);
  // The file is loaded into a second chart first, so that its contents can be checked while
  // chart() still holds its marks and its old slots.
  model::Chart saved;
  ASSERT_EQ(model::LoadChart(saved, file), 1);
  for (auto [slot, s] : saved.Type1Table) EXPECT_EQ(model::MarkState(s.attr), model::kUnmarked);
  for (auto [slot, s] : saved.Type2Table) EXPECT_EQ(model::MarkState(s.attr), model::kUnmarked);
  for (auto [slot, s] : saved.Type3Table) EXPECT_EQ(model::MarkState(s.attr), model::kUnmarked);

  // The reload as the editor's save runs it.
  const std::vector<model::RecordPlace> places = model::TakeRecordPlaces(chart());
  // The load replaces the records, so their places had to be taken before it. CarryRecords then
  // finds the new slots, and Renumber has to run before the next click, because until then the
  // selection still names the old ones.
  ASSERT_EQ(model::LoadChart(chart(), file), 1);
  const model::SlotMap slots = model::CarryRecords(chart(), places);
  selection_.Renumber(slots);
  auto marksNow = [&](int mark) {
    std::set<std::string> names;
    // S14, H20 and D12 were not selected. They are looked at too, so a mark that ended up on the
    // wrong record shows as an extra name. The names in rows_ still lead to the old slots, and
    // slots turns them into the new ones.
    for (const std::string& name : Joined({marked, excluded, {"S14", "H20", "D12"}}))
      if (model::PathMarkOf(chart(), slots(rows_[name])) == mark) names.insert(name);
    return names;
  };
  // The file holds no marks, so what is found here was put back by the selection.
  EXPECT_EQ(marksNow(model::kMarkPath), marked);
  EXPECT_EQ(marksNow(model::kMarkExcluded), excluded);

  const std::vector<model::PlayscriptPathLine>& after = selection_.playscript().lines();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_NE(after, before) << "the reload gave every record its old slot: the case is not shown";
  std::vector<model::PlayscriptPathLine> read;
  // The path file on disk must follow as well. With the old slots in it, lines would fail the
  // check against the reloaded chart and be counted as left out.
  EXPECT_EQ(model::ReadPlayscriptPath(chart(), selection_.playscript().pathFile(), read), 0);
  EXPECT_EQ(read, after);

  // The selection goes on: the excluded Transport is taken back in.
  Select(10, 12);
  // The click finds the Transport under its new slot and changes its mark back, so exclusion is
  // still on after the reload and works on the new records.
  EXPECT_EQ(model::PathMarkOf(chart(), slots(rows_["T12"])), model::kMarkPath);
}

}  // namespace
