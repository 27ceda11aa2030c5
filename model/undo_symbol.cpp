// Reversing one symbol record of the journal: removing the imaged symbol, adding the image
// again, or giving a shortened horizontal line its old end back.
#include <algorithm>
#include <string>

#include "model/grid_pos.h"
#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"
#include "model/undo_journal.h"
#include "model/undo_steps.h"

namespace model {
namespace {

// Runs `add` so that it takes `slot` when that slot is free: the free-slot search starts at
// FreeScanStart, which is pointed at the slot for this one add and put back afterwards. Later
// records name symbols by slot ("T" texts, "CS" colours), so a symbol brought back must be
// where they expect it.
template <class Symbol, class Add>
int AddInSlot(SymbolTable<Symbol>& table, int slot, Add add) {
  if (!table.IsFree(slot)) return add();
  const int saved = table.FreeScanStart;
  table.FreeScanStart = slot;
  const int result = add();
  table.FreeScanStart = std::min(saved, table.FreeScanStart);
  return result;
}

// The record in `slot` when it is in use and `same` holds for it, else 0.
template <class Symbol, class Same>
int SlotIfSame(const SymbolTable<Symbol>& table, int slot, Same same) {
  const Symbol* record = table.Find(slot);
  return record != nullptr && same(*record) ? slot : 0;
}

// Removes the horizontal line in `slot` and adds it again from newStart to its old end, in
// the same slot; a line left without length stays removed.
void RestartLine(Chart& chart, int slot, int newStart) {
  const Type2Symbol line = chart.Type2Table[slot];
  RemoveType2Symbol(chart, slot);
  if (newStart >= line.column2) return;
  AddInSlot(chart.Type2Table, slot, [&] {
    return AddType2Symbol(chart, line.kind, line.attr, newStart, line.row1, line.column2,
                          line.row2, line.textRef, line.noteRef);
  });
}

// The horizontal line covering (coverColumn, row), if any, is made to begin at newStart;
// with onlyFromLeft, only a line that begins left of newStart.
void StartCoveringLineAt(Chart& chart, int coverColumn, int row, int newStart,
                         bool onlyFromLeft) {
  const int slot = FindHorizontalLineCovering(chart, coverColumn, row);
  if (slot == 0) return;
  const int start = chart.Type2Table[slot].column1;
  if (start == newStart || (onlyFromLeft && start > newStart)) return;
  RestartLine(chart, slot, newStart);
}

// ---- Remove the imaged symbol. The slot the record names is tried first; when it holds
// something else, the symbol is looked up by its position.

int RemoveType1Image(Chart& chart, const JournalEntry& entry) {
  const Type1Symbol& image = entry.image1;
  int slot = SlotIfSame(chart.Type1Table, entry.a, [&](const Type1Symbol& s) {
    return s.kind == image.kind && s.column == image.column && s.row == image.row;
  });
  if (slot == 0 && FindType1At(chart, image.column, image.row, &slot) != image.kind) return 0;
  return RemoveType1Symbol(chart, slot);
}

int RemoveType2Image(Chart& chart, const JournalEntry& entry) {
  const Type2Symbol& image = entry.image2;
  const int slot = SlotIfSame(chart.Type2Table, entry.a, [&](const Type2Symbol& s) {
    return s.kind == image.kind && s.column1 == image.column1 && s.row1 == image.row1 &&
           s.column2 == image.column2 && s.row2 == image.row2;
  });
  if (slot != 0) return RemoveType2Symbol(chart, slot);
  if (IsHorizontalLine(image.kind)) {
    return RemoveHorizontalLineAt(chart, image.column1, image.row1, image.kind) == 1 ? 1 : 0;
  }
  int found = 0;
  if (FindType2At(chart, image.column1, image.row1, image.row2, &found) != image.kind) return 0;
  return RemoveType2Symbol(chart, found);
}

int RemoveType3Image(Chart& chart, const JournalEntry& entry) {
  const Type3Symbol& image = entry.image3;
  auto same = [&](const Type3Symbol& s) {
    return s.kind == image.kind && s.column == image.column && s.row == image.row;
  };
  int slot = SlotIfSame(chart.Type3Table, entry.a, same);
  if (slot == 0) {
    for (auto [s, record] : chart.Type3Table) {
      if (record.column > image.column) break;
      if (same(record)) {
        slot = s;
        break;
      }
    }
  }
  return slot != 0 ? RemoveType3Symbol(chart, slot) : 0;
}

// ---- Add the image again, then keep horizontal lines from running through it.

// "<kind> at <row letters> - <column>" for message 114.
std::string OccupiedCellText(const Chart& chart, int kind, int column, int row) {
  return KindName(chart, kind) + " at " + FormatGridPos(row) + " - " + std::to_string(column);
}

int AddType1Image(Chart& chart, const JournalEntry& entry) {
  const Type1Symbol& image = entry.image1;
  int occupant = 0;
  FindType1At(chart, image.column, image.row, &occupant);
  if (occupant != 0) {
    chart.messages->ShowMessage(kMsgCellOccupied, platform::Severity::Warning,
                                platform::Buttons::Ok,
                                OccupiedCellText(chart, image.kind, image.column, image.row));
    return 0;
  }
  const int added = AddInSlot(chart.Type1Table, entry.a, [&] {
    return AddType1Symbol(chart, image.kind, image.attr, image.column, image.row, image.textRef,
                          image.noteRef);
  });
  if (added == 0) return 0;
  StartCoveringLineAt(chart, image.column + 1, image.row, image.column, true);
  return 1;
}

int AddType2Image(Chart& chart, const JournalEntry& entry) {
  const Type2Symbol& image = entry.image2;
  const int added = AddInSlot(chart.Type2Table, entry.a, [&] {
    return AddType2Symbol(chart, image.kind, image.attr, image.column1, image.row1,
                          image.column2, image.row2, image.textRef, image.noteRef);
  });
  if (added == 0) return 0;
  if (image.kind == kEffect) {
    StartCoveringLineAt(chart, image.column1 + 1, image.row1, image.column1, true);
  } else if (IsConnectionLine(image.kind)) {
    StartCoveringLineAt(chart, image.column1 + 1, image.row2, image.column1 + 1, true);
  }
  return 1;
}

int AddType3Image(Chart& chart, const JournalEntry& entry) {
  const Type3Symbol& image = entry.image3;
  const int added = AddInSlot(chart.Type3Table, entry.a, [&] {
    return AddType3Symbol(chart, image.kind, image.attr, image.column, image.row, image.topRow,
                          image.bottomRow, image.textRef, image.noteRef);
  });
  if (added == 0) return 0;
  // A row element covers three columns and nothing runs through it; a bracket's line starts
  // at the bracket.
  const int newStart = IsRowElement(image.kind) ? image.column + 2 : image.column;
  StartCoveringLineAt(chart, image.column + 1, image.row, newStart, false);
  return 1;
}

// ---- Restore an end: the horizontal line a column deletion shortened gets its old end back.

int RestoreLineEnd(Chart& chart, const JournalEntry& entry) {
  const Type2Symbol& image = entry.image2;
  int slot = SlotIfSame(chart.Type2Table, entry.a, [&](const Type2Symbol& s) {
    return IsHorizontalLine(s.kind) && s.column1 == image.column1 && s.row1 == image.row1;
  });
  if (slot == 0) slot = FindHorizontalLineCovering(chart, image.column1 + 1, image.row1);
  if (slot == 0) return 0;
  chart.Type2Table[slot].column2 = image.column2;
  ++chart.ModifiedCount;
  return 1;
}

}  // namespace

int UndoSymbolRecord(Chart& chart, ImageStep step, const JournalEntry& entry) {
  const FlagScope journalOff(chart.JournalOff, true);
  const FlagScope lineMergeOff(chart.LineMergeOff, true);
  const int table = entry.Table();
  switch (step) {
    case ImageStep::kRemove:
      if (table == 1) return RemoveType1Image(chart, entry);
      if (table == 2) return RemoveType2Image(chart, entry);
      if (table == 3) return RemoveType3Image(chart, entry);
      return 0;
    case ImageStep::kAddBack:
      if (table == 1) return AddType1Image(chart, entry);
      if (table == 2) return AddType2Image(chart, entry);
      if (table == 3) return AddType3Image(chart, entry);
      return 0;
    case ImageStep::kRestoreEnd:
      return table == 2 ? RestoreLineEnd(chart, entry) : 0;
  }
  return 0;
}

}  // namespace model
