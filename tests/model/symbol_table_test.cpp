/*
 * Checks a fixed-size table whose slots form a doubly linked list between a head in slot 0 and a
 * tail in the last slot. The tests write records straight into slots, link them, and compare
 * forward and backward walks with literal lists of slot numbers. Later tests overwrite next and
 * prev by hand to pin down where a walk stops and where a new record goes when the links disagree.
 */
#include "model/symbol_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace model {
namespace {

using Table = SymbolTable<Type1Symbol>;

// Slots of a walk, in the order it visits them.
template <class Walk>
std::vector<int> Visited(const Walk& walk) {
  std::vector<int> slots;
  for (auto [slot, record] : walk) slots.push_back(slot);
  return slots;
}

// Fills slot `slot` at `column` and links it in column order.
void Put(Table& table, int slot, int column) {
  // The column has to be stored before the link step, which is given only the slot and takes the
  // position from the record.
  table[slot].kind = kTransport;
  table[slot].column = static_cast<std::int16_t>(column);
  table.LinkInOrder(slot);
}

// A table of eight slots (six record slots) holding slots 1 to 4 at columns 10, 20, 30, 40.
Table FourRecords() {
  Table table(8, 1);
  for (int slot = 1; slot <= 4; ++slot) Put(table, slot, 10 * slot);
  return table;
}

TEST(SymbolTable, NewTableHasSentinelsAndEveryRecordSlotFree) {
  const Table table(8, 1);
  EXPECT_EQ(table.capacity(), 8);
  EXPECT_EQ(table[0].next, 7);
  EXPECT_EQ(table[0].prev, -1);
  EXPECT_EQ(table[0].column, kHeadColumn);
  EXPECT_EQ(table[7].prev, 0);
  EXPECT_EQ(table[7].next, -1);
  EXPECT_EQ(table[7].column, kTailColumn);
  for (int slot = 1; slot <= 6; ++slot) EXPECT_TRUE(table.IsFree(slot)) << slot;
  EXPECT_FALSE(table.IsRecordSlot(0));
  EXPECT_FALSE(table.IsRecordSlot(7));
  EXPECT_EQ(Visited(table), std::vector<int>{});
  EXPECT_EQ(Visited(table.Backward()), std::vector<int>{});
}

TEST(SymbolTable, RecordsRunInColumnOrderNewestFirstWithinAColumn) {
  Table table = FourRecords();
  Put(table, 5, 20);
  Put(table, 6, 5);
  // Slot 5 shares column 20 with slot 2 and, being newer, stands before it. In columns the list
  // reads 5, 10, 20, 20, 30, 40.
  EXPECT_EQ(Visited(table), (std::vector<int>{6, 1, 5, 2, 3, 4}));
  EXPECT_EQ(Visited(table.Backward()), (std::vector<int>{4, 3, 2, 5, 1, 6}));
  EXPECT_EQ(Visited(table.Before(2)), (std::vector<int>{5, 1, 6}));
  EXPECT_EQ(table.Slots(), (std::vector<int>{6, 1, 5, 2, 3, 4}));
  EXPECT_EQ(table.FindFirst(20, [](const Type1Symbol& s) { return s.column == 20; }), 5);
  // The predicate alone would match slots 5 and 2, but this search is limited to column 15, where
  // nothing stands. The head's slot number, 0, can mean "not found" because no record ever has it.
  EXPECT_EQ(table.FindFirst(15, [](const Type1Symbol& s) { return s.column == 20; }), 0);
  EXPECT_EQ(table.FindFirst([](const Type1Symbol& s) { return s.column == 40; }), 4);
}

TEST(SymbolTable, UnlinkFreesTheSlotAndKeepsTheRecord) {
  Table table = FourRecords();
  table.Unlink(2);
  EXPECT_TRUE(table.IsFree(2));
  EXPECT_EQ(table.Find(2), nullptr);
  EXPECT_EQ(table[2].column, 20);
  EXPECT_EQ(table[2].kind, kTransport);
  EXPECT_EQ(Visited(table), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(Visited(table.Backward()), (std::vector<int>{4, 3, 1}));
  ASSERT_NE(table.Find(3), nullptr);
  EXPECT_EQ(table.Find(3)->column, 30);
}

TEST(SymbolTable, LinkInSequenceMakesTheListExactlyTheSlotsGiven) {
  Table table = FourRecords();
  // The columns here run 30, 10, 40, so the given sequence wins over column order, and slot 2,
  // linked until now, drops out.
  const std::vector<int> order{3, 1, 4};
  table.LinkInSequence(order);
  EXPECT_EQ(Visited(table), order);
  EXPECT_EQ(Visited(table.Backward()), (std::vector<int>{4, 1, 3}));
}

TEST(SymbolTable, FreeSlotSearchStartsAtTheMarkAndTheFirstAddSlot) {
  SymbolTable<Type3Symbol> table(6, 2);  // record slots 1 to 4; adds start at 2
  EXPECT_EQ(table.FreeSlotCount(), 3);
  EXPECT_EQ(table.TakeFreeSlot(), 2);
  EXPECT_EQ(table.FreeScanStart, 2);
  EXPECT_EQ(table.HighSlot, 2);
  // Taking a slot does not claim it; a nonzero next does. With slot 2 marked, the next take gives
  // 3, and slots 3 and 4 still count as free.
  table[2].next = 5;  // in use
  EXPECT_EQ(table.TakeFreeSlot(), 3);
  EXPECT_EQ(table.HighSlot, 3);
  EXPECT_EQ(table.FreeSlotCount(), 2);
  table.FreeScanStart = 1;
  EXPECT_EQ(table.TakeFreeSlot(/*anyRecordSlot=*/true), 1);
  EXPECT_EQ(table.HighSlot, 3);
  // Slot 1 is still free, but ordinary adds start at 2, so they find nothing and get 0.
  table[3].next = table[4].next = 5;
  table.FreeScanStart = 3;
  EXPECT_EQ(table.TakeFreeSlot(), 0);
  EXPECT_EQ(table.FreeSlotCount(), 0);
}

// Damaged links end a walk instead of looping or leaving the table.
struct DamageCase {
  const char* name;
  int slot;
  std::int16_t next;
  std::int16_t prev;
  std::vector<int> forward;
  std::vector<int> backward;
};

TEST(SymbolTable, WalksEndAtDamagedLinks) {
  // A loop is walked until the walk has taken one step fewer than the table has slots.
  const DamageCase cases[] = {
      {"loop back to the first record", 3, 1, 2, {1, 2, 3, 1, 2, 3, 1}, {4, 3, 2, 1}},
      {"link past the table", 2, 900, 1, {1, 2}, {4, 3, 2, 1}},
      {"negative link", 2, -5, -5, {1, 2}, {4, 3, 2}},
      {"link to a free slot", 2, 6, 6, {1, 2}, {4, 3, 2}},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Table table = FourRecords();
    // Both links are overwritten, so a case that damages one direction repeats the right value for
    // the other.
    table[c.slot].next = c.next;
    table[c.slot].prev = c.prev;
    EXPECT_EQ(Visited(table), c.forward);
    EXPECT_EQ(Visited(table.Backward()), c.backward);
  }
}

TEST(SymbolTable, LinkingIntoABrokenListPutsTheRecordAtTheEnd) {
  Table table = FourRecords();
  table[3].prev = 1;  // 2 -> 3, but 3 says it follows 1
  // Slot 4 at column 40 ends up before column 25: with disagreeing links, column order is given
  // up.
  Put(table, 5, 25);  // would go before 3
  EXPECT_EQ(table[5].prev, 4);
  EXPECT_EQ(table[5].next, 7);
  EXPECT_EQ(table[4].next, 5);
  EXPECT_EQ(table[7].prev, 5);
}

}  // namespace
}  // namespace model
