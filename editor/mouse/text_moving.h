#pragma once
// Text moving as far as it is built: the right button over an empty cell with the pointer
// tool starts the mode, and another right-button press goes back to the pointer. Pressing a
// Connector says its texts do not move; the text mover that moves the other texts is not
// built yet.
#include "editor/shell/active_mode.h"

namespace editor {

class Shell;

class TextMovingMode final : public Mode {
 public:
  explicit TextMovingMode(Shell& shell) : shell_(shell) {}

  ToolId tool() const override { return kToolTextMoving; }
  int helpContext() const override;
  void Press(const PointerPress& press) override;
  bool RightPress(const std::optional<ClickCell>& click) override;

 private:
  Shell& shell_;
};

}  // namespace editor
