#pragma once
// Approving a chart: the version number the next approval gives, the dates an approval and
// the summary key accept, and the version record an approval adds to the chart's history.
// Version numbers are counted in hundredths, as the history writes them ("1.10").
#include <array>
#include <string>

#include "model/chart_header.h"

namespace model {

inline constexpr int kProjectTypes = 6;
inline constexpr int kProjectTypeRecord = 330;  // project type t is LangTable record 330 + t
inline constexpr std::size_t kProjectTypeNameLength = 15;

// The version number in hundredths, rounded: 1.1 is 110.
int VersionHundredths(float number);
// "1.10", "10.00": the number with two decimals.
std::string VersionText(int hundredths);

// The version an approval of project type 1 to 6 gives after the version `current` (in
// hundredths): 1.00 for the first approval (no version yet) and for type 1; type 2 the next
// tenth (1.34 and 1.30 give 1.40); types 3 to 5 the next whole number (2.50 gives 3.00);
// type 6 the next hundredth (1.10 gives 1.11).
int NextVersion(int projectType, int current, bool firstApproval);

// The years a date may name: from 1990 up to 49 years after `thisYear`. A two-digit year is
// the one of the hundred years up to that last year that ends in it (in 2027: 77 is 1977,
// 76 is 2076).
struct YearWindow {
  int thisYear;
  int Resolve(int year, int digits) const;  // a two-digit year made whole
  bool Holds(int year) const;
};

// The approval date: MM/DD/YY or MM/DD/YYYY (blanks allowed around the numbers), or a day,
// a month's three-letter English name and a year ("17 DEC 99", "05JAN2027"), of at least
// seven characters; the day must exist in its month and the year lie in the window.
bool ValidateApprovalDate(const std::string& text, const YearWindow& years);

// The summary key's chart date: MM/DD/YYYY exactly, a day that exists, a year in the window.
bool ValidateChartDate(const std::string& text, const YearWindow& years);

// What the user confirmed in the approval dialog.
struct Approval {
  int projectType = 1;          // 1 to 6
  std::string projectTypeName;  // its name, which becomes the chart's ProjectType
  std::string date;             // the approval date as typed
  std::string approver;
  int steps = 0;
};

// Records the approval in the header: the history starts again for type 1 and keeps the 20
// newest records (relettered A, B, ...), the new record gets the next version; the chart is
// approved on the date. Returns the new version in hundredths.
int RecordApproval(ChartHeader& header, const Approval& approval);

}  // namespace model
