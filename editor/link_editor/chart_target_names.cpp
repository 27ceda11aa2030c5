/*
 * Gathers the names a link can choose from in one chart. The chart in memory answers when no file
 * is named or the name leads to the chart being edited, so its unsaved names are listed too.
 * Another file is read and loaded into a temporary chart, and a failed step ends in an empty list.
 */
#include "editor/link_editor/chart_target_names.h"

#include "editor/connectors/linked_files.h"
#include "editor/shell/shell.h"
#include "model/chart.h"
#include "model/chart_file_layout.h"
#include "model/chart_loader.h"
#include "model/chart_targets.h"
#include "model/file_bytes.h"

namespace editor {
namespace {

// Older charts keep their version text elsewhere; the lists read versions 5 and 6.
constexpr model::LoadRules kListedChartRules{5, true, false};

std::vector<std::string> NamesOf(const model::Chart& chart, char which) {
  if (which == 'L') return model::ChartLabelNames(chart);
  std::vector<std::string> names;
  for (const model::ChartTarget& t : model::ChartTargets(chart)) names.push_back(t.name);
  return names;
}

}  // namespace

std::vector<std::string> ListChartTargets(Shell& shell, const std::string& written, char which) {
  if (written.empty()) return NamesOf(shell.chart(), which);
  const std::string& own = shell.document().path();
  const std::string path = LinkedFile(own, written);
  if (path.empty()) return {};
  if (!own.empty() && SameFile(path, own)) return NamesOf(shell.chart(), which);
  std::vector<std::uint8_t> bytes;
  if (!model::ReadFileBytes(path, model::chart_file::kMaxChartFileBytes, bytes)) return {};
  // The temporary chart gets its own message object, so loading does not report through the
  // shell's.
  platform::SilentMessages silent;
  model::Chart other(silent);
  if (model::LoadChartFromBytes(other, bytes, path, false, kListedChartRules) != 1) return {};
  return NamesOf(other, which);
}

}  // namespace editor
