#pragma once
// The single-path data report: the steps of the data path a user selected (dataxx.dat), with
// their times, distances and branch frequencies, and the times of each path of the selection
// added up by class, in three forms: a summary (items, target connectors and the totals), a
// detail (every step and branch line with the totals) and a delimited form of the detail. Its
// files in WorkDir are ddats.xxx, ddatd.xxx (UTF-8 text) and ddatc.xxx (RFC 4180, UTF-8).
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/path_files.h"
#include "platform/lang_table.h"
#include "platform/messages.h"
#include "reports/delimited_text.h"

namespace model {
struct Chart;
}

namespace reports {

inline constexpr std::string_view kDataSummaryFile = "ddats.xxx";
inline constexpr std::string_view kDataDetailFile = "ddatd.xxx";
inline constexpr std::string_view kDataDelimitedFile = "ddatc.xxx";

// Message numbers: no path selected, a report file that cannot be written, and path file lines
// that no longer match the chart (with their count).
inline constexpr int kMsgNoDataPath = 71;
inline constexpr int kMsgReportFileFailed = 72;
inline constexpr int kMsgPathLinesLeftOut = 165;

struct DataReport {
  std::vector<std::string> summary;  // lines without their line ends
  std::vector<std::string> detail;
  std::vector<DelimitedRow> delimited;
};

// The report over the lines of a data path, headed with the chart's file name and the report
// time. Texts come from `lang` and the chart, as UTF-8.
DataReport MakeDataReport(const model::Chart& chart, const platform::LangTable& lang,
                          std::span<const model::DataPathLine> path, std::time_t reportTime);

// Reads the data path file `pathFile` (empty when no selection was made) and writes the report
// files into `workDir` (ending in "/"). 1 when written; 0 after message 71 when there is no path
// file or no line in it, or 72 when a report file cannot be written. Lines of the path file
// that no longer match the chart are left out after message 165.
int BuildSinglePathReport(const model::Chart& chart, const platform::LangTable& lang,
                          const std::string& pathFile, std::time_t reportTime,
                          const std::string& workDir, platform::Messages& messages);

}  // namespace reports
