#pragma once
// The selection options of the reports' command-line forms. A path is given as the cells a
// user would click, in order ("--path C9,E14"), the steps a playscript leaves out likewise
// ("--exclude E12"), and a segment group by its start and end segment ("--start C6 --end
// I20"). They are applied through model::PathSelection, so that a report run from a script
// goes over the selection a user would have made in the window.
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "model/path_selection.h"
#include "platform/messages.h"

namespace reports {

// A grid position as the command line wrote it.
struct OptionCell {
  int column = 0;
  int row = 0;
  std::string text;
  friend bool operator==(const OptionCell&, const OptionCell&) = default;
};

struct SelectionOptions {
  std::vector<OptionCell> path;     // --path
  std::vector<OptionCell> exclude;  // --exclude, with --path
  std::optional<OptionCell> start;  // --start
  std::optional<OptionCell> end;    // --end, with --start
  std::vector<std::string> rest;    // the other arguments, in their order
};

// Takes the selection options out of the arguments. A usage error is a text that says what is
// wrong: an option without its value or given twice, a value that is no grid position within
// the grid, --exclude without --path, --end without --start.
std::variant<SelectionOptions, std::string> ParseSelectionOptions(
    std::span<const std::string> arguments);

// Which selection --path makes.
enum class PathKind { DataPath, Playscript };

// Where applying the options stopped: the option and the cell ("--path E14"); empty when every
// click was taken.
struct AppliedSelection {
  std::string stoppedAt;
  bool complete() const { return stoppedAt.empty(); }
};

// Clicks the cells into `selection` (made over `chart`) as a user would: --path starts the
// selection of `kind` and takes each cell, --exclude then excludes, --start and --end pick the
// segment group. Every message goes to `messages`; one that asks gets its answer there (a
// command line answers Cancel). Applying stops at a refusal, at a question not answered OK, and
// at a path cell that adds no segment or a group cell where no segment lies.
AppliedSelection ApplySelectionOptions(const SelectionOptions& options, PathKind kind,
                                       const model::Chart& chart, model::PathSelection& selection,
                                       platform::Messages& messages);

}  // namespace reports
