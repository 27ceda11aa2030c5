#pragma once
// Pieces shared by the journal's writer, Undo and Redo, and the text journal.
#include "model/flag_scope.h"
#include "model/undo_journal.h"

namespace model {

// Whether a record may be written now: the journal is not full and no Undo or Redo runs.
bool JournalAccepts(const Chart& chart);

// A record did not fit: warns once (message 113), drops the journal and stops journalling
// until the journal is cleared.
void StopJournal(Chart& chart);

// Writes the old lines (newLines false) or the new lines of a "T" record along the symbol's
// text chain. 1 when the symbol's text was rewritten, 0 when the record names no symbol in
// use or lines outside the text journal.
int RestoreJournalText(Chart& chart, const JournalEntry& entry, bool newLines);

}  // namespace model
