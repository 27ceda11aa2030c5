#pragma once
// SymbolTextLine: one line that describes a symbol in the reports, made from its texts.
#include <string>

namespace model {

struct Chart;

// For a Connector whose first text is exactly "GOTO:": "GOTO: " and its target name in
// capitals, a carriage return and line feed, and the chart file it names (folder and file as
// written; nothing for a target in the same chart). For any other symbol its texts in order up
// to the first empty one, each followed by a blank: continuation lines are skipped, the walk
// stops at an actor or location line, and a link line gives its caption (between "[" and
// "]"). Leading characters below "!" become blanks.
std::string SymbolTextLine(const Chart& chart, int kind, int slot);

// What one text line gives such a line: a link line's caption (between "[" and "]"), any
// other line its whole text.
std::string TextLineCaption(const std::string& text);

}  // namespace model
