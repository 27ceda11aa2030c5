#pragma once
// The text store: every text and note record of the open chart, held in memory.
// Records are only appended or overwritten in place; indices are what textRef, noteRef and
// nextRec hold. Saving writes only the referenced records, compacted.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/text_records.h"

namespace model {

inline constexpr int kWorkingLines = 40;
inline constexpr int kMaxTextChain = 40;
inline constexpr int kMaxNoteChain = 20;
// Record indices are signed 16-bit in records and files.
inline constexpr int kMaxStoreRecords = 32767;
// Positions of the visible lines remembered when a text dialog opens.
inline constexpr int kRememberedSlots = 7;

// Message shown when a write would need more records than the store can index.
inline constexpr int kStoreFullMessage = 150;

struct LinePosition {
  float dx = 0;
  float dy = 0;
};

struct TextStore {
  std::vector<TextRecord> texts;  // the text file
  std::vector<NoteRecord> notes;  // the note file
  std::vector<TextRecord> links;  // the link list: link texts drawn by the last repaint
  std::int16_t TextStoreNext = 0;
  std::int16_t NoteStoreNext = 0;
  int LoadedLineCount = 0;
  std::array<TextRecord, kWorkingLines> workingLines{};
  std::array<TextRecord, kWorkingLines> loadedLines{};  // the working lines as loaded
  std::array<LinePosition, kRememberedSlots> rememberedPositions{};

  // Empties the store, as for a new chart.
  void Clear();
  // Empties the working lines: every nextRec -1, every text empty.
  void ClearWorkingLines();
  int LinkListCount() const { return static_cast<int>(links.size()); }
  // Overwrites record `index`, growing the store when it lies beyond the end.
  void PutText(int index, const TextRecord& record);
  void PutNote(int index, const NoteRecord& record);
};

struct Chart;

// Records in the text chain from textRef, walked as WalkChain does (record_chain.h): at most
// kMaxTextChain, stopping at a nextRec that is not positive, an index outside the store or
// one already visited. 0 for a negative reference.
int CountTextChain(const Chart& chart, int textRef);
// The same for note chains, at most kMaxNoteChain records; a record naming itself ends it.
int CountNoteChain(const Chart& chart, int noteRef);

// Empties the store for a new or reloaded chart. Returns 1.
int OpenTextStore(Chart& chart);

// Reads the text of the symbol at `slot` of the kind's table into the working lines, at most
// kWorkingLines records along its chain. Returns the number read, also kept as LoadedLineCount.
int LoadSymbolText(Chart& chart, int kind, int slot);

// Writes the working lines back as the symbol's text, placed by `mode` (text_placement.h):
// trailing blanks are trimmed, empty lines dropped, the old records reused along the chain and
// new ones appended. Returns the number of lines written (0: the symbol has no text now), 0
// for a slot that is not a record, or -12 when the store is full (the user is told).
int StoreSymbolText(Chart& chart, int kind, int slot, int mode);

// The records of the text chain from textRef, read as LoadSymbolText reads them, without
// touching the working lines.
std::vector<TextRecord> SymbolTextLines(const Chart& chart, int textRef);

// One line of a text given whole.
struct TypedLine {
  std::string text;
  char type = 0;
};

// Replaces the symbol's text by `lines` (at most kWorkingLines; each cut at 40 characters)
// and stores it with placement `mode`. The result is StoreSymbolText's.
int SetSymbolText(Chart& chart, int kind, int slot, const std::vector<TypedLine>& lines, int mode);

}  // namespace model
