/*
 * Changes a horizontal line's span by removing its record and adding a new one, never by editing
 * columns in place. EndLineAt and StartLineAt keep one end and pass the other to RespanLine.
 * Functions given a slot look it up through HorizontalLineIn, which refuses free slots and other
 * kinds alike.
 */
#include "model/line_edits.h"

#include "model/kind_roles.h"
#include "model/symbol_queries.h"
#include "model/symbol_tables.h"

namespace model {


namespace {

const Type2Symbol* HorizontalLineIn(const Chart& chart, int slot) {
  const Type2Symbol* line = chart.Type2Table.Find(slot);
  return line && IsHorizontalLine(line->kind) ? line : nullptr;
}

}  // namespace

int RespanLine(Chart& chart, int slot, int column1, int column2, bool keepText) {
  const Type2Symbol* found = HorizontalLineIn(chart, slot);
  if (!found) return -1;
  // Copied by value, since the record found points to is removed before its fields are used.
  const Type2Symbol line = *found;
  RemoveType2Symbol(chart, slot);
  // A span such as 5 to 5 or 7 to 5 only removes the line.
  if (column1 >= column2) return 0;
  return AddType2Symbol(chart, line.kind, line.attr, column1, line.row1, column2, line.row1,
                               keepText ? line.textRef : -1, keepText ? line.noteRef : -1) > 0
             ? 1
             : 0;
}

int EndLineAt(Chart& chart, int slot, int column) {
  const Type2Symbol* line = HorizontalLineIn(chart, slot);
  return line ? RespanLine(chart, slot, line->column1, column) : -1;
}

int StartLineAt(Chart& chart, int slot, int column) {
  const Type2Symbol* line = HorizontalLineIn(chart, slot);
  return line ? RespanLine(chart, slot, column, line->column2) : -1;
}

int EraseLineCovering(Chart& chart, int column, int row) {
  const int slot = FindHorizontalLineCovering(chart, column, row);
  if (slot == 0) return 0;
  RemoveType2Symbol(chart, slot);
  return slot;
}

bool LineCoversCell(const Chart& chart, int slot, int column, int row) {
  const Type2Symbol* line = HorizontalLineIn(chart, slot);
  // Both end columns count: a line from 3 to 7 covers 3 and 7.
  return line && line->row1 == row && line->column1 <= column && column <= line->column2;
}

}  // namespace model
