#pragma once
// Times in the data reports. A step's time is a text in its note: a decimal number, then a unit
// letter "M" (minutes), "H" (hours) or "D" (days of the chart's working day); without a letter
// it is seconds ("90", "2M", "1.5H", "0.5D"). The reports add times up in seconds and show a sum
// split into working days, hours, minutes and seconds, in words ("1 Hr 30 Min") and as the
// fields of a delimited file ("", "", "1", "Hr", "30", "Min", "", ""). Numbers are read and
// written with a point before the decimals whatever the locale.
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// The seconds of a working day of `hoursPerDay` hours; a working day below 1 hour counts as 24.
double WorkingDaySeconds(int hoursPerDay);

// The seconds a time text stands for. The first "M", "H" or "D" gives the unit and ends the
// number; other characters are passed over, but a text whose first 12 characters hold no unit
// letter is 0 (as is an empty text or one without a number at its start).
double ParseTimeText(std::string_view text, int hoursPerDay);

struct Duration {
  // "1 Day 2 Hr 30 Min 15 Sec": each part only when it is not 0, each but the seconds with a
  // trailing blank; seconds with two decimals unless whole. "0" for no time.
  std::string display;
  // Days, hours, minutes and seconds as number and unit fields: "1,Day,,,30,Min,," (an absent
  // part has both fields empty; absent seconds one empty field); ",,,,,,,0," for no time.
  std::string comma;
  // The comma form split into its fields.
  std::vector<std::string> fields() const;
};

// The time in working days of `hoursPerDay` hours (24 when below 1), hours, minutes and seconds.
// The time is rounded to hundredths of a second first, so 59.996 seconds is "1 Min"; a time
// below half a hundredth, or negative, is no time.
Duration FormatDuration(double seconds, int hoursPerDay);

// The number at the start of the text after any blanks, as "%f" reads it (sign, digits, point,
// exponent); 0 when there is none or it is out of range.
double LeadingNumber(std::string_view text);
// The number with `decimals` decimals, right-aligned in `width` characters, as "%W.Df" writes it.
std::string FixedText(double value, int width, int decimals);

}  // namespace reports
