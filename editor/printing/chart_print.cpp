/*
 * Gathers from the chart, the language table and the clock what a print needs besides the drawing
 * itself. The functions keep no state: they read their arguments anew at each call, so a changed
 * header or language shows in the next title block. The title needs the grid size in use, so a
 * print computes its layout before it calls TitleTexts.
 */
#include "editor/printing/chart_print.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "model/chart_extent.h"
#include "model/today.h"

namespace editor {
namespace {

constexpr int kLangHeading = 220;
constexpr int kLangChartedBy = 221;
constexpr int kLangApproved = 222;
constexpr int kLangInProgress = 223;
constexpr int kLangVersion = 224;
constexpr int kLangTotalSteps = 226;
constexpr int kLangFirstKindName = 71;  // the kind names, kind 0 first
constexpr int kLangConnectorTarget = 453;
constexpr int kLangConnectorGoTo = 454;
constexpr int kMinPrintRows = 10;
constexpr std::size_t kMaxKindNameLength = 16;

std::string TimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Room for five characters such as 09:05 and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
  return text;
}

}  // namespace

render::TitleBlockTexts TitleTexts(const model::Chart& chart, const platform::LangTable& lang,
                                   const std::string& shortName, double gridInches) {
  const model::ChartHeader& h = chart.header;
  render::TitleBlockTexts texts;
  texts.heading = lang.LangText(kLangHeading);
  texts.chartName = shortName;
  texts.processName = h.ProcessName;
  texts.chartedBy = lang.LangText(kLangChartedBy) + " " + h.ChartedBy;
  texts.status = render::StatusLine(lang.LangText(h.ApprovedFlag ? kLangApproved : kLangInProgress),
                                    lang.LangText(kLangVersion), h.VersionText, "", h.ChartDate);
  texts.printedLine = render::PrintedLine(model::TodayDate(), TimeOfDay(), gridInches);
  for (std::size_t i = 0; i < render::kLegendKinds.size(); ++i) {
    // The record is the first name's number plus the kind, so kind 3 reads record 74; the legend's
    // own order decides only the slot. Names are cut to 16 bytes.
    texts.kindNames[i] =
        lang.LangText(kLangFirstKindName + render::kLegendKinds[i]).substr(0, kMaxKindNameLength);
  }
  texts.totalName = lang.LangText(kLangTotalSteps);
  texts.counts = render::LegendCounts(chart);
  return texts;
}

render::ConnectorTexts ConnectorTextsOf(const platform::LangTable& lang) {
  return {lang.LangText(kLangConnectorTarget), lang.LangText(kLangConnectorGoTo)};
}

render::PrintExtent ChartPrintExtent(const model::Chart& chart) {
  const model::ChartExtent extent = model::ComputeChartExtent(chart);
  // Only the rows have a floor: a last row of 4 gives 10, one of 37 stays 37.
  return {extent.lastColumn, std::max(extent.lastRow, kMinPrintRows)};
}

std::optional<double> StoredGridInches(const model::Chart& chart) {
  const double grid = chart.header.printGridInches;
  // A NaN fails both comparisons and so counts as no stored size.
  if (grid >= render::kMinGridInches && grid <= render::kMaxGridInches) return grid;
  return std::nullopt;
}

std::string ChartFileName(const std::string& path) {
  // A path without a slash is returned whole, and one that ends in a slash gives an empty name.
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace editor
