#include "model/free_slots.h"

#include <algorithm>

#include "model/chart.h"

namespace model {
namespace {

constexpr int kTableFullMessage = 63;

template <class Table>
int CountFree(const Table& table, int scanStart, int firstAddSlot) {
  const int last = static_cast<int>(table.size()) - 2;
  int count = 0;
  for (int slot = std::max(scanStart, firstAddSlot); slot <= last; ++slot) {
    if (table[slot].next == 0) ++count;
  }
  return count;
}

}  // namespace

int FreeSlotCount(const Chart& chart, int table) {
  switch (table) {
    case 1: return CountFree(chart.Type1Table, chart.FreeScanStart[kTable1], 1);
    case 2: return CountFree(chart.Type2Table, chart.FreeScanStart[kTable2], 1);
    case 3: return CountFree(chart.Type3Table, chart.FreeScanStart[kTable3], 2);
    default: return 0;
  }
}

bool HasRoomFor(Chart& chart, const SlotNeeds& needs) {
  const bool room = FreeSlotCount(chart, 1) >= needs.type1 &&
                    FreeSlotCount(chart, 2) >= needs.type2 &&
                    FreeSlotCount(chart, 3) >= needs.type3;
  if (!room && chart.messages) chart.messages->ShowMessage(kTableFullMessage, 'W');
  return room;
}

}  // namespace model
