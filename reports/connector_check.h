#pragma once
// The connector check: every GOTO connector of the chart must reach its target, in this chart
// or in the chart file it names, and every text link of a symbol must name a file that is
// there (a chart link to a connector target or a Label also one that is in that chart, a
// document link one the desktop has an application for). The findings are report lines. As
// it goes, the check writes into each GOTO connector's first text the cell where its target
// stands, or clears it when the target is not found.
#include <string>
#include <string_view>
#include <vector>

namespace model {
struct Chart;
}
namespace platform {
class DefaultApplications;
class LangTable;
}  // namespace platform

namespace reports {

// The report's file in WorkDir.
inline constexpr std::string_view kConnectorReportFile = "chktargs.xxx";

struct ConnectorCheckCounts {
  int goTos = 0;
  int goToErrors = 0;
  int links = 0;
  int linkErrors = 0;
};

struct ConnectorCheck {
  std::vector<std::string> lines;  // UTF-8, without line ends
  ConnectorCheckCounts counts;
};

// Where a GOTO connector's target stands. Relative names of other charts count from the
// folder of the chart's path.
enum class GoToResult {
  kFound,
  kMissingHere,     // not in this chart
  kChartNotOpened,  // the named chart cannot be read
  kNotAChart,
  kOldChart,        // a chart of version 2 or 3, which keeps no connector targets
  kMissingThere,    // not in the named chart
};
struct GoToTarget {
  GoToResult result = GoToResult::kMissingHere;
  int column = 0;
  int row = 0;
  std::string folder;  // as written, chart bytes; the chart's own for a target in this chart
  std::string file;
};
GoToTarget ResolveGoTo(const model::Chart& chart, int slot);

// Checks the chart's GOTO connectors, in column order, then the text links of the symbols of
// table 1, table 2 and table 3.
ConnectorCheck CheckConnectors(model::Chart& chart, const platform::LangTable& lang,
                               platform::DefaultApplications& applications);

// The report's lines as its window and its print show them: a line of 75 characters or more
// as its first 74 and then the rest (in pieces of 74).
std::vector<std::string> SplitReportLines(const std::vector<std::string>& lines);

// The lines of a saved copy of the report: "Link Report(FILE)", the date, then the report.
std::vector<std::string> SavedLinkReport(const std::string& chartFileName,
                                         const std::string& date,
                                         const std::vector<std::string>& lines);

}  // namespace reports
