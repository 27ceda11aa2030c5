#pragma once
// The whole note string of a symbol: the chunks of its note chain, concatenated.
#include <string>

namespace model {

struct Chart;

// Empty for a reference outside the note store; at most kMaxNoteChain records are read.
std::string ReadNoteString(const Chart& chart, int noteRef);

}  // namespace model
