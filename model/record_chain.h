#pragma once
// A safe walk along a chain of text or note records linked by nextRec.
#include <algorithm>
#include <array>
#include <vector>

namespace model {

// Visits the chain that starts at `first`, calling visit(index, record) for each record, and
// returns how many were visited. The walk ends after Limit records, at an index outside
// `records`, at a record already visited (a chain that loops), or after a record whose nextRec
// is not positive: -1 ends a chain, and record 0 only ever heads one.
template <int Limit, class Record, class Visit>
int WalkChain(const std::vector<Record>& records, int first, Visit&& visit) {
  // Left uninitialised: only the first `count` entries are read, and clearing all Limit of
  // them costs more than walking the usual chain of a few records.
  std::array<int, Limit> seen;
  int count = 0;
  int i = first;
  while (count < Limit && i >= 0 && i < static_cast<int>(records.size()) &&
         std::find(seen.begin(), seen.begin() + count, i) == seen.begin() + count) {
    seen[count++] = i;
    visit(i, records[i]);
    i = records[i].nextRec;
    if (i <= 0) break;
  }
  return count;
}

// The record indices of a chain, walked as above.
template <int Limit, class Record>
std::vector<int> ChainIndices(const std::vector<Record>& records, int first) {
  std::vector<int> out;
  WalkChain<Limit>(records, first, [&](int i, const Record&) { out.push_back(i); });
  return out;
}

}  // namespace model
