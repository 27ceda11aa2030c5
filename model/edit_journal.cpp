/*
 * Puts the journal switches between the editing operations and the undo journal: single records go
 * through JournalEdit, while a BulkEditScope writes markers and record images for a whole
 * operation.
 */
#include "model/edit_journal.h"

#include "model/chart.h"
#include "model/undo_journal.h"

namespace model {

void JournalEdit(Chart& chart, std::string_view code, int a, int b, int c, int d) {
  if (!chart.JournalOff) WriteJournal(chart, code, a, b, c, d);
}

// nested_ must read BulkEditOn before bulkEdit_ sets it, or every scope would look nested and
// journal nothing.
BulkEditScope::BulkEditScope(Chart& chart)
    : chart_(chart), nested_(chart.BulkEditOn), bulkEdit_(chart.BulkEditOn, true) {}

int BulkEditScope::Position() const { return chart_.journal.JournalCount; }

void BulkEditScope::Journal(std::string_view code, int a, int b) {
  if (!nested_ && !chart_.JournalOff) WriteBulkJournal(chart_, code, a, b);
}

void BulkEditScope::Images(char first, const RecordEdits& edits,
                           const std::vector<int>& extraLines) {
  auto image = [&](char table, int slot) {
    // The code has no terminating NUL, so its length is passed along.
    const char code[2] = {first, table};
    Journal(std::string_view(code, 2), slot);
  };
  for (const auto& edit : edits.type2) image('2', edit.first);
  for (int slot : extraLines) image('2', slot);
  for (const auto& edit : edits.type1) image('1', edit.first);
  for (const auto& edit : edits.type3) image('3', edit.first);
}

}  // namespace model
