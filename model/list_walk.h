#pragma once
// Bounded walks over a symbol table's column-ordered list. Slot 0 is the head and the last
// slot the tail; a walk never takes more steps than the table has slots and ends at any link
// outside the record slots, so corrupted links cannot make it loop or read out of bounds.
#include <vector>

namespace model {

// Calls visit(slot, record) from the lowest column up while it returns true.
template <class Table, class Visit>
void WalkForward(Table& table, Visit visit) {
  const int tail = static_cast<int>(table.size()) - 1;
  if (tail < 1) return;
  int slot = table[0].next;
  for (int steps = 0; steps < tail && slot > 0 && slot < tail; ++steps) {
    if (!visit(slot, table[slot])) return;
    slot = table[slot].next;
  }
}

// Calls visit(slot, record) from the highest column down while it returns true.
template <class Table, class Visit>
void WalkBackward(Table& table, Visit visit) {
  const int tail = static_cast<int>(table.size()) - 1;
  if (tail < 1) return;
  int slot = table[tail].prev;
  for (int steps = 0; steps < tail && slot > 0 && slot < tail; ++steps) {
    if (!visit(slot, table[slot])) return;
    slot = table[slot].prev;
  }
}

}  // namespace model
