#pragma once
// The undo journal: 24-byte records naming each change and what reverses it, and the
// text journal of old and new text lines. Held in memory.
//
// Every change is journalled as it happens; Undo walks the journal backwards and Redo walks
// forwards over records just undone. A change made of many records is bracketed by markers
// so that one Undo reverses it whole:
//   "BP" (paste) and "BC" (cut): WriteJournal(chart, "BP", 0) ... WriteJournal(chart, "BP",
//     1, startPosition) around the "A" or "R" records;
//   "II", "DF" (item insertion, deletion) and "ID" (segment deletion): the same with a = 0
//     and a = 1 around "R" and "A" images;
//   "C1" ... "C2" around "CS" records (colour changes);
//   "DR" (a, b) and "DC" (a, b) before and after a row or column deletion;
//   "MV" (a = 0 and a = 1) around a move: the removal that lifted a symbol and the records of
//     the placement that put it down again (GroupJournalRecords);
//   "GP" (a = 0 and a = 1) around a change made of other changes (GroupJournalChanges).
// The records of a move are written by two clicks: they are grouped once the second one has
// placed the symbol.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/symbols.h"
#include "model/text_records.h"

namespace model {

struct Chart;

inline constexpr int kJournalRecordBytes = 24;
// The counters are 16-bit, so the journal and the text journal stop at this many records.
inline constexpr int kJournalCapacity = 32767;
inline constexpr int kTextJournalCapacity = 32767;

// Message numbers the journal shows.
inline constexpr int kMsgNothingToUndo = 111;  // 'E'
inline constexpr int kMsgJournalFull = 113;    // 'W', once, when journalling stops
inline constexpr int kMsgCellOccupied = 114;   // 'W', "<kind> at <row letters> - <column>"

// RedoOnce's result when nothing can be redone. The model cannot show a fixed-text box: the
// caller shows kNoRedoText in a box captioned kNoRedoCaption.
inline constexpr int kNothingToRedo = -1;
inline constexpr std::string_view kNoRedoText =
    "No Undo actions to Redo.\nRedo must be used immediately after\na series of Undo(s).";
inline constexpr std::string_view kNoRedoCaption = "Error";

// One journal record: a two-character code, a and b, and 18 payload bytes whose content the
// code decides (c and d, or the little-endian image of the symbol record in slot a).
struct JournalRecord {
  std::array<char, 2> code{};
  std::int16_t a = 0;
  std::int16_t b = 0;
  std::array<std::uint8_t, 18> payload{};
  friend bool operator==(const JournalRecord&, const JournalRecord&) = default;
};

struct UndoJournal {
  std::vector<JournalRecord> records;
  std::vector<TextRecord> textJournal;
  std::int16_t JournalCount = 0;    // records in force; the next one is written here
  std::int16_t RedoMark = 0;        // 0, or JournalCount before the first Undo of a series
  std::int16_t TextJournalPos = 0;  // next free line of the text journal
  std::int16_t OldLineCount = 0;    // lines kept when the current text dialog opened
  // A record did not fit: the user was warned and nothing is journalled until the journal
  // is cleared. The records written before were dropped, since the chart now holds a change
  // they do not know of.
  bool full = false;
  bool replaying = false;  // Undo or Redo is running: nothing is journalled

  void Clear();
};

// A journal record as read back: c and d, and the symbol image of the record's table (the
// image of the other tables is left default).
struct JournalEntry {
  std::array<char, 2> code{};
  int a = 0;
  int b = 0;
  int c = 0;
  int d = 0;
  Type1Symbol image1;
  Type2Symbol image2;
  Type3Symbol image3;

  bool Is(std::string_view twoChars) const {
    return twoChars.size() == 2 && code[0] == twoChars[0] && code[1] == twoChars[1];
  }
  // 1, 2 or 3 for a code whose second character names a table, else 0.
  int Table() const { return code[1] >= '1' && code[1] <= '3' ? code[1] - '0' : 0; }
};

// Appends one record at JournalCount, overwriting what was undone there, and ends any redo.
// The payload: for codes beginning with "V", "C", "T" or "M", c and d; otherwise, for a
// second character "1", "2" or "3", the image of slot a of that table as it is now; else
// nothing. Does nothing while BulkEditOn is set or Undo or Redo runs. When the journal is
// full, warns once (message 113) and stops journalling.
void WriteJournal(Chart& chart, std::string_view code, int a, int b = 0, int c = 0, int d = 0);

// The same whatever BulkEditOn says: for the operations that set BulkEditOn themselves and
// journal their own markers and images. They call it only when BulkEditOn was clear when they
// started, so that an operation inside another bulk edit journals nothing.
void WriteBulkJournal(Chart& chart, std::string_view code, int a, int b = 0, int c = 0,
                      int d = 0);

// The index of the last record when it is the removal of the symbol that the pending move of
// `table` (1 or 3) lifted, else -1: nothing was journalled since the lift.
int PendingLiftRecord(const Chart& chart, int table);

// Makes the records from index `first` up to JournalCount one change, which one Undo reverses
// and one Redo repeats: "MV" markers go before and after them. Nothing happens when `first`
// names no record in force, while journalling is off or when the markers do not fit.
void GroupJournalRecords(Chart& chart, int first);

// The same for changes of any kind, row and column operations and groups among them: "GP"
// markers go around them, and one Undo reverses each change inside in turn, newest first.
void GroupJournalChanges(Chart& chart, int first);

// Record `index` decoded; an index outside the journal gives an entry with an empty code.
JournalEntry ReadJournal(const Chart& chart, int index);

// Empties the journal and the text journal (loading, a new chart).
void ClearJournal(Chart& chart);

// Command 141: reverses the last record, or the whole group it ends. Returns 1, or 0 with
// message 111 when there is nothing to undo. The caller refreshes the tools and repaints.
int UndoOnce(Chart& chart);

// Command 142: repeats the record (or group) last undone. Returns 1, or kNothingToRedo when
// nothing was undone or a change was made since the last Undo; the caller then shows the box.
int RedoOnce(Chart& chart);

// What undoing or redoing a symbol record does with its image.
enum class ImageStep {
  kRemove,      // remove the imaged symbol: undoes an "A" record, redoes an "R" record
  kAddBack,     // add the image again, in the slot it was taken from when that is free, then
                // keep horizontal lines from running through it: undoes "R", redoes "A"
  kRestoreEnd,  // give a shortened horizontal line its old column2 back: undoes "S2"
};

// Applies the step to one symbol record read by ReadJournal. Runs with JournalOff and
// LineMergeOff set. Returns 1 when the chart changed, else 0.
int UndoSymbolRecord(Chart& chart, ImageStep step, const JournalEntry& entry);

// When a text dialog opens: loads the symbol's text into the working lines (LoadSymbolText),
// keeps their count as OldLineCount and copies them to the text journal. Returns the number
// of lines loaded.
int RecordTextBefore(Chart& chart, int kind, int slot);

// When the dialog has stored the text: copies the new lines after the old ones and journals
// "T" with the table digit (a = slot, b = old lines, c = new lines, d = new line count).
void RecordTextChange(Chart& chart, int kind, int slot);

// When a text dialog's OK stores the working lines as the symbol's text (StoreSymbolText
// with `mode`): one edit that marks the chart modified and that Undo reverses. Returns what
// StoreSymbolText returns; below 0 nothing is journalled.
int StoreJournalledText(Chart& chart, int kind, int slot, int mode);

}  // namespace model
