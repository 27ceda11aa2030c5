// The targets of a chart: listed from the chart in memory and read from a saved chart file,
// and the target a GOTO connector's name reaches.
#include "model/chart_targets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/chart.h"
#include "model/chart_saver.h"
#include "model/connector_texts.h"
#include "support/chart_builder.h"
#include "support/chart_file_writer.h"
#include "support/scripted_ui.h"

namespace {

// Tests how the targets of a chart are listed and found. The fixture builds a chart with three
// target Connectors and one GOTO Connector; its targets are listed once from memory and once from
// the bytes of a file saved from it, and both must give the same names in the same order. The name
// search runs on a hand-made list, and the file reader also gets bytes made up with different
// version marks or with no chart at all.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const std::vector<model::ChartTarget>& targets) {
  std::vector<std::string> names;
  for (const auto& t : targets) names.push_back(t.name);
  return names;
}

class ChartTargetsTest : public ::testing::Test {
 protected:
  ChartTargetsTest() {
    builder_.chart().messages = messages_;
    // The targets are added out of column order, 50, 10, 70, so a list in the order of adding
    // would fail. The GOTO Connector at column 30 holds the name Dock too and would show up as a
    // second Dock if it were listed.
    Target("Dock", 50, 20);
    Target("Stores", 10, 8);
    Target("Dock B", 70, 12);
    const int goTo = builder_.RowElement(model::kConnector, 30, 9);
    model::SetGoToConnector(builder_.chart(), goTo, {"Dock", "", "other.dv6"});
  }
  void Target(const std::string& name, int column, int row) {
    model::SetTargetConnector(builder_.chart(), builder_.RowElement(model::kConnector, column, row),
                              name);
  }

  testing_support::ChartBuilder builder_;
  testing_support::RecordingMessages messages_;
};

TEST_F(ChartTargetsTest, TheChartInMemoryListsItsTargetsInColumnOrder) {
  const std::vector<model::ChartTarget> targets = model::ChartTargets(builder_.chart());
  EXPECT_EQ(Names(targets), (std::vector<std::string>{"Stores", "Dock", "Dock B"}));
  EXPECT_EQ(targets[0].column, 10);
  EXPECT_EQ(targets[0].row, 8);
}

TEST_F(ChartTargetsTest, ASavedChartGivesItsTargetsWithTheirCells) {
  const std::string path = testing::TempDir() + "chart_targets_test.dv6";
  ASSERT_EQ(model::SaveChart(builder_.chart(), path), 1);
  std::vector<model::ChartTarget> targets;
  ASSERT_EQ(model::ReadFileTargets(ReadBytes(path), targets), 1);
  ASSERT_EQ(Names(targets), (std::vector<std::string>{"Stores", "Dock", "Dock B"}));
  EXPECT_EQ(targets[1].column, 50);
  EXPECT_EQ(targets[1].row, 20);
  EXPECT_EQ(targets[2].column, 70);
}

TEST_F(ChartTargetsTest, AnExactNameWinsOverAPrefixThatComesFirst) {
  // Dock B stands before dock, so DOCK meets a prefix match first; the exact match, made without
  // regard to case, must still give column 2. Doc equals no name, so the first name starting with
  // it wins, column 1. The empty name finds nothing, although every name starts with it.
  const std::vector<model::ChartTarget> targets = {
      {"Dock B", 1, 1}, {"dock", 2, 2}, {"Stores", 3, 3}};
  struct Case {
    std::string wanted;
    int column;  // 0: none
  };
  const std::vector<Case> cases = {
      {"DOCK", 2}, {"Dock B", 1}, {"Doc", 1}, {"st", 3}, {"Dock BB", 0}, {"", 0},
  };
  for (const Case& test : cases) {
    const model::ChartTarget* found = model::FindChartTarget(targets, test.wanted);
    EXPECT_EQ(found ? found->column : 0, test.column) << test.wanted;
  }
}

TEST(ChartTargetFileTest, FilesThatAreNoCurrentChartGiveTheirReason) {
  auto withMark = [](const std::string& mark) {
    testing_support::ChartFileContent content;
    content.texts = {testing_support::TextLine(0, 0, "TARGET:"),
                     testing_support::TextLine(0, 0, "Dock", 'T')};
    content.texts[0].lineText[14] = ' ';
    std::string cell = "  12   7";
    // Eight characters from index 14 on hold the cell, column 12 and row 7, each right-aligned in
    // four.
    std::copy(cell.begin(), cell.end(), content.texts[0].lineText.begin() + 14);
    std::vector<std::uint8_t> bytes = testing_support::ChartFileBytes(content);
    // The mark fills bytes 39 to 42, so the 42-byte case below, whose last byte is 41, cannot hold
    // a whole one.
    std::copy(mark.begin(), mark.end(), bytes.begin() + 39);
    return bytes;
  };
  struct Case {
    std::vector<std::uint8_t> bytes;
    int result;
  };
  const std::vector<Case> cases = {
      {withMark("V5.0"), 1},
      {withMark("V5.1"), 1},
      {withMark("V4.0"), 1},
      {withMark("V3.0"), model::kTargetFileOldVersion},
      {withMark("V2.0"), model::kTargetFileOldVersion},
      {withMark("V7.0"), model::kTargetFileUnknownVersion},
      {std::vector<std::uint8_t>(42, 'K'), model::kTargetFileTooShort},
      {std::vector<std::uint8_t>(2000, 'x'), model::kTargetFileNotAChart},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::vector<model::ChartTarget> targets;
    EXPECT_EQ(model::ReadFileTargets(cases[i].bytes, targets), cases[i].result) << "case " << i;
    if (cases[i].result != 1) continue;
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].column, 12);
    EXPECT_EQ(targets[0].row, 7);
  }
  // A count beyond the records the file holds reads what is there.
  std::vector<std::uint8_t> bytes = withMark("V5.0");
  // Low byte first, these two make 0x7FFF, 32767, while the file was written with two texts. Only
  // the result is checked here, not the list.
  bytes[160] = 0xFF;
  bytes[161] = 0x7F;
  std::vector<model::ChartTarget> targets;
  EXPECT_EQ(model::ReadFileTargets(bytes, targets), 1);
}

}  // namespace
