// Opening and closing one column inside a row segment (item insertion and deletion).
#include <vector>

#include "model/chart.h"
#include "model/edit_journal.h"
#include "model/edit_ops.h"
#include "model/kind_roles.h"
#include "model/record_edits.h"
#include "model/segments.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"
#include "model/undo_steps.h"

namespace model {
namespace {

// A converted chart gets at most this many columns inserted to make room for one item.
constexpr int kMaxRoomColumns = 8;

bool HasType1At(const Chart& chart, int column, int row) {
  int slot = 0;
  FindType1At(chart, column, row, &slot);
  return slot != 0;
}

// A symbol, a row element or a bracket at the cell.
bool HoldsSymbol(const Chart& chart, int column, int row) {
  return HasType1At(chart, column, row) || FindType3At(chart, column, row) != kNoKind;
}

// Anything at the cell but a horizontal line: a symbol, row element, bracket or line end.
bool StandsAt(const Chart& chart, int column, int row) {
  if (HoldsSymbol(chart, column, row)) return true;
  return chart.Type2Table.FindFirst([&](const Type2Symbol& l) {
    return !IsHorizontalLine(l.kind) &&
           ((l.column1 == column && l.row1 == row) || (l.column2 == column && l.row2 == row));
  }) != 0;
}

bool IsEmptyOrLine(const CellHit& hit) {
  return hit.kind == kNoKind || IsHorizontalLine(hit.kind);
}

CellHit WhatIsAt(const Chart& chart, int column, int row) {
  CellHit hit;
  HitTestCell(chart, column, row, 0, 0, kPointer, hit);
  return hit;
}

int LabelAt(const Chart& chart, int column, int row) {
  return chart.Type3Table.FindFirst(column, [&](const Type3Symbol& e) {
    return e.kind == kLabel && e.column == column && e.row == row;
  });
}

// Stop/Start and Connector: the row elements an item operation moves.
bool MovesWithItems(int kind) { return kind == kStopStart || kind == kConnector; }

// Where the part of a segment that an item operation moves ends. An open end moves with the
// rest; a closed one stays, so that the moves stop short of it.
struct ItemEnd {
  int column = 0;
  bool closed = false;
};

// The end of `segment` for an operation at `from` on `row`. A Left Bypass after `from`, and
// an Effect line touching the row (after `from`, or from `from` on when deleting), end it
// early and closed. It is closed too when the segment ends at a branch line, bracket or Effect
// line, when something stands just right of it, and, when deleting, when a horizontal line
// ends there.
ItemEnd FindItemEnd(const Chart& chart, const PathSegment& segment, int from, int row,
                    bool deleting) {
  ItemEnd end{segment.endColumn, false};
  const ElementRef bound = segment.endElement;
  if (bound.table == 2) {
    const int kind = chart.Type2Table[bound.slot].kind;
    end.closed = kind == kEffect || IsConnectionLine(kind);
  } else if (bound.table == 3) {
    end.closed = IsBracket(chart.Type3Table[bound.slot].kind);
  }
  const int bypass = chart.Type1Table.FindFirst(end.column, [&](const Type1Symbol& s) {
    return s.kind == kLeftBypass && s.row == row && s.column > from;
  });
  if (bypass != 0) end = {chart.Type1Table[bypass].column, true};
  for (auto [slot, l] : chart.Type2Table) {
    if (l.column1 > end.column) break;
    const bool after = deleting ? l.column1 >= from : l.column1 > from;
    if (l.kind == kEffect && after && (l.row1 == row || l.row2 == row)) {
      end = {l.column1, true};
      break;
    }
  }
  if (deleting && HorizontalLineEndsAt(chart, end.column, row)) end.closed = true;
  if (StandsAt(chart, end.column + 1, row)) end.closed = true;
  return end;
}

// The free cell that the moves of an insertion at `from` fill in a segment whose end at `end`
// cannot move: the first cell left of the symbols packed against the end, with something
// left of it to push. 0 when there is none.
int FreeCellBefore(const Chart& chart, int from, int end, int row) {
  int free = end - 1;
  while (free > from && HoldsSymbol(chart, free, row)) --free;
  for (int column = from + 1; column < free; ++column) {
    if (HoldsSymbol(chart, column, row)) return free;
  }
  return 0;
}

// The moves of an insertion at `from`: everything on the row after it up to `last` (before
// `last` when that is a free cell the moves fill) goes one column right.
RecordEdits InsertionMoves(const Chart& chart, int from, int last, bool closed, int row) {
  auto moves = [&](int column) { return column > from && (closed ? column < last : column <= last); };
  RecordEdits edits;
  CollectEdits(chart.Type1Table, edits.type1, [&](int, Type1Symbol& s) {
    if (s.row == row && moves(s.column)) Shift(s.column, 1);
  });
  CollectEdits(chart.Type2Table, edits.type2, [&](int, Type2Symbol& l) {
    if (!IsHorizontalLine(l.kind) || l.row1 != row) return;
    const bool startMoves = l.column1 > from && l.column1 < last;
    if (moves(l.column2)) Shift(l.column2, 1);
    if (startMoves) Shift(l.column1, 1);
  });
  CollectEdits(chart.Type3Table, edits.type3, [&](int, Type3Symbol& s) {
    if (!MovesWithItems(s.kind) || s.row != row || s.column < from) return;
    if (closed ? s.column < last - 2 : s.column <= last) Shift(s.column, 1);
  });
  return edits;
}

// The moves of a deletion at `cell`: everything on the row right of it up to the end (before
// a closed end) goes one column left. Lines left without length are listed in `gone`.
RecordEdits DeletionMoves(const Chart& chart, int cell, const ItemEnd& end, int row,
                          std::vector<int>& gone) {
  const int e = end.column;
  auto movesTo = [&](int column, int first) {
    return column >= first && (end.closed ? column < e : column <= e);
  };
  RecordEdits edits;
  CollectEdits(chart.Type1Table, edits.type1, [&](int, Type1Symbol& s) {
    if (s.row == row && movesTo(s.column, cell + 1)) Shift(s.column, -1);
  });
  CollectEdits(chart.Type2Table, edits.type2, [&](int slot, Type2Symbol& l) {
    if (!IsHorizontalLine(l.kind) || l.row1 != row) return;
    const int column1 = l.column1 > cell && l.column1 < e ? l.column1 - 1 : l.column1;
    const int column2 = movesTo(l.column2, cell) ? l.column2 - 1 : l.column2;
    if (column2 <= column1) {
      gone.push_back(slot);
      return;
    }
    l.column1 = static_cast<std::int16_t>(column1);
    l.column2 = static_cast<std::int16_t>(column2);
  });
  CollectEdits(chart.Type3Table, edits.type3, [&](int, Type3Symbol& s) {
    if (MovesWithItems(s.kind) && s.row == row && s.column > cell && s.column < e) {
      Shift(s.column, -1);
    }
  });
  return edits;
}

// The segment through the cell does not reach the Label at from + 1: the item operation
// moves the Label itself.
bool IsLabelForm(bool found, const PathSegment& segment, int from, bool labelNext) {
  return !found || (segment.startColumn < from && labelNext);
}

}  // namespace

int ShiftRowLabel(Chart& chart, int column, int row, int delta) {
  const int slot = LabelAt(chart, column + 1, row);
  if (slot == 0 || (delta != 1 && delta != -1)) return 0;
  const Type3Symbol& label = chart.Type3Table[slot];
  const int into = delta > 0 ? label.column + 3 : label.column - 1;
  if (!IsEmptyOrLine(WhatIsAt(chart, into, row))) return 0;

  RecordEdits edits;
  Type3Symbol moved = label;
  Shift(moved.column, delta);
  edits.type3.emplace_back(slot, moved);
  // The line leaving the Label starts at its right edge.
  const int lineSlot = FindHorizontalLineCovering(chart, label.column + 2 + (delta > 0), row);
  bool lineGone = false;
  if (lineSlot != 0) {
    Type2Symbol line = chart.Type2Table[lineSlot];
    line.column1 = static_cast<std::int16_t>(moved.column + 2);
    lineGone = line.column1 >= line.column2;
    if (!lineGone) edits.type2.emplace_back(lineSlot, line);
  }
  if (!EditsStayOnGrid(chart, edits)) return 0;

  const FlagScope journalOff(chart.JournalOff, true);
  if (lineGone) RemoveType2Symbol(chart, lineSlot);
  ApplyRecordEdits(chart, edits);
  ++chart.ModifiedCount;
  return 1;
}

int InsertItem(Chart& chart, int column, int row) {
  BulkEditScope bulk(chart);
  const int from = HasType1At(chart, column, row) ? column - 1 : column;
  for (int attempt = 0;; ++attempt) {
    PathSegment segment;
    const bool found = FindSegment(chart, column, row, segment) == 1;
    const bool labelNext = LabelAt(chart, from + 1, row) != 0;
    if (IsLabelForm(found, segment, from, labelNext)) {
      if (!labelNext || ShiftRowLabel(chart, from, row, 1) == 0) return 0;
      bulk.Journal("IL", from, row);
      return 1;
    }

    const ItemEnd end = FindItemEnd(chart, segment, from, row, false);
    int last = end.column;
    if (end.closed) {
      last = FreeCellBefore(chart, from, end.column, row);
      if (last == 0) {
        if (chart.ConvertingOldChart && attempt < kMaxRoomColumns &&
            InsertColumns(chart, end.column, end.column + 1) == 1) {
          continue;
        }
        chart.messages->ShowMessage(kMsgNoRoomForItem, platform::Severity::Warning);
        return 0;
      }
    }
    const RecordEdits edits = InsertionMoves(chart, from, last, end.closed, row);
    if (edits.empty() || !EditsStayOnGrid(chart, edits)) return 0;

    const int start = bulk.Position();
    bulk.Journal("II", 0);
    bulk.Images('R', edits);
    ApplyRecordEdits(chart, edits);
    bulk.Images('A', edits);
    bulk.Journal("II", 1, start);
    ++chart.ModifiedCount;
    return 1;
  }
}

int DeleteItem(Chart& chart, int column, int row) {
  const CellHit hit = WhatIsAt(chart, column, row);
  if (!IsEmptyOrLine(hit)) {
    if (!chart.BulkEditOn)
      chart.messages->ShowMessage(kMsgItemDeleteOnSymbol, platform::Severity::Error);
    return 0;
  }
  BulkEditScope bulk(chart);
  PathSegment segment;
  const bool found = FindSegment(chart, column, row, segment) == 1;
  const bool labelNext = LabelAt(chart, column + 1, row) != 0;
  if (IsLabelForm(found, segment, column, labelNext)) {
    if (hit.kind != kNoKind || !labelNext || ShiftRowLabel(chart, column, row, -1) == 0) {
      return 0;
    }
    bulk.Journal("DL", column, row);
    return 1;
  }

  const ItemEnd end = FindItemEnd(chart, segment, column, row, true);
  std::vector<int> gone;
  const RecordEdits edits = DeletionMoves(chart, column, end, row, gone);
  if (edits.empty() && gone.empty()) return 0;

  const int start = bulk.Position();
  bulk.Journal("DF", 0);
  bulk.Images('R', edits, gone);
  for (int slot : gone) RemoveType2Symbol(chart, slot);
  ApplyRecordEdits(chart, edits);
  bulk.Images('A', edits);
  bulk.Journal("DF", 1, start);
  ++chart.ModifiedCount;
  return 1;
}

}  // namespace model
