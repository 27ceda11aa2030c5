#pragma once
// The undo journal: 24-byte records naming each change and what reverses it, and the
// text journal of old and new text lines. Held in memory.
#include <array>
#include <cstdint>
#include <vector>

#include "model/text_records.h"

namespace model {

inline constexpr int kJournalRecordBytes = 24;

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
  std::int16_t JournalCount = 0;
  std::int16_t RedoMark = 0;
  std::int16_t TextJournalPos = 0;
  std::int16_t OldLineCount = 0;

  void Clear();
};

}  // namespace model
