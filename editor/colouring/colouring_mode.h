#pragma once
// The colouring mode: while the symbol colouring window has it on, a left click in the chart
// colours (ColourClick) instead of editing; its cursor is the tool of the colouring method.
// CancelModes ends it like any mode.
#include "editor/shell/active_mode.h"

namespace editor {

class Shell;
struct EditorState;

class ColouringMode final : public Mode {
 public:
  explicit ColouringMode(Shell& shell) : shell_(shell) {}

  ToolId tool() const override;
  int helpContext() const override;
  void Press(const PointerPress& press) override;

 private:
  Shell& shell_;
};

// Whether the colouring mode is on.
bool ColouringOn(const EditorState& state);
// Starts the colouring mode, or, when it is on, shows the cursor of the chart's method.
void StartColouring(Shell& shell);
// Ends the colouring mode when it is on: the last symbol tool comes back.
void EndColouring(Shell& shell);

}  // namespace editor
