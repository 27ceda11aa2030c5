/*
 * Checks which actor and location the model proposes for a place in a chart, and how new names are
 * remembered. The tests draw small charts through the fixture, giving symbols BY: and WHERE:
 * lines, then ask either for a cell with DefaultActorLocation or for a symbol's slot with
 * ProposedActorLocation. The cases go from one row to branches, brackets and effect lines, where
 * names come from another row.
 */
#include "model/actor_defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chart.h"
#include "model/text_placement.h"
#include "model/text_store.h"
#include "support/chart_builder.h"

namespace {

using model::TypedLine;

class ActorDefaultsTest : public ::testing::Test {
 protected:
  // Returns the slot, which is needed to ask for a proposal later. Without lines no text is set,
  // so the symbol supplies neither name.
  int Symbol(int kind, int column, int row, const std::vector<TypedLine>& lines = {}) {
    const int slot = b.Symbol(kind, column, row);
    if (!lines.empty()) model::SetSymbolText(chart, kind, slot, lines, model::kPlaceLeftBelow);
    return slot;
  }
  // A Label at column 1 and a line to `lastColumn` on the row.
  int Item(int row, int lastColumn) {
    const int label = b.RowElement(model::kLabel, 1, row);
    b.Line(model::kSolidLine, 3, row, lastColumn, row);
    return label;
  }

  testing_support::ChartBuilder b;
  // A reference into the builder's chart, so `b` must be declared before it; what the builder adds
  // later is seen here too.
  model::Chart& chart = b.chart();
};

TEST_F(ActorDefaultsTest, TheNearestActorAndLocationBeforeTheSymbolAlongItsFlow) {
  const int label = Item(5, 30);
  Symbol(model::kHandle, 4, 5, {{"BY:Clerk"}, {"WHERE:Office"}});
  // The line is marked hidden with 'h' and still counts. At column 10 this symbol is nearer than
  // the one at column 4, so its Supervisor replaces Clerk, while Office stays because no WHERE:
  // line is given here.
  Symbol(model::kInspect, 6, 5, {{"BY:Supervisor", 'h'}});
  Symbol(model::kHandle, 20, 5, {{"BY:Later"}});  // right of the symbol: not in effect
  // The branch leaves row 5 at column 8, to the right of both named symbols, so the cell at column
  // 12 of row 7 gets the same names as row 5.
  b.Line(model::kAlternative, 8, 5, 9, 7);
  b.Line(model::kSolidLine, 9, 7, 16, 7);

  const model::ActorLocationDefault onRow = model::DefaultActorLocation(chart, 10, 5);
  EXPECT_EQ(onRow.actor, "Supervisor");
  EXPECT_EQ(onRow.location, "Office");
  EXPECT_EQ(onRow.itemStart, label);

  const model::ActorLocationDefault onBranch = model::DefaultActorLocation(chart, 12, 7);
  EXPECT_EQ(onBranch.actor, "Supervisor");
  EXPECT_EQ(onBranch.location, "Office");
}

TEST_F(ActorDefaultsTest, AnItemRightOfAnOpeningBracketTakesWhatItsOwnFlowLacksFromTheBracket) {
  Item(5, 10);
  Symbol(model::kHandle, 4, 5, {{"BY:Clerk"}, {"WHERE:Office"}});
  b.Bracket(model::kOpeningBracket, 10, 5, 5, 7);
  const int inner = b.RowElement(model::kLabel, 11, 6);
  b.Line(model::kSolidLine, 13, 6, 30, 6);
  // This symbol names only a location, so the actor has to come from row 5, through the bracket
  // that spans rows 5 to 7.
  Symbol(model::kHandle, 15, 6, {{"WHERE:Dock"}});
  const int transport = Symbol(model::kTransport, 20, 6);

  const model::ActorLocationDefault d = model::DefaultActorLocation(chart, 20, 6);
  EXPECT_EQ(d.itemStart, inner);
  EXPECT_EQ(d.actor, "Clerk");
  EXPECT_EQ(d.location, "Dock");  // the item's own location stays
  EXPECT_EQ(model::ProposedActorLocation(chart, transport, true, true).actor, "Clerk");
}

TEST_F(ActorDefaultsTest, AFlowOutOfAClosingBracketTakesTheFlowsThatEnterIt) {
  Item(5, 19);
  // The two flows into the bracket each give one name, Clerk on row 5 and Office on row 7, so the
  // full answer needs both rows.
  Symbol(model::kHandle, 6, 5, {{"BY:Clerk"}});
  Item(7, 19);
  Symbol(model::kHandle, 6, 7, {{"WHERE:Office"}});
  const int bracket = b.Bracket(model::kClosingBracket, 20, 6, 5, 7);
  b.Line(model::kSolidLine, 20, 6, 30, 6);
  const int transport = Symbol(model::kTransport, 25, 6);

  // The flow on row 6 has no Label of its own, so the bracket counts as the start of the item.
  EXPECT_EQ(model::DefaultActorLocation(chart, 25, 6).itemStart, bracket);
  const model::ActorLocationDefault both =
      model::ProposedActorLocation(chart, transport, true, true);
  EXPECT_EQ(both.actor, "Clerk");
  EXPECT_EQ(both.location, "Office");
  // The free-form dialog asks for the bracket only when the location is missing.
  const model::ActorLocationDefault none =
      model::ProposedActorLocation(chart, transport, false, false);
  EXPECT_EQ(none.actor, "");
  EXPECT_EQ(none.location, "");
}

TEST_F(ActorDefaultsTest, ASymbolOffTheFlowTakesTheRowOfTheEffectLineThatEndsAtIt) {
  Item(5, 10);
  Symbol(model::kHandle, 4, 5, {{"BY:Clerk"}});
  Symbol(model::kInspect, 8, 5);
  // The line runs down column 8 from row 5 to row 9. Row 9 has no item, so Clerk can be found only
  // by going back to the row where the line starts.
  b.Line(model::kEffect, 8, 5, 8, 9);
  const int effected = Symbol(model::kInspect, 8, 9);
  const model::ActorLocationDefault d = model::ProposedActorLocation(chart, effected, true, true);
  EXPECT_EQ(d.actor, "Clerk");
}

TEST(RememberNames, AddsANewTrimmedNameOnce) {
  model::Chart chart;
  model::RememberActorName(chart, "Clerk  \t");
  model::RememberActorName(chart, "Clerk");
  model::RememberActorName(chart, "clerk");
  // Nothing is left of this name after trimming, so no entry is added. Case matters, however:
  // "Clerk" and "clerk" are two names.
  model::RememberActorName(chart, " \x01");
  model::RememberLocationName(chart, "Office");
  EXPECT_EQ(chart.ActorNames, (std::vector<std::string>{"Clerk", "clerk"}));
  EXPECT_EQ(chart.LocationNames, (std::vector<std::string>{"Office"}));
}

}  // namespace
