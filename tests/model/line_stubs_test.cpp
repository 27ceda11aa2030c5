// The line stubs that charts of versions 2 and 3 gain when they are loaded.
#include <gtest/gtest.h>

#include "model/chart_loader.h"
#include "model/old_version_conversions.h"
#include "tests/model/edit_ops_fixture.h"
#include "tests/support/chart_file_writer.h"

namespace model::edit_test {
namespace {

using LineStubTest = EditOpsTest;

// One chart before and after the conversion. `converted` is the result expected from
// ConvertLineStubs: 1 where the chart gains a stub, 0 where it stays as it was.
struct StubCase {
  std::string name;
  Layout before;
  Layout after;
  int converted;
};

TEST_F(LineStubTest, BranchingLinesStartFromAStubOnTheirOwnRow) {
  // Making room can move other symbols. An Inspect at 11 goes to 12 to free the stub's cell, and
  // the icon at 15 follows to 16. In the last case an icon stands at 12, where the Rejoin stub
  // would begin, so a column is inserted: the stub runs from 13 to 14, the icon at 20 goes to 21,
  // and the line on row 8 stretches to 13 to keep meeting its Rejoin. The added stub is a plain
  // Rejoin even when the line itself is dotted.
  const std::vector<StubCase> cases = {
      {"a Solid Line through the next cell is split round an Alternative stub",
       {Icon(kHandle, 6, 4), Solid(6, 14, 4), Icon(kHandle, 14, 4),
        Line(kAlternative, 10, 4, 11, 8), Icon(kInspect, 11, 8)},
       {Icon(kHandle, 6, 4), Solid(6, 10, 4), Line(kAlternative, 10, 4, 11, 4),
        Solid(11, 14, 4), Icon(kHandle, 14, 4), Line(kAlternative, 10, 4, 11, 8),
        Icon(kInspect, 11, 8)},
       1},
      {"a Correction leaving at a symbol gets an Alternative stub after it",
       {Icon(kHandle, 6, 4), Solid(6, 10, 4), Icon(kHandle, 10, 4), Solid(10, 14, 4),
        Icon(kHandle, 14, 4), Line(kCorrection, 10, 4, 11, 2)},
       {Icon(kHandle, 6, 4), Solid(6, 10, 4), Icon(kHandle, 10, 4),
        Line(kAlternative, 10, 4, 11, 4), Solid(11, 14, 4), Icon(kHandle, 14, 4),
        Line(kCorrection, 10, 4, 11, 2)},
       1},
      {"a symbol in the next cell is pushed right to make room",
       {Element(kLabel, 2, 4), Solid(4, 10, 4), Icon(kHandle, 10, 4), Solid(10, 11, 4),
        Icon(kInspect, 11, 4), Solid(11, 15, 4), Icon(kHandle, 15, 4),
        Line(kAlternative, 10, 4, 11, 8), Icon(kHandle, 11, 8)},
       {Element(kLabel, 2, 4), Solid(4, 10, 4), Icon(kHandle, 10, 4),
        Line(kAlternative, 10, 4, 11, 4), Solid(11, 12, 4), Icon(kInspect, 12, 4),
        Solid(12, 16, 4), Icon(kHandle, 16, 4), Line(kAlternative, 10, 4, 11, 8),
        Icon(kHandle, 11, 8)},
       1},
      {"a branching line that has its stub stays as it is",
       {Solid(6, 10, 4), Line(kAlternative, 10, 4, 11, 4), Solid(11, 14, 4),
        Line(kAlternative, 10, 4, 11, 8), Line(kRejoin, 3, 6, 4, 6)},
       {Solid(6, 10, 4), Line(kAlternative, 10, 4, 11, 4), Solid(11, 14, 4),
        Line(kAlternative, 10, 4, 11, 8), Line(kRejoin, 3, 6, 4, 6)},
       0},
      {"a Rejoin lands on a Rejoin stub cut into the line of its row",
       {Icon(kHandle, 6, 4), Solid(6, 20, 4), Icon(kHandle, 20, 4), Icon(kHandle, 8, 8),
        Solid(8, 12, 8), Line(kRejoin, 12, 8, 13, 4)},
       {Icon(kHandle, 6, 4), Solid(6, 12, 4), Line(kRejoin, 12, 4, 13, 4), Solid(13, 20, 4),
        Icon(kHandle, 20, 4), Icon(kHandle, 8, 8), Solid(8, 12, 8),
        Line(kRejoin, 12, 8, 13, 4)},
       1},
      {"a symbol where the Rejoin stub goes gets a column inserted after it",
       {Icon(kHandle, 6, 4), Solid(6, 12, 4), Icon(kHandle, 12, 4), Solid(12, 20, 4),
        Icon(kHandle, 20, 4), Icon(kHandle, 8, 8), Solid(8, 12, 8),
        Line(kDottedRejoin, 12, 8, 13, 4)},
       {Icon(kHandle, 6, 4), Solid(6, 12, 4), Icon(kHandle, 12, 4), Solid(12, 13, 4),
        Line(kRejoin, 13, 4, 14, 4), Solid(14, 21, 4), Icon(kHandle, 21, 4),
        Icon(kHandle, 8, 8), Solid(8, 13, 8), Line(kDottedRejoin, 13, 8, 14, 4)},
       1},
  };
  for (const StubCase& c : cases) {
    SCOPED_TRACE(c.name);
    Given(c.before);
    EXPECT_EQ(ConvertLineStubs(chart), c.converted);
    EXPECT_EQ(Now(), ContentsOf(c.after));
    ExpectListsInOrder();
    // While this flag is on, InsertItem widens a chart that has no room instead of refusing, so it
    // must be off once the conversion is over.
    EXPECT_FALSE(chart.ConvertingOldChart);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(messages.shown.empty());
  }
}

// Builds a chart file's content with an Alternative that leaves row 4 at column 10 without a stub.
// The symbols are the same for each version, so a difference after loading can only come from the
// version.
testing_support::ChartFileContent BranchingChart(int version) {
  testing_support::ChartFileContent content;
  content.version = version;
  content.type1 = {Type1Symbol{.kind = kHandle, .column = 6, .row = 4},
                   Type1Symbol{.kind = kHandle, .column = 14, .row = 4},
                   Type1Symbol{.kind = kInspect, .column = 11, .row = 8}};
  content.type2 = {
      Type2Symbol{.kind = kSolidLine, .column1 = 6, .row1 = 4, .column2 = 14, .row2 = 4},
      Type2Symbol{.kind = kAlternative, .column1 = 10, .row1 = 4, .column2 = 11, .row2 = 8}};
  return content;
}

// Versions 2 and 3 must come in with the stub and the split Solid Line, and versions 4 to 6
// exactly as stored, since a missing stub is left alone there.
TEST_F(LineStubTest, OnlyChartsOfVersions2And3GainStubsWhenLoaded) {
  const Layout stored = {Icon(kHandle, 6, 4), Solid(6, 14, 4), Icon(kHandle, 14, 4),
                         Line(kAlternative, 10, 4, 11, 8), Icon(kInspect, 11, 8)};
  const Layout converted = {Icon(kHandle, 6, 4),         Solid(6, 10, 4),
                            Line(kAlternative, 10, 4, 11, 4), Solid(11, 14, 4),
                            Icon(kHandle, 14, 4),        Line(kAlternative, 10, 4, 11, 8),
                            Icon(kInspect, 11, 8)};
  for (int version = 2; version <= 6; ++version) {
    SCOPED_TRACE("version " + std::to_string(version));
    const std::vector<std::uint8_t> bytes = ChartFileBytes(BranchingChart(version));
    // All five files are loaded into the same chart, so each load must also clear out what the one
    // before it left. The name's ending changes along with the version in the content.
    ASSERT_EQ(LoadChartFromBytes(chart, bytes, "/charts/branching.dv" + std::to_string(version)),
              1);
    EXPECT_EQ(Now(), ContentsOf(version < 4 ? converted : stored));
    ExpectListsInOrder();
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(chart.ConvertingOldChart);
    // Loading must leave neither working flag set, whether or not the version called for a
    // conversion.
    EXPECT_FALSE(chart.JournalOff);
  }
}

}  // namespace
}  // namespace model::edit_test
