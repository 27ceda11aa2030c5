// Inserting and deleting whole columns, and the halves of them that Undo uses.
#include <algorithm>
#include <vector>

#include "model/chart.h"
#include "model/edit_journal.h"
#include "model/edit_ops.h"
#include "model/kind_roles.h"
#include "model/record_edits.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"
#include "model/undo_steps.h"

namespace model {
namespace {

bool RowElementCovers(const Chart& chart, int column, int row) {
  return IsRowElement(FindType3At(chart, column, row));
}

bool Contains(const std::vector<int>& slots, int slot) {
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

// What a column deletion does to a horizontal line from x1 to x2.
struct LineCut {
  bool removed = false;
  bool endCut = false;  // only its end moved left: the old end is journalled ("S2")
  int x1 = 0;
  int x2 = 0;
};

// The first rule that applies: a line wholly within c0..c1 goes; one spanning the deleted
// columns, or ending among them, keeps its start and loses them from its end; one starting
// among them starts at c0; one right of them moves left.
LineCut CutHorizontalLine(int x1, int x2, int c0, int c1) {
  const int n = c1 - c0;
  LineCut cut{false, false, x1, x2};
  if (c0 <= x1 && x2 <= c1) {
    cut.removed = true;
  } else if (x1 <= c0 && x2 >= c1) {
    cut = {false, true, x1, x2 - n};
  } else if (c0 <= x1 && x1 <= c1) {
    cut = {x2 - n <= c0, false, c0, x2 - n};
  } else if (c0 < x2 && x2 <= c1) {
    cut = {false, true, x1, c0};
  } else if (x1 >= c1) {
    cut = {false, false, x1 - n, x2 - n};
  }
  return cut;
}

// Where a line leaving a row element starts (its right edge), on its row.
struct EdgeCell {
  int column;
  int row;
};

// The right edges of the row elements standing at columns c0 - 1 to c1.
std::vector<EdgeCell> RowElementEdges(const Chart& chart, int c0, int c1) {
  std::vector<EdgeCell> edges;
  for (auto [slot, e] : chart.Type3Table) {
    if (e.column > c1) break;
    if (IsRowElement(e.kind) && e.column > c0 - 2) edges.push_back({e.column + 2, e.row});
  }
  return edges;
}

void RemoveAll(Chart& chart, const std::vector<int>& slots, int (*remove)(Chart&, int)) {
  for (int slot : slots) remove(chart, slot);
}

}  // namespace

int InsertColumns(Chart& chart, int c0, int c1) {
  if (c1 == c0) c1 = c0 + 1;
  const int n = c1 - c0;
  if (n <= 0 || c0 < 0) return 0;
  auto right = [&](std::int16_t& column) {
    if (column > c0) Shift(column, n);
  };

  // A branch line that moves takes the end of the horizontal line it leaves from with it.
  std::vector<int> reaching;
  for (auto [slot, l] : chart.Type2Table) {
    if (IsConnectionLine(l.kind) && l.column2 > c0)
      reaching.push_back(FindHorizontalLineCovering(chart, l.column1, l.row1));
  }

  RecordEdits edits;
  CollectEdits(chart.Type1Table, edits.type1, [&](int, Type1Symbol& s) { right(s.column); });
  CollectEdits(chart.Type2Table, edits.type2, [&](int slot, Type2Symbol& l) {
    if (IsHorizontalLine(l.kind)) {
      // A line leaving a row element just right of c0 stays with the element.
      const bool starts = l.column1 > c0 + 2 ||
                          (l.column1 > c0 && !RowElementCovers(chart, l.column1, l.row1));
      if (starts) Shift(l.column1, n);
      if (l.column2 > c0 || Contains(reaching, slot)) Shift(l.column2, n);
    } else if (IsConnectionLine(l.kind) ? l.column2 > c0 : l.column1 > c0) {
      Shift(l.column1, n);
      Shift(l.column2, n);
    }
  });
  CollectEdits(chart.Type3Table, edits.type3, [&](int, Type3Symbol& s) { right(s.column); });
  if (!EditsStayOnGrid(chart, edits)) return 0;

  JournalEdit(chart, "IC", c0, c1);
  ApplyRecordEdits(chart, edits);
  chart.ScrollColumns += n;
  ++chart.ModifiedCount;
  return 1;
}

int DeleteColumns(Chart& chart, int c0, int c1) {
  const int n = c1 - c0;
  if (n <= 0 || c0 < 0) return 0;
  auto inside = [&](int column) { return column > c0 && column <= c1; };

  std::vector<int> gone1, gone2, gone3, endCuts, recentred;
  RecordEdits edits;
  CollectEdits(chart.Type1Table, edits.type1, [&](int slot, Type1Symbol& s) {
    if (inside(s.column)) {
      gone1.push_back(slot);
    } else if (s.column > c1) {
      Shift(s.column, -n);
    }
  });
  CollectEdits(chart.Type2Table, edits.type2, [&](int slot, Type2Symbol& l) {
    if (IsHorizontalLine(l.kind)) {
      const LineCut cut = CutHorizontalLine(l.column1, l.column2, c0, c1);
      if (cut.removed) {
        gone2.push_back(slot);
        return;
      }
      if (cut.endCut) endCuts.push_back(slot);
      if (cut.x2 - cut.x1 != l.column2 - l.column1) recentred.push_back(slot);
      l.column1 = static_cast<std::int16_t>(cut.x1);
      l.column2 = static_cast<std::int16_t>(cut.x2);
    } else if (l.column1 > c1) {
      Shift(l.column1, -n);
      Shift(l.column2, -n);
    } else if (inside(l.column1) || inside(l.column2)) {
      gone2.push_back(slot);
    }
  });
  CollectEdits(chart.Type3Table, edits.type3, [&](int slot, Type3Symbol& s) {
    const bool overlaps = IsRowElement(s.kind) ? s.column > c0 - 2 && s.column <= c1
                                               : inside(s.column);
    if (overlaps) {
      gone3.push_back(slot);
    } else if (s.column > c1) {
      Shift(s.column, -n);
    }
  });
  JournalEdit(chart, "DC", c0, c1);
  RemoveAll(chart, gone1, RemoveType1Symbol);
  for (int slot : endCuts) JournalEdit(chart, "S2", slot, chart.Type2Table[slot].column2);
  RemoveAll(chart, gone2, RemoveType2Symbol);
  RemoveAll(chart, gone3, RemoveType3Symbol);
  ApplyRecordEdits(chart, edits);
  for (int slot : recentred) RecentreLineText(chart, slot);
  JournalEdit(chart, "DC", c0, c1);
  ++chart.ModifiedCount;
  return 1;
}

int InsertColumnsQuiet(Chart& chart, int c0, int c1) {
  if (c1 == c0) c1 = c0 + 1;
  const int n = c1 - c0;
  if (n <= 0 || c0 < 0) return 0;
  const FlagScope journalOff(chart.JournalOff, true);
  auto right = [&](std::int16_t& column) {
    if (column > c0) Shift(column, n);
  };

  // The symbols and row elements first: a line that a deletion made to start at c0 starts
  // again at the last symbol it passes.
  RecordEdits placed;
  CollectEdits(chart.Type1Table, placed.type1, [&](int, Type1Symbol& s) { right(s.column); });
  CollectEdits(chart.Type3Table, placed.type3, [&](int, Type3Symbol& s) { right(s.column); });
  ApplyRecordEdits(chart, placed);

  RecordEdits lines;
  CollectEdits(chart.Type2Table, lines.type2, [&](int, Type2Symbol& l) {
    if (IsHorizontalLine(l.kind) && l.column1 == c0) {
      Shift(l.column2, n);
      for (int column = l.column2 - 1; column > l.column1; --column) {
        if (FindType1At(chart, column, l.row1) != 0) {
          l.column1 = static_cast<std::int16_t>(column);
          break;
        }
      }
    } else if (IsConnectionLine(l.kind) ? l.column2 > c0 : l.column1 > c0) {
      Shift(l.column1, n);
      Shift(l.column2, n);
    }
  });
  ApplyRecordEdits(chart, lines);
  ++chart.ModifiedCount;
  return 1;
}

int DeleteColumnsQuiet(Chart& chart, int c0, int c1) {
  if (c1 == c0) c1 = c0 + 1;
  const int n = c1 - c0;
  if (n <= 0 || c0 < 0) return 0;
  const FlagScope journalOff(chart.JournalOff, true);

  const std::vector<EdgeCell> edges = RowElementEdges(chart, c0, c1);
  std::vector<int> gone;
  RecordEdits edits;
  CollectEdits(chart.Type1Table, edits.type1, [&](int, Type1Symbol& s) {
    if (s.column > c0) Shift(s.column, -n);
  });
  CollectEdits(chart.Type2Table, edits.type2, [&](int slot, Type2Symbol& l) {
    if (!IsHorizontalLine(l.kind)) {
      if (l.column2 >= c1) {
        Shift(l.column1, -n);
        Shift(l.column2, -n);
      }
      return;
    }
    LineCut cut = CutHorizontalLine(l.column1, l.column2, c0, c1);
    // A line whose start moved back onto a row element that stays starts at the element's
    // right edge again, as it did before the insertion.
    if (cut.x1 != l.column1) {
      for (const EdgeCell& edge : edges) {
        if (edge.row == l.row1 && cut.x1 < edge.column && edge.column <= cut.x2) {
          cut.x1 = edge.column;
        }
      }
    }
    if (cut.removed || cut.x2 <= cut.x1) {
      gone.push_back(slot);
      return;
    }
    l.column1 = static_cast<std::int16_t>(cut.x1);
    l.column2 = static_cast<std::int16_t>(cut.x2);
  });
  CollectEdits(chart.Type3Table, edits.type3, [&](int, Type3Symbol& s) {
    if (s.column > c1) Shift(s.column, -n);
  });
  RemoveAll(chart, gone, RemoveType2Symbol);
  ApplyRecordEdits(chart, edits);
  ++chart.ModifiedCount;
  return 1;
}

}  // namespace model
