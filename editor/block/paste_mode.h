#pragma once
// Paste placement (command 124, Ctrl+V): a click shows the paste buffer's symbols with the
// buffer's origin at the clicked cell, blue where they would land on free cells and red where
// they would collide, with a cross at the cell. A second click on the same cell, or Enter,
// drops the block there when nothing collides; the arrow keys move the preview a cell at a
// time. The mode stays on after a drop, so that the block can be pasted again.
#include "editor/shell/active_mode.h"
#include "model/paste_buffer.h"
#include "render/view_geometry.h"

namespace editor {

class Shell;

class PasteMode final : public Mode {
 public:
  // `buffer` is the paste buffer as read when the mode starts.
  PasteMode(Shell& shell, model::PasteBuffer buffer) : shell_(shell), buffer_(std::move(buffer)) {}

  // Whether the preview shows, where, and whether anything of it collides there.
  bool previewShown() const { return shown_; }
  render::GridCell previewCell() const { return cell_; }
  bool Collides() const;

  ToolId tool() const override { return kToolPastePlacement; }
  int helpContext() const override;
  void Press(const PointerPress& press) override;
  bool Key(int key) override;
  bool keepsThroughCommand(int id) const override;
  void DrawOverlay(render::Canvas& canvas) override;

 private:
  // Drops the block at the preview's cell; the preview hides when it was pasted.
  void Drop();
  void MoveBy(int columns, int rows);

  Shell& shell_;
  model::PasteBuffer buffer_;
  bool placed_ = false;  // a cell has been chosen since the mode started
  bool shown_ = false;
  render::GridCell cell_;
};

}  // namespace editor
