/*
 * Supplies the wording for the print dialog and the title block. The title texts are gathered from
 * the chart's header, the name passed in and the step counts taken from the chart.
 */
#include "viewer/printing/print_texts.h"

#include "platform/codepage.h"

namespace viewer {
namespace {

constexpr std::array<const char*, 8> kLegendNames{
    "DO", "ORIGINATE", "ADD/ALTER", "HANDLE", "TRANSPORT", "INSPECT", "DELAY", "DESTROY"};

}  // namespace

render::TitleBlockTexts ViewerTitleTexts(const model::Chart& chart, const std::string& shownName,
                                         const std::string& printedLine) {
  const model::ChartHeader& h = chart.header;
  render::TitleBlockTexts t;
  t.heading = "Druvan Divuraz Chart";
  // The shown name arrives as UTF-8 and needs converting; the header's texts are passed on as they
  // are.
  t.chartName = platform::Utf8ToCp1252(shownName);
  t.processName = h.ProcessName;
  t.chartedBy = "By " + h.ChartedBy;
  // Zero means no suffix; without the test a NUL character would end up in the status line.
  const std::string suffix = h.spareC != 0 ? std::string(1, static_cast<char>(h.spareC)) : "";
  // Only a flag of exactly 1 reads as approved.
  t.status = render::StatusLine(h.ApprovedFlag == 1 ? "APPROVED" : "IN PROGRESS", "VERS: ",
                                h.VersionText, suffix, h.ChartDate);
  t.printedLine = printedLine;
  for (std::size_t i = 0; i < kLegendNames.size(); ++i) t.kindNames[i] = kLegendNames[i];
  t.totalName = "TOTAL STEPS IN PROCESS ";
  t.counts = render::LegendCounts(chart);
  return t;
}

std::string PaperName(int paperCode) {
  switch (paperCode) {
    // Several codes share one text, and an unlisted code such as 9 shows as "Odd Size".
    case 1: case 2: case 18: return "8 1/2 x 11 inch";
    case 5: return "Legal 8 1/2 x 14 in";
    case 3: case 17: return "11 x 17 inch";
    case 4: return "Ledger17x11in";
    case 16: return "10 x 14 inch";
    case 24: return "C Size sheet";
    case 25: return "D Size sheet";
    case 26: return "E Size sheet";
    case 39: return "Fanfold 14 7/8x11 in";
    default: return "Odd Size";
  }
}

}  // namespace viewer
