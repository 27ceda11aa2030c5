/*
 * Converts between time texts, seconds and split durations. ParseTimeText finds the unit letter,
 * has LeadingNumber read what stands before it and multiplies; FormatDuration goes the other way,
 * dividing integer hundredths into parts while it fills the display and comma forms side by side.
 * Both take the day's length from WorkingDaySeconds, so a parsed day and a shown day agree for the
 * same hoursPerDay.
 */
#include "reports/durations.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace reports {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
// A text passed over this far without a unit letter is no time.
constexpr int kMaxCharactersBeforeUnit = 12;
// Hundredths of a second: the resolution of a formatted duration.
constexpr std::int64_t kHundredths = 100;
// Sums are kept below this many hundredths, so that the split stays in 64-bit integers.
constexpr double kMaxHundredths = 9e17;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Seconds from hundredths: "%d" when whole, else "%4.2f".
std::string SecondsText(std::int64_t hundredths) {
  if (hundredths % kHundredths == 0) return std::to_string(hundredths / kHundredths);
  return FixedText(static_cast<double>(hundredths) / kHundredths, 4, 2);
}

}  // namespace

double WorkingDaySeconds(int hoursPerDay) { return (hoursPerDay < 1 ? 24 : hoursPerDay) * kHour; }

double ParseTimeText(std::string_view text, int hoursPerDay) {
  double unit = 1;
  std::size_t numberEnd = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == 'M' || c == 'H' || c == 'D') {
      unit = c == 'M' ? kMinute : c == 'H' ? kHour : WorkingDaySeconds(hoursPerDay);
      numberEnd = i;
      break;
    }
    // The letter test comes first, so a unit letter at index 11, the twelfth character, still
    // counts; twelve digits without one give 0.
    if (i + 1 == kMaxCharactersBeforeUnit) return 0;
  }
  const double seconds = LeadingNumber(text.substr(0, numberEnd)) * unit;
  return std::isfinite(seconds) ? seconds : 0;
}

std::vector<std::string> Duration::fields() const {
  std::vector<std::string> out(1);
  for (char c : comma) {
    if (c == ',') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

Duration FormatDuration(double seconds, int hoursPerDay) {
  const double rounded = std::isfinite(seconds) ? std::round(seconds * kHundredths) : 0;
  if (rounded <= 0) return {"0", ",,,,,,,0,"};
  const auto total = static_cast<std::int64_t>(std::min(rounded, kMaxHundredths));
  // All parts are divided in hundredths. With an 8-hour day 5415.5 seconds is 541550: 0 days, 1
  // hour (360000), 30 minutes (180000) and 1550 left, shown as "15.50 Sec".
  const auto day = static_cast<std::int64_t>(WorkingDaySeconds(hoursPerDay)) * kHundredths;
  const std::int64_t hour = static_cast<std::int64_t>(kHour) * kHundredths;
  const std::int64_t minute = static_cast<std::int64_t>(kMinute) * kHundredths;
  const std::int64_t days = total / day;
  const std::int64_t rest = total % day;
  const std::int64_t hours = rest / hour;
  const std::int64_t minutes = rest % hour / minute;
  const std::int64_t secondHundredths = rest % minute;

  Duration d;
  // An absent part still adds its two commas, so the parts after it keep their field positions.
  const auto part = [&d](std::int64_t value, const char* unit) {
    if (value >= 1) {
      d.display += std::to_string(value) + " " + unit + " ";
      d.comma += std::to_string(value) + "," + unit + ",";
    } else {
      d.comma += ",,";
    }
  };
  part(days, "Day");
  part(hours, "Hr");
  part(minutes, "Min");
  if (secondHundredths > 0) {
    const std::string text = SecondsText(secondHundredths);
    d.display += text + " Sec";
    d.comma += text + ",Sec";
  } else {
    d.comma += ",";
  }
  return d;
}

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  // std::from_chars takes no leading plus, so the sign is consumed here and applied at the end; a
  // second sign fails the next test and gives 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Digits or a point must follow: "%f" reads no "inf" or "nan" into a time.
  if (i == text.size() || !(IsDigit(text[i]) || text[i] == '.')) return 0;
  double value = 0;
  const auto [end, error] =
      std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

std::string FixedText(double value, int width, int decimals) {
  // Holds the 309 integer digits of the largest double with sign, point and a few decimals; if the
  // text does not fit, to_chars reports an error and the result is "0".
  char buffer[400];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace reports
