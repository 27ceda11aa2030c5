/*
 * Splits a symbol's note string into fields, joins fields back into one string, and stores that
 * string as a chain of fixed-size records in the chart's text store. Each write ends in
 * WriteNoteString, which runs its size checks first and only then touches the store, the symbol's
 * reference and the counters.
 */
#include "model/notes.h"

#include <algorithm>

#include "model/chart.h"
#include "model/kinds.h"
#include "model/note_string.h"
#include "model/record_chain.h"
#include "model/symbol_refs.h"
#include "model/symbols.h"

namespace model {
namespace {

// A note's first "^" must come this early, or the note is taken to have no fields.
constexpr std::size_t kFirstDelimiterWithin = 40;

std::string EscapedField(std::string field) {
  // Swapped one for one: a "^" left inside a field would push the fields after it one place along
  // at the next split.
  std::replace(field.begin(), field.end(), '^', '~');
  return field;
}

}  // namespace

NoteFields SplitNoteFields(std::string_view note) {
  NoteFields fields;
  const std::size_t first = note.find('^');
  // A first "^" at index 39 still counts; one at index 40 does not.
  if (first == std::string_view::npos || first >= kFirstDelimiterWithin) return fields;
  std::size_t start = 0;
  for (int n = 0; n < kNoteFields; ++n) {
    // The sixth field is not searched for a delimiter, so it keeps any further "^". A note "a^b"
    // ends the loop at n = 1 and leaves the other four fields empty.
    const std::size_t end = n + 1 < kNoteFields ? note.find('^', start) : std::string_view::npos;
    fields[n] =
        std::string(note.substr(start, end == std::string_view::npos ? note.npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return fields;
}

std::string JoinNoteFields(const NoteFields& fields) {
  std::string note;
  for (int n = 0; n < kNoteFields; ++n) {
    if (n > 0) note += '^';
    note += EscapedField(fields[n]);
  }
  return note;
}

std::string ReadNoteField(const Chart& chart, int table, int slot, int n) {
  if (n < 0 || n >= kNoteFields) return {};
  return SplitNoteFields(ReadNoteString(chart, NoteRefAt(chart, table, slot)))[n];
}

int WriteNoteString(Chart& chart, int table, int slot, std::string_view note) {
  const SymbolRefs refs = SymbolRefsAt(chart, table, slot);
  if (!refs) return 0;
  if (note.size() > static_cast<std::size_t>(kMaxNoteLength)) {
    chart.messages->ShowMessage(kNoteTooLongMessage, platform::Severity::Warning);
    return -12;
  }
  TextStore& store = chart.text;
  const std::vector<int> chain = ChainIndices<kMaxNoteChain>(store.notes, *refs.noteRef);
  // Rounds up, and an empty note still takes one record, so records[0] below exists: 0 characters
  // give 1, 49 give 1, 50 give 2.
  const int chunks =
      std::max<int>(1, (static_cast<int>(note.size()) + kNoteChunkBytes - 1) / kNoteChunkBytes);

  // The old records are reused in chain order; the rest are appended.
  const int first = std::max<int>(store.NoteStoreNext, static_cast<int>(store.notes.size()));
  const int appended = std::max<int>(0, chunks - static_cast<int>(chain.size()));
  if (first + appended > kMaxStoreRecords) {
    chart.messages->ShowMessage(kStoreFullMessage, platform::Severity::Error);
    return -12;
  }
  std::vector<int> records(chain.begin(), chain.begin() + std::min<int>(chunks, chain.size()));
  for (int k = 0; k < appended; ++k) records.push_back(first + k);

  for (int k = 0; k < chunks; ++k) {
    NoteRecord record;
    record.setText(
        std::string(note.substr(static_cast<std::size_t>(k) * kNoteChunkBytes, kNoteChunkBytes)));
    // The -1 also cuts off old records that a shorter note no longer needs.
    record.nextRec = static_cast<std::int16_t>(k + 1 < chunks ? records[k + 1] : -1);
    store.PutNote(records[k], record);
  }
  store.NoteStoreNext = static_cast<std::int16_t>(first + appended);
  *refs.noteRef = static_cast<std::int16_t>(records[0]);
  // Falls when a note shrinks: a chain of 3 rewritten as 1 record lowers it by 2, while
  // NoteStoreNext does not go back.
  chart.NoteRecordCount =
      static_cast<std::int16_t>(chart.NoteRecordCount + chunks - static_cast<int>(chain.size()));
  ++chart.ModifiedCount;
  return chunks;
}

int WriteNoteFields(Chart& chart, int table, int slot, const NoteFields& fields) {
  return WriteNoteString(chart, table, slot, JoinNoteFields(fields));
}

bool HoldsLabelRefs(int kind) {
  return kind == kLabel || kind == kOriginate || kind == kAddAlter || kind == kInspect ||
         kind == kInspectAddAlter;
}

std::string ReadNoteLabelRefs(const Chart& chart, int kind, int slot) {
  return SplitNoteFields(ReadNoteString(chart, NoteRefOfKind(chart, kind, slot)))[kLabelRefsField];
}

int WriteNoteLabelRefs(Chart& chart, int kind, int slot, std::string_view refs) {
  const int table = KindTableMap(kind);
  // A symbol without a note gets one of empty fields.
  NoteFields fields = SplitNoteFields(ReadNoteString(chart, NoteRefAt(chart, table, slot)));
  // "7" set on a symbol without a note is stored as "^^^7^^": every delimiter is written, so the
  // field keeps its position.
  fields[kLabelRefsField] = std::string(refs);
  return WriteNoteFields(chart, table, slot, fields);
}

}  // namespace model
