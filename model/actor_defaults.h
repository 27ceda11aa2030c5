#pragma once
// The actor and location a symbol inherits along the flow of the chart: what the text
// dialogs propose for a symbol without its own actor or location line, and what the chart
// analysis compares hidden lines with.
#include <string>

namespace model {

struct Chart;

struct ActorLocationDefault {
  std::string actor;
  std::string location;
  int itemStart = -1;  // the Type3 slot of the item start found on the way, -1 for none
};

// The actor and location in effect at (column, row) along its item's flow back to the item
// start; for an item that starts right of an Opening Bracket whose rows hold it, the flow
// into the bracket fills the ones the item's own flow left empty. Overwrites chart.itemTrail.
ActorLocationDefault DefaultActorLocation(Chart& chart, int column, int row);

// For an item that starts at the Closing Bracket in Type3 slot `bracket`: fills the empty
// ones of `found` from the flows that enter the bracket, first the flow running through the
// bracket's own row, then the flows that end at its left side, row by row. Values already
// found stay.
void ClosingBracketDefaults(Chart& chart, int bracket, ActorLocationDefault& found);

// What a text dialog proposes for the Type1 symbol at `slot`: the defaults at its cell, else
// those at the first row of an Effect line that ends at it, and, when `actorNeeded` or
// `locationNeeded` is still empty and the item starts at a Closing Bracket, the bracket's.
ActorLocationDefault ProposedActorLocation(Chart& chart, int slot, bool actorNeeded,
                                           bool locationNeeded);

// Add a name to chart.ActorNames (LocationNames) when, without its trailing characters of
// code 32 or below, it is not empty and no entry equals it.
void RememberActorName(Chart& chart, const std::string& name);
void RememberLocationName(Chart& chart, const std::string& name);

}  // namespace model
