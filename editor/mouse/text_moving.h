#pragma once
// The text-moving mode (F4, the M key, tool bar button 26, or the right button on an empty
// cell with the pointer tool): a press on a symbol picks up its text and shows its handles;
// dragging a handle moves that line, or the whole text (text_mover.h). A press on an empty
// cell while the overview magnifies drags the magnified area's frame instead. F5, another
// right-button press or Esc ends the mode.
#include "editor/mouse/text_mover.h"
#include "editor/shell/active_mode.h"

namespace editor {

class CommandTable;
class Shell;

// The overview's magnifier frame, as the mode drags it in the chart view.
class MagnifierFrameDrag {
 public:
  virtual ~MagnifierFrameDrag() = default;
  // The overview is shown with fewer columns than the chart view.
  virtual bool magnifierShown() const = 0;
  virtual void StartMagnifierDrag(int x, int y) = 0;
  virtual void MoveMagnifierDrag(int x, int y) = 0;
  virtual void EndMagnifierDrag(int x, int y) = 0;
};

class TextMovingMode final : public Mode {
 public:
  TextMovingMode(Shell& shell, MagnifierFrameDrag* magnifier)
      : shell_(shell), magnifier_(magnifier) {}

  ToolId tool() const override { return kToolTextMoving; }
  int helpContext() const override;
  void Press(const PointerPress& press) override;
  bool RightPress(const std::optional<ClickCell>& click) override;
  void Moved(int x, int y, bool leftButtonDown) override;
  void Released(int x, int y) override;
  void DrawOverlay(render::Canvas& canvas) override;
  void Ended() override;

  const TextMover& mover() const { return mover_; }
  // A handle is being dragged: F5 does not end the mode then.
  bool moving() const { return mover_.dragging(); }

 private:
  // MoveText step 0: picks up the text of the symbol pressed.
  void PickUpAt(const ClickCell& click);

  Shell& shell_;
  MagnifierFrameDrag* magnifier_;
  TextMover mover_;
  bool draggingMagnifier_ = false;
};

// F4 (command 154) starts the mode, F5 (155) ends it; `magnifier` may be null.
void RegisterTextMovingCommands(CommandTable& table, MagnifierFrameDrag* magnifier);

}  // namespace editor
