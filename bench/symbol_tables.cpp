// The symbol tables filled to capacity: the cost of filling them, of adding and removing
// records in the middle of full lists, and of the lookups that editing and painting use.
#include <benchmark/benchmark.h>

#include <array>

#include "model/symbol_queries.h"
#include "model/symbol_tables.h"

namespace {

using namespace model;

constexpr int kRecords1 = kType1Capacity - 2;  // 2498
constexpr int kRecords2 = kType2Capacity - 2;  // 3598
constexpr int kRecords3 = kType3Capacity - 3;  // 1497: slot 1 is never given out

// Spreads record i over the reachable grid, columns 1-1499 and rows 1-199.
int ColumnOf(int i, int stride) { return 1 + (i * stride) % 1490; }
int RowOf(int i) { return 1 + i % 199; }

void Fill(Chart& chart) {
  ResetChart(chart);
  chart.JournalOff = true;
  chart.LineMergeOff = true;  // as a load leaves it: every line stays
  for (int i = 0; i < kRecords1; ++i) {
    AddType1Symbol(chart, kHandle + i % 4, 15, ColumnOf(i, 3), RowOf(i), -1, -1);
  }
  for (int i = 0; i < kRecords2; ++i) {
    const int c = ColumnOf(i, 7);
    const int r = RowOf(i);
    switch (i % 3) {
      case 0: AddType2Symbol(chart, kSolidLine, 15, c, r, c + 3, r, -1, -1); break;
      case 1: AddType2Symbol(chart, kEffect, 15, c, r, c, r + 1, -1, -1); break;
      default: AddType2Symbol(chart, kAlternative, 15, c, r, c + 1, r + 2, -1, -1); break;
    }
  }
  for (int i = 0; i < kRecords3; ++i) {
    if (i % 5 == 0) {
      AddType3Symbol(chart, kOpeningBracket, 15, ColumnOf(i, 11), RowOf(i), RowOf(i),
                     RowOf(i) + 4, -1, -1);
    } else {
      AddType3Symbol(chart, kLabel + (i % 2) * kConnector, 15, ColumnOf(i, 11), RowOf(i), 0, 0,
                     -1, -1);
    }
  }
  chart.LineMergeOff = false;
}

Chart& FullChart() {
  static Chart chart;
  static const bool filled = (Fill(chart), true);
  (void)filled;
  return chart;
}

// Cells spread over the chart for the lookups.
std::array<std::array<int, 2>, 64> ProbeCells() {
  std::array<std::array<int, 2>, 64> cells{};
  for (int i = 0; i < 64; ++i) cells[i] = {ColumnOf(i * 37, 3), RowOf(i * 53)};
  return cells;
}

void BM_FillAllTables(benchmark::State& state) {
  Chart chart;
  for (auto _ : state) {
    Fill(chart);
    benchmark::DoNotOptimize(chart.Type2Count);
  }
  state.counters["records"] = kRecords1 + kRecords2 + kRecords3;
}
BENCHMARK(BM_FillAllTables)->Unit(benchmark::kMillisecond);

// One remove and one add of a record in the middle of a full list, which reuses the slot.
void BM_RemoveAndAddType1(benchmark::State& state) {
  Chart chart = FullChart();
  const int slot = kRecords1 / 2;
  const Type1Symbol s = chart.Type1Table[slot];
  for (auto _ : state) {
    RemoveType1Symbol(chart, slot);
    benchmark::DoNotOptimize(AddType1Symbol(chart, s.kind, s.attr, s.column, s.row, -1, -1));
  }
}
BENCHMARK(BM_RemoveAndAddType1);

void BM_RemoveAndAddType2(benchmark::State& state) {
  Chart chart = FullChart();
  const int slot = 1 + 3 * 600 + 1;  // record i sits in slot i + 1; i % 3 == 1: an Effect line
  const Type2Symbol s = chart.Type2Table[slot];
  for (auto _ : state) {
    RemoveType2Symbol(chart, slot);
    benchmark::DoNotOptimize(AddType2Symbol(chart, s.kind, s.attr, s.column1, s.row1, s.column2,
                                            s.row2, -1, -1));
  }
}
BENCHMARK(BM_RemoveAndAddType2);

// A horizontal line added into a full table looks for the lines it absorbs.
void BM_RemoveAndAddHorizontalLine(benchmark::State& state) {
  Chart chart = FullChart();
  const Type2Symbol s = chart.Type2Table[1 + 3 * 600];  // i % 3 == 0: a Solid Line
  // Absorb once whatever the line covers, so that every iteration then does the same work.
  RemoveType2Symbol(chart, 1 + 3 * 600);
  AddType2Symbol(chart, s.kind, s.attr, s.column1, s.row1, s.column2, s.row2, -1, -1);
  const int slot = FindHorizontalLineStart(chart, s.column1, s.row1);
  for (auto _ : state) {
    RemoveType2Symbol(chart, slot);
    benchmark::DoNotOptimize(AddType2Symbol(chart, s.kind, s.attr, s.column1, s.row1, s.column2,
                                            s.row2, -1, -1));
  }
}
BENCHMARK(BM_RemoveAndAddHorizontalLine);

void BM_RemoveAndAddType3(benchmark::State& state) {
  Chart chart = FullChart();
  const int slot = kRecords3 / 2 + 1;
  const Type3Symbol s = chart.Type3Table[slot];
  for (auto _ : state) {
    RemoveType3Symbol(chart, slot);
    benchmark::DoNotOptimize(AddType3Symbol(chart, s.kind, s.attr, s.column, s.row, s.topRow,
                                            s.bottomRow, -1, -1));
  }
}
BENCHMARK(BM_RemoveAndAddType3);

// Each iteration asks the query at all 64 probe cells.
template <class Query>
void RunQuery(benchmark::State& state, Query query) {
  const Chart& chart = FullChart();
  const auto cells = ProbeCells();
  for (auto _ : state) {
    for (const auto& [column, row] : cells) benchmark::DoNotOptimize(query(chart, column, row));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}

void BM_FindType1At(benchmark::State& state) {
  RunQuery(state, [](const Chart& c, int column, int row) { return FindType1At(c, column, row); });
}
BENCHMARK(BM_FindType1At);

void BM_FindType3At(benchmark::State& state) {
  RunQuery(state, [](const Chart& c, int column, int row) { return FindType3At(c, column, row); });
}
BENCHMARK(BM_FindType3At);

void BM_FindHorizontalLineCovering(benchmark::State& state) {
  RunQuery(state, [](const Chart& c, int column, int row) {
    return FindHorizontalLineCovering(c, column, row);
  });
}
BENCHMARK(BM_FindHorizontalLineCovering);

// Walks the whole Type2 list, since line ends are not in column order.
void BM_FindEffectLineEndingAt(benchmark::State& state) {
  RunQuery(state, [](const Chart& c, int column, int row) {
    return FindEffectLineEndingAt(c, column, row, row);
  });
}
BENCHMARK(BM_FindEffectLineEndingAt);

void BM_IsPlacementBlocked(benchmark::State& state) {
  RunQuery(state, [](const Chart& c, int column, int row) {
    PlacementCheck check;
    return IsPlacementBlocked(c, column, row, kLabel, &check);
  });
}
BENCHMARK(BM_IsPlacementBlocked);

void BM_HitTestCell(benchmark::State& state) {
  RunQuery(state, [](const Chart& c, int column, int row) {
    CellHit hit;
    return HitTestCell(c, column, row, 0.1f, 0.3f, kPointer, hit);
  });
}
BENCHMARK(BM_HitTestCell);

}  // namespace
