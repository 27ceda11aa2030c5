/*
 * Sorts a copy of the chart's version records by number and formats each as one line of text, with
 * runs of blanks between the columns.
 */
#include "reports/version_history.h"

#include <algorithm>

namespace reports {
namespace {

// The blanks after each project type's name, and after "Not Recorded", that line the next
// column up in a proportional font.
constexpr std::array<int, model::kProjectTypes> kBlanksAfterType = {9, 13, 19, 12, 9, 12};
// Goes with the literal "Not Recorded" in Line; changing that text means adjusting this count too.
constexpr int kBlanksAfterNotRecorded = 11;

// n must not be negative: the cast would turn it into an enormous length.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string Line(const model::VersionRecord& r, const ProjectTypeNames& names) {
  const int type = r.projectType;
  const std::string typeColumn =
      type >= 1 && type <= model::kProjectTypes
          ? names[static_cast<std::size_t>(type - 1)] + Blanks(kBlanksAfterType[type - 1])
          : "Not Recorded" + Blanks(kBlanksAfterNotRecorded);
  return model::VersionText(model::VersionHundredths(r.versionNumber)) + Blanks(12) +
         typeColumn + std::to_string(r.steps) + Blanks(9) + r.date + Blanks(8) + r.approver;
}

}  // namespace

std::vector<std::string> VersionHistoryLines(const model::ChartHeader& header,
                                             const ProjectTypeNames& names) {
  // A copy, so the header keeps its records in the order they were made.
  std::vector<model::VersionRecord> records = header.VersionHistory;
  std::stable_sort(records.begin(), records.end(),
                   [](const model::VersionRecord& a, const model::VersionRecord& b) {
                     // Compared as numbers, since as text "10.00" would sort before "2.00".
                     return model::VersionHundredths(a.versionNumber) <
                            model::VersionHundredths(b.versionNumber);
                   });
  std::vector<std::string> lines;
  for (const model::VersionRecord& r : records) lines.push_back(Line(r, names));
  return lines;
}

}  // namespace reports
