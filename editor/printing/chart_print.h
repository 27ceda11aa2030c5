#pragma once
// What the editor's prints take from the chart and the interface texts: the title block's
// texts, the extent laid out and the grid size stored with the chart. The print dialog and
// the --print command line share them.
#include <optional>
#include <string>

#include "model/chart.h"
#include "platform/lang_table.h"
#include "render/chart_painter.h"
#include "render/print_layout.h"
#include "render/title_block.h"

namespace editor {

// The title block of the chart named `shortName`; on paper with the line saying when it was
// printed at `gridInches`.
render::TitleBlockTexts TitleTexts(const model::Chart& chart, const platform::LangTable& lang,
                                   const std::string& shortName, double gridInches);

// How Connector lines "TARGET:" and "GOTO:" show.
render::ConnectorTexts ConnectorTextsOf(const platform::LangTable& lang);

// The whole chart as laid out: its extent, and never fewer than 10 rows.
render::PrintExtent ChartPrintExtent(const model::Chart& chart);

// The grid size the chart was last printed at, when it is one a layout can take.
std::optional<double> StoredGridInches(const model::Chart& chart);

// The file-name part of a chart path ("plan.dv6" of "/charts/plan.dv6").
std::string ChartFileName(const std::string& path);

}  // namespace editor
