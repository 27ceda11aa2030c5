/*
 * Tests the records of a paste buffer against the chart at the offset where they would land. Flag
 * runs one CollisionTest over each of the three record lists; Collides chooses the cells by record
 * type, and Taken shifts a cell into the chart before hit-testing it. The chart is only read.
 */
#include "model/paste_collisions.h"

#include <algorithm>

#include "model/block_cells.h"
#include "model/kind_roles.h"
#include "model/symbol_queries.h"

namespace model {
namespace {

constexpr int kTitleBlockColumns = 5;
constexpr int kTitleBlockRows = 6;

class CollisionTest {
 public:
  CollisionTest(const Chart& chart, int dc, int dr) : chart_(chart), dc_(dc), dr_(dr) {}

  bool Collides(const Type1Symbol& s) const {
    return Outside(s) || Taken(s.column, s.row);
  }

  bool Collides(const Type2Symbol& s) const {
    if (Outside(s)) return true;
    if (IsHorizontalLine(s.kind)) {
      // Min and max let the ends come in either order: columns 4 and 8 test 5, 6 and 7, while 4
      // and 5 test nothing.
      for (int c = std::min(s.column1, s.column2) + 1; c < std::max(s.column1, s.column2); ++c) {
        if (Taken(c, s.row1)) return true;
      }
      return false;
    }
    if (Taken(s.column1, s.row1)) return true;
    return IsConnectionLine(s.kind) && Taken(s.column1 + 1, s.row2);
  }

  bool Collides(const Type3Symbol& s) const {
    if (Outside(s)) return true;
    const CellBox cells = CoveredCells(s);
    for (int r = cells.firstRow; r <= cells.lastRow; ++r) {
      for (int c = cells.firstColumn; c <= cells.lastColumn; ++c) {
        if (Taken(c, r)) return true;
      }
    }
    return false;
  }

 private:
  template <class Record>
  bool Outside(const Record& s) const {
    return !InsideGrid(CoveredCells(s), dc_, dr_);
  }

  // The cell (column, row) of the buffer, at its place in the chart.
  bool Taken(int column, int row) const {
    const int c = column + dc_, r = row + dr_;
    // Compared after the shift: buffer cell (1, 1) at offset (4, 5) lands on (5, 6) and is taken
    // without a hit test.
    if (c <= kTitleBlockColumns && r <= kTitleBlockRows) return true;
    CellHit hit;
    return HitTestCell(chart_, c, r, 0, 0, kPointer, hit) != 0;
  }

  // Held by reference, so the chart must outlive the test.
  const Chart& chart_;
  int dc_;
  int dr_;
};

template <class Record>
int Flag(const CollisionTest& test, const std::vector<Record>& records, std::vector<bool>& flags) {
  int count = 0;
  flags.resize(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    flags[i] = test.Collides(records[i]);
    count += flags[i] ? 1 : 0;
  }
  return count;
}

}  // namespace

PasteCollisions FindPasteCollisions(const Chart& chart, const PasteBuffer& buffer, int column,
                                    int row) {
  const CollisionTest test(chart, column, row);
  PasteCollisions found;
  // Each call fills its own vector, so the order in which the operands are evaluated does not
  // matter.
  found.count = Flag(test, buffer.icons, found.icons) + Flag(test, buffer.lines, found.lines) +
                Flag(test, buffer.rowElements, found.rowElements);
  return found;
}

}  // namespace model
