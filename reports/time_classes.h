#pragma once
// What a step's time counts as in the data reports, where in its note the reports find it, and
// the sums they keep by class.
//
//   class                     kinds                                   adds to
//   value-added operation     Originate, Add/Alter, Do Operation,     operation, value-added
//                             Inspect with Add/Alter
//   non-value-added operation Handle, Destroy                         operation, non-value-added
//   inspection                Inspect                                 operation, inspection
//   transport                 Transport                               transport
//   delay                     Store/Delay                             delay
#include <string>
#include <string_view>

namespace model {
struct Chart;
}

namespace reports {

enum class TimeClass { None, ValueAdded, NonValueAdded, Inspection, Transport, Delay };

TimeClass KindTimeClass(int kind);

// Note fields the reports read (numbered from 0): a step's time (a Transport's travel time is in
// its own field), a Transport's distance, a branch line's frequency in percent, and a Label's
// volume ("12|boxes").
inline constexpr int kTimeField = 2;
inline constexpr int kTravelTimeField = 3;
inline constexpr int kDistanceField = 4;
inline constexpr int kFrequencyField = 1;
inline constexpr int kVolumeField = 2;

// The note field that holds a kind's time.
int TimeFieldOfKind(int kind);

// The time of the symbol in Type1 slot `slot`, in seconds: its time field read with the chart's
// working day, 0 for a kind that carries no time.
double StepSeconds(const model::Chart& chart, int slot);

// A Transport's distance field: the number at its start, in the unit the field names after it
// when a letter stands among its first 10 characters ("2 km"), else in feet.
struct TransportDistance {
  double amount = 0;
  bool ownUnit = false;
  std::string unit;  // "ft", or the field's text after the number without blanks around it
};
TransportDistance ReadTransportDistance(std::string_view field);
inline constexpr const char* kDefaultDistanceUnit = "ft";

// Seconds added up by class.
struct TimeSums {
  double operation = 0;  // value-added, non-value-added and inspection together
  double valueAdded = 0;
  double nonValueAdded = 0;
  double inspection = 0;
  double transport = 0;
  double delay = 0;

  void Add(TimeClass timeClass, double seconds);
  // Operation, transport and delay time.
  double Total() const { return operation + transport + delay; }
};

}  // namespace reports
