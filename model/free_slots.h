#pragma once
// Room in the symbol tables for a placement made of several records, checked before the
// first record changes, so that a full table never leaves half a placement behind.
namespace model {

struct Chart;

struct SlotNeeds {
  int type1 = 0;
  int type2 = 0;
  int type3 = 0;
};

// The slots the next adds of table 1, 2 or 3 can take.
int FreeSlotCount(const Chart& chart, int table);

// True when every table has the slots; otherwise shows message 63 'W', as a full table's
// add does, and returns false.
bool HasRoomFor(Chart& chart, const SlotNeeds& needs);

}  // namespace model
