// Inserting and deleting whole rows.
#include <vector>

#include "model/chart.h"
#include "model/edit_journal.h"
#include "model/edit_ops.h"
#include "model/kind_roles.h"
#include "model/record_edits.h"
#include "model/symbol_tables.h"

namespace model {
namespace {

// A bracket's rows once rows r0 + 1 to r1 are gone (its own row is not among them): rows
// after them move up; a first row among them becomes the first row after them and a last row
// among them the row before them, so that the bracket keeps exactly the rows it spanned.
void BracketAfterRowDeletion(Type3Symbol& b, int r0, int r1) {
  const int n = r1 - r0;
  auto after = [&](std::int16_t& value, int inside) {
    if (value > r1) {
      Shift(value, -n);
    } else if (value > r0) {
      value = static_cast<std::int16_t>(inside);
    }
  };
  after(b.row, r0 + 1);
  after(b.topRow, r0 + 1);
  after(b.bottomRow, r0);
}

}  // namespace

int InsertRows(Chart& chart, int r0, int r1) {
  const int n = r1 - r0;
  if (n <= 0) return 0;
  auto down = [&](std::int16_t& row) {
    if (row > r0) Shift(row, n);
  };
  RecordEdits edits;
  CollectEdits(chart.Type1Table, edits.type1, [&](int, Type1Symbol& s) { down(s.row); });
  CollectEdits(chart.Type2Table, edits.type2, [&](int, Type2Symbol& s) {
    down(s.row1);
    down(s.row2);
  });
  CollectEdits(chart.Type3Table, edits.type3, [&](int, Type3Symbol& s) {
    down(s.row);
    down(s.bottomRow);
    if (IsBracket(s.kind)) down(s.topRow);
  });
  if (!EditsStayOnGrid(chart, edits)) return 0;

  JournalEdit(chart, "IR", r0, r1);
  ApplyRecordEdits(chart, edits);
  ++chart.ModifiedCount;
  return 1;
}

int DeleteRows(Chart& chart, int r0, int r1) {
  const int n = r1 - r0;
  if (n <= 0 || r0 < 0) return 0;
  auto deleted = [&](int row) { return row > r0 && row <= r1; };
  auto up = [&](std::int16_t& row) {
    if (row > r1) Shift(row, -n);
  };
  const std::vector<int> gone1 = SlotsWhere(
      chart.Type1Table, [&](const Type1Symbol& s) { return deleted(s.row); });
  const std::vector<int> gone2 = SlotsWhere(
      chart.Type2Table, [&](const Type2Symbol& s) { return deleted(s.row1) || deleted(s.row2); });
  const std::vector<int> gone3 = SlotsWhere(
      chart.Type3Table, [&](const Type3Symbol& s) { return deleted(s.row); });

  JournalEdit(chart, "DR", r0, r1);
  for (int slot : gone1) RemoveType1Symbol(chart, slot);
  for (int slot : gone2) RemoveType2Symbol(chart, slot);
  for (int slot : gone3) RemoveType3Symbol(chart, slot);

  RecordEdits edits;
  CollectEdits(chart.Type1Table, edits.type1, [&](int, Type1Symbol& s) { up(s.row); });
  CollectEdits(chart.Type2Table, edits.type2, [&](int, Type2Symbol& s) {
    up(s.row1);
    up(s.row2);
  });
  CollectEdits(chart.Type3Table, edits.type3, [&](int, Type3Symbol& s) {
    if (IsBracket(s.kind)) {
      BracketAfterRowDeletion(s, r0, r1);
    } else {
      up(s.row);
      up(s.bottomRow);
    }
  });
  for (const auto& [slot, fields] : edits.type3) {
    const Type3Symbol& old = chart.Type3Table[slot];
    if (IsBracket(old.kind)) JournalEdit(chart, "V3", slot, old.row, old.topRow, old.bottomRow);
  }
  ApplyRecordEdits(chart, edits);
  JournalEdit(chart, "DR", r0, r1);
  ++chart.ModifiedCount;
  return 1;
}

}  // namespace model
