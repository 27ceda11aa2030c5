#pragma once
// The text store: every text and note record of the open chart, held in memory.
// Records are only appended or overwritten in place; indices are what textRef, noteRef and
// nextRec hold. Saving writes only the referenced records, compacted.
#include <array>
#include <cstdint>
#include <vector>

#include "model/text_records.h"

namespace model {

inline constexpr int kWorkingLines = 40;
inline constexpr int kMaxTextChain = 40;
inline constexpr int kMaxNoteChain = 20;

struct TextStore {
  std::vector<TextRecord> texts;  // the text file
  std::vector<NoteRecord> notes;  // the note file
  std::vector<TextRecord> links;  // the link list: link texts drawn by the last repaint
  std::int16_t TextStoreNext = 0;
  std::int16_t NoteStoreNext = 0;
  int LoadedLineCount = 0;
  std::array<TextRecord, kWorkingLines> workingLines{};
  std::array<TextRecord, kWorkingLines> loadedLines{};  // the working lines as loaded

  // Empties the store, as for a new chart.
  void Clear();
};

struct Chart;

// Records in the text chain from textRef, following nextRec: at most kMaxTextChain, stopping
// at an index outside the store or one already visited. 0 for a negative reference.
int CountTextChain(const Chart& chart, int textRef);
// The same for note chains, at most kMaxNoteChain records; a record naming itself ends it.
int CountNoteChain(const Chart& chart, int noteRef);

}  // namespace model
