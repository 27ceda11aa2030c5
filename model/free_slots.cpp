/*
 * Checks that a group of records fits by comparing each table's own free count with the need.
 */
#include "model/free_slots.h"

#include "model/chart.h"

namespace model {
namespace {

constexpr int kTableFullMessage = 63;

}  // namespace

int FreeSlotCount(const Chart& chart, int table) {
  return WithTable(chart, table, 0, [](const auto& t) { return t.FreeSlotCount(); });
}

bool HasRoomFor(Chart& chart, const SlotNeeds& needs) {
  // The first table that falls short ends the check, and one message covers any shortage.
  const bool room = FreeSlotCount(chart, 1) >= needs.type1 &&
                    FreeSlotCount(chart, 2) >= needs.type2 &&
                    FreeSlotCount(chart, 3) >= needs.type3;
  if (!room) chart.messages->ShowMessage(kTableFullMessage, platform::Severity::Warning);
  return room;
}

}  // namespace model
