#include "reports/playscript_print.h"

#include <cstdio>

#include "model/chart.h"
#include "model/item_start.h"
#include "model/kind_roles.h"
#include "model/path_marks.h"
#include "model/path_selection.h"
#include "model/symbol_text_line.h"
#include "reports/playscript_data.h"
#include "reports/printed_steps.h"

namespace reports {
namespace {

using model::ElementRef;
using model::PlayscriptPathLine;

constexpr int kHandOverRow = 999;

std::string InWorkDir(const std::string& workDir, std::string_view name) {
  return workDir + std::string(name);
}

// The group label as the data file shows it: the number right-aligned in two, then the letter.
std::string GroupLabel(const PlayscriptPathLine& line) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d%c", line.group % 100, line.letter);
  return text;
}

bool HandsOver(const PlayscriptPathLine& line) {
  return line.element.table == 1 && line.b == kHandOverRow;
}

// Whether a later step left the row of this line's step before reaching its element.
bool LeftBefore(const model::PathSelection& selection, const PlayscriptPathLine& line) {
  return selection.playscript().stepEnd(line.step) < line.column;
}

// The elements a playscript lists: steps, the row elements that start an item, end it or stand
// for a connector, and the lines that carry the flow to another row.
bool Listed(int table, int kind) {
  switch (table) {
    case 1:
      return true;
    case 2:
      return kind == model::kEffect || model::IsConnectionLine(kind);
    case 3:
      return kind == model::kLabel || kind == model::kStopStart || kind == model::kConnector;
  }
  return false;
}

// The item whose flow reaches the cell, by its start; none when no item leads there.
ElementRef ItemAt(model::Chart& chart, int column, int row) {
  const int slot = model::FindItemStart(chart, model::kItemStartLookup, column, row);
  return slot > 0 && chart.Type3Table.InUse(slot) ? ElementRef{3, slot} : ElementRef{};
}

std::string HandOver(const std::string& name) {
  return std::string(kHandOverMark) + name + std::string(kHandOverMark);
}

PlayscriptStep Step(const model::Chart& chart, const PlayscriptPathLine& line, int kind,
                    int sequence, const std::string& text) {
  PlayscriptStep step{GroupLabel(line), sequence, kind,          line.column, line.row,
                      line.a,           line.b,   OneLine(text), std::nullopt};
  if (line.element.table == 1) step.people = ReadStepPeople(chart, line.element);
  return step;
}

model::SelectionMessage LeftOut(int refused) {
  if (refused <= 0) return {};
  model::SelectionMessage message = model::SelectionMessage::Warning(model::kMsgPathLinesLeftOut);
  message.insert = std::to_string(refused);
  return message;
}

PlayscriptBuild Failed(int number) { return {-1, model::SelectionMessage::Error(number), {}}; }

}  // namespace

PlayscriptBuild BuildPlayscriptPrint(model::Chart& chart, model::PathSelection& selection,
                                     const std::string& workDir) {
  selection.StopClicks();
  std::vector<PlayscriptPathLine> lines;
  const int refused = model::ReadPlayscriptPath(chart, selection.playscript().pathFile(), lines);
  if (refused < 0) return Failed(kMsgNoPathFile);
  const std::string dataFile = InWorkDir(workDir, kPlayscriptDataFile);
  const std::string printedFile = InWorkDir(workDir, kPrintedStepsFile);
  if (!model::CreateEmptyFile(printedFile) || !model::CreateEmptyFile(dataFile))
    return Failed(kMsgNoDataFile);

  std::vector<std::string> data{FormatPlayscriptTitle(kPlayscriptHeading, ChartTitle(chart))};
  std::vector<std::string> printed;
  std::string previousLabel = "   ";
  int sequence = 0;
  for (const PlayscriptPathLine& line : lines) {
    if (LeftBefore(selection, line)) continue;
    // Each element once: the first time it is taken its mark goes.
    const int mark = model::PathMarkOf(chart, line.element);
    const bool onPath =
        mark == model::kMarkPath || (line.element.table == 2 && mark == model::kUnmarked);
    if (!onPath) continue;
    model::SetPathMark(chart, line.element, model::kUnmarked);
    const int kind = ElementKind(chart, line.element);
    if (!Listed(line.element.table, kind)) continue;
    const std::string label = GroupLabel(line);
    if (label == previousLabel) {
      // Within a group, a branch line is the group's own start, already listed.
      if (model::IsBranchLine(kind)) continue;
    } else {
      sequence = 0;
    }
    printed.push_back(PrintedStepLine(line));
    previousLabel = label;
    // Item starts head their group with the number of the step before.
    if (kind != model::kLabel) ++sequence;
    std::string prefix;
    if (HandsOver(line)) {
      const ElementRef item = ItemAt(chart, line.column, line.row);
      if (!item.IsNone())
        prefix = HandOver(model::SymbolTextLine(chart, ElementKind(chart, item), item.slot));
    }
    const std::string text = prefix + ElementActionText(chart, line.element);
    data.push_back(FormatPathStep(Step(chart, line, kind, sequence, text)));
  }
  if (!model::WriteLines(printedFile, printed) || !model::WriteLines(dataFile, data))
    return Failed(kMsgNoDataFile);
  for (auto [slot, l] : chart.Type2Table) l.attr = model::WithMark(l.attr, model::kUnmarked);
  return {1, LeftOut(refused), dataFile};
}

PlayscriptBuild BuildPlayscriptReprint(model::Chart& chart, const model::PathSelection& selection,
                                       const std::string& workDir) {
  if (selection.playscriptPathOn())
    return {0, model::SelectionMessage::Error(kMsgSelectionStillOn), {}};
  std::vector<PlayscriptPathLine> lines;
  const int refused = ReadPrintedSteps(chart, InWorkDir(workDir, kPrintedStepsFile), lines);
  if (refused < 0) return Failed(kMsgNoPathFile);
  const std::string dataFile = InWorkDir(workDir, kPlayscriptDataFile);

  std::vector<std::string> data{FormatPlayscriptTitle(kPlayscriptHeading, ChartTitle(chart))};
  int sequence = 0;
  // The print took only the elements its steps reached; the selection may have been started
  // anew since, so its step ends are not asked again.
  for (const PlayscriptPathLine& line : lines) {
    const int kind = ElementKind(chart, line.element);
    if (kind != model::kLabel) ++sequence;
    std::string prefix;
    if (HandsOver(line)) {
      const ElementRef item = ItemAt(chart, line.column, line.row);
      if (!item.IsNone()) prefix = HandOver(LeadingTextLines(chart, item));
    }
    std::string action = ElementActionText(chart, line.element);
    if (action.empty()) action = VisibleTextLines(chart, line.element, false);
    data.push_back(FormatPathStep(Step(chart, line, kind, sequence, prefix + action)));
  }
  if (!model::WriteLines(dataFile, data)) return Failed(kMsgNoDataFile);
  return {1, LeftOut(refused), dataFile};
}

}  // namespace reports
