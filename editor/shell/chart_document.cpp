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
  TellReplaced(nullptr);
  return 1;
}

void ChartDocument::New() {
  model::ResetChart(chart_);
  // The journal of the old chart cannot be replayed onto the new one.
  model::ClearJournal(chart_);
  TellReplaced(nullptr);
}

int ChartDocument::Reload() {
  const std::vector<model::RecordPlace> places = model::TakeRecordPlaces(chart_);
  if (model::LoadChart(chart_, chart_.path) != 1) return 0;
  chart_.ModifiedCount = 0;
  const model::SlotMap carried = model::CarryRecords(chart_, places);
  TellReplaced(&carried);
  return 1;
}

void ChartDocument::TellReplaced(const model::SlotMap* carried) {
  for (const ReplacedListener& listener : listeners_) listener(carried);
}

void ChartDocument::Saved(const std::string& path) {
  chart_.path = path;
  chart_.ModifiedCount = 0;
}

}  // namespace editor
