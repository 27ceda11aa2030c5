#pragma once
// The cells a symbol record covers, as a block's extent counts them: an icon's cell, both
// ends of a line, the three columns of a row element, a bracket's column over all its rows.
#include <algorithm>

#include "model/kind_roles.h"
#include "model/symbols.h"

namespace model {

struct CellBox {
  int firstColumn = 0;
  int firstRow = 0;
  int lastColumn = 0;
  int lastRow = 0;
};

inline CellBox CoveredCells(const Type1Symbol& s) { return {s.column, s.row, s.column, s.row}; }
inline CellBox CoveredCells(const Type2Symbol& s) {
  return {std::min(s.column1, s.column2), std::min(s.row1, s.row2),
          std::max(s.column1, s.column2), std::max(s.row1, s.row2)};
}
inline CellBox CoveredCells(const Type3Symbol& s) {
  if (!IsBracket(s.kind)) return {s.column, s.row, s.column + 2, s.row};
  return {s.column, std::min({s.row, s.topRow, s.bottomRow}), s.column,
          std::max({s.row, s.topRow, s.bottomRow})};
}

// Whether the box, moved by (dc, dr), lies within the cells the pointer can reach: columns 1
// to kLastColumn, rows 1 to kLastRow.
inline bool InsideGrid(const CellBox& box, int dc, int dr) {
  return box.firstColumn + dc >= 1 && box.lastColumn + dc <= kLastColumn &&
         box.firstRow + dr >= 1 && box.lastRow + dr <= kLastRow;
}

}  // namespace model
