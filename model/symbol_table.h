#pragma once
// One symbol table: a fixed number of slots, slot 0 the head sentinel and the last slot the
// tail sentinel, the records in use linked through prev and next from the head to the tail in
// ascending column order. A record slot whose next is 0 is free. The table owns these
// conventions, the free-slot search and the walks along the list; what a record means is the
// business of the operations over the tables (symbol_tables.h).
//
// Walks are bounded: they take at most as many steps as the table has slots and end at a
// link outside the record slots or at a free slot, so damaged links can never make them loop
// or read outside the table.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "model/symbols.h"

namespace model {

// One record of a walk: its slot and the record itself.
template <class Record>
struct ListEntry {
  int slot;
  Record& record;
};

template <class Record>
class SymbolTable {
  // Walks the list from the record in slot `first` on, following next (Forward) or prev.
  template <class R, bool Forward>
  class Walk {
   public:
    class Iterator {
     public:
      Iterator(std::span<R> records, int slot) : slots_(records), slot_(slot) { Check(); }
      ListEntry<R> operator*() const { return {slot_, slots_[slot_]}; }
      Iterator& operator++() {
        const R& record = slots_[slot_];
        slot_ = Forward ? record.next : record.prev;
        ++steps_;
        Check();
        return *this;
      }
      bool operator==(std::default_sentinel_t) const { return slot_ == 0; }

     private:
      // Past the end (slot 0) at a sentinel, outside the table, at a free slot or when the
      // walk has taken as many steps as there are slots.
      void Check() {
        const int tail = static_cast<int>(slots_.size()) - 1;
        if (slot_ <= 0 || slot_ >= tail || slots_[slot_].next == 0 || steps_ >= tail) slot_ = 0;
      }
      std::span<R> slots_;
      int slot_;
      int steps_ = 0;
    };

    Walk(std::span<R> records, int first) : slots_(records), first_(first) {}
    Iterator begin() const { return Iterator(slots_, first_); }
    std::default_sentinel_t end() const { return {}; }

   private:
    std::span<R> slots_;
    int first_;
  };

 public:
  // `capacity` slots, both sentinels included; an add never takes a slot below `firstAddSlot`.
  SymbolTable(int capacity, int firstAddSlot)
      : slots_(static_cast<std::size_t>(capacity)), firstAddSlot_(firstAddSlot) {
    Reset();
  }

  // Every record slot free, fresh sentinels, the free-slot search from slot 1, no slot used.
  void Reset() {
    std::fill(slots_.begin(), slots_.end(), Record{});
    Record& head = slots_.front();
    Record& tail = slots_.back();
    head.prev = -1;
    head.next = static_cast<std::int16_t>(this->tail());
    OrderColumn(head) = kHeadColumn;
    tail.prev = 0;
    tail.next = -1;
    OrderColumn(tail) = kTailColumn;
    FreeScanStart = 1;
    HighSlot = 0;
  }

  // Slots, the two sentinels included.
  int capacity() const { return static_cast<int>(slots_.size()); }
  int tail() const { return capacity() - 1; }

  // Any slot, the sentinels included; `slot` must lie in 0 .. capacity - 1.
  Record& operator[](int slot) { return slots_[static_cast<std::size_t>(slot)]; }
  const Record& operator[](int slot) const { return slots_[static_cast<std::size_t>(slot)]; }

  bool IsRecordSlot(int slot) const { return slot >= 1 && slot < tail(); }
  bool InUse(int slot) const { return IsRecordSlot(slot) && (*this)[slot].next != 0; }
  bool IsFree(int slot) const { return IsRecordSlot(slot) && (*this)[slot].next == 0; }

  // The record in use in the slot, or null.
  Record* Find(int slot) { return InUse(slot) ? &(*this)[slot] : nullptr; }
  const Record* Find(int slot) const { return InUse(slot) ? &(*this)[slot] : nullptr; }

  // The records in use from the lowest column up, newest first within a column:
  // `for (auto [slot, record] : table)`.
  auto begin() { return Walk<Record, true>(slots_, slots_.front().next).begin(); }
  auto begin() const { return Walk<const Record, true>(slots_, slots_.front().next).begin(); }
  std::default_sentinel_t end() const { return {}; }
  // The same from the highest column down.
  auto Backward() { return Walk<Record, false>(slots_, slots_.back().prev); }
  auto Backward() const { return Walk<const Record, false>(slots_, slots_.back().prev); }
  // The records before the one in `slot`, nearest first.
  auto Before(int slot) const {
    return Walk<const Record, false>(slots_, IsRecordSlot(slot) ? (*this)[slot].prev : 0);
  }
  // The slots of the records in use, in list order.
  std::vector<int> Slots() const {
    std::vector<int> out;
    for (auto [slot, record] : *this) out.push_back(slot);
    return out;
  }

  // The slot of the first record in list order that `match` accepts, among those up to
  // column `maxColumn`, where the walk ends; 0 when there is none.
  template <class Match>
  int FindFirst(int maxColumn, Match match) const {
    for (auto [slot, record] : *this) {
      if (OrderColumn(record) > maxColumn) break;
      if (match(record)) return slot;
    }
    return 0;
  }
  // The same over the whole list.
  template <class Match>
  int FindFirst(Match match) const {
    for (auto [slot, record] : *this)
      if (match(record)) return slot;
    return 0;
  }

  // Links the filled record in `slot` before the first listed record whose column is not
  // less than its own, so that it comes first among the records of its column. Links found
  // broken put it at the end, so that the list stays walkable.
  void LinkInOrder(int slot) {
    const int column = OrderColumn((*this)[slot]);
    int at = tail();
    for (auto [s, record] : *this) {
      if (OrderColumn(record) < column) continue;
      at = s;
      break;
    }
    int before = (*this)[at].prev;
    if (before < 0 || before >= tail() || (*this)[before].next != at) {
      at = tail();
      before = (*this)[at].prev;
      if (before < 0 || before >= tail()) before = 0;
    }
    Link(before, slot);
    Link(slot, at);
  }

  // Joins the record's neighbours and marks its slot free; the rest of the record stays, for
  // a pending move and the journal. Never writes outside the table.
  void Unlink(int slot) {
    Record& record = (*this)[slot];
    if (record.prev >= 0 && record.prev < capacity()) (*this)[record.prev].next = record.next;
    if (record.next > 0 && record.next < capacity()) (*this)[record.next].prev = record.prev;
    record.next = 0;
  }

  // Makes the list exactly these record slots, in this order.
  void LinkInSequence(std::span<const int> order) {
    int previous = 0;
    for (int slot : order) {
      Link(previous, slot);
      previous = slot;
    }
    Link(previous, tail());
  }

  // The first free slot from FreeScanStart, which is first raised to the lowest slot an add
  // may take (to 1 with `anyRecordSlot`), or 0 when there is none. FreeScanStart stays
  // there; HighSlot follows the slot found.
  int TakeFreeSlot(bool anyRecordSlot = false) {
    FreeScanStart = std::max(FreeScanStart, anyRecordSlot ? 1 : firstAddSlot_);
    for (int slot = FreeScanStart; slot < tail(); ++slot) {
      if ((*this)[slot].next != 0) continue;
      HighSlot = std::max(HighSlot, slot);
      return slot;
    }
    return 0;
  }

  // The slots the next adds can take.
  int FreeSlotCount() const {
    int count = 0;
    for (int slot = std::max(FreeScanStart, firstAddSlot_); slot < tail(); ++slot)
      count += (*this)[slot].next == 0 ? 1 : 0;
    return count;
  }

  friend bool operator==(const SymbolTable&, const SymbolTable&) = default;

  // Where the free-slot search begins; a remove lowers it to the slot it frees.
  int FreeScanStart = 1;
  // The highest slot used since the last load or reset.
  int HighSlot = 0;

 private:
  void Link(int from, int to) {
    (*this)[from].next = static_cast<std::int16_t>(to);
    (*this)[to].prev = static_cast<std::int16_t>(from);
  }

  std::vector<Record> slots_;
  int firstAddSlot_;
};

}  // namespace model
