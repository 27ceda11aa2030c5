#pragma once
// dvoldpsc.dat in WorkDir: the playscript path lines the last print took, so that a reprint
// lists the same steps again. Each is the playsc.dat line in a form without blanks: the blanks
// of the group label written "_", every other blank of its first 32 characters "0" (" 1A  2 1"
// becomes "_1A0020"). The file is discarded whenever an edit changes the chart or another chart
// is loaded, so a reprint never lists steps of a chart that is no longer there.
#include <string>
#include <string_view>
#include <vector>

#include "model/path_files.h"
#include "model/record_places.h"

namespace reports {

inline constexpr std::string_view kPrintedStepsFile = "dvoldpsc.dat";

// The line in the printed-steps form, with its line end.
std::string PrintedStepLine(const model::PlayscriptPathLine& line);
// Reads a line as PrintedStepLine writes it (its line end may be missing): 1 with the fields,
// 0 when it is not such a line or a field is out of the path file's ranges (so a step number
// always names one of the 99 steps).
int ParsePrintedStepLine(std::string_view text, model::PlayscriptPathLine& line);

// The lines of the file that parse and name a record the chart still holds as the line says,
// in file order; the number left out, or -1 when there is no such file.
int ReadPrintedSteps(const model::Chart& chart, const std::string& path,
                     std::vector<model::PlayscriptPathLine>& lines);

// The chart was loaded back after a save: the file's lines take their records' new slots, and
// a line whose record is gone is left out. Nothing happens when there is no such file.
void RenumberPrintedSteps(const std::string& path, const model::SlotMap& slots);

// Deletes dvoldpsc.dat in `workDir` (ending in "/") when it exists: a reprint has nothing to
// repeat then.
void DiscardPlayscriptOutput(const std::string& workDir);

}  // namespace reports
