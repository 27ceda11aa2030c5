#pragma once
// The paste buffer: a copied block of symbols with their texts and notes, kept in three files
// of the working folder so that a block copied in one running editor pastes in another.
//
// "paste6.icn": three signed 16-bit counts (Type1, Type2, Type3 records), the 24-character
// extent text "%4d" x 6 (origin column and row, lowest column and row, highest column and
// row, cells of the source chart), then the Type1 records (10 bytes: kind, attr, column, row,
// text index, note index), a 10-byte end record, the Type2 records (14 bytes: kind, attr,
// column1, row1, column2, row2, text index, note index), a 14-byte end record, the Type3
// records (14 bytes: kind, attr, column, row, topRow, bottomRow, text index, note index) and a
// 10-byte end record. End records begin with a kind of 99. Positions are relative to the
// origin; text and note indexes name the first record of a chain in the other two files.
// "paste6.txt" and "paste6.nte": 52-byte text and note records, each chain consecutive and
// linked to the next record of the file, -1 at its end. First records carry no mark: the
// indexes of paste6.icn say where each chain begins, so texts keep all 40 characters.
//
// The files come from outside the program (another run, or anything that wrote them): the
// reader checks every count, kind, index and chain and never reads past what it was given.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/symbols.h"
#include "model/text_records.h"

namespace model {

inline constexpr const char* kPasteSymbolsFile = "paste6.icn";
inline constexpr const char* kPasteTextsFile = "paste6.txt";
inline constexpr const char* kPasteNotesFile = "paste6.nte";

// The six numbers of the extent text.
struct PasteExtent {
  int originColumn = 0;
  int originRow = 0;
  int lowestColumn = 0;
  int lowestRow = 0;
  int highestColumn = 0;
  int highestRow = 0;
  friend bool operator==(const PasteExtent&, const PasteExtent&) = default;
};

// A block as the files hold it: symbols at positions relative to the origin, textRef and
// noteRef indexing `texts` and `notes` (-1 none); prev and next are unused.
struct PasteBuffer {
  PasteExtent extent;
  std::vector<Type1Symbol> icons;
  std::vector<Type2Symbol> lines;
  std::vector<Type3Symbol> rowElements;
  std::vector<TextRecord> texts;
  std::vector<NoteRecord> notes;

  int SymbolCount() const {
    return static_cast<int>(icons.size() + lines.size() + rowElements.size());
  }
};

// What ReadPasteBuffer found.
struct PasteRead {
  bool symbolsRead = false;  // false: paste6.icn is missing or damaged; nothing was read
  // Some symbol had a text (note) that could not be read: the file is missing or its chain
  // points outside it. Those symbols come without it, or with the part that could be read.
  bool textsLost = false;
  bool notesLost = false;
};

// The path of a buffer file in `folder` (with or without a trailing "/").
std::string PasteFilePath(const std::string& folder, const char* name);

// Whether paste6.icn exists in the folder.
bool PasteBufferExists(const std::string& folder);

// Deletes the three buffer files; a missing one is no failure.
void DeletePasteBuffer(const std::string& folder);

// Writes the three files, each replaced whole (a reader never sees half a file), paste6.icn
// last. Returns 1, or 0 when a file could not be written.
int WritePasteBuffer(const std::string& folder, const PasteBuffer& buffer);

// Reads and checks the buffer. paste6.icn must be whole: its counts matching its records, each
// section ended, each kind one of its table's, each horizontal line left to right on one row;
// otherwise nothing is read. Text and note indexes that name no record become -1.
PasteRead ReadPasteBuffer(const std::string& folder, PasteBuffer& buffer);
// The same over the bytes of the three files; a file that is missing is nullopt.
PasteRead ParsePasteBuffer(std::span<const std::uint8_t> symbols,
                           const std::optional<std::span<const std::uint8_t>>& texts,
                           const std::optional<std::span<const std::uint8_t>>& notes,
                           PasteBuffer& buffer);

// The extent text of paste6.icn; all 0 when the file is missing or too short. Each field is
// read on its own, so negative numbers read correctly.
PasteExtent ReadPasteExtent(const std::string& folder);

// The 24 characters of the extent text, each number fitted into its four places.
std::string FormatPasteExtent(const PasteExtent& extent);
PasteExtent ParsePasteExtent(const std::string& text);

}  // namespace model
