#include "editor/shell/chart_document.h"

#include "model/chart_loader.h"
#include "model/chart_paths.h"
#include "model/symbol_tables.h"
#include "model/undo_journal.h"

namespace editor {

std::string ChartDocument::backupPath() const { return model::BackupPathFor(chart_.path); }

int ChartDocument::Open(const std::string& path, bool keepView) {
  if (model::LoadChart(chart_, path, keepView) != 1) return 0;
  // Converting an older version edits the chart on the way in; that is not a change to save.
  chart_.ModifiedCount = 0;
  return 1;
}

void ChartDocument::New() {
  model::ResetChart(chart_);
  // The journal of the old chart cannot be replayed onto the new one.
  model::ClearJournal(chart_);
}

void ChartDocument::Saved(const std::string& path) {
  chart_.path = path;
  chart_.ModifiedCount = 0;
}

}  // namespace editor
