#pragma once
// The chart's time units: for each of four kinds of step the unit a time typed without a unit
// letter is taken in, and the length of its working day. Both live in the chart header
// (defaultTimeUnits, workingHoursPerDay) and are saved with the chart.
#include <array>
#include <string_view>

namespace model {
struct ChartHeader;
}

namespace reports {

// The index of a unit setting in the header's defaultTimeUnits.
enum class UnitSetting { ValueAdded = 0, NonValueAdded = 1, Delay = 2, Transport = 3 };
inline constexpr std::array<UnitSetting, 4> kUnitSettings{
    UnitSetting::ValueAdded, UnitSetting::NonValueAdded, UnitSetting::Delay, UnitSetting::Transport};
// Each setting is one of three units (0 to 2): hours, minutes, seconds for operations; days,
// hours, minutes for delays and transports.
inline constexpr int kUnitChoices = 3;

// The unit letter of a choice: "H", "M" or "S" for operations, "D", "H" or "M" otherwise.
char UnitLetter(UnitSetting setting, int choice);
// The LangTable record of the choice's name: 129 Days, 130 Hours, 131 Minutes, 132 Seconds.
int UnitNameRecord(UnitSetting setting, int choice);

// The setting that gives the default unit of a kind's time in the attribute dialogs: Originate,
// Add/Alter and Do Operation the value-added unit, a Store/Delay the delay unit, a Transport the
// transport unit, any other operation the non-value-added unit.
UnitSetting UnitSettingOfKind(int kind);

// The header's choice for a setting; a stored value out of range reads as a load reads it.
int UnitChoice(const model::ChartHeader& header, UnitSetting setting);
// The unit letter a time of the kind takes when typed without one.
char DefaultUnitLetter(const model::ChartHeader& header, int kind);

// The hours per day the units dialog shows: the stored value, or 8 when it is outside 1 to 24.
int ShownHoursPerDay(int stored);
// The hours per day a typed entry gives: at most 4 characters, up to the first that is not a
// digit; an entry outside 1 to 24 (or without digits) gives 24.
int EnteredHoursPerDay(std::string_view text);

}  // namespace reports
