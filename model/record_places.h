#pragma once
// Finding the records of a chart again after it has been loaded anew from the file it was
// saved to. Saving writes the records compacted, so the reload gives them other slots and
// drops the marks a path selection left on them; what stays is each record's kind and place.
#include <array>
#include <map>
#include <vector>

#include "model/segments.h"

namespace model {

struct Chart;

// Where a record lay: its table, slot, kind, position fields and mark.
struct RecordPlace {
  ElementRef element;
  int kind = 0;
  std::array<int, 4> position{};  // column and row, then the second end or rows where it has them
  int mark = 0;
};

// The records in use, table by table in list order.
std::vector<RecordPlace> TakeRecordPlaces(const Chart& chart);

// The slot each record had before and has now.
class SlotMap {
 public:
  void Add(ElementRef before, ElementRef after) { map_[before] = after; }
  // The record's slot now; none when it was not found again.
  ElementRef operator()(ElementRef before) const {
    const auto found = map_.find(before);
    return found == map_.end() ? ElementRef{} : found->second;
  }

 private:
  std::map<ElementRef, ElementRef> map_;
};

// Finds the records of `before` in `chart` by table, kind and position (records alike are
// paired in list order) and gives each its path mark (1 or 14) back. Returns where each went.
SlotMap CarryRecords(Chart& chart, const std::vector<RecordPlace>& before);

}  // namespace model
