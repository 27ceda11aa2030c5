// The selection options of the report forms: reading them from an argument list and applying
// them through the path selection, as a script would give them.
#include "reports/selection_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/branch_chart.h"
#include "support/scripted_ui.h"

namespace {

namespace fs = std::filesystem;
using reports::OptionCell;
using reports::PathKind;
using reports::SelectionOptions;
using testing_support::BranchChart;
using testing_support::Joined;

// Takes the list by value so that a test can write it in braces. The variant holds either the
// options or the text of the usage error, and std::get of the one it does not hold throws, so the
// tests ask holds_alternative first.
std::variant<SelectionOptions, std::string> Parse(std::vector<std::string> arguments) {
  return reports::ParseSelectionOptions(arguments);
}

TEST(SelectionOptionsTest, ReadsThePathTheGroupAndLeavesTheRest) {
  const auto parsed = Parse({"chart.dv6", "--path", "J5,l12", "--start", "C6", "--end", "I20",
                             "--exclude", "L10", "out.txt"});
  // The streamed text is evaluated only when the assertion fails, which is just when the variant
  // holds the error string.
  ASSERT_TRUE(std::holds_alternative<SelectionOptions>(parsed)) << std::get<std::string>(parsed);
  const SelectionOptions& o = std::get<SelectionOptions>(parsed);
  // The letters give the row and the number the column, with A as 1: J5 is column 5, row 10. A
  // lower-case letter counts the same, but the cell keeps its text as typed.
  EXPECT_EQ(o.path, (std::vector<OptionCell>{{5, 10, "J5"}, {12, 12, "l12"}}));
  EXPECT_EQ(o.exclude, (std::vector<OptionCell>{{10, 12, "L10"}}));
  EXPECT_EQ(o.start, (OptionCell{6, 3, "C6"}));
  EXPECT_EQ(o.end, (OptionCell{20, 9, "I20"}));
  EXPECT_EQ(o.rest, (std::vector<std::string>{"chart.dv6", "out.txt"}));
}

TEST(SelectionOptionsTest, UsageErrorsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // The comma after C9 leaves an empty second cell, which is an error and not ignored. C1500 is
  // well formed and fails only on its range.
  const Case cases[] = {
      {{"--path"}, "--path needs a grid position"},
      {{"--path", "C9,"}, "--path: \"\" is no grid position (such as C9)"},
      {{"--path", "C9,9C"}, "--path: \"9C\" is no grid position (such as C9)"},
      {{"--path", "C1500"}, "--path: C1500 lies outside the grid"},
      {{"--path", "C9", "--path", "C10"}, "--path is given twice"},
      {{"--start", "C6", "--start", "C7"}, "--start is given twice"},
      {{"--end", "C6"}, "--end needs --start"},
      {{"--exclude", "C6"}, "--exclude needs --path"},
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.error;
    EXPECT_EQ(std::get<std::string>(parsed), c.error);
  }
}

class ApplySelectionTest : public ::testing::Test {
 protected:
  ApplySelectionTest()
      : work_(fs::temp_directory_path() / ("druvan_options_" + std::to_string(getpid()))) {
    fs::create_directories(work_);
  }
  ~ApplySelectionTest() override { fs::remove_all(work_); }

  reports::AppliedSelection Apply(std::vector<std::string> arguments,
                                  PathKind kind = PathKind::DataPath) {
    const auto parsed = Parse(std::move(arguments));
    // ASSERT_TRUE cannot stand in a function that returns a value. If this check fails, std::get
    // below throws, which ends the test as failed.
    EXPECT_TRUE(std::holds_alternative<SelectionOptions>(parsed));
    return reports::ApplySelectionOptions(std::get<SelectionOptions>(parsed), kind, rows_.chart(),
                                          selection_, messages_);
  }

  // The declaration order matters: selection_ is built from rows_ and work_, so both must come
  // before it.
  BranchChart rows_;
  fs::path work_;
  model::PathSelection selection_{rows_.chart(), work_.string() + "/"};
  testing_support::RecordingMessages messages_;
};

TEST_F(ApplySelectionTest, APathMarksWhatTheClicksWould) {
  // J5 is H10 at column 5 of row 10. L10 is T12 at column 10 of row 12, not the Label that the
  // chart names L10.
  EXPECT_TRUE(Apply({"--path", "J5,L10"}).complete());
  EXPECT_EQ(rows_.Marked(), Joined({BranchChart::kFirstRow, BranchChart::kBranch70}));
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(selection_.dataPath().segments().size(), 2u);
}

TEST_F(ApplySelectionTest, APlayscriptPathLeavesOutTheExcludedSteps) {
  EXPECT_TRUE(Apply({"--path", "J5,L10", "--exclude", "L10"}, PathKind::Playscript).complete());
  EXPECT_EQ(rows_.Marked(model::kMarkExcluded), std::set<std::string>{"T12"});
  // H10, T12 and I12 lie on the path; without T12 two steps are left.
  EXPECT_EQ(selection_.playscript().stepCount(), 2);
}

TEST_F(ApplySelectionTest, ItStopsWhereTheClicksWouldNotGoOn) {
  // The other branch does not continue the first: message 70, and the cell is named.
  EXPECT_EQ(Apply({"--path", "J5,L10,N10"}).stoppedAt, "--path N10");
  EXPECT_EQ(messages_.numbers(), std::vector<int>{model::kMsgNotConnected});
  // A cell where no segment lies adds nothing.
  EXPECT_EQ(Apply({"--path", "J5,AD5"}).stoppedAt, "--path AD5");
  // Another item asks; the command line's Cancel stops there.
  messages_.shown.clear();
  // T5 is H20 on row 20, which nothing joins to row 10. No answer is queued, so the question
  // counts as cancelled.
  EXPECT_EQ(Apply({"--path", "J5,T5"}).stoppedAt, "--path T5");
  EXPECT_EQ(messages_.numbers(), std::vector<int>{model::kMsgNewPathQuestion});
  EXPECT_EQ(selection_.dataPath().pathNumber(), 0);
  // Answered OK, it starts a further path.
  messages_.answers.push_back(platform::Answer::Ok);
  EXPECT_TRUE(Apply({"--path", "J5,T5"}).complete());
  EXPECT_EQ(selection_.dataPath().pathNumber(), 1);
}

TEST_F(ApplySelectionTest, AGroupGoesFromItsStartToItsEnd) {
  // Along row 12, H10, T12, I12 and H12b lie from J5 to L16 with both ends counted, which makes
  // four. The second call leaves two, H10 and T12, so a new group replaces the one before it.
  EXPECT_TRUE(Apply({"--start", "J5", "--end", "L16"}).complete());
  EXPECT_EQ(selection_.group().common().size(), 4u);
  EXPECT_TRUE(Apply({"--start", "J5", "--end", "L10"}).complete());
  EXPECT_EQ(selection_.group().common().size(), 2u);
  EXPECT_EQ(Apply({"--start", "AD5"}).stoppedAt, "--start AD5");
}

}  // namespace
