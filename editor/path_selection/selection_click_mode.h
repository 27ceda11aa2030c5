#pragma once
// The mode in which the presses in the chart go to the path selection: its playscript steps,
// exclusions, data path segments and the start and end segments of a segment group. The
// cursor shows which; CancelModes ends the clicks and unmarks the path; a zoom waits for its
// centre and gives the clicks back.
#include "editor/shell/active_mode.h"

namespace editor {

class PathSelectionFeature;
class Shell;

class SelectionClickMode final : public Mode {
 public:
  SelectionClickMode(Shell& shell, PathSelectionFeature& feature)
      : shell_(shell), feature_(feature) {}

  ToolId tool() const override;
  int helpContext() const override;
  void Press(const PointerPress& press) override;
  void Cancelled() override;
  bool resumesAfterZoom() const override { return true; }

 private:
  Shell& shell_;
  PathSelectionFeature& feature_;
};

}  // namespace editor
