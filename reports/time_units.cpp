/*
 * Maps a unit setting and its stored choice to a letter or a name record, and checks the hours of
 * a working day. Letters and records both go through UnitIndex, so they agree on the unit and on
 * the fallback for a choice out of range.
 */
#include "reports/time_units.h"

#include "model/chart_header.h"
#include "model/symbols.h"

namespace reports {
namespace {

constexpr int kFirstUnitNameRecord = 129;  // Days
// In the order of the name records from 129 on, as one index serves both.
constexpr char kUnitLetters[] = "DHMS";
constexpr int kMaxHoursPerDay = 24;
constexpr int kShownWhenOutOfRange = 8;
constexpr std::size_t kMaxEnteredCharacters = 4;

bool IsOperationSetting(UnitSetting s) {
  return s == UnitSetting::ValueAdded || s == UnitSetting::NonValueAdded;
}

// The place of the choice among days, hours, minutes, seconds.
int UnitIndex(UnitSetting setting, int choice) {
  // Operations have no days and start one place later: choice 2 is S for them but M for a delay. A
  // choice of 7 falls back to M for operations and D otherwise.
  if (choice < 0 || choice >= kUnitChoices) choice = IsOperationSetting(setting) ? 1 : 0;
  return choice + (IsOperationSetting(setting) ? 1 : 0);
}

}  // namespace

char UnitLetter(UnitSetting setting, int choice) { return kUnitLetters[UnitIndex(setting, choice)]; }

int UnitNameRecord(UnitSetting setting, int choice) {
  return kFirstUnitNameRecord + UnitIndex(setting, choice);
}

UnitSetting UnitSettingOfKind(int kind) {
  switch (kind) {
    case model::kOriginate:
    case model::kAddAlter:
    case model::kDoOperation: return UnitSetting::ValueAdded;
    case model::kStoreDelay: return UnitSetting::Delay;
    case model::kTransport: return UnitSetting::Transport;
    default: return UnitSetting::NonValueAdded;
  }
}

int UnitChoice(const model::ChartHeader& header, UnitSetting setting) {
  const int stored = header.defaultTimeUnits[static_cast<std::size_t>(setting)];
  // Takes the shift off again, leaving a choice from 0 to 2 that UnitLetter accepts.
  return UnitIndex(setting, stored) - (IsOperationSetting(setting) ? 1 : 0);
}

char DefaultUnitLetter(const model::ChartHeader& header, int kind) {
  const UnitSetting setting = UnitSettingOfKind(kind);
  return UnitLetter(setting, UnitChoice(header, setting));
}

int ShownHoursPerDay(int stored) {
  return stored >= 1 && stored <= kMaxHoursPerDay ? stored : kShownWhenOutOfRange;
}

int EnteredHoursPerDay(std::string_view text) {
  // The cut comes before parsing, so "00012" is read as "0001" and gives 1. It also keeps the
  // number within 9999, so it cannot overflow.
  text = text.substr(0, kMaxEnteredCharacters);
  int hours = 0;
  bool digits = false;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    hours = hours * 10 + (c - '0');
    digits = true;
  }
  return digits && hours >= 1 && hours <= kMaxHoursPerDay ? hours : kMaxHoursPerDay;
}

}  // namespace reports
