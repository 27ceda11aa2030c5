#include "model/text_store.h"

#include "model/chart.h"

namespace model {
namespace {

// Walks a chain of records that each name the next by nextRec, safely: it ends at -1 (or any
// index outside the records), at a record already visited, or after `limit` records.
template <class Record>
int CountChain(const std::vector<Record>& records, int first, int limit) {
  int count = 0;
  std::vector<bool> seen(records.size(), false);
  for (int i = first; i >= 0 && i < static_cast<int>(records.size()) && !seen[i] && count < limit;
       i = records[i].nextRec) {
    seen[i] = true;
    ++count;
  }
  return count;
}

}  // namespace

void TextStore::Clear() { *this = TextStore{}; }

int CountTextChain(const Chart& chart, int textRef) {
  return CountChain(chart.text.texts, textRef, kMaxTextChain);
}

int CountNoteChain(const Chart& chart, int noteRef) {
  return CountChain(chart.text.notes, noteRef, kMaxNoteChain);
}

}  // namespace model
