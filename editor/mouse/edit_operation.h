#pragma once
// The operations of the edit menu as a mode: insert or delete rows or columns (1 to 4, two
// clicks each), move a row segment (5, two clicks), insert an item, delete an item and
// delete a row segment (6 to 8, one click each). Operations 1 to 4 end when they are carried
// out; 5 to 8 stay on for further clicks. A right-button press, a scroll, a size change or
// the loss of the keyboard focus ends the operation.
#include "editor/mouse/edit_display.h"
#include "editor/shell/active_mode.h"
#include "model/segments.h"

namespace editor {

class Shell;
class CommandTable;

// What an edit operation has received of its clicks.
struct EditOperation {
  int number = 0;               // 1 to 8
  bool firstClickDone = false;  // operations 1 to 4 and 5
  int column = 0;               // the boundaries the first click of 1 to 4 chose
  int row = 0;
  model::PathSegment picked;    // the segment the first click of a move chose
};

class EditOperationMode final : public Mode {
 public:
  EditOperationMode(Shell& shell, EditDisplay& display, int number);

  const EditOperation& operation() const { return op_; }

  ToolId tool() const override;
  int helpContext() const override;
  void Press(const PointerPress& press) override;
  bool RightPress(const std::optional<ClickCell>& click) override;
  bool endsWhenViewChanges() const override { return true; }

 private:
  Shell& shell_;
  EditDisplay& display_;
  EditOperation op_;
};

// Ends the modes and starts edit operation `number` (1 to 8).
void StartEditOperation(Shell& shell, EditDisplay& display, int number);

// Gives the edit menu's operations (commands 131 to 134 and 137 to 140) their handlers;
// `display` shows their guides and must outlive the table.
void RegisterEditOperationCommands(CommandTable& table, EditDisplay& display);

}  // namespace editor
