#pragma once
// The single-path playscript: the steps of the path the user selected, written to DrvPsc.dat
// in WorkDir for the playscript program. Print takes them from playsc.dat, the selection's
// path file, and keeps the lines it took in dvoldpsc.dat; Reprint writes the same steps again
// from there.
#include <string>

#include "reports/playscript_build.h"

namespace model {
struct Chart;
class PathSelection;
}  // namespace model

namespace reports {

// Ends the selection's clicks and writes DrvPsc.dat and dvoldpsc.dat from the path file. Each
// element is listed once, in path order, unless it was excluded or a later step left its row
// before it; a step hands over to another item ("|~" + the item's name + "|~" before its text)
// where the path leaves over an Effect line. Sequence numbers start again with each group.
// The elements written keep no path mark, nor does any line. Result 1 with the data file; -1
// with message 77 when the path file cannot be read, 78 when a file cannot be written.
PlayscriptBuild BuildPlayscriptPrint(model::Chart& chart, model::PathSelection& selection,
                                     const std::string& workDir);

// Writes DrvPsc.dat again from the steps the last print took, numbered on through every group.
// Result 0 with message 79 while the playscript selection takes the clicks; -1 with 77 when
// there is nothing printed to repeat, 78 when the data file cannot be written.
PlayscriptBuild BuildPlayscriptReprint(model::Chart& chart, const model::PathSelection& selection,
                                       const std::string& workDir);

}  // namespace reports
