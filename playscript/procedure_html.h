#pragma once
// The written procedure as a self-contained HTML page: the title block, then a table of the
// steps, one numbered step a row with who acts, what is done and where, one section for each
// segment of a multi-path playscript.
#include <string>
#include <string_view>
#include <vector>

#include "playscript/procedure_file.h"

namespace playscript {

// An action text read into its parts: the item it hands over to ("|~name|~" in front), its
// code, and its lines ("||" between them).
struct Action {
  std::string handOver;
  std::string code;  // one of the five codes, or empty when the text begins with none
  std::vector<std::string> lines;
  friend bool operator==(const Action&, const Action&) = default;
};
Action ReadAction(std::string_view text);

// One row of the table.
struct ProcedureRow {
  enum class Kind { Item, Step, Trigger };
  Kind kind = Kind::Step;
  int number = 0;  // of a step, counted from 1 over the whole procedure
  std::string who;
  std::vector<std::string> what;
  std::string where;
  friend bool operator==(const ProcedureRow&, const ProcedureRow&) = default;
};

// The rows of a section, texts in UTF-8: "XX" steps are left out, "<<" steps join the step
// before, "**" steps are the trigger event, an item start heads the rows of its item. A step
// without an actor or location of its own keeps the one in effect. `number` is the last step
// number given before the section and is advanced.
std::vector<ProcedureRow> SectionRows(const ProcedureSection& section, int& number);

// The whole page, in UTF-8.
std::string ProcedureHtml(const Procedure& procedure);

}  // namespace playscript
