#include "model/symbol_colouring.h"

#include "model/chart.h"
#include "model/kinds.h"
#include "model/symbol_refs.h"
#include "model/undo_journal.h"

namespace model {
namespace {

// Sets the colour of a record in use and journals "CS" (table, old, new, slot).
void SetColour(Chart& chart, ElementRef symbol, int colour) {
  std::uint8_t* attr = AttrInUse(chart, symbol.table, symbol.slot);
  if (attr == nullptr) return;
  const std::uint8_t old = *attr;
  *attr = WithColour(old, colour);
  WriteJournal(chart, "CS", symbol.table, old, *attr, symbol.slot);
}

// Colours the symbols as one change between "C1" and "C2"; nothing is journalled when there
// are none, so that Undo never takes back an empty change.
bool ColourGroup(Chart& chart, const std::vector<ElementRef>& symbols, int colour) {
  if (symbols.empty()) return false;
  WriteJournal(chart, "C1", 0);
  for (const ElementRef& symbol : symbols) SetColour(chart, symbol, colour);
  WriteJournal(chart, "C2", 0);
  return true;
}

bool InRange(int column, int c0, int c1) { return c0 <= column && column <= c1; }

// In list order: icons and row elements at a cell of the range, lines with an end there (an
// Effect line only its first end).
std::vector<ElementRef> SymbolsInRowRange(const Chart& chart, int c0, int c1, int row) {
  std::vector<ElementRef> symbols;
  for (auto [slot, s] : chart.Type1Table) {
    if (s.row == row && InRange(s.column, c0, c1)) symbols.push_back({1, slot});
  }
  for (auto [slot, s] : chart.Type2Table) {
    const bool first = s.row1 == row && InRange(s.column1, c0, c1);
    const bool second = s.kind != kEffect && s.row2 == row && InRange(s.column2, c0, c1);
    if (first || second) symbols.push_back({2, slot});
  }
  for (auto [slot, s] : chart.Type3Table) {
    if (s.row == row && InRange(s.column, c0, c1)) symbols.push_back({3, slot});
  }
  return symbols;
}

}  // namespace

bool ColourSymbol(Chart& chart, int kind, int slot, int colour) {
  const int table = KindTableMap(kind);
  std::uint8_t* attr = AttrInUse(chart, table, slot);
  if (attr == nullptr) return false;
  if (ColourIndex(*attr) != 0) colour = 0;
  SetColour(chart, {table, slot}, colour);
  return true;
}

bool ColourSpans(Chart& chart, const std::vector<SegmentSpan>& spans, int colour) {
  std::vector<ElementRef> symbols;
  for (const SegmentSpan& span : spans) {
    const std::vector<ElementRef> inSpan = SymbolsInRowRange(chart, span.start, span.end, span.row);
    symbols.insert(symbols.end(), inSpan.begin(), inSpan.end());
  }
  return ColourGroup(chart, symbols, colour);
}

int ColourByKind(Chart& chart, int choice, int colour) {
  if (choice < 0 || choice >= static_cast<int>(kKindColourChoices.size())) return 0;
  const int kind = kKindColourChoices[static_cast<std::size_t>(choice)].kind;
  const int table = KindTableMap(kind);
  std::vector<ElementRef> symbols;
  WithTable(chart, table, 0, [&](const auto& records) {
    for (auto [slot, s] : records) {
      if (s.kind == kind) symbols.push_back({table, slot});
    }
    return 0;
  });
  ColourGroup(chart, symbols, colour);
  return static_cast<int>(symbols.size());
}

int ClearChartColours(Chart& chart) {
  int cleared = 0;
  ForEachTable(chart, [&cleared](auto& symbols) {
    for (auto [slot, s] : symbols) {
      if (ColourIndex(s.attr) != 0) ++cleared;
      s.attr = WithColour(s.attr, 0);
    }
  });
  return cleared;
}

}  // namespace model
