/*
 * Answers what lies at a cell of the chart, whether a new element fits there and what a pointer
 * designates, and removes single lines. The lookups hand a match test to a table's FindFirst,
 * usually with a column limit; for lines the limit applies to the first end, so tests on the
 * second end walk the whole list. Slot 0 stands for a miss throughout. IsPlacementBlocked and
 * HitTestCell ask several such questions in a fixed order, and an early decisive answer ends the
 * search. The only shared state is the chart passed in, which just the two Remove functions
 * change.
 */
#include "model/symbol_queries.h"

#include <cmath>

#include "model/kind_roles.h"
#include "model/chart.h"
#include "model/symbol_tables.h"

namespace model {
namespace {

// Callers may leave the pointer out. A miss writes 0, so no slot from an earlier lookup survives
// in the caller's variable.
void SetSlot(int* out, int slot) {
  if (out) *out = slot;
}

// The first Type2 record with column1 <= maxColumn1 that matches; its slot or 0.
template <class Match>
int FirstType2(const Chart& chart, int maxColumn1, Match match) {
  return chart.Type2Table.FindFirst(maxColumn1, match);
}

// The same over the whole list, for tests on a line's second end, whose column the list is
// not ordered by.
template <class Match>
int FirstType2Anywhere(const Chart& chart, Match match) {
  return FirstType2(chart, kTailColumn, match);
}

template <class Match>
int FirstType3(const Chart& chart, int maxColumn, Match match) {
  return chart.Type3Table.FindFirst(maxColumn, match);
}

bool BracketHoldsRow(const Type3Symbol& s, int row) {
  return s.topRow <= row && row <= s.bottomRow;
}

// The width counts from the left column: an element at column 10 covers 10 to 12 with width 3, but
// only 10 and 11 with width 2.
bool RowElementCovers(const Type3Symbol& s, int column, int row, int width) {
  return IsRowElement(s.kind) && s.row == row && s.column <= column &&
         column <= s.column + width - 1;
}

bool HorizontalOnRow(const Type2Symbol& line, int row) {
  return IsHorizontalLine(line.kind) && line.row1 == row;
}

bool IsEffect(const Type2Symbol& line) { return line.kind == kEffect; }

}  // namespace

// The callers in this file test the slot, not the kind, to tell whether a symbol was found.
int FindType1At(const Chart& chart, int column, int row, int* slot) {
  const int found = chart.Type1Table.FindFirst(column, [&](const Type1Symbol& icon) {
    return icon.column == column && icon.row == row;
  });
  SetSlot(slot, found);
  return found ? chart.Type1Table[found].kind : 0;
}

int FindType3At(const Chart& chart, int column, int row, int* slot) {
  // Stopping at `column` is enough, because an element covering it has its left column there or at
  // most two columns before it.
  const int found = FirstType3(chart, column, [&](const Type3Symbol& s) {
    return RowElementCovers(s, column, row, 3) ||
           (IsBracket(s.kind) && s.column == column && BracketHoldsRow(s, row));
  });
  SetSlot(slot, found);
  return found ? chart.Type3Table[found].kind : static_cast<int>(kNoKind);
}

// FindType3At cannot replace this: it stops at the first match of whatever kind, which may hide a
// Closing Bracket at the same cell.
int FindClosingBracketAt(const Chart& chart, int column, int row) {
  return FirstType3(chart, column, [&](const Type3Symbol& s) {
    return s.kind == kClosingBracket && s.column == column && BracketHoldsRow(s, row);
  });
}

// The rows are compared as first and second end, so a line from row 2 to row 5 is not found when
// asked for as 5 to 2.
int FindType2At(const Chart& chart, int column, int row1, int row2, int* slot) {
  const int found = FirstType2(chart, column, [&](const Type2Symbol& line) {
    return !IsHorizontalLine(line.kind) && line.column1 == column && line.row1 == row1 &&
           line.row2 == row2;
  });
  SetSlot(slot, found);
  return found ? chart.Type2Table[found].kind : 0;
}

int IsBranchLineFree(const Chart& chart, int column, int row1, int row2) {
  return FirstType2(chart, column, [&](const Type2Symbol& line) {
           return IsBranchLine(line.kind) && line.column1 == column && line.row1 == row1 &&
                  line.row2 == row2;
         }) == 0;
}

int HasBranchLineAt(const Chart& chart, int column, int row) {
  return FirstType2(chart, column, [&](const Type2Symbol& line) {
           return IsBranchLine(line.kind) && line.column1 == column && line.row1 == row;
         }) != 0;
}

// Both ends count: a line from column 4 to 8 is found at 4 and at 8. RemoveHorizontalLineAt leaves
// out the last column.
int FindHorizontalLineCovering(const Chart& chart, int column, int row) {
  return FirstType2(chart, column, [&](const Type2Symbol& line) {
    return HorizontalOnRow(line, row) && line.column1 <= column && column <= line.column2;
  });
}

int FindHorizontalLineStart(const Chart& chart, int column, int row) {
  return FirstType2(chart, column, [&](const Type2Symbol& line) {
    return HorizontalOnRow(line, row) && line.column1 == column;
  });
}

int HorizontalLineEndsAt(const Chart& chart, int column, int row) {
  return FirstType2Anywhere(chart, [&](const Type2Symbol& line) {
           return HorizontalOnRow(line, row) && line.column2 == column;
         }) != 0;
}

int RemoveHorizontalLineAt(Chart& chart, int column, int row, int kind, int* slot) {
  SetSlot(slot, 0);
  // The end column is excluded so that where one line ends and the next begins, at column 8 of 4
  // to 8 and 8 to 12, the second one is meant.
  const int line = FirstType2(chart, column, [&](const Type2Symbol& l) {
    return HorizontalOnRow(l, row) && l.column1 <= column && column <= l.column2 - 1;
  });
  if (line != 0) {
    // A line of the other kind ends the search; nothing is removed and *slot stays 0.
    if (chart.Type2Table[line].kind != kind) return 2;
    RemoveType2Symbol(chart, line);
    SetSlot(slot, line);
    return 1;
  }
  const bool onElement = FirstType3(chart, column, [&](const Type3Symbol& s) {
                           return RowElementCovers(s, column, row, 2);
                         }) != 0;
  return onElement ? 3 : 0;
}

int RemoveEffectLineAt(Chart& chart, int column, int row) {
  const int line = FirstType2(chart, column, [&](const Type2Symbol& l) {
    return IsEffect(l) && l.column1 == column && (l.row1 == row || l.row2 == row);
  });
  return line != 0 ? RemoveType2Symbol(chart, line) : 0;
}

// Either row is enough here, whereas HasEffectLinePair wants both rows to match and a symbol at
// the cell.
int FindEffectLineEndingAt(const Chart& chart, int column, int row, int row1) {
  return FirstType2Anywhere(chart, [&](const Type2Symbol& line) {
    return IsEffect(line) && line.column2 == column && (line.row2 == row || line.row1 == row1);
  });
}

// The returned row alone cannot tell a row1 of 0 from a miss; the slot can.
int FindEffectLineFrom(const Chart& chart, int column, int row2, int* slot) {
  const int found = FirstType2(chart, column, [&](const Type2Symbol& line) {
    return IsEffect(line) && line.column1 == column && line.row2 == row2;
  });
  SetSlot(slot, found);
  return found ? chart.Type2Table[found].row1 : 0;
}

int HasEffectLinePair(const Chart& chart, int column, int row, int row1) {
  int icon = 0;
  FindType1At(chart, column, row, &icon);
  if (icon == 0) return 0;
  return FirstType2Anywhere(chart, [&](const Type2Symbol& line) {
           return IsEffect(line) && line.column2 == column && line.row2 == row &&
                  line.row1 == row1;
         }) != 0;
}

int IsPlacementBlocked(const Chart& chart, int column, int row, int kind,
                       PlacementCheck* check) {
  PlacementCheck local;
  PlacementCheck& out = check ? *check : local;
  // Cleared on entry, so an early return leaves no values from a previous call. The line slots are
  // complete only with result 0, since the lines are looked at last.
  out = {};
  const int last = column + 2;

  // Two elements three columns wide overlap when their left columns differ by at most 2: for
  // column 10 that is 8 to 12. A bracket takes a single column, so only 10 to 12 matter, but it
  // blocks on every row of its span.
  const int element = FirstType3(chart, last, [&](const Type3Symbol& s) {
    return (IsRowElement(s.kind) && s.row == row && s.column >= column - 2) ||
           (IsBracket(s.kind) && s.column >= column && BracketHoldsRow(s, row));
  });
  if (element != 0) {
    const Type3Symbol& s = chart.Type3Table[element];
    // The first overlapping element alone decides, and result 2 is returned before symbols and
    // lines are checked.
    if (!IsRowElement(s.kind) || s.kind != kind) return 1;
    out.sameKindSlot = element;
    return 2;
  }

  const int icon = chart.Type1Table.FindFirst(last, [&](const Type1Symbol& s) {
    return s.row == row && s.column >= column;
  });
  if (icon != 0) return 1;

  auto endWithin = [&](int c, int r) { return r == row && column <= c && c <= last; };
  for (auto [slot, line] : chart.Type2Table) {
    // The list is ordered by column1, so no later line can start within the three columns.
    if (line.column1 > last) break;
    if (!IsHorizontalLine(line.kind)) {
      if (endWithin(line.column1, line.row1) || endWithin(line.column2, line.row2)) return 1;
      continue;
    }
    if (line.row1 != row) continue;
    for (int k = 0; k < 3; ++k) {
      const int c = column + k;
      // The first line in list order keeps a column. For column 10, a line from 6 to 11 fills the
      // first two entries, and a later one from 11 to 15 gets only the third.
      if (out.lineSlots[k] == 0 && line.column1 <= c && c <= line.column2) out.lineSlots[k] = slot;
    }
  }
  return 0;
}

int HitTestCell(const Chart& chart, int column, int row, float fx, float fy, int toolKind,
                CellHit& hit, bool alternativePointer) {
  // Away from the centre the pointer means the line between two cells, so horizontal lines are
  // then tried before symbols.
  const bool betweenColumns = std::fabs(fx) >= 0.3f;
  auto found = [&](int slot, int part) {
    hit = {chart.Type2Table[slot].kind, slot, part};
    return 1;
  };
  auto at = [&](int c, int r) { return c == column && r == row; };

  // An Effect's second end is reported only here, with the pointer well above or below the centre.
  // Nearer the centre, whatever else is at the cell is designated.
  if (std::fabs(fy) > 0.25f && !alternativePointer) {
    const int effect = FirstType2Anywhere(chart, [&](const Type2Symbol& line) {
      return IsEffect(line) && at(line.column2, line.row2);
    });
    if (effect != 0) return found(effect, 2);
  }

  if (betweenColumns && !alternativePointer) {
    const int line = FirstType2(chart, column, [&](const Type2Symbol& l) {
      if (!HorizontalOnRow(l, row) || column < l.column1 || column > l.column2) return false;
      // At its end cells a line fills only the inner half: the right side of its first column and
      // the left side of its last.
      if (column == l.column1 && fx < 0.25f) return false;
      return !(column == l.column2 && fx > -0.25f);
    });
    if (line != 0) {
      const Type2Symbol& l = chart.Type2Table[line];
      return found(line, column == l.column1 ? 1 : column == l.column2 ? 2 : 0);
    }
  }

  int slot = 0;
  int kind = FindType1At(chart, column, row, &slot);
  if (slot != 0) {
    hit = {kind, slot, 1};
    return 1;
  }

  kind = FindType3At(chart, column, row, &slot);
  if (slot != 0) {
    hit = {kind, slot, (kind == kStopStart || kind == kConnector) ? 1 : 0};
    return 1;
  }

  if (!betweenColumns) {
    int part = 0;
    const int line = FirstType2Anywhere(chart, [&](const Type2Symbol& l) {
      if (IsHorizontalLine(l.kind)) return false;
      // The walk stops at the first match, so `part` still belongs to the line returned.
      part = at(l.column1, l.row1) ? 1 : (!IsEffect(l) && at(l.column2, l.row2)) ? 2 : 0;
      return part != 0;
    });
    if (line != 0) return found(line, part);
  }

  // A horizontal line passing through the cell yields to a line end at the cell, except for
  // the row element tools, which take the first such line at once.
  const bool rowElementTool = IsRowElement(toolKind);
  int throughLine = 0;
  int endLine = 0;
  int endPart = 0;
  // With the pointer near the centre, the step above has already returned any line end, so this
  // loop then finds only lines passing through. Off centre it finds ends as well.
  for (auto [s, l] : chart.Type2Table) {
    // Strictly between the ends: a line from 4 to 8 passes through columns 5 to 7.
    if (HorizontalOnRow(l, row) && l.column1 < column && column < l.column2) {
      if (throughLine == 0) throughLine = s;
      if (rowElementTool) break;
      continue;
    }
    int p = 0;
    if (IsEffect(l)) {
      p = at(l.column1, l.row1) ? 1 : 0;
    } else if (IsConnectionLine(l.kind)) {
      p = at(l.column1, l.row1) ? 1 : at(l.column2, l.row2) ? 2 : 0;
    }
    if (p == 0) continue;
    endLine = s;
    endPart = p;
    break;
  }
  if (endLine != 0) return found(endLine, endPart);
  if (throughLine != 0) return found(throughLine, 0);

  hit = {};
  return 0;
}

}  // namespace model
