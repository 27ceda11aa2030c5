/*
 * Checks how actor and location names are read from the BY: and WHERE: lines of a symbol, and
 * which of them apply at a column. The base fixture puts handles with given lines into a chart; a
 * derived one adds a fixed trail of two segments, which ActorLocationInEffect follows back from
 * the cell. Output strings often start as "stale", so a call that leaves them untouched where it
 * should empty them is noticed.
 */
#include "model/actor_location.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chart.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/chart_builder.h"

namespace {

using model::TypedLine;

class ActorLocationTest : public ::testing::Test {
 protected:
  int Symbol(int column, int row, const std::vector<TypedLine>& lines) {
    const int slot = builder.Symbol(model::kHandle, column, row);
    if (!lines.empty())
      model::SetSymbolText(chart, model::kHandle, slot, lines, model::kPlaceLeftBelow);
    return slot;
  }

  testing_support::ChartBuilder builder;
  // Bound to the chart inside `builder`, which therefore has to be declared first.
  model::Chart& chart = builder.chart();
};

TEST_F(ActorLocationTest, ReadsTheRestOfThePrefixedLinesAndTheirHiddenBits) {
  struct Case {
    const char* name;
    std::vector<TypedLine> lines;
    std::string actor;
    std::string location;
    // The expected return value: 0 if no name found is hidden, otherwise the bit of the hidden
    // one. A hidden name is still returned as text.
    int hidden;
  };
  // Blanks right after the prefix are dropped but those inside a name stay, so "WHERE:  Dock 2"
  // gives "Dock 2". In the last case "BY:x" continues the line before it, so its prefix does not
  // count.
  const std::vector<Case> cases = {
      {"both shown", {{"Check"}, {"WHERE:Dock"}, {"BY:Clerk"}}, "Clerk", "Dock", 0},
      {"actor hidden", {{"BY:Clerk", 'h'}, {"WHERE:Dock"}}, "Clerk", "Dock", model::kActorHidden},
      {"location hidden", {{"x"}, {"WHERE:Dock", 'h'}}, "", "Dock", model::kLocationHidden},
      {"neither", {{"Check"}}, "", "", 0},
      {"with blanks after the prefix",
       {{"BY: Clerk"}, {"WHERE:  Dock 2"}},
       "Clerk",
       "Dock 2",
       0},
      {"continuation is no line of its own", {{"H[a]&", '&'}, {"BY:x", 'c'}}, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases put their handle on the same cell; that does no harm, because the text is read by
    // slot and not by position.
    const int slot = Symbol(10, 5, c.lines);
    std::string actor = "stale";
    std::string location = "stale";
    EXPECT_EQ(model::ReadActorAndLocation(chart, model::kHandle, slot, actor, location), c.hidden);
    EXPECT_EQ(actor, c.actor);
    EXPECT_EQ(location, c.location);
  }
}

TEST(PrefixedLineTest, NewLinesHaveABlankAfterThePrefix) {
  EXPECT_EQ(model::PrefixedLine("BY:", "Clerk"), "BY: Clerk");
  EXPECT_EQ(model::PrefixedLine("TO ", "Sales"), "TO Sales");  // a prefix with its own blank
  std::string name = "stale";
  // A failed match returns false and leaves the name as it was, which the check for "stale" below
  // proves. An empty prefix matches nothing.
  EXPECT_FALSE(model::TakePrefixedName("BYE", "BY:", name));
  EXPECT_FALSE(model::TakePrefixedName("BY: Clerk", "", name));
  EXPECT_EQ(name, "stale");
  // A prefix with nothing after it is still a match, and it empties the name.
  EXPECT_TRUE(model::TakePrefixedName("BY:", "BY:", name));
  EXPECT_EQ(name, "");
}

TEST_F(ActorLocationTest, ReadingLeavesTheWorkingLinesOfAnEditAlone) {
  const int edited = Symbol(10, 5, {{"one"}, {"two"}});
  const int other = Symbol(12, 5, {{"BY:Clerk"}});
  // Loads the two lines of `edited` as the working lines. Reading `other` must not go through
  // them, or an edit in progress would lose its text.
  model::LoadSymbolText(chart, model::kHandle, edited);
  std::string actor;
  std::string location;
  model::ReadActorAndLocation(chart, model::kHandle, other, actor, location);
  EXPECT_EQ(chart.text.LoadedLineCount, 2);
  EXPECT_EQ(chart.text.workingLines[0].text(), "one");
}

// An item starts on row 3 at column 1 and continues on row 5 from column 6; the trail is
// recorded from the cell back, nearest first.
class InEffectTest : public ActorLocationTest {
 protected:
  // Three of the symbols are decoys: two on the trail's rows or near them but outside its
  // segments, at column 3 of row 5 and on row 7, and one at column 9 without text.
  InEffectTest() {
    Symbol(2, 3, {{"BY:Ann"}});
    Symbol(4, 3, {{"WHERE:Office"}});
    Symbol(3, 5, {{"BY:Off the flow"}});  // row 5, but left of the item's segment there
    Symbol(7, 5, {{"BY:Bob", 'h'}});
    Symbol(8, 7, {{"BY:Other row"}});
    Symbol(9, 5, {});
    Symbol(11, 5, {{"BY:Cat"}, {"WHERE:Dock"}});
    // The arguments are first column, last column and row. The segment with the cell comes first,
    // columns 6 to 12 of row 5, and then the earlier one, columns 1 to 5 of row 3.
    chart.itemTrail.Append(6, 12, 5);
    chart.itemTrail.Append(1, 5, 3);
  }
};

TEST_F(InEffectTest, TheRightMostNamesLeftOfTheColumnAlongTheTrailApply) {
  struct Case {
    int column;
    std::string actor;
    std::string location;
  };
  // At column 8 the actor is Bob from column 7 of row 5, who has no location, so Office comes from
  // row 3. At column 3 Ann at column 2 counts, but Office at column 4 does not yet.
  const std::vector<Case> cases = {
      {1, "", ""},           {3, "Ann", ""},
      {5, "Ann", "Office"},  {8, "Bob", "Office"},  // a hidden actor counts
      {11, "Bob", "Office"},                        // the symbol at the column itself does not
      {12, "Cat", "Dock"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    std::string actor = "stale";
    std::string location = "stale";
    // The result is 1 even at column 1, where both names are empty: it tells that there was a
    // trail to follow, not that a name was found.
    EXPECT_EQ(model::ActorLocationInEffect(chart, c.column, actor, location), 1);
    EXPECT_EQ(actor, c.actor);
    EXPECT_EQ(location, c.location);
  }
}

TEST_F(InEffectTest, AnEmptyTrailGivesNothing) {
  chart.itemTrail.Clear();
  std::string actor = "stale";
  std::string location = "stale";
  // Without a trail the result is 0, and both names are emptied all the same.
  EXPECT_EQ(model::ActorLocationInEffect(chart, 12, actor, location), 0);
  EXPECT_EQ(actor, "");
  EXPECT_EQ(location, "");
}

TEST(ItemTrailTest, HoldsAtMostTenSegments) {
  model::ItemTrail trail;
  for (int i = 0; i < model::ItemTrail::kMaxEntries; ++i) EXPECT_TRUE(trail.Append(i, i, i));
  // A full trail refuses a further segment and keeps its size.
  EXPECT_FALSE(trail.Append(99, 99, 99));
  EXPECT_EQ(trail.size(), model::ItemTrail::kMaxEntries);
  trail.count = 500;  // whatever a caller left there, reads stay inside
  EXPECT_EQ(trail.size(), model::ItemTrail::kMaxEntries);
}

}  // namespace
