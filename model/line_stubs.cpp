// Line stubs for charts of versions 2 and 3, which drew a branching line straight from its
// row. Later versions start an Alternative or Correction from a one-column Alternative stub
// on the row it leaves, and land a Rejoin on a one-column Rejoin stub on the row it reaches.
#include <vector>

#include "model/chart.h"
#include "model/edit_ops.h"
#include "model/kind_roles.h"
#include "model/old_version_conversions.h"
#include "model/record_edits.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"
#include "model/undo_steps.h"

namespace model {
namespace {

bool IsEmptyOrSolidLine(const Chart& chart, int column, int row) {
  CellHit hit;
  HitTestCell(chart, column, row, 0, 0, kPointer, hit);
  return hit.kind == kNoKind || hit.kind == kSolidLine;
}

int SolidLineCovering(const Chart& chart, int column, int row) {
  return chart.Type2Table.FindFirst(column, [&](const Type2Symbol& l) {
    return l.kind == kSolidLine && l.row1 == row && column < l.column2;
  });
}

// Puts a stub of `kind` from (column, row) to (column + 1, row) into the Solid Line that runs
// there: the line ends at the stub (or goes when it starts there) and goes on after it, with
// its text when it started at the stub.
void PutStub(Chart& chart, int kind, int column, int row) {
  const int slot = SolidLineCovering(chart, column, row);
  const Type2Symbol line = slot != 0 ? chart.Type2Table[slot] : Type2Symbol{};
  bool keptStart = false;
  if (slot != 0) {
    keptStart = line.column1 < column;
    if (keptStart) {
      Type2Symbol shortened = line;
      shortened.column2 = static_cast<std::int16_t>(column);
      ApplyRecordEdits(chart, {{}, {{slot, shortened}}, {}});
    } else {
      RemoveType2Symbol(chart, slot);
    }
  }
  AddType2Symbol(chart, kind, kUnmarked, column, row, column + 1, row, -1, -1);
  if (slot != 0 && column + 1 < line.column2) {
    AddType2Symbol(chart, kSolidLine, line.attr, column + 1, row, line.column2, row,
                   keptStart ? -1 : line.textRef, keptStart ? -1 : line.noteRef);
  }
}

template <class Match>
std::vector<int> LineSlots(const Chart& chart, Match match) {
  return SlotsWhere(chart.Type2Table, [&](const Type2Symbol& l) { return match(l); });
}

// The record in `slot` when it is still a line of one of the kinds; the operations that make
// room move lines but keep their slots.
const Type2Symbol* StillLine(const Chart& chart, int slot, bool (*isKind)(int)) {
  const Type2Symbol* line = chart.Type2Table.Find(slot);
  return line != nullptr && isKind(line->kind) && line->row1 != line->row2 ? line : nullptr;
}

int AddBranchStubs(Chart& chart) {
  int converted = 0;
  auto branches = LineSlots(chart, [](const Type2Symbol& l) {
    return IsBranchLine(l.kind) && l.row1 != l.row2;
  });
  for (int slot : branches) {
    const Type2Symbol* branch = StillLine(chart, slot, IsBranchLine);
    if (branch == nullptr || FindType2At(chart, branch->column1, branch->row1, branch->row1) ==
                                 kAlternative) {
      continue;
    }
    const int row = branch->row1;
    if (!IsEmptyOrSolidLine(chart, branch->column1 + 1, row)) {
      InsertItem(chart, branch->column1 + 1, row);
    }
    PutStub(chart, kAlternative, chart.Type2Table[slot].column1, row);
    ++converted;
  }
  return converted;
}

int AddRejoinStubs(Chart& chart) {
  int converted = 0;
  auto rejoins = LineSlots(chart, [](const Type2Symbol& l) {
    return IsRejoin(l.kind) && l.row1 != l.row2;
  });
  for (int slot : rejoins) {
    const Type2Symbol* rejoin = StillLine(chart, slot, IsRejoin);
    if (rejoin == nullptr ||
        FindType2At(chart, rejoin->column1, rejoin->row2, rejoin->row2) == kRejoin) {
      continue;
    }
    const int column = rejoin->column1;
    const int row = rejoin->row2;
    int stub = column;  // the stub ends where the rejoin lands
    if (!IsEmptyOrSolidLine(chart, column, row)) {
      if (InsertColumns(chart, column, column + 1) == 0) continue;
      stub = column + 1;
    }
    PutStub(chart, kRejoin, stub, row);
    ++converted;
  }
  return converted;
}

}  // namespace

int ConvertLineStubs(Chart& chart) {
  const FlagScope converting(chart.ConvertingOldChart, true);
  const FlagScope journalOff(chart.JournalOff, true);
  const int branches = AddBranchStubs(chart);
  return branches + AddRejoinStubs(chart);
}

}  // namespace model
