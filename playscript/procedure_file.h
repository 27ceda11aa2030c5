#pragma once
// Reading a playscript data file as the editor writes it (DrvPsc.dat for one path, plwhole.dat
// for the segments of a group) into the procedure it describes. The file comes from outside the
// program: every line is checked, and a file that is cut short or not of this layout is refused
// with the line where reading stopped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/playscript_data.h"

namespace playscript {

// The steps of one path, or of one segment of a group (with its head).
struct ProcedureSection {
  std::optional<reports::PlayscriptSegment> segment;
  std::vector<reports::PlayscriptStep> steps;
};

struct Procedure {
  bool multiPath = false;
  reports::PlayscriptTitle title;
  std::vector<ProcedureSection> sections;
};

struct ProcedureRead {
  std::optional<Procedure> procedure;
  std::string error;  // "line N: what is wrong", when there is no procedure
};

// Reads the file's bytes (Windows-1252 texts are kept as they are).
ProcedureRead ReadProcedure(std::string_view bytes);

}  // namespace playscript
