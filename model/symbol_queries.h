#pragma once
// Lookups over the three symbol tables. Each walks a list in column order and reports the
// first match, which among records of one column is the newest. Slots are 1 or more; 0
// means none.
#include <array>

namespace model {

struct Chart;

// Kind of the Type1 symbol at the cell (slot in *slot); 0 and slot 0 if none.
int FindType1At(const Chart& chart, int column, int row, int* slot = nullptr);

// Kind of the row element on the row whose three columns contain the column, or of the
// bracket at the column whose rows contain the row; 255 and slot 0 if none.
int FindType3At(const Chart& chart, int column, int row, int* slot = nullptr);

// Slot of a Closing Bracket at the column whose rows contain the row.
int FindClosingBracketAt(const Chart& chart, int column, int row);

// Kind of a line other than Solid or Dotted Line that starts at the column with exactly
// these rows; 0 and slot 0 if none.
int FindType2At(const Chart& chart, int column, int row1, int row2, int* slot = nullptr);

// 0 if an Alternative or Correction starts at the column with exactly these rows, else 1.
int IsBranchLineFree(const Chart& chart, int column, int row1, int row2);

// 1 if an Alternative or Correction starts at the cell.
int HasBranchLineAt(const Chart& chart, int column, int row);

// Slot of a Solid or Dotted Line on the row whose span column1..column2 holds the column.
int FindHorizontalLineCovering(const Chart& chart, int column, int row);

// Slot of a Solid or Dotted Line on the row that starts at the column.
int FindHorizontalLineStart(const Chart& chart, int column, int row);

// 1 if a Solid or Dotted Line on the row ends at the column.
int HorizontalLineEndsAt(const Chart& chart, int column, int row);

// Looks at the first Solid or Dotted Line on the row with column1 <= column < column2:
// removes it when it has the given kind (result 1, its slot in *slot); result 2 when it has
// the other kind. With no such line: 3 when a row element covers the column (its first two
// columns), else 0.
int RemoveHorizontalLineAt(Chart& chart, int column, int row, int kind, int* slot = nullptr);

// Removes the first Effect line that starts at the column with either row equal to the row;
// 1 if one was removed.
int RemoveEffectLineAt(Chart& chart, int column, int row);

// Slot of an Effect line whose second end is at the column and whose row2 is the row or
// whose row1 is row1.
int FindEffectLineEndingAt(const Chart& chart, int column, int row, int row1);

// row1 of an Effect line that starts at the column and ends on row2 (slot in *slot); 0 and
// slot 0 if none.
int FindEffectLineFrom(const Chart& chart, int column, int row2, int* slot = nullptr);

// 1 if a Type1 symbol is at the cell and an Effect line from row1 ends at it.
int HasEffectLinePair(const Chart& chart, int column, int row, int row1);

// What IsPlacementBlocked reports besides its result.
struct PlacementCheck {
  int sameKindSlot = 0;  // result 2: the overlapping row element of the kind being placed
  // For the columns column, column + 1 and column + 2: the Solid or Dotted Line on the row
  // whose span holds that column, 0 if none.
  std::array<int, 3> lineSlots{};
};

// Whether an element three columns wide may be placed with its left column at the column:
// 1 blocked, 2 overlapped by a row element of the same kind (slot in check->sameKindSlot),
// 0 free. Horizontal lines never block; check->lineSlots tells which lines cover the three
// columns.
int IsPlacementBlocked(const Chart& chart, int column, int row, int kind,
                       PlacementCheck* check = nullptr);

// What the pointer designates: the symbol's kind (255 none) and slot, and the part hit
// (0 body, 1 first end, 2 second end).
struct CellHit {
  int kind = 255;
  int slot = 0;
  int part = 0;
};

// Finds the symbol that a pointer at (fx, fy) from the centre of the cell designates, fx and
// fy in cells (-0.5 to 0.5). toolKind is the current tool's kind; alternativePointer is the
// editor's alternative pointer mode (the viewer has none). Returns 1 with the hit, or 0 with
// kind 255.
int HitTestCell(const Chart& chart, int column, int row, float fx, float fy, int toolKind,
                CellHit& hit, bool alternativePointer = false);

}  // namespace model
