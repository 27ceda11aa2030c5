/*
 * Reads actor and location names from the prefixed lines of symbol texts, for one symbol or along
 * a flow. ActorLocationInEffect depends on chart.itemTrail having been filled for the item in
 * question.
 */
#include "model/actor_location.h"

#include "model/chart.h"
#include "model/symbol_refs.h"
#include "model/text_store.h"

namespace model {

std::string PrefixedLine(const std::string& prefix, const std::string& name) {
  return !prefix.empty() && prefix.back() == ' ' ? prefix + name : prefix + " " + name;
}

bool TakePrefixedName(const std::string& text, const std::string& prefix, std::string& name) {
  if (prefix.empty() || !text.starts_with(prefix)) return false;
  // With the prefix "BY:", "BY:  CLERK" gives "CLERK"; "BY:" alone still matches and gives an
  // empty name.
  const std::size_t start = text.find_first_not_of(' ', prefix.size());
  name = start == std::string::npos ? std::string() : text.substr(start);
  return true;
}

namespace {

bool OnTrail(const ItemTrail& trail, const Type1Symbol& symbol) {
  for (int e = trail.size() - 1; e >= 0; --e) {
    const ItemTrailEntry& entry = trail.entries[e];
    if (symbol.row == entry.row && entry.startColumn <= symbol.column &&
        symbol.column <= entry.endColumn)
      return true;
  }
  return false;
}

int ActorAndLocationOfText(const Chart& chart, int textRef, std::string& actor,
                           std::string& location) {
  actor.clear();
  location.clear();
  bool haveActor = false;
  bool haveLocation = false;
  int hidden = 0;
  for (const TextRecord& line : SymbolTextLines(chart, textRef)) {
    if (line.lineType == 'c') continue;  // more of a link target, not a line of its own
    const std::string text = line.text();
    const int hiddenBit = line.lineType == 'h' ? 1 : 0;
    // The flag, not the name, marks the line as found, so a first actor line with an empty name
    // still keeps later ones from counting.
    if (!haveActor && TakePrefixedName(text, chart.texts.actorPrefix, actor)) {
      haveActor = true;
      hidden |= hiddenBit * kActorHidden;
    } else if (!haveLocation && TakePrefixedName(text, chart.texts.locationPrefix, location)) {
      haveLocation = true;
      hidden |= hiddenBit * kLocationHidden;
    }
  }
  return hidden;
}

}  // namespace

int ReadActorAndLocation(const Chart& chart, int kind, int slot, std::string& actor,
                         std::string& location) {
  return ActorAndLocationOfText(chart, TextRefOfKind(chart, kind, slot), actor, location);
}

int ActorLocationInEffect(const Chart& chart, int column, std::string& actor,
                          std::string& location) {
  actor.clear();
  location.clear();
  const ItemTrail& trail = chart.itemTrail;
  if (trail.empty()) return 0;
  const int from = trail.entries[trail.size() - 1].startColumn;
  for (auto [slot, symbol] : chart.Type1Table) {
    // Relies on the table being walked in column order; a symbol in `column` itself does not
    // count.
    if (symbol.column >= column) break;
    if (symbol.column < from || symbol.textRef < 0 || !OnTrail(trail, symbol)) continue;
    std::string a;
    std::string l;
    ActorAndLocationOfText(chart, symbol.textRef, a, l);
    // An empty name does not clear an earlier one: with an actor in column 3 and only a location
    // in column 7, both are in effect at column 10.
    if (!a.empty()) actor = a;
    if (!l.empty()) location = l;
  }
  return 1;
}

}  // namespace model
