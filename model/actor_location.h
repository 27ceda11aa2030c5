#pragma once
// The actor and location lines of symbol texts: lines that begin with the chart's actor or
// location prefix, possibly hidden (line type "h").
#include <string>

namespace model {

struct Chart;

inline constexpr int kActorHidden = 1;
inline constexpr int kLocationHidden = 2;

// A new actor or location line: the prefix, a blank and the name ("BY: CLERK"). A prefix that
// ends in a blank gets no second one.
std::string PrefixedLine(const std::string& prefix, const std::string& name);

// Whether `text` begins with `prefix` (an empty prefix matches nothing); the name after it, the
// blanks that may follow the prefix left out, goes to `name`.
bool TakePrefixedName(const std::string& text, const std::string& prefix, std::string& name);

// The names (TakePrefixedName) of the first actor line and the first location line of the
// symbol's text, empty where there is none. Returns kActorHidden and kLocationHidden as bits
// for the lines that are hidden. The working lines are not touched.
int ReadActorAndLocation(const Chart& chart, int kind, int slot, std::string& actor,
                         std::string& location);

// The actor and location in effect at `column` along the flow in chart.itemTrail: from the
// Type1 symbols with a text that lie on one of the trail's row segments left of the column,
// in column order, each non-empty actor or location replacing the one before. Returns 0 with
// both empty when the trail is empty, else 1.
int ActorLocationInEffect(const Chart& chart, int column, std::string& actor,
                          std::string& location);

}  // namespace model
