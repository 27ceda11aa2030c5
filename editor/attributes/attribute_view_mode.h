#pragma once
// The mode of the attribute view: a press shows the attribute dialog of the step clicked.
// Every command but the view's own ends it, and so do CancelModes, a letter other than N and
// another mode starting.
#include "editor/shell/active_mode.h"

namespace editor {

class AttributeFeature;
class Shell;

class AttributeViewMode final : public Mode {
 public:
  AttributeViewMode(Shell& shell, AttributeFeature& feature) : shell_(shell), feature_(feature) {}

  ToolId tool() const override { return kToolAttributeView; }
  int helpContext() const override;
  void Press(const PointerPress& press) override;
  bool keepsThroughCommand(int id) const override;
  void Ended() override;

 private:
  Shell& shell_;
  AttributeFeature& feature_;
};

}  // namespace editor
