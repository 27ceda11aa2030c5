// Undo and Redo: walking the journal and reversing or repeating each code.
#include "model/bulk_replay.h"
#include "model/chart.h"
#include "model/symbol_refs.h"
#include "model/undo_journal.h"
#include "model/undo_steps.h"

namespace model {
namespace {

// While Undo or Redo runs nothing is journalled, adds take no part in a pending move and
// horizontal lines do not absorb the lines they cover. A pending move ends: the lifted slot
// may be given back to a symbol the journal brings back.
class ReplayScope {
 public:
  explicit ReplayScope(Chart& chart)
      : bulkEdit_(chart.BulkEditOn, true),
        lineMerge_(chart.LineMergeOff, true),
        replaying_(chart.journal.replaying, true) {
    chart.PendingMove = {};
  }

 private:
  FlagScope bulkEdit_;
  FlagScope lineMerge_;
  FlagScope replaying_;
};

bool IsSymbolRecord(const JournalEntry& e) {
  return (e.code[0] == 'A' || e.code[0] == 'R') && e.Table() != 0;
}

// "CS": the attribute of slot `slot` of table 1, 2 or 3.
void SetAttr(Chart& chart, int table, int slot, int attr) {
  if (std::uint8_t* record = AttrInUse(chart, table, slot)) {
    *record = static_cast<std::uint8_t>(attr);
    ++chart.ModifiedCount;
  }
}

// "V3": a bracket gets its old rows back.
void RestoreBracket(Chart& chart, const JournalEntry& e) {
  if (Type3Symbol* bracket = chart.Type3Table.Find(e.a)) {
    bracket->row = static_cast<std::int16_t>(e.b);
    bracket->topRow = static_cast<std::int16_t>(e.c);
    bracket->bottomRow = static_cast<std::int16_t>(e.d);
    ++chart.ModifiedCount;
  }
}

// The step that undoes an "A", "R" or "S2" record, and the one that redoes an "A" or "R".
ImageStep UndoingStep(const JournalEntry& e) {
  if (e.code[0] == 'A') return ImageStep::kRemove;
  return e.code[0] == 'R' ? ImageStep::kAddBack : ImageStep::kRestoreEnd;
}
ImageStep RedoingStep(const JournalEntry& e) {
  return e.code[0] == 'A' ? ImageStep::kAddBack : ImageStep::kRemove;
}

// A record inside a group, undone: symbol images, shortened lines and bracket rows; markers
// and anything else do nothing.
void UndoEnclosed(Chart& chart, const JournalEntry& e) {
  if (IsSymbolRecord(e) || e.Is("S2")) {
    UndoSymbolRecord(chart, UndoingStep(e), e);
  } else if (e.Is("V3")) {
    RestoreBracket(chart, e);
  }
}

// A record inside a group, redone: an "A" image is added again, an "R" image removed again.
void RedoEnclosed(Chart& chart, const JournalEntry& e) {
  if (IsSymbolRecord(e)) UndoSymbolRecord(chart, RedoingStep(e), e);
}

void IgnoreEnclosed(Chart&, const JournalEntry&) {}

auto StartsWith(char first) {
  return [first](const JournalEntry& e) { return e.code[0] == first; };
}
auto IsCode(std::string_view code) {
  return [code](const JournalEntry& e) { return e.Is(code); };
}

// Reads records backwards, lowering JournalCount, and gives each to `step` until one that
// `isStart` accepts has been read (it is consumed, not stepped).
template <class IsStart, class Step>
void UndoBackTo(Chart& chart, IsStart isStart, Step step) {
  UndoJournal& journal = chart.journal;
  while (journal.JournalCount > 0) {
    const JournalEntry e = ReadJournal(chart, --journal.JournalCount);
    if (isStart(e)) return;
    step(chart, e);
  }
}

// Reads records forwards up to RedoMark, raising JournalCount, and gives each to `step` until
// one that `isEnd` accepts has been read.
template <class IsEnd, class Step>
void RedoForwardTo(Chart& chart, IsEnd isEnd, Step step) {
  UndoJournal& journal = chart.journal;
  while (journal.JournalCount < journal.RedoMark) {
    const JournalEntry e = ReadJournal(chart, journal.JournalCount++);
    if (isEnd(e)) return;
    step(chart, e);
  }
}

bool NextRecordIs(const Chart& chart, std::string_view code) {
  const UndoJournal& journal = chart.journal;
  return journal.JournalCount < journal.RedoMark &&
         ReadJournal(chart, journal.JournalCount).Is(code);
}

bool PreviousRecordIs(const Chart& chart, std::string_view code) {
  return chart.journal.JournalCount > 0 &&
         ReadJournal(chart, chart.journal.JournalCount - 1).Is(code);
}

void UndoEntry(Chart& chart, const JournalEntry& e) {
  const char first = e.code[0];
  if (IsSymbolRecord(e) || e.Is("S2")) {
    UndoSymbolRecord(chart, UndoingStep(e), e);
  } else if (e.Is("BP") || e.Is("BC") || e.Is("II") || e.Is("DF") || e.Is("ID")) {
    // A start marker on its own ends nothing.
    if (e.a == 1) UndoBackTo(chart, StartsWith(first), UndoEnclosed);
  } else if (e.Is("MV")) {
    if (e.a == 1) UndoBackTo(chart, IsCode("MV"), UndoEnclosed);
  } else if (e.Is("GP")) {
    if (e.a == 1) UndoBackTo(chart, IsCode("GP"), UndoEntry);
  } else if (e.Is("CS")) {
    SetAttr(chart, e.a, e.d, e.b);
  } else if (e.Is("C2")) {
    UndoBackTo(chart, IsCode("C1"), [](Chart& c, const JournalEntry& cs) {
      if (cs.Is("CS")) SetAttr(c, cs.a, cs.d, cs.b);
    });
  } else if (e.Is("V3")) {
    RestoreBracket(chart, e);
  } else if (first == 'T' && e.Table() != 0) {
    RestoreJournalText(chart, e, false);
  } else if (e.Is("IR")) {
    replay::DeleteRows(chart, e.a, e.b);
  } else if (e.Is("IC")) {
    replay::DeleteColumnsQuiet(chart, e.a, e.b);
  } else if (e.Is("DR")) {
    replay::InsertRows(chart, e.a, e.b);
    UndoBackTo(chart, StartsWith('D'), UndoEnclosed);
  } else if (e.Is("DC")) {
    replay::InsertColumnsQuiet(chart, e.a, e.b);
    UndoBackTo(chart, StartsWith('D'), UndoEnclosed);
  } else if (e.Is("MI") || e.Is("MB")) {
    replay::MoveSegment(chart, e.d, e.b, e.c, e.a);
    // Every bracket the move stretched has its "V3" just before the "MB".
    while (e.Is("MB") && PreviousRecordIs(chart, "V3")) {
      RestoreBracket(chart, ReadJournal(chart, --chart.journal.JournalCount));
    }
  } else if (e.Is("IL")) {
    replay::DeleteItem(chart, e.a + 1, e.b);
  } else if (e.Is("DL")) {
    replay::InsertItem(chart, e.a - 1, e.b);
  }
}

void RedoEntry(Chart& chart, const JournalEntry& e) {
  const char first = e.code[0];
  if (IsSymbolRecord(e)) {
    RedoEnclosed(chart, e);
  } else if (first == 'B') {
    RedoForwardTo(chart, StartsWith('B'), RedoEnclosed);
  } else if (e.Is("II") || e.Is("DF") || e.Is("ID")) {
    RedoForwardTo(chart, StartsWith(first), RedoEnclosed);
  } else if (e.Is("MV")) {
    if (e.a == 0) RedoForwardTo(chart, IsCode("MV"), RedoEnclosed);
  } else if (e.Is("GP")) {
    if (e.a == 0) RedoForwardTo(chart, IsCode("GP"), RedoEntry);
  } else if (e.Is("CS")) {
    SetAttr(chart, e.a, e.d, e.c);
  } else if (e.Is("C1")) {
    RedoForwardTo(chart, IsCode("C2"), [](Chart& c, const JournalEntry& cs) {
      if (cs.Is("CS")) SetAttr(c, cs.a, cs.d, cs.c);
    });
  } else if (first == 'T' && e.Table() != 0) {
    RestoreJournalText(chart, e, true);
  } else if (e.Is("IR")) {
    replay::InsertRows(chart, e.a, e.b);
  } else if (e.Is("IC")) {
    replay::InsertColumns(chart, e.a, e.b);
  } else if (e.Is("DR") || e.Is("DC")) {
    // The deletion itself removes what its enclosed records name; they are passed over.
    if (e.Is("DR")) {
      replay::DeleteRows(chart, e.a, e.b);
    } else {
      replay::DeleteColumns(chart, e.a, e.b);
    }
    RedoForwardTo(chart, StartsWith('D'), IgnoreEnclosed);
  } else if (e.Is("V3")) {
    // The brackets a segment move stretched: the move that follows them stretches them again.
    while (NextRecordIs(chart, "V3")) ++chart.journal.JournalCount;
    if (NextRecordIs(chart, "MB")) RedoEntry(chart, ReadJournal(chart, chart.journal.JournalCount++));
  } else if (e.Is("MI") || e.Is("MB")) {
    replay::MoveSegment(chart, e.a, e.b, e.c, e.d);
  } else if (e.Is("IL")) {
    replay::InsertItem(chart, e.a, e.b);
  } else if (e.Is("DL")) {
    replay::DeleteItem(chart, e.a, e.b);
  }
}

}  // namespace

int UndoOnce(Chart& chart) {
  UndoJournal& journal = chart.journal;
  if (journal.RedoMark == 0) journal.RedoMark = journal.JournalCount;
  if (journal.JournalCount <= 0) {
    chart.messages->ShowMessage(kMsgNothingToUndo, platform::Severity::Error);
    return 0;
  }
  const ReplayScope scope(chart);
  UndoEntry(chart, ReadJournal(chart, --journal.JournalCount));
  return 1;
}

int RedoOnce(Chart& chart) {
  UndoJournal& journal = chart.journal;
  if (journal.JournalCount >= journal.RedoMark) return kNothingToRedo;
  const ReplayScope scope(chart);
  RedoEntry(chart, ReadJournal(chart, journal.JournalCount++));
  return 1;
}

}  // namespace model
