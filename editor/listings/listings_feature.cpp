/*
 * Fills the command table with the listing commands' handlers, each of which runs a dialog and
 * hands its result back as the command's result. The handlers hold `parent` by reference, so it
 * must outlive the table.
 */
#include "editor/listings/listings_feature.h"

#include "editor/listings/chart_counts_dialogs.h"
#include "editor/listings/summary_chart_dialog.h"
#include "editor/listings/table_of_contents_dialog.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/modes.h"

namespace editor {

void RegisterListings(CommandTable& table, QWidget& parent,
                      std::function<void(render::GridCell)> markTarget) {
  table.Set(kCmdTableOfContents, [&parent, markTarget](Shell& shell, int, int) {
    return ShowTableOfContents(shell, &parent, markTarget);
  });
  table.Set(kCmdSymbolCounts, [&parent](Shell& shell, int, int) {
    CancelModes(shell);
    return ShowSymbolCounts(shell, &parent);
  });
  table.Set(kCmdLimits, [&parent](Shell& shell, int, int) {
    CancelModes(shell);
    return ShowSymbolLimits(shell, &parent);
  });
  // MakeSummaryChart ends the modes itself, after its refusal check.
  table.Set(kCmdSummaryChart,
            [&parent](Shell& shell, int, int) { return MakeSummaryChart(shell, &parent); });
}

}  // namespace editor
