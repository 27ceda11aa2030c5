/*
 * Builds a note by walking its record chain and appending each chunk's text, with nothing put
 * between chunks.
 */
#include "model/note_string.h"

#include "model/chart.h"
#include "model/record_chain.h"

namespace model {

std::string ReadNoteString(const Chart& chart, int noteRef) {
  std::string note;
  WalkChain<kMaxNoteChain>(chart.text.notes, noteRef,
                           [&](int, const NoteRecord& r) { note += r.text(); });
  return note;
}

}  // namespace model
