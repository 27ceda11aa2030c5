#pragma once
// A batch of changes to symbol records, worked out from the chart as it stands and applied
// together: the editing operations first decide every record's new fields, check that nothing
// leaves the grid, and then change the tables in one step.
#include <utility>
#include <vector>

#include "model/symbol_table.h"
#include "model/symbols.h"

namespace model {

struct Chart;

struct RecordEdits {
  // Slot and new fields; kind, texts and links are taken from the record as it is.
  std::vector<std::pair<int, Type1Symbol>> type1;
  std::vector<std::pair<int, Type2Symbol>> type2;
  std::vector<std::pair<int, Type3Symbol>> type3;

  bool empty() const { return type1.empty() && type2.empty() && type3.empty(); }
};

// Adds to `out` every record of the table's list for which change(slot, copy) alters the
// copy, with the altered fields.
template <class Symbol, class Change>
void CollectEdits(const SymbolTable<Symbol>& table, std::vector<std::pair<int, Symbol>>& out,
                  Change change) {
  for (auto [slot, record] : table) {
    Symbol changed = record;
    change(slot, changed);
    if (!(changed == record)) out.emplace_back(slot, changed);
  }
}

// The slots of the table's list whose records `match` accepts, in list order.
template <class Symbol, class Match>
std::vector<int> SlotsWhere(const SymbolTable<Symbol>& table, Match match) {
  std::vector<int> slots;
  for (auto [slot, record] : table)
    if (match(record)) slots.push_back(slot);
  return slots;
}

// Adds `by` to a stored coordinate.
inline void Shift(std::int16_t& value, int by) { value = static_cast<std::int16_t>(value + by); }

// True when every changed coordinate stays where the next save keeps it (columns up to 1499,
// rows up to 199; a record already beyond that may move on within the add range) and not
// below 0. Otherwise shows message 152 'W' and returns false. Always true while Undo or Redo
// runs.
bool EditsStayOnGrid(Chart& chart, const RecordEdits& edits);

// Applies the edits without journalling. Every record keeps its slot, so that journal records
// naming slots still find it; a record whose column (column1 for lines) changes is taken out
// and put back in column order. Horizontal lines put back absorb nothing. A pending move is
// left as it was.
void ApplyRecordEdits(Chart& chart, const RecordEdits& edits);

}  // namespace model
