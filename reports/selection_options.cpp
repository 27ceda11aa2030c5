/*
 * Turns the selection options of a command line into clicks on a path selection. Parsing sorts the
 * arguments into cells and leftovers and checks them against the grid alone; applying then replays
 * the cells against the chart, so a malformed option is reported before any click is made. Clicks
 * go path first, then exclusions, then start and end segment, and the first one that fails ends
 * the run with its option and cell. Clicks taken before that point stay in the selection, since
 * nothing here takes them back.
 */
#include "reports/selection_options.h"

#include <string_view>
#include <utility>

#include "model/grid_pos.h"
#include "model/segments.h"
#include "model/symbols.h"

namespace reports {
namespace {

constexpr std::string_view kPath = "--path";
constexpr std::string_view kExclude = "--exclude";
constexpr std::string_view kStart = "--start";
constexpr std::string_view kEnd = "--end";

// One grid position within the grid the editor takes presses in; a usage error otherwise.
std::variant<OptionCell, std::string> ParseCell(std::string_view option, std::string_view text) {
  // The text is stored before parsing because both error messages and later stop reports quote the
  // cell as it was typed.
  OptionCell cell{0, 0, std::string(text)};
  if (model::ParseGridPos(text, cell.column, cell.row) == 0)
    return std::string(option) + ": \"" + cell.text + "\" is no grid position (such as C9)";
  if (cell.column > model::kLastColumn || cell.row > model::kLastRow)
    return std::string(option) + ": " + cell.text + " lies outside the grid";
  return cell;
}

// Splits the list at its commas and stops at the first bad cell. "C9,E14" gives C9, then E14.
// Success yields at least one cell, so an empty vector in the options means that the option was
// not given.
std::variant<std::vector<OptionCell>, std::string> ParseCells(std::string_view option,
                                                              std::string_view list) {
  std::vector<OptionCell> cells;
  while (true) {
    const std::size_t comma = list.find(',');
    // Without a comma the length is npos, so substr takes all that is left. After a trailing comma
    // an empty piece still goes through ParseCell.
    auto cell = ParseCell(option, list.substr(0, comma));
    if (auto* error = std::get_if<std::string>(&cell)) return *error;
    cells.push_back(std::get<OptionCell>(cell));
    if (comma == std::string_view::npos) return cells;
    list.remove_prefix(comma + 1);
  }
}

// Clicks the cell and answers its messages. False when the click was refused or not confirmed.
bool Take(model::PathSelection& selection, const OptionCell& cell, platform::Messages& messages) {
  model::SelectionMessage message = selection.Click(cell.column, cell.row);
  // An OK can raise a further message, so this goes on until none is left or one arrives that asks
  // nothing. Of those, only an error counts as a refusal; a milder notice leaves the click taken.
  while (message) {
    const platform::Answer answer =
        messages.ShowMessage(message.number, message.severity,
                             message.asks ? platform::Buttons::OkCancel : platform::Buttons::Ok,
                             message.insert);
    if (!message.asks) return message.severity != platform::Severity::Error;
    if (answer != platform::Answer::Ok) {
      // The refusal is passed on to the selection too, so that it learns the outcome of its
      // question before applying stops.
      selection.Answer(false);
      return false;
    }
    message = selection.Answer(true);
  }
  return true;
}

// How far the path has got; a path cell must take it further: a playscript step, or a data
// path segment, which may begin a further path.
std::pair<int, int> PathProgress(const model::PathSelection& selection, PathKind kind) {
  // A playscript has no path number here, so a constant 0 lets both kinds be compared as pairs.
  // For a data path the number counts as well, so a move to another path shows even where the
  // segment count comes out the same.
  if (kind == PathKind::Playscript) return {0, selection.playscript().stepCount()};
  const model::DataPathSelection& path = selection.dataPath();
  return {path.pathNumber(), static_cast<int>(path.segments().size())};
}

// Shows a message that stands in the way of starting a step. Unlike Take, it offers OK alone and
// counts any message, whatever its severity, as a reason to stop.
bool Shows(platform::Messages& messages, const model::SelectionMessage& message) {
  if (!message) return false;
  messages.ShowMessage(message.number, message.severity, platform::Buttons::Ok, message.insert);
  return true;
}

std::string At(std::string_view option, const OptionCell& cell) {
  return std::string(option) + " " + cell.text;
}

}  // namespace

std::variant<SelectionOptions, std::string> ParseSelectionOptions(
    std::span<const std::string> arguments) {
  SelectionOptions options;
  bool pathGiven = false;
  bool excludeGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    const bool list = option == kPath || option == kExclude;
    if (!list && option != kStart && option != kEnd) {
      options.rest.push_back(option);
      continue;
    }
    // The next argument is taken as the value whatever it looks like: in "--path --start", the
    // second word is read as a cell.
    if (i + 1 == arguments.size()) return option + " needs a grid position";
    const std::string& value = arguments[++i];
    if (list) {
      bool& given = option == kPath ? pathGiven : excludeGiven;
      if (given) return option + " is given twice";
      given = true;
      auto cells = ParseCells(option, value);
      if (auto* error = std::get_if<std::string>(&cells)) return *error;
      (option == kPath ? options.path : options.exclude) =
          std::move(std::get<std::vector<OptionCell>>(cells));
      continue;
    }
    // For a single cell the optional itself records whether the option was given, so no separate
    // flag is needed.
    std::optional<OptionCell>& target = option == kStart ? options.start : options.end;
    if (target) return option + " is given twice";
    auto cell = ParseCell(option, value);
    if (auto* error = std::get_if<std::string>(&cell)) return *error;
    target = std::get<OptionCell>(cell);
  }
  // Checked after the loop, so the options may come in any order. A start without an end is
  // accepted.
  if (excludeGiven && !pathGiven) return "--exclude needs --path";
  if (options.end && !options.start) return "--end needs --start";
  return options;
}

AppliedSelection ApplySelectionOptions(const SelectionOptions& options, PathKind kind,
                                       const model::Chart& chart, model::PathSelection& selection,
                                       platform::Messages& messages) {
  if (!options.path.empty()) {
    const model::SelectionMessage started = kind == PathKind::DataPath
                                                ? selection.StartDataPath()
                                                : selection.StartPlayscript();
    if (Shows(messages, started)) return {std::string(kPath)};
    for (const OptionCell& cell : options.path) {
      // Take can succeed without adding anything to the path, so progress is measured around each
      // click. Exclusion and group cells get no such test.
      const std::pair<int, int> before = PathProgress(selection, kind);
      if (!Take(selection, cell, messages) || PathProgress(selection, kind) == before)
        return {At(kPath, cell)};
    }
    if (!options.exclude.empty() && Shows(messages, selection.StartExclusion()))
      return {std::string(kExclude)};
    for (const OptionCell& cell : options.exclude)
      if (!Take(selection, cell, messages)) return {At(kExclude, cell)};
  }
  // The start has to come first, as the end is picked against it; either is passed over when
  // absent.
  for (const auto& [option, cell] : {std::pair{kStart, options.start}, std::pair{kEnd, options.end}}) {
    if (!cell) continue;
    model::PathSegment segment;
    // Looked up before the pick begins, so a cell without a segment leaves the selection's mode as
    // it was. The segment found is not used further.
    if (model::FindSegment(chart, cell->column, cell->row, segment) == 0) return {At(option, *cell)};
    if (option == kStart) {
      selection.PickStartSegment();
    } else if (Shows(messages, selection.PickEndSegment())) {
      return {At(option, *cell)};
    }
    if (!Take(selection, *cell, messages)) return {At(option, *cell)};
  }
  return {};
}

}  // namespace reports
