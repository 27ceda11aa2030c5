#pragma once
// ActionText: the action text of a step as the playscript and data reports take it.
#include <string>

namespace model {
struct Chart;
}

namespace reports {

// Field 5 of the symbol's note, whole: its two-character action code first ("  " show,
// "XX" don't show, "++", "<<" combine with the previous step, "**" trigger event), then the
// action text, in which "||" stands for each line break. When the symbol has no note or that
// field is empty, the symbol's text line (SymbolTextLine) takes its place. Empty for a
// negative kind or slot.
std::string ActionText(const model::Chart& chart, int kind, int slot);

}  // namespace reports
