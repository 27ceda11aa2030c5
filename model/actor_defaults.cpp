/*
 * Works out which actor and location a cell inherits, and keeps the lists of names used so far.
 * Each lookup traces an item back to its start and reads the names along that trail; further
 * flows, through brackets or an Effect line, are tried when names are missing. Lookups share
 * chart.itemTrail, so each one replaces the trail of the one before.
 */
#include "model/actor_defaults.h"

#include <algorithm>
#include <vector>

#include "model/actor_location.h"
#include "model/chart.h"
#include "model/item_start.h"
#include "model/symbol_queries.h"

namespace model {
namespace {

bool Complete(const ActorLocationDefault& d) { return !d.actor.empty() && !d.location.empty(); }

void FillEmpty(ActorLocationDefault& into, const ActorLocationDefault& from) {
  if (into.actor.empty()) into.actor = from.actor;
  if (into.location.empty()) into.location = from.location;
}

// The actor and location in effect at `column` along the trail of the item start at the cell.
ActorLocationDefault InEffectAlongItem(Chart& chart, int column, int row, int trailColumn) {
  ActorLocationDefault d;
  // Must come first: it leaves the trail that ActorLocationInEffect reads.
  d.itemStart = FindItemStart(chart, kItemStartTrail, column, row);
  ActorLocationInEffect(chart, trailColumn, d.actor, d.location);
  return d;
}

// "CLERK " is stored as "CLERK", and a later "CLERK" adds nothing; the comparison is
// case-sensitive. The cast keeps characters above 127 from counting as negative and being cut off.
void RememberName(std::vector<std::string>& names, std::string name) {
  while (!name.empty() && static_cast<unsigned char>(name.back()) < 33) name.pop_back();
  if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) return;
  names.push_back(std::move(name));
}

}  // namespace

ActorLocationDefault DefaultActorLocation(Chart& chart, int column, int row) {
  ActorLocationDefault d = InEffectAlongItem(chart, column, row, column);
  const Type3Symbol* start = chart.Type3Table.Find(d.itemStart);
  if (Complete(d) || start == nullptr) return d;
  int slot = 0;
  // An item starting in column 12 looks for its bracket in column 11.
  const int bracketKind = FindType3At(chart, start->column - 1, start->row, &slot);
  const Type3Symbol* bracket = chart.Type3Table.Find(slot);
  if (bracketKind != kOpeningBracket || bracket == nullptr || bracket->column != start->column - 1)
    return d;
  // Goes back through one bracket only, and d.itemStart remains the item's own start.
  FillEmpty(d, InEffectAlongItem(chart, bracket->column, bracket->row, bracket->column));
  return d;
}

void ClosingBracketDefaults(Chart& chart, int bracket, ActorLocationDefault& found) {
  const Type3Symbol* b = chart.Type3Table.Find(bracket);
  if (b == nullptr || b->kind != kClosingBracket) return;
  const int c = b->column;
  const int top = b->topRow;
  const int bottom = b->bottomRow;
  if (FindHorizontalLineCovering(chart, c, b->row) != 0) {
    FillEmpty(found, DefaultActorLocation(chart, c - 1, b->row));
    if (Complete(found)) return;
  }
  // Actor and location may come from different rows; the walk down stops once both are filled.
  for (int i = top; i <= bottom && !Complete(found); ++i) {
    if (FindHorizontalLineCovering(chart, c - 1, i) != 0)
      FillEmpty(found, DefaultActorLocation(chart, c, i));
  }
}

ActorLocationDefault ProposedActorLocation(Chart& chart, int slot, bool actorNeeded,
                                           bool locationNeeded) {
  const Type1Symbol* symbol = chart.Type1Table.Find(slot);
  if (symbol == nullptr) return {};
  const int column = symbol->column;
  const int row = symbol->row;
  ActorLocationDefault d = DefaultActorLocation(chart, column, row);
  if (d.actor.empty() && d.location.empty()) {
    int effect = 0;
    const int row1 = FindEffectLineFrom(chart, column, row, &effect);
    // Replaces the whole result, itemStart included, so the Closing Bracket test below applies to
    // the item in the Effect line's row.
    if (effect != 0) d = DefaultActorLocation(chart, column, row1);
  }
  // A missing name that the caller does not need is no reason to search the bracket.
  const bool stillNeeded =
      (actorNeeded && d.actor.empty()) || (locationNeeded && d.location.empty());
  const Type3Symbol* start = chart.Type3Table.Find(d.itemStart);
  if (stillNeeded && start != nullptr && start->kind == kClosingBracket)
    ClosingBracketDefaults(chart, d.itemStart, d);
  return d;
}

void RememberActorName(Chart& chart, const std::string& name) {
  RememberName(chart.ActorNames, name);
}

void RememberLocationName(Chart& chart, const std::string& name) {
  RememberName(chart.LocationNames, name);
}

}  // namespace model
