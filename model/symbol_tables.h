#pragma once
// The operations over the three symbol tables of a chart: reset, add and remove with their
// journal records, counters and text reference counts. The tables themselves
// (symbol_table.h) give the walks: `for (auto [slot, s] : chart.Type1Table)`; the lookups
// are in symbol_queries.h.
#include "model/chart.h"

namespace model {

// Empties the chart for a new one: free tables with fresh sentinels, zero counts, the
// header's new-chart values, no actor or location names, an empty text store and no pending
// move. Keeps the chart file name when keepName is set. Does not touch the journal.
void ResetChart(Chart& chart, bool keepName = false);

// The add operations put a record in the first free slot from FreeScanStart, in column order
// (newest first among records of one column), count it, journal it and take over the lifted
// record's text, note and colour when a move is pending. AddType1Symbol and AddType3Symbol
// return the slot, AddType2Symbol 1; 0 when nothing was added (a position out of range:
// message 80; a full table: message 63; a zero-length horizontal line: no message).
int AddType1Symbol(Chart& chart, int kind, int attr, int column, int row, int textRef,
                   int noteRef);
// Solid and Dotted Lines are stored left to right and absorb the lines of either kind on
// their row that they cover wholly, taking over the first one's text when they have none.
int AddType2Symbol(Chart& chart, int kind, int attr, int column1, int row1, int column2,
                   int row2, int textRef, int noteRef);
// Brackets are stored with topRow <= row <= bottomRow.
int AddType3Symbol(Chart& chart, int kind, int attr, int column, int row, int topRow,
                   int bottomRow, int textRef, int noteRef);

// Unlink the record in the slot and uncount it; the record's fields stay in the slot for a
// pending move and the journal. 1, or 0 when the slot holds no record.
int RemoveType1Symbol(Chart& chart, int slot);
int RemoveType2Symbol(Chart& chart, int slot);
int RemoveType3Symbol(Chart& chart, int slot);

// Raises (delta +1) or lowers (-1) KindCounts for a record of the kind in table 1, 2 or 3:
// Type1 records count under their kind below 23 and Inspect with Add/Alter under both its
// parts; Type2 and Type3 records under their own kind.
void CountKind(Chart& chart, int table, int kind, int delta);

// Add delta (+1 or -1) times the length of the chain from the reference to TextRecordCount
// or NoteRecordCount. Nothing for a negative reference.
void AdjustTextRefs(Chart& chart, int textRef, int delta);
void AdjustNoteRefs(Chart& chart, int noteRef, int delta);

// Sets every record's mark state to unmarked, keeping its colour.
void ClearMarks(Chart& chart);

}  // namespace model
