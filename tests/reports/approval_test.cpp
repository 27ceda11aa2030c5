// Approving a chart: the next version numbers, the dates accepted, the history an approval
// leaves, and the history listed in the order of its numbers.
#include "model/approval.h"

#include <gtest/gtest.h>

#include "reports/version_history.h"

namespace {

using model::Approval;
using model::ChartHeader;

// With 2027 as the current year, two-digit years resolve to 1977 through 2076.
constexpr model::YearWindow k2027{2027};

// type must be 1 to 6, since it picks names[type - 1]: 2 gives "Revision" and 6 gives
// "Correction".
Approval Of(int type, const std::string& approver = "Kim") {
  static const char* names[] = {"Process", "Revision", "Redesign", "Reorganization",
                                "Improvement", "Correction"};
  return {type, names[type - 1], "12/17/2026", approver, 12};
}

TEST(ApprovalTest, NextVersionFollowsTheProjectType) {
  // Numbers are whole hundredths, so 134 means 1.34. Type 2 moves to the next tenth even from an
  // exact one (130 to 140), types 3, 4 and 5 to the next whole number (250 to 300), and type 6
  // adds one hundredth, carrying from 199 to 200.
  struct Case {
    int type;
    int current;
    bool first;
    int next;
  } cases[] = {
      {3, 0, true, 100},   {6, 250, true, 100},  // the first approval gives 1.00
      {1, 740, false, 100},                      // type 1 starts again
      {2, 134, false, 140}, {2, 130, false, 140}, {2, 199, false, 200},
      {3, 250, false, 300}, {4, 200, false, 300}, {5, 999, false, 1000},
      {6, 110, false, 111}, {6, 199, false, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " after " << c.current);
    EXPECT_EQ(model::NextVersion(c.type, c.current, c.first), c.next);
  }
  EXPECT_EQ(model::VersionText(111), "1.11");
  EXPECT_EQ(model::VersionText(1000), "10.00");
  EXPECT_EQ(model::VersionHundredths(1.1f), 110);
  // The float nearest to 2.3 lies just below it, about 2.29999995, so cutting its product with 100
  // down to an integer would give 229. The conversion has to round.
  EXPECT_EQ(model::VersionHundredths(2.3f), 230);
}

TEST(ApprovalTest, EachTypeInTurnGivesItsNumberAndTypeOneStartsTheHistoryAgain) {
  ChartHeader h;
  std::vector<std::string> versions;
  // On a fresh header the first approval gives 1.00 although its type is 6. After that each number
  // builds on the one before: 1.11 followed by type 2 gives 1.20, and 1.20 followed by type 3
  // gives 2.00.
  for (int type : {6, 2, 6, 2, 3, 4, 5, 6}) {
    model::RecordApproval(h, Of(type));
    versions.push_back(h.VersionText);
  }
  EXPECT_EQ(versions, (std::vector<std::string>{"1.00", "1.10", "1.11", "1.20", "2.00", "3.00",
                                                "4.00", "4.01"}));
  ASSERT_EQ(h.VersionHistory.size(), 8u);
  // The letter comes from the position in the history: index 4 is 'A' + 4, 'E'.
  EXPECT_EQ(h.VersionHistory[4].letter, 'E');
  EXPECT_EQ(h.VersionHistory[4].projectType, 3);
  EXPECT_EQ(h.VersionHistory[4].steps, 12);
  EXPECT_EQ(h.VersionHistory[4].approver, "Kim");
  EXPECT_EQ(h.ApprovedFlag, 1);
  EXPECT_EQ(h.LastApprovedDate, "12/17/2026");
  EXPECT_EQ(h.ProjectType, "Correction");
  EXPECT_EQ(h.versionCount, 8);

  // Type 1 discards the eight records above, so both the letters and the numbers begin again.
  model::RecordApproval(h, Of(1));
  ASSERT_EQ(h.VersionHistory.size(), 1u);
  EXPECT_EQ(h.VersionHistory[0].letter, 'A');
  EXPECT_EQ(h.VersionText, "1.00");
  EXPECT_EQ(h.ProjectType, "Process");
}

TEST(ApprovalTest, TheTwentyFirstApprovalDropsTheOldest) {
  ChartHeader h;
  // The approvers A0 to A20 tell the records apart. The history holds 20, so the last call pushes
  // out A0.
  for (int i = 0; i < 21; ++i) model::RecordApproval(h, Of(6, "A" + std::to_string(i)));
  ASSERT_EQ(h.VersionHistory.size(), 20u);
  EXPECT_EQ(h.VersionHistory.front().approver, "A1");
  EXPECT_EQ(h.VersionHistory.back().approver, "A20");
  // Letters run A to T after the drop, so the record of A1 now has 'A' although it was the second
  // approval made.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(h.VersionHistory[i].letter, 'A' + i);
  // Dropping a record does not lower the number: 1.00 and twenty steps of 0.01 give 1.20.
  EXPECT_EQ(h.VersionText, "1.20");
}

TEST(ApprovalTest, ApprovalDates) {
  // Three forms are accepted: month/day/year, day month year with spaces, and the packed 05JAN20,
  // which needs both digits of the day. The year has two or four digits and must fall in 1990 to
  // 2076 here.
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"12/17/2026", true},  {"17 dec 99", true},    {"05JAN20", true},
      {"1/1/1995", true},    {"12/17/26", true},     {"02/29/2028", true},
      {"17 DEC 2027", true}, {"12/31/2076", true},   {"01/01/1990", true},
      {"5JAN20", false},     {"17/12/2026", false},  {"12-17-2026", false},
      {"02/30/2027", false}, {"02/29/2027", false},  {"12/31/1989", false},
      {"12/31/2077", false}, {"17 XYZ 99", false},   {"32 JAN 99", false},
      {"12/17/026", false},  {"1/1/1995/", false},   {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(model::ValidateApprovalDate(c.text, k2027), c.valid) << c.text;
}

// The second argument is the count of digits typed. Two digits are placed in the window, so 76
// gives 2076 but 77 gives 1977; four digits are returned unchanged, even when far outside it.
TEST(ApprovalTest, TwoDigitYearsFallInOneWindowAroundThisYear) {
  EXPECT_EQ(k2027.Resolve(76, 2), 2076);
  EXPECT_EQ(k2027.Resolve(77, 2), 1977);
  EXPECT_EQ(k2027.Resolve(99, 2), 1999);
  EXPECT_EQ(k2027.Resolve(0, 2), 2000);
  EXPECT_EQ(k2027.Resolve(2150, 4), 2150);
  // Resolving the year does not make it acceptable: it is then held against the same range as a
  // four-digit one, which starts at 1990. Moving the window to 2040 turns 80 from 1980 into 2080,
  // so the same text passes.
  EXPECT_FALSE(model::ValidateApprovalDate("17 DEC 89", k2027));  // 1989
  EXPECT_FALSE(model::ValidateApprovalDate("12/17/80", k2027));   // 1980
  EXPECT_TRUE(model::ValidateApprovalDate("12/17/80", model::YearWindow{2040}));  // 2080
}

// This check is stricter than the one for approvals: month and day need two digits and the year
// four, so 1/1/1995 fails here but passes there.
TEST(ApprovalTest, ChartDatesReadMonthDayAndFourDigitYear) {
  struct Case {
    const char* text;
    bool valid;
  } cases[] = {
      {"12/31/2020", true}, {"01/01/2021", true}, {"01/03/2027", true}, {"02/29/2028", true},
      {"1/1/1995", false},  {"", false},          {"02/29/2027", false}, {"12/31/1989", false},
      {"13/01/2027", false}, {"00/10/2027", false}, {"12/31/20201", false}, {"12/31/20", false},
  };
  for (const Case& c : cases) EXPECT_EQ(model::ValidateChartDate(c.text, k2027), c.valid) << c.text;
}

TEST(VersionHistoryTest, LinesAreInNumericOrderWithTheirColumns) {
  ChartHeader h;
  // Type 1 gives 1.00 and nine redesigns give 2.00 to 10.00, ten records in all.
  for (int i = 0; i < 10; ++i) model::RecordApproval(h, Of(i == 0 ? 1 : 3, "Kim"));
  // An older record of the same number, from a file that kept no project type.
  model::VersionRecord old;
  // The record is appended last but shares its number with the second one. It must be listed right
  // after that one, as equal numbers keep their stored order.
  old.versionNumber = 2.0f;
  old.steps = 4;
  old.date = "05/01/1996";
  old.approver = "Lee";
  h.VersionHistory.push_back(old);
  const reports::ProjectTypeNames names = {"Process", "Revision", "Redesign",
                                           "Reorganization", "Improvement", "Correction"};
  const std::vector<std::string> lines = reports::VersionHistoryLines(h, names);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "1.00" + std::string(12, ' ') + "Process" + std::string(9, ' ') + "12" +
                          std::string(9, ' ') + "12/17/2026" + std::string(8, ' ') + "Kim");
  EXPECT_TRUE(lines[1].starts_with("2.00            Redesign                   12")) << lines[1];
  EXPECT_EQ(lines[2], "2.00" + std::string(12, ' ') + "Not Recorded" + std::string(11, ' ') +
                          "4" + std::string(9, ' ') + "05/01/1996" + std::string(8, ' ') + "Lee");
  EXPECT_TRUE(lines[9].starts_with("9.00 "));
  // Sorted as text, "10.00" would come before "2.00"; this line shows that values are compared.
  EXPECT_TRUE(lines[10].starts_with("10.00 "));
}

}  // namespace
