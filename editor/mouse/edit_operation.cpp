/*
 * Runs the edit menu's operations as a mode that hands each press on a cell to the row and column
 * handler or to the segment handler. What earlier clicks chose is kept in op_ between presses. An
 * operation's number is its place in kOperations, picks the click handler and gives the help
 * context, so the table's order must not change on its own.
 */
#include "editor/mouse/edit_operation.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "editor/mouse/row_column_clicks.h"
#include "editor/mouse/segment_clicks.h"
#include "editor/playscript/playscript_reports.h"
#include "editor/shell/commands.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"

namespace editor {
namespace {

constexpr int kRowColumnOperations = 4;  // operations 1 to 4; 5 to 8 work on segments
constexpr int kHelpFirstOperation = 220;  // operation n has help context 220 + n

// Each operation's command and the tool whose cursor it shows.
constexpr std::pair<int, ToolId> kOperations[] = {
    {kCmdInsertRows, static_cast<ToolId>(kToolRowColumnBase + 1)},
    {kCmdInsertColumns, static_cast<ToolId>(kToolRowColumnBase + 2)},
    {kCmdDeleteRows, static_cast<ToolId>(kToolRowColumnBase + 3)},
    {kCmdDeleteColumns, static_cast<ToolId>(kToolRowColumnBase + 4)},
    {kCmdMoveSegment, kToolMoveSegment},
    {kCmdInsertItem, kToolInsertItem},
    {kCmdDeleteItem, kToolDeleteItem},
    {kCmdDeleteSegment, kToolDeleteSegment},
};

}  // namespace

EditOperationMode::EditOperationMode(Shell& shell, EditDisplay& display, int number)
    : shell_(shell), display_(display) {
  op_.number = number;
}

ToolId EditOperationMode::tool() const {
  // Clamped so that the index stays inside the table: 0 gives the first operation's tool, 9 the
  // last one's.
  return kOperations[std::clamp(op_.number, 1, static_cast<int>(std::size(kOperations))) - 1]
      .second;
}

int EditOperationMode::helpContext() const { return kHelpFirstOperation + op_.number; }

void EditOperationMode::Press(const PointerPress& press) {
  DiscardPlayscriptOutput(shell_);
  const ClickCell* click = PressedCell(shell_, press);
  if (!click) return;
  shell_.document().MarkModified();
  if (op_.number <= kRowColumnOperations) {
    // False means the operation is not carried out yet, as after the first of its two clicks, so
    // the mode stays on.
    if (!RowColumnClick(shell_, display_, op_, *click)) return;
    shell_.RepaintChartArea();
    EndMode(shell_);
  } else if (SegmentClick(shell_, display_, op_, *click)) {
    shell_.RepaintChartArea();
  }
}

bool EditOperationMode::RightPress(const std::optional<ClickCell>&) {
  CancelModes(shell_);
  // Tells RightButtonPress that the press is used up, so no tool change or context menu follows.
  return true;
}

void StartEditOperation(Shell& shell, EditDisplay& display, int number) {
  CancelModes(shell);
  // A new mode object starts with an empty EditOperation, so a first click made in an earlier
  // operation cannot count.
  StartMode(shell, std::make_shared<EditOperationMode>(shell, display, number));
}

void RegisterEditOperationCommands(CommandTable& table, EditDisplay& display) {
  for (int n = 1; n <= static_cast<int>(std::size(kOperations)); ++n) {
    // `n` is captured by value, as the loop variable is gone when the command runs.
    table.Set(kOperations[n - 1].first, [&display, n](Shell& shell, int, int) {
      StartEditOperation(shell, display, n);
      return 1;
    });
  }
}

}  // namespace editor
