#pragma once
// How the editing operations journal themselves.
#include <string_view>
#include <vector>

#include "model/flag_scope.h"
#include "model/record_edits.h"

namespace model {

struct Chart;

// One record of an editing operation. Nothing is written while JournalOff is set (loading
// and its conversions) or BulkEditOn (inside another bulk edit, and during Undo and Redo).
void JournalEdit(Chart& chart, std::string_view code, int a, int b = 0, int c = 0, int d = 0);

// An operation that journals the images of the records it changes, before and after, between
// two markers: BulkEditOn is set while it lives, so that the adds and removes it makes write
// nothing themselves, and put back when it ends. Inside another bulk edit it journals nothing.
class BulkEditScope {
 public:
  explicit BulkEditScope(Chart& chart);

  // True when BulkEditOn was already set.
  bool nested() const { return nested_; }
  // The journal position the next record is written at.
  int Position() const;
  void Journal(std::string_view code, int a, int b = 0);
  // "R1", "R2", "R3" (first 'R') or "A1" ... (first 'A') with the image of every slot the
  // edits name, lines first, then symbols, then row elements and brackets; `extraLines` are
  // further Type2 slots (lines the operation removes).
  void Images(char first, const RecordEdits& edits, const std::vector<int>& extraLines = {});

 private:
  Chart& chart_;
  bool nested_;
  FlagScope bulkEdit_;
};

}  // namespace model
