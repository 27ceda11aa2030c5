/*
 * Reads, sets and clears the mark held in each record's attribute byte, and finds the elements
 * that make up a highlighted segment. HighlightSegment gathers elements but marks only horizontal
 * lines itself; the others get their mark when the caller passes them to SetPathMark or
 * RehighlightElementList. Changes to a single element go through AttrInUse, so a slot not in use
 * is refused and never written.
 */
#include "model/path_marks.h"

#include <cstdint>

#include "model/chart.h"
#include "model/kind_roles.h"
#include "model/symbol_queries.h"
#include "model/symbol_refs.h"

namespace model {
namespace {

// A bracket belongs to the rows of its span and to its own row.
bool BracketOnRow(const Type3Symbol& bracket, int row) {
  return bracket.row == row || (bracket.topRow <= row && row <= bracket.bottomRow);
}

}  // namespace

bool IsElementInUse(const Chart& chart, ElementRef element) {
  return SymbolInUse(chart, element.table, element.slot);
}

int PathMarkOf(const Chart& chart, ElementRef element) {
  const std::uint8_t* attr = AttrInUse(chart, element.table, element.slot);
  return attr ? MarkState(*attr) : -1;
}

int SetPathMark(Chart& chart, ElementRef element, int mark) {
  std::uint8_t* attr = AttrInUse(chart, element.table, element.slot);
  if (!attr) return 0;
  *attr = WithMark(*attr, mark);
  return 1;
}

void ClearPathMarks(Chart& chart) {
  ForEachTable(chart, [](auto& table) {
    for (auto [slot, record] : table) {
      const int mark = MarkState(record.attr);
      // Other marks share the same bits of the byte, so the state is tested before anything is
      // cleared.
      if (mark == kMarkPath || mark == kMarkExcluded) record.attr = ClearedMark(record.attr);
    }
  });
}

int ToggleExclusion(Chart& chart, ElementRef element) {
  std::uint8_t* attr = AttrInUse(chart, element.table, element.slot);
  if (!attr) return 0;
  switch (MarkState(*attr)) {
    case kMarkPath:
      *attr = WithMark(*attr, kMarkExcluded);
      return kMarkExcluded;
    case kMarkExcluded:
      *attr = WithMark(*attr, kMarkPath);
      return kMarkPath;
    default:
      return 0;
  }
}

std::vector<ElementRef> HighlightSegment(Chart& chart, int row, int start, int end,
                                         SegmentElementList* collect, int keep) {
  std::vector<ElementRef> drawn;
  // Both lists grow together here. The key carries the column so that a sorted list follows the
  // chart from left to right.
  auto take = [&](int column, ElementRef element) {
    drawn.push_back(element);
    if (collect) collect->push_back(ElementKey(column, element));
  };
  for (auto [slot, s] : chart.Type1Table) {
    // Stopping early relies on the table being walked in ascending column order; the line and
    // bracket loops below do the same with their own columns.
    if (s.column > end) break;
    if (s.row == row && s.column >= start) take(s.column, {1, slot});
  }
  for (auto [slot, l] : chart.Type2Table) {
    if (l.column1 > end) break;
    const bool startsHere = l.row1 == row && l.column1 >= start;
    if (IsHorizontalLine(l.kind)) {
      // The row's lines show the highlight through their mark; they are no path steps.
      if (startsHere) {
        l.attr = WithMark(l.attr, kMarkPath);
        drawn.push_back({2, slot});
      }
    } else if (startsHere || (l.row2 == row && start <= l.column1 + 1 && l.column1 + 1 <= end)) {
      take(l.column1, {2, slot});
    }
  }
  for (auto [slot, e] : chart.Type3Table) {
    if (e.column > end) break;
    if (IsRowElement(e.kind)) {
      // A row element reaches two columns past its own: with start 10, one at column 8 is taken
      // and one at column 7 is not. The `keep` test also lets in an item start from another row or
      // further left, but only while collecting.
      if ((e.row == row && start <= e.column + 2) || (collect && slot == keep)) {
        take(e.column, {3, slot});
      }
    } else if (e.column == start && BracketOnRow(e, row)) {
      take(e.column, {3, slot});
    }
  }
  return drawn;
}

std::vector<ElementRef> ClearRowHighlight(Chart& chart, int column, int row) {
  std::vector<ElementRef> cleared;
  for (auto [slot, s] : chart.Type1Table) {
    if (s.row == row && s.column > column) {
      s.attr = ClearedMark(s.attr);
      cleared.push_back({1, slot});
    }
  }
  // A line belongs to the row it leaves at its first column, and to the row it lands on one
  // column further right, as HighlightSegment takes them.
  for (auto [slot, l] : chart.Type2Table) {
    if ((l.row1 == row && l.column1 > column) ||
        (!IsHorizontalLine(l.kind) && l.row2 == row && l.column1 + 1 > column)) {
      l.attr = ClearedMark(l.attr);
      cleared.push_back({2, slot});
    }
  }
  for (auto [slot, e] : chart.Type3Table) {
    if (e.row == row && e.column > column) {
      e.attr = ClearedMark(e.attr);
      cleared.push_back({3, slot});
    }
  }
  return cleared;
}

std::vector<ElementRef> RehighlightElementList(Chart& chart, SegmentElementList& list) {
  SortElementList(list);
  std::vector<ElementRef> marked;
  for (const std::string& key : list) {
    int column = 0;
    ElementRef element;
    // SetPathMark doubles as the in-use test, so the table lookup below it only sees a slot that
    // holds a record.
    if (!ParseElementKey(key, column, element) || !SetPathMark(chart, element, kMarkPath)) {
      continue;
    }
    marked.push_back(element);
    if (element.table != 2) continue;
    const Type2Symbol& line = chart.Type2Table[element.slot];
    if (line.kind != kEffect) continue;
    int farSlot = 0;
    // The far symbol sits in the line's first column on its second row. farSlot stays 0 when there
    // is none. A symbol that is also in the list itself appears twice in the result.
    FindType1At(chart, line.column1, line.row2, &farSlot);
    if (farSlot != 0 && SetPathMark(chart, {1, farSlot}, kMarkPath)) marked.push_back({1, farSlot});
  }
  return marked;
}

}  // namespace model
