#pragma once
// Block selection (command 121, Ctrl+S): the first click sets one corner of a rectangle, the
// second the other, which marks the rectangle's symbols; every further click marks or unmarks
// the symbol under the pointer. The first click also discards the paste buffer. While the mode
// is on, marked symbols show blue and every other symbol black; when it ends the marks go.
// Cut, copy and paste (122 to 124) keep it on to take the block; any other command ends it.
#include "editor/shell/active_mode.h"
#include "render/view_geometry.h"

namespace editor {

class Shell;

class BlockSelectMode final : public Mode {
 public:
  explicit BlockSelectMode(Shell& shell) : shell_(shell) {}

  // Whether the rectangle has been chosen and at least one symbol is marked.
  bool selected() const { return step_ == 2 && count_ > 0; }
  // The rectangle's top-left cell: the origin of a copy.
  render::GridCell origin() const { return origin_; }
  int count() const { return count_; }

  ToolId tool() const override { return step_ == 2 ? kToolBlockSelected : kToolBlockSelect; }
  int helpContext() const override;
  void Press(const PointerPress& press) override;
  bool keepsThroughCommand(int id) const override;
  void DrawOverlay(render::Canvas& canvas) override;
  void Ended() override;

 private:
  Shell& shell_;
  int step_ = 0;  // 0 waiting for the first corner, 1 for the second, 2 selected
  render::GridCell first_;
  render::GridCell origin_;
  int count_ = 0;
};

// Whether the block commands (cut, copy, paste) keep a block mode on through command `id`.
bool IsBlockCommand(int id);

}  // namespace editor
