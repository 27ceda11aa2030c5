// The text journal: the old and new lines of every text edit, and their restoring.
#include <algorithm>

#include "model/chart.h"
#include "model/kinds.h"
#include "model/record_chain.h"
#include "model/symbol_refs.h"
#include "model/text_store.h"
#include "model/undo_steps.h"

namespace model {
namespace {

// Copies `count` working lines to the text journal from `pos` on.
void CopyWorkingLines(Chart& chart, int pos, int count) {
  auto& lines = chart.journal.textJournal;
  if (static_cast<int>(lines.size()) < pos + count) lines.resize(pos + count);
  std::copy_n(chart.text.workingLines.begin(), count, lines.begin() + pos);
}

}  // namespace

// Loads the symbol's text into the working lines and keeps it as the old half of a possible entry.
// TextJournalPos does not move here, so a later call overwrites these lines unless
// RecordTextChange has claimed them.
int RecordTextBefore(Chart& chart, int kind, int slot) {
  const int count = std::max(0, LoadSymbolText(chart, kind, slot));
  UndoJournal& journal = chart.journal;
  journal.OldLineCount = static_cast<std::int16_t>(count);
  // Without room the change that follows is not journalled (RecordTextChange stops the
  // journal), so the lines need not be kept.
  if (journal.TextJournalPos + count <= kTextJournalCapacity) {
    CopyWorkingLines(chart, journal.TextJournalPos, count);
  }
  return count;
}

void RecordTextChange(Chart& chart, int kind, int slot) {
  const int table = KindTableMap(kind);
  if (table == 0 || chart.BulkEditOn || !JournalAccepts(chart)) return;
  // Read back from the store, since StoreSymbolText clears the working lines; this gives the lines
  // as placed and linked.
  const int count = std::max(0, LoadSymbolText(chart, kind, slot));
  UndoJournal& journal = chart.journal;
  const int oldLines = journal.TextJournalPos;
  // The new lines go right behind the old ones, so OldLineCount must still be that of this edit's
  // RecordTextBefore. With position 10, three old and two new lines, the entry holds 10, 13 and 2,
  // and the position moves to 15.
  const int newLines = oldLines + journal.OldLineCount;
  if (newLines + count > kTextJournalCapacity) {
    StopJournal(chart);
    return;
  }
  CopyWorkingLines(chart, newLines, count);
  const char code[2] = {'T', static_cast<char>('0' + table)};
  WriteJournal(chart, std::string_view(code, 2), slot, oldLines, newLines, count);
  if (!journal.full) journal.TextJournalPos = static_cast<std::int16_t>(newLines + count);
}

int StoreJournalledText(Chart& chart, int kind, int slot, int mode) {
  // Counted before storing, so StoreSymbolText, which compares lines only while the count is 0,
  // skips that check; the edit counts even when storing fails.
  ++chart.ModifiedCount;
  const int stored = StoreSymbolText(chart, kind, slot, mode);
  if (stored < 0) return stored;
  RecordTextChange(chart, kind, slot);
  return stored;
}

int RestoreJournalText(Chart& chart, const JournalEntry& entry, bool newLines) {
  const int first = newLines ? entry.c : entry.b;
  // Old lines end where the new ones start, so c - b is their count.
  const int count = newLines ? entry.d : entry.c - entry.b;
  const int journalled = static_cast<int>(chart.journal.textJournal.size());
  const int table = entry.Table();
  if (first < 0 || count < 0 || count > kMaxTextChain || first + count > journalled ||
      !SymbolInUse(chart, table, entry.a)) {
    return 0;
  }
  const SymbolRefs refs = SymbolRefsAt(chart, table, entry.a);
  TextStore& store = chart.text;
  const std::vector<int> chain = ChainIndices<kMaxTextChain>(store.texts, *refs.textRef);
  const int chained = static_cast<int>(chain.size());
  const int appended = std::max(0, count - chained);
  // Past both marks, so an appended record never lands on an existing one.
  const int appendAt = std::max<int>(store.TextStoreNext, static_cast<int>(store.texts.size()));
  if (appendAt + appended > kMaxStoreRecords) {
    chart.messages->ShowMessage(kStoreFullMessage, platform::Severity::Error);
    return 0;
  }

  // The lines go along the symbol's current chain, then into appended records.
  std::vector<int> records(chain.begin(), chain.begin() + std::min(count, chained));
  // With chain 5, 9 and appendAt 40, three lines go to 5, 9 and 40; a single line takes 5, and
  // record 9 drops out of the chain.
  for (int k = 0; k < appended; ++k) records.push_back(appendAt + k);
  if (appended > 0) store.TextStoreNext = static_cast<std::int16_t>(appendAt + appended);
  for (int k = 0; k < count; ++k) {
    TextRecord line = chart.journal.textJournal[first + k];
    // The journalled nextRec belongs to the chain at recording time, so the links are made anew.
    line.nextRec = static_cast<std::int16_t>(k + 1 < count ? records[k + 1] : -1);
    store.PutText(records[k], line);
  }
  *refs.textRef = static_cast<std::int16_t>(count > 0 ? records[0] : -1);
  chart.TextRecordCount = static_cast<std::int16_t>(chart.TextRecordCount + count - chained);
  ++chart.ModifiedCount;
  return 1;
}

}  // namespace model
