/*
 * Checks approval and chart dates and records approvals in a chart's version history. Versions are
 * calculated as whole hundredths, so 1.05 is 105, and become floating point only when stored. Date
 * texts are split by format, then meet in ValidDate, which widens two-digit years and tests the
 * result against the YearWindow. RecordApproval does not check the date it receives; callers
 * validate it beforehand if they need to.
 */
#include "model/approval.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace model {
namespace {

constexpr int kFirstYear = 1990;
constexpr int kYearsAhead = 49;
constexpr int kFirstVersion = 100;
// Compared with the text as typed, blanks included: "01JAN24" is just long enough, "1JAN24" is
// not.
constexpr std::size_t kShortestApprovalDate = 7;
constexpr std::size_t kDateLength = 10;
constexpr std::size_t kApproverLength = 19;
constexpr int kMaxSteps = 9999;
constexpr std::array<const char*, 12> kMonthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The cast is needed because isalpha is undefined for negative values, which accented characters
// have where char is signed.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// A number written with 1 to `most` digits and nothing else; none otherwise.
std::optional<int> Number(const std::string& digits, std::size_t most) {
  // The digit limit also keeps std::stoi from overflowing, and a sign or blank makes the text
  // invalid.
  if (digits.empty() || digits.size() > most || !std::all_of(digits.begin(), digits.end(), IsDigit))
    return std::nullopt;
  return std::stoi(digits);
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as it indexes the table; ValidDate tests that first.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The date exists and its year, written with `yearDigits` digits (2 or 4), lies in the window.
bool ValidDate(int day, int month, int year, std::size_t yearDigits, const YearWindow& years) {
  // Number accepts years of one or three digits, so they are turned away here.
  if (yearDigits != 2 && yearDigits != 4) return false;
  year = years.Resolve(year, static_cast<int>(yearDigits));
  return years.Holds(year) && month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(month, year);
}

// Expects exactly two slashes, which ValidateApprovalDate has counted. "3/15/2024" has them at 1
// and 4, giving month 3, day 15 and year 2024.
bool ValidSlashDate(const std::string& text, const YearWindow& years) {
  const std::string compact = WithoutBlanks(text);
  const std::size_t first = compact.find('/'), second = compact.find('/', first + 1);
  const std::string yearText = compact.substr(second + 1);
  const auto month = Number(compact.substr(0, first), 2);
  const auto day = Number(compact.substr(first + 1, second - first - 1), 2);
  const auto year = Number(yearText, 4);
  return month && day && year && ValidDate(*day, *month, *year, yearText.size(), years);
}

// The day comes before the month name and the year after it, in either case and with blanks
// ignored: "15 mar 2024" becomes "15MAR2024", with the first letter at 2.
bool ValidLetterDate(const std::string& text, const YearWindow& years) {
  std::string compact = WithoutBlanks(text);
  for (char& c : compact) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const std::size_t letters = static_cast<std::size_t>(
      std::find_if(compact.begin(), compact.end(), IsLetter) - compact.begin());
  if (letters + 3 > compact.size()) return false;
  const std::string name = compact.substr(letters, 3);
  const auto month = std::find(kMonthNames.begin(), kMonthNames.end(), name);
  const std::string yearText = compact.substr(letters + 3);
  const auto day = Number(compact.substr(0, letters), 2);
  const auto year = Number(yearText, 4);
  return month != kMonthNames.end() && day && year &&
         ValidDate(*day, static_cast<int>(month - kMonthNames.begin()) + 1, *year,
                   yearText.size(), years);
}

}  // namespace

int VersionHundredths(float number) {
  // Rounding matters because the float for 2.3 lies slightly below it; cutting off 229.99999 would
  // give 229 instead of 230.
  return static_cast<int>(std::lround(static_cast<double>(number) * 100.0));
}

std::string VersionText(int hundredths) {
  char text[24];
  std::snprintf(text, sizeof text, "%d.%02d", hundredths / 100, hundredths % 100);
  return text;
}

// Type 2 goes to the next tenth, types 3 to 5 to the next whole version and type 6 up by one
// hundredth: from 123 these give 130, 200 and 124. A first approval, or any other type, gives 100,
// which is version 1.00.
int NextVersion(int projectType, int current, bool firstApproval) {
  if (firstApproval) return kFirstVersion;
  switch (projectType) {
    case 2: return current / 10 * 10 + 10;
    case 3:
    case 4:
    case 5: return current / 100 * 100 + 100;
    case 6: return current + 1;
    default: return kFirstVersion;
  }
}

// Picks the latest year with these two digits that is not past the window's end. With thisYear
// 2024 the end is 2073, so 73 becomes 2073 and 74 becomes 1974, which Holds then rejects as before
// 1990.
int YearWindow::Resolve(int year, int digits) const {
  if (digits != 2) return year;
  const int last = thisYear + kYearsAhead;
  const int century = last / 100 * 100;
  return century + year <= last ? century + year : century - 100 + year;
}

bool YearWindow::Holds(int year) const {
  return year >= kFirstYear && year <= thisYear + kYearsAhead;
}

bool ValidateApprovalDate(const std::string& text, const YearWindow& years) {
  if (text.size() < kShortestApprovalDate) return false;
  // The counts choose the format, so a mix of slashes and letters fails. Other stray characters
  // are caught later, when the parts are read as numbers.
  const auto slashes = std::count(text.begin(), text.end(), '/');
  const auto letters = std::count_if(text.begin(), text.end(), IsLetter);
  if (slashes == 2 && letters == 0) return ValidSlashDate(text, years);
  if (slashes == 0 && letters == 3) return ValidLetterDate(text, years);
  return false;
}

bool ValidateChartDate(const std::string& text, const YearWindow& years) {
  // The length is tested first so that positions 2 and 5 exist. Month and day need two digits each
  // here, with no blanks: "03/15/2024" passes, "3/15/2024" does not.
  if (text.size() != kDateLength || text[2] != '/' || text[5] != '/') return false;
  const auto month = Number(text.substr(0, 2), 2);
  const auto day = Number(text.substr(3, 2), 2);
  const auto year = Number(text.substr(6), 4);
  return month && day && year && ValidDate(*day, *month, *year, 4, years);
}

int RecordApproval(ChartHeader& header, const Approval& approval) {
  std::vector<VersionRecord>& history = header.VersionHistory;
  // Must be worked out before the new record is added, since an empty history is what marks a
  // first approval.
  const int version = NextVersion(approval.projectType, VersionHundredths(header.currentVersion),
                                  history.empty());
  if (approval.projectType == 1) history.clear();
  // Drops the oldest records so that one place is free and the history never exceeds the limit
  // after the push.
  if (history.size() >= static_cast<std::size_t>(kMaxVersionRecords))
    history.erase(history.begin(), history.end() - (kMaxVersionRecords - 1));
  VersionRecord record;
  record.projectType = static_cast<std::uint8_t>(approval.projectType);
  record.versionNumber = static_cast<float>(version) / 100.0f;
  record.steps = static_cast<std::int16_t>(std::clamp(approval.steps, 0, kMaxSteps));
  record.date = approval.date.substr(0, kDateLength);
  record.approver = approval.approver.substr(0, kApproverLength);
  history.push_back(record);
  // Letters follow the position and not the record: once old records are dropped, the oldest
  // remaining one becomes A again.
  for (std::size_t i = 0; i < history.size(); ++i) history[i].letter = static_cast<char>('A' + i);
  header.versionCount = static_cast<std::int16_t>(history.size());
  header.currentVersion = record.versionNumber;
  header.VersionText = VersionText(version);
  header.ProjectType = approval.projectTypeName.substr(0, kProjectTypeNameLength);
  header.LastApprovedDate = record.date;
  header.ApprovedFlag = 1;
  return version;
}

}  // namespace model
