// libFuzzer target: any byte sequence given to the chart loader either fails cleanly, leaving
// the chart as it was, or yields a chart whose lists, counts and links are sound.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "model/chart.h"
#include "model/chart_json.h"
#include "model/chart_loader.h"

namespace {

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "loaded chart is unsound: %s\n", what);
  std::abort();
}

// Walks the list from the head to the tail: every link in range and mirrored, columns in
// order, as many records as the table count says.
template <class Table>
void CheckList(const Table& table, int count, std::size_t texts, std::size_t notes) {
  const int tail = table.tail();
  Require(table[0].prev == -1 && table[tail].next == -1, "sentinels");
  int previous = 0;
  int seen = 0;
  for (int slot = table[0].next; slot != tail; slot = table[slot].next) {
    Require(slot > 0 && slot < tail && seen < tail, "list link out of range");
    Require(table[slot].prev == previous, "back link");
    Require(previous == 0 || OrderColumn(table[previous]) <= OrderColumn(table[slot]),
            "column order");
    Require(table[slot].textRef >= -1 && table[slot].textRef < static_cast<int>(texts), "textRef");
    Require(table[slot].noteRef >= -1 && table[slot].noteRef < static_cast<int>(notes), "noteRef");
    previous = slot;
    ++seen;
  }
  Require(table[tail].prev == previous, "tail link");
  Require(seen == count, "table count");
}

// Every chain of the store ends: following nextRec from any record reaches -1.
template <class Records>
void CheckChains(const Records& records) {
  const int n = static_cast<int>(records.size());
  std::vector<std::uint8_t> state(records.size(), 0);  // 0 new, 1 on this walk, 2 ends
  for (int start = 0; start < n; ++start) {
    int i = start;
    while (i >= 0 && state[i] == 0) {
      state[i] = 1;
      const int next = records[i].nextRec;
      Require(next >= -1 && next < n, "nextRec out of range");
      i = next;
    }
    Require(i < 0 || state[i] == 2, "chain loops");
    for (int j = start; j >= 0 && state[j] == 1; j = records[j].nextRec) state[j] = 2;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model::Chart chart;
  chart.header.ProcessName = "before";
  const int loaded = model::LoadChartFromBytes(chart, std::span(data, size), "fuzz.dv6");
  if (loaded != 1) {
    Require(loaded == 0 && chart.header.ProcessName == "before" && chart.path.empty(),
            "a failed load changed the chart");
    return 0;
  }
  CheckList(chart.Type1Table, chart.Type1Count, chart.text.texts.size(), chart.text.notes.size());
  CheckList(chart.Type2Table, chart.Type2Count, chart.text.texts.size(), chart.text.notes.size());
  CheckList(chart.Type3Table, chart.Type3Count, chart.text.texts.size(), chart.text.notes.size());
  CheckChains(chart.text.texts);
  CheckChains(chart.text.notes);
  Require(chart.text.TextStoreNext == static_cast<int>(chart.text.texts.size()), "TextStoreNext");
  Require(chart.text.NoteStoreNext == static_cast<int>(chart.text.notes.size()), "NoteStoreNext");
  Require(!model::ChartJson(chart).empty(), "dump");
  return 0;
}
