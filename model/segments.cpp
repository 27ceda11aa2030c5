#include "model/segments.h"

#include <algorithm>
#include <cstdio>

#include "model/chart.h"
#include "model/fixed_fields.h"
#include "model/kind_roles.h"
#include "model/symbol_queries.h"

namespace model {
namespace {

constexpr int kUnbounded = 32000;
constexpr int kLastSegmentColumn = 2000;

bool HorizontalLineCovers(const Chart& chart, int column, int row) {
  return FindHorizontalLineCovering(chart, column, row) != 0;
}

// Anything at the cell: a symbol, a line end, a horizontal line over it, a row element or
// bracket covering it.
bool CellOccupied(const Chart& chart, int column, int row) {
  int slot = 0;
  FindType1At(chart, column, row, &slot);
  if (slot != 0 || FindType3At(chart, column, row) != kNoKind ||
      HorizontalLineCovers(chart, column, row)) {
    return true;
  }
  // Line ends are not ordered by the second end, so the whole list is walked.
  return chart.Type2Table.FindFirst([&](const Type2Symbol& l) {
    return (l.column1 == column && l.row1 == row) || (l.column2 == column && l.row2 == row);
  }) != 0;
}

// A Left Bypass just before a bracket lets the row pass under it: at column - 1, or at
// column - 2 when the cell before the bracket is empty.
bool BypassBefore(const Chart& chart, int column, int row) {
  int slot = 0;
  int kind = FindType1At(chart, column - 1, row, &slot);
  if (slot == 0) kind = FindType1At(chart, column - 2, row, &slot);
  return slot != 0 && kind == kLeftBypass;
}

// A Connector begins a row unless a Solid or Dotted Line passes through its cell.
bool StartsRow(const Chart& chart, const Type3Symbol& e) {
  return e.kind == kLabel || e.kind == kClosingBracket ||
         (e.kind == kConnector && !HorizontalLineCovers(chart, e.column, e.row));
}

struct Bound {
  int column = kUnbounded;
  ElementRef element;
};

}  // namespace

int FindSegment(const Chart& chart, int x, int y, PathSegment& segment, const SegmentRules& rules) {
  segment = PathSegment{};
  segment.row = y;

  // The start: the nearest place left of the cell where a flow enters the row.
  int start = -1;
  ElementRef startElement;
  int rowElementFloor = -kUnbounded;  // row elements at or left of it cannot start the row
  for (auto [slot, l] : chart.Type2Table.Backward()) {
    if (!IsConnectionLine(l.kind)) continue;
    if (l.row2 == y && l.column1 + 1 <= x) {
      start = l.column2;
      startElement = {2, slot};
      break;
    }
    if (rules.departingLineEndsStart && l.row1 == y && l.column1 <= x) {
      if (IsBranchLine(l.kind)) {
        start = l.column1;
        startElement = {2, slot};
      }
      rowElementFloor = l.column1;
      break;
    }
  }
  for (auto [slot, e] : chart.Type3Table.Backward()) {
    if (e.column < 0 || e.column <= rowElementFloor) break;
    if (e.row != y || e.column > x || !StartsRow(chart, e)) continue;
    if (e.column > start) {  // on a tie the landing line starts the segment
      start = e.column;
      startElement = {3, slot};
    }
    break;
  }
  if (startElement.IsNone() || start < 0) return 0;

  // A cell beyond a Destroy or Period belongs to no segment.
  for (auto [slot, s] : chart.Type1Table.Backward()) {
    if (s.column < start) break;
    if (s.row == y && IsTerminal(s.kind) && s.column < x) return 0;
  }

  // The right bound from the row elements and brackets.
  Bound bound3;
  int minExtent = start;
  for (auto [slot, e] : chart.Type3Table) {
    const ElementRef here{3, slot};
    if (IsBracket(e.kind) && e.column > x && e.topRow <= y && y <= e.bottomRow &&
        !(rules.bracketOwnRowOpen && e.row == y)) {
      if (!BypassBefore(chart, e.column, y)) bound3 = {e.column, here};
      break;
    }
    if (e.row != y) continue;
    if (e.kind == kOpeningBracket && e.column >= x) {
      bound3 = {e.column, here};
      break;
    }
    if (e.column < x - 2) continue;
    if ((e.kind == kClosingBracket || e.kind == kLabel) && e.column > x) {
      bound3 = {e.column - 1, here};
      minExtent = bound3.column;
      break;
    }
    if (e.kind == kConnector) {
      // A Connector with no line leaving it ends the row; one with a line is passed through.
      if (!HorizontalLineCovers(chart, e.column + 2, y)) {
        bound3 = {e.column + 2, here};
        minExtent = bound3.column;
        break;
      }
      minExtent = e.column + 2;
    } else if (e.kind == kStopStart && e.column > x) {
      minExtent = e.column + 2;
    }
  }

  // The right bound from the connection lines, and the end of the row's last line.
  Bound bound2;
  int lineEnd = x;
  bool endsOnLine = false;
  for (auto [slot, l] : chart.Type2Table) {
    if (IsHorizontalLine(l.kind)) {
      if (l.row1 == y && l.column2 <= bound3.column) {
        lineEnd = l.column2;
        endsOnLine = true;
      }
      continue;
    }
    if (!IsConnectionLine(l.kind)) continue;
    if (l.row1 == y && l.column1 > x) {
      bound2 = {l.column1, {2, slot}};
      break;
    }
    if (l.row2 == y && l.column2 > x) {
      bound2 = {l.column2 - 1, {2, slot}};
      break;
    }
  }

  // The right bound from the terminal symbols, and the last symbol before the bounds.
  Bound bound1;
  int lastSymbol = x;
  for (auto [slot, s] : chart.Type1Table) {
    if (s.column >= bound2.column || s.column >= bound3.column) break;
    if (s.row != y || s.column <= x) continue;
    if (IsTerminal(s.kind)) {
      bound1 = {s.column, {1, slot}};
      break;
    }
    if (rules.freeTextOccupies || !IsFreeTextAnchor(s.kind)) lastSymbol = s.column;
  }

  Bound end = bound1;
  if (bound2.column < end.column) end = bound2;
  if (bound3.column < end.column) end = bound3;
  // Trim an open or distant bound back to what the row actually holds; the bounding element
  // stays the end element.
  const int occupiedTo = std::max({lastSymbol, lineEnd, minExtent});
  if (occupiedTo < end.column) end.column = occupiedTo;
  endsOnLine = endsOnLine && end.column == lineEnd && end.column > lastSymbol;
  if (end.column > kLastSegmentColumn) return 0;

  int endColumn = end.column;
  while (endColumn >= 1 && !CellOccupied(chart, endColumn, y)) --endColumn;

  segment.startColumn = start;
  segment.endColumn = endColumn;
  segment.startElement = startElement;
  segment.endElement = end.element;
  segment.endsOnLine = endsOnLine;
  return 1;
}

bool IsRowSpanOccupied(const Chart& chart, int r, const PathSegment& segment) {
  const int s = segment.startColumn;
  const int e = segment.endsOnLine ? segment.endColumn - 1 : segment.endColumn;
  const bool symbol = chart.Type1Table.FindFirst(e, [&](const Type1Symbol& sym) {
    return sym.row == r && sym.column >= s;
  }) != 0;
  if (symbol) return true;
  const bool line = chart.Type2Table.FindFirst(e, [&](const Type2Symbol& l) {
    if (IsHorizontalLine(l.kind)) {
      // A line that only touches the span's first or last column leaves room.
      return l.row1 == r && ((s < l.column2 && l.column2 < e) || (s < l.column1 && l.column1 < e) ||
                             (l.column1 <= s && l.column2 >= e));
    }
    return (l.row1 == r && s <= l.column1) || (l.row2 == r && s <= l.column2 && l.column2 <= e);
  }) != 0;
  if (line) return true;
  return chart.Type3Table.FindFirst(e, [&](const Type3Symbol& el) {
    if (IsRowElement(el.kind)) return el.row == r && el.column + 2 >= s;
    // A bracket stands in the way on every row of its span, not only on its own row.
    return s <= el.column && (el.row == r || (el.topRow <= r && r <= el.bottomRow));
  }) != 0;
}

std::string ElementKey(int column, ElementRef element) {
  char key[32];
  std::snprintf(key, sizeof key, "%4d%1d%4d", column, element.table, element.slot);
  return key;
}

int ParseElementKey(std::string_view key, int& column, ElementRef& element) {
  if (key.size() < 9) return 0;
  int c = 0, table = 0, slot = 0;
  if (!ParseFixedField(key.substr(0, 4), c) || !ParseFixedField(key.substr(4, 1), table) ||
      !ParseFixedField(key.substr(5, 4), slot)) {
    return 0;
  }
  column = c;
  element = {table, slot};
  return 1;
}

void SortElementList(SegmentElementList& list) { std::sort(list.begin(), list.end()); }

}  // namespace model
