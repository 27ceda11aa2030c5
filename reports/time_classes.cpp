/*
 * Sorts step kinds into time classes, reads a step's time from its note and adds times up by
 * class. KindTimeClass decides which steps have a time at all, and TimeSums keeps a sum per class
 * plus a combined operation sum.
 */
#include "reports/time_classes.h"

#include <algorithm>

#include "model/chart.h"
#include "model/notes.h"
#include "reports/durations.h"

namespace reports {

TimeClass KindTimeClass(int kind) {
  switch (kind) {
    case model::kOriginate:
    case model::kAddAlter:
    case model::kDoOperation:
    // A combined inspect and add/alter step counts as value added, not as inspection.
    case model::kInspectAddAlter: return TimeClass::ValueAdded;
    case model::kHandle:
    case model::kDestroy: return TimeClass::NonValueAdded;
    case model::kInspect: return TimeClass::Inspection;
    case model::kTransport: return TimeClass::Transport;
    case model::kStoreDelay: return TimeClass::Delay;
    default: return TimeClass::None;
  }
}

int TimeFieldOfKind(int kind) { return kind == model::kTransport ? kTravelTimeField : kTimeField; }

double StepSeconds(const model::Chart& chart, int slot) {
  const model::Type1Symbol* symbol = chart.Type1Table.Find(slot);
  // An empty slot or a kind without a time class gives 0 before the note is read.
  if (symbol == nullptr || KindTimeClass(symbol->kind) == TimeClass::None) return 0;
  const std::string time = model::ReadNoteField(chart, 1, slot, TimeFieldOfKind(symbol->kind));
  return ParseTimeText(time, chart.header.workingHoursPerDay);
}

TransportDistance ReadTransportDistance(std::string_view field) {
  constexpr std::size_t kUnitWidth = 10;
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  TransportDistance d;
  d.amount = LeadingNumber(field);
  const std::string_view head = field.substr(0, kUnitWidth);
  // "150 feet" has its first letter at index 4, so the unit is "feet". A letter beyond the first
  // ten characters is not looked for, and the default unit is used; a unit that starts within them
  // runs on to the end of the field.
  const std::size_t letter = std::find_if(head.begin(), head.end(), isLetter) - head.begin();
  d.ownUnit = letter < head.size();
  if (!d.ownUnit) {
    d.unit = kDefaultDistanceUnit;
    return d;
  }
  std::string_view unit = field.substr(letter);
  while (!unit.empty() && static_cast<unsigned char>(unit.back()) <= ' ') unit.remove_suffix(1);
  d.unit = std::string(unit);
  return d;
}

void TimeSums::Add(TimeClass timeClass, double seconds) {
  switch (timeClass) {
    case TimeClass::ValueAdded: valueAdded += seconds; break;
    case TimeClass::NonValueAdded: nonValueAdded += seconds; break;
    case TimeClass::Inspection: inspection += seconds; break;
    // Transport and delay return here and so stay out of the operation sum, while the cases that
    // break reach it. Adding 60 value added, 30 inspection and 20 transport leaves operation at
    // 90.
    case TimeClass::Transport: transport += seconds; return;
    case TimeClass::Delay: delay += seconds; return;
    case TimeClass::None: return;
  }
  operation += seconds;
}

}  // namespace reports
