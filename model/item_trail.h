#pragma once
// The row segments of an item's flow walked back from a cell towards the item's start,
// nearest the cell first. The text dialogs fill it; the actor and location defaults read it.
#include <algorithm>
#include <array>

namespace model {

struct ItemTrailEntry {
  int startColumn = 0;
  int endColumn = 0;
  int row = 0;
};

struct ItemTrail {
  static constexpr int kMaxEntries = 10;

  std::array<ItemTrailEntry, kMaxEntries> entries{};
  int count = 0;

  void Clear() { count = 0; }
  // The entries held, whatever count was set to.
  int size() const { return std::clamp(count, 0, kMaxEntries); }
  bool empty() const { return size() == 0; }
  // Appends a segment while fewer than kMaxEntries are held; false when full.
  bool Append(int startColumn, int endColumn, int row) {
    if (count < 0 || count >= kMaxEntries) return false;
    entries[count++] = {startColumn, endColumn, row};
    return true;
  }
};

}  // namespace model
