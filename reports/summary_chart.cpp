#include "reports/summary_chart.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/chart.h"
#include "model/chart_extent.h"
#include "model/column_contents.h"
#include "model/edit_ops.h"
#include "model/kind_roles.h"
#include "model/line_joining.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"
#include "model/undo_journal.h"

namespace reports {
namespace {

// Columns 1 to 5 hold the title block and are never deleted.
constexpr int kFirstDeletableColumn = 6;

bool Kept(const SummaryChoice& choice, int kind) {
  return model::IsFreeTextAnchor(kind) ||
         (kind >= 0 && kind < static_cast<int>(choice.keptKinds.size()) && choice.keptKinds[kind]);
}

void RemoveDroppedIcons(model::Chart& chart, const SummaryChoice& choice) {
  std::vector<int> dropped;
  for (auto [slot, s] : chart.Type1Table)
    if (!Kept(choice, s.kind)) dropped.push_back(slot);
  for (int slot : dropped) model::RemoveType1Symbol(chart, slot);
}

// Removes the Stop/Starts; returns the Connectors a horizontal line passes through, which are
// joined again like the icons.
std::vector<int> RemoveStopStarts(model::Chart& chart) {
  std::vector<int> stops, crossedConnectors;
  for (auto [slot, s] : chart.Type3Table) {
    if (s.kind == model::kStopStart) stops.push_back(slot);
    if (s.kind == model::kConnector && model::FindHorizontalLineCovering(chart, s.column, s.row))
      crossedConnectors.push_back(slot);
  }
  for (int slot : stops) model::RemoveType3Symbol(chart, slot);
  return crossedConnectors;
}

void JoinKeptSymbols(model::Chart& chart, const std::vector<int>& crossedConnectors) {
  struct Place {
    int kind, column, row;
  };
  std::vector<Place> places;
  // A free text is an annotation: no step line leads to it.
  for (auto [slot, s] : chart.Type1Table)
    if (!model::IsFreeTextAnchor(s.kind)) places.push_back({s.kind, s.column, s.row});
  for (auto [slot, s] : chart.Type3Table) {
    const bool crossed = std::find(crossedConnectors.begin(), crossedConnectors.end(), slot) !=
                         crossedConnectors.end();
    if (crossed || s.kind == model::kOpeningBracket) places.push_back({s.kind, s.column, s.row});
  }
  for (const Place& p : places) model::JoinToLeft(chart, p.kind, p.column, p.row);
}

// The horizontal lines the chart has, by slot.
std::vector<std::pair<int, model::Type2Symbol>> HorizontalLines(const model::Chart& chart) {
  std::vector<std::pair<int, model::Type2Symbol>> lines;
  for (auto [slot, s] : chart.Type2Table)
    if (model::IsHorizontalLine(s.kind)) lines.emplace_back(slot, s);
  return lines;
}

// Carries each of the old horizontal lines that is still there back to the nearest element
// left of its end, so that a line whose start symbol went is joined again.
void RejoinOldLines(model::Chart& chart,
                    const std::vector<std::pair<int, model::Type2Symbol>>& oldLines) {
  for (const auto& [slot, old] : oldLines) {
    const model::Type2Symbol* line = chart.Type2Table.Find(slot);
    if (line == nullptr || !(*line == old)) continue;
    model::JoinToLeft(chart, line->kind, line->column2, line->row1);
  }
}

int SqueezeEmptyColumns(model::Chart& chart) {
  int deleted = 0;
  for (int c = model::ComputeChartExtent(chart).lastColumn; c >= kFirstDeletableColumn; --c) {
    if (model::CheckColumnsEmpty(chart, c - 1, c) && model::DeleteColumns(chart, c - 1, c) == 1)
      ++deleted;
  }
  return deleted;
}

}  // namespace

int BuildSummaryChart(model::Chart& chart, const SummaryChoice& choice) {
  const int firstRecord = chart.journal.JournalCount;
  RemoveDroppedIcons(chart, choice);
  const std::vector<int> crossedConnectors = RemoveStopStarts(chart);
  const auto oldLines = HorizontalLines(chart);
  JoinKeptSymbols(chart, crossedConnectors);
  RejoinOldLines(chart, oldLines);
  const int deleted = choice.compress ? SqueezeEmptyColumns(chart) : 0;
  if (chart.journal.JournalCount > firstRecord) model::GroupJournalChanges(chart, firstRecord);
  return deleted;
}

}  // namespace reports
