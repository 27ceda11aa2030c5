#pragma once
// Taking records out of a symbol table's column-ordered list and linking them in again.
// Both stay safe against broken links: they never write outside the table.
#include <cstdint>
#include <vector>

#include "model/list_walk.h"
#include "model/symbols.h"

namespace model {

// Whether `slot` is a record slot (not a sentinel) holding a record in use.
template <class Symbol>
bool IsSlotInUse(const std::vector<Symbol>& table, int slot) {
  return slot >= 1 && slot <= static_cast<int>(table.size()) - 2 && table[slot].next != 0;
}

// Joins the record's neighbours and marks its slot free; the rest of the record stays.
template <class Symbol>
void Unlink(std::vector<Symbol>& table, int slot) {
  const int size = static_cast<int>(table.size());
  Symbol& record = table[slot];
  if (record.prev >= 0 && record.prev < size) table[record.prev].next = record.next;
  if (record.next > 0 && record.next < size) table[record.next].prev = record.prev;
  record.next = 0;
}

// Links the filled record in `slot` before the first record whose order column is not less
// than its own, so that it comes first among records of its column.
template <class Symbol>
void LinkInOrder(std::vector<Symbol>& table, int slot) {
  const int tail = static_cast<int>(table.size()) - 1;
  const int column = OrderColumn(table[slot]);
  int at = tail;
  WalkForward(table, [&](int s, const Symbol& record) {
    if (record.next == 0) return false;  // a free slot is not part of the list
    if (OrderColumn(record) < column) return true;
    at = s;
    return false;
  });
  int before = table[at].prev;
  if (before < 0 || before >= tail || table[before].next != at) {
    // Broken links: keep the list walkable by putting the record at the end.
    at = tail;
    before = table[tail].prev;
    if (before < 0 || before >= tail) before = 0;
  }
  table[slot].prev = static_cast<std::int16_t>(before);
  table[slot].next = static_cast<std::int16_t>(at);
  table[before].next = static_cast<std::int16_t>(slot);
  table[at].prev = static_cast<std::int16_t>(slot);
}

}  // namespace model
