#pragma once
// Notes: one string per symbol of six fields separated by "^", held in chains of 49-character
// note records. No field holds "^": a "^" the user types is stored as "~".
#include <array>
#include <string>
#include <string_view>

#include "model/text_records.h"
#include "model/text_store.h"

namespace model {

struct Chart;

inline constexpr int kNoteFields = 6;
// The longest note its readers read whole: 20 records of 49 characters.
inline constexpr int kMaxNoteLength = kMaxNoteChain * kNoteChunkBytes;
// The label-database references of Labels, Originates, Add/Alters and Inspects.
inline constexpr int kLabelRefsField = 3;

// Message shown when a note would grow beyond kMaxNoteLength.
inline constexpr int kNoteTooLongMessage = 151;

using NoteFields = std::array<std::string, kNoteFields>;

// The six fields of a note string. A note whose first "^" is not within its first 40
// characters has no fields: all come back empty. The last field runs to the end.
NoteFields SplitNoteFields(std::string_view note);
// The note string of six fields; a "^" inside a field is stored as "~".
std::string JoinNoteFields(const NoteFields& fields);

// Field n (0 to 5) of the symbol's note; empty when there is none.
std::string ReadNoteField(const Chart& chart, int table, int slot, int n);

// Writes `note` as the symbol's note, reusing its records along the chain and appending
// where the chain ends; NoteRecordCount follows. Returns the records written; 0 for a slot
// that is not a record; -12 when the note is longer than kMaxNoteLength or the store is
// full, after a message, with nothing changed.
int WriteNoteString(Chart& chart, int table, int slot, std::string_view note);
int WriteNoteFields(Chart& chart, int table, int slot, const NoteFields& fields);

// The kinds whose note field 3 holds label-database references: Label, Originate, Add/Alter,
// Inspect and Inspect with Add/Alter.
bool HoldsLabelRefs(int kind);

// Field 3 of the note of the symbol in the kind's table.
std::string ReadNoteLabelRefs(const Chart& chart, int kind, int slot);
// Replaces field 3 of the symbol's note by `refs`, creating the note with its other fields
// empty when the symbol has none. The result is WriteNoteString's.
int WriteNoteLabelRefs(Chart& chart, int kind, int slot, std::string_view refs);

}  // namespace model
