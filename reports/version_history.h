#pragma once
// The version history list: a line for each recorded version of the chart, in the order of
// the version numbers.
#include <array>
#include <string>
#include <vector>

#include "model/approval.h"
#include "model/chart_header.h"

namespace reports {

// The six project type names, for project types 1 to 6.
using ProjectTypeNames = std::array<std::string, model::kProjectTypes>;

// One line per version: its number, its project type's name ("Not Recorded" for a version
// from an older chart file), its steps, its date and who approved it, in columns lined up by
// blanks; the versions in numeric order (2.00 before 10.00), equal ones as recorded.
std::vector<std::string> VersionHistoryLines(const model::ChartHeader& header,
                                             const ProjectTypeNames& names);

}  // namespace reports
