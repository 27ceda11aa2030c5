/*
 * Takes a snapshot of where the records lie and later matches it against the chart's new tables.
 * TakeRecordPlaces must run before the tables are replaced; CarryRecords then indexes the new
 * slots by table, kind and position and walks the snapshot once, building the slot map and
 * restoring marks.
 */
#include "model/record_places.h"

#include <deque>
#include <tuple>

#include "model/chart.h"

namespace model {
namespace {

template <class Record>
std::array<int, 4> PositionOf(const Record& record) {
  std::array<int, 4> position{};
  const auto fields = PositionFields<Record>();
  // Elements without a field stay 0, so positions from the same table compare equal in full.
  for (std::size_t i = 0; i < fields.size() && i < position.size(); ++i)
    position[i] = record.*fields[i].member;
  return position;
}

template <class Record>
void Take(const SymbolTable<Record>& table, std::vector<RecordPlace>& places) {
  for (auto [slot, record] : table) {
    places.push_back({{RecordLayout<Record>::kTable, slot}, record.kind, PositionOf(record),
                      MarkState(record.attr)});
  }
}

using PlaceKey = std::tuple<int, int, std::array<int, 4>>;  // table, kind, position

template <class Record>
void Index(const SymbolTable<Record>& table, std::map<PlaceKey, std::deque<int>>& slots) {
  for (auto [slot, record] : table)
    slots[{RecordLayout<Record>::kTable, record.kind, PositionOf(record)}].push_back(slot);
}

}  // namespace

std::vector<RecordPlace> TakeRecordPlaces(const Chart& chart) {
  std::vector<RecordPlace> places;
  Take(chart.Type1Table, places);
  Take(chart.Type2Table, places);
  Take(chart.Type3Table, places);
  return places;
}

SlotMap CarryRecords(Chart& chart, const std::vector<RecordPlace>& before) {
  std::map<PlaceKey, std::deque<int>> slots;
  Index(chart.Type1Table, slots);
  Index(chart.Type2Table, slots);
  Index(chart.Type3Table, slots);
  SlotMap map;
  for (const RecordPlace& place : before) {
    const auto found = slots.find({place.element.table, place.kind, place.position});
    if (found == slots.end() || found->second.empty()) continue;
    const ElementRef now{place.element.table, found->second.front()};
    // Taking the slot off the queue keeps records alike from sharing one: old slots 4 and 9 with
    // new slots 2 and 3 pair as 4 to 2 and 9 to 3.
    found->second.pop_front();
    map.Add(place.element, now);
    // Other marks are not put back, but the record is already in the map.
    if (place.mark != kMarkPath && place.mark != kMarkExcluded) continue;
    WithTable(chart, now.table, 0, [&](auto& table) {
      auto& record = table[now.slot];
      record.attr = WithMark(record.attr, place.mark);
      return 0;
    });
  }
  return map;
}

}  // namespace model
