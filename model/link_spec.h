#pragma once
// The stored target of a text link line: its directory, its file name and the parameters that
// follow them, as the text link dialog writes them ("dir\file.ext +T:name", "dir\prog.exe -x").
#include <span>
#include <string>
#include <string_view>

#include "model/text_records.h"

namespace model {

struct LinkSpec {
  std::string directory;   // up to and including its last separator; empty for none
  std::string fileName;
  std::string parameters;  // what follows the file name, without its leading blanks and "+"
};

// Splits a link text. The file name runs from the last separator before it to the
// end of its extension: up to the first blank, "#" or "+" at which the name holds a ".", so
// that folder and file names may hold blanks ("C:\Program Files\tool.exe -x"); else to the
// end when the name there holds a "." and no blank; else up to the first blank, "#" or "+".
// A link text that starts with a double quote names its file between the quotes.
// Trailing characters below "0" are dropped from the file name.
LinkSpec SplitLinkSpec(std::string_view text);

// ParseLinkSpec: the link text of a link line (`lineType` "&", or the older "~") and the
// continuation records that follow it. The continuation texts hold it when the line's text
// after the caption's "]" is at most two characters long or is "&"; otherwise that text is the
// link text, after the run of "&" that closes the caption; an "&" in a name ("R&D") is
// kept. Returns 1 with `spec`, or 0 when the line is no link.
int ParseLinkSpec(const TextRecord& line, std::span<const TextRecord> continuation,
                  LinkSpec& spec);

}  // namespace model
