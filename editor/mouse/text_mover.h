#pragma once
// The text mover: one symbol's text picked up, with a handle at the start of each of its
// lines and one for the whole text; dragging a handle moves its line, or every line, and
// stores the new offsets in the text's own records. One drag is one Undo.
#include <optional>
#include <vector>

#include "platform/surface.h"
#include "render/canvas.h"
#include "render/view_geometry.h"

namespace model {
struct Chart;
}

namespace editor {

class TextMover {
 public:
  static constexpr int kWholeText = 41;  // MoverTarget of the whole-text handle
  static constexpr int kNoTarget = -1;

  // Picks up the text of the symbol at `slot` of the kind's table (MoveText step 0). False,
  // picking up nothing, when the symbol has no text.
  bool PickUp(const model::Chart& chart, const render::ViewState& view, int kind, int slot);
  bool pickedUp() const { return kind_ >= 0; }
  int kind() const { return kind_; }
  int slot() const { return slot_; }

  // The handle within 3 pixels of a client point, in both directions: a line's index, the
  // whole text's (kWholeText), or kNoTarget.
  int TargetAt(const model::Chart& chart, const render::ViewState& view, int x, int y) const;

  // A press on a handle starts a drag of that target (MoveText step 1); true when it hit one.
  bool StartDrag(model::Chart& chart, const render::ViewState& view, int x, int y);
  bool dragging() const { return target_ != kNoTarget; }
  // Each pointer movement with the button held (MoveText step 2): the target's handle goes
  // to the pointer, its line (or every line) moving with it.
  void DragTo(model::Chart& chart, const render::ViewState& view, int x, int y);
  // The button released: the drag ends; a drag that moved something is journalled as one
  // change of the text.
  void EndDrag(model::Chart& chart);

  // The handles of the lines (none on continuation lines and empty lines) and of the whole
  // text, and the outline of the lines being dragged, all inverting what is under them.
  void Draw(render::Canvas& canvas, const model::Chart& chart,
            const render::ViewState& view) const;

  // A line's handle, in client pixels; the whole text's for kWholeText.
  platform::PointF HandleAt(const model::Chart& chart, const render::ViewState& view,
                            int target) const;

 private:
  struct Line {
    int record = 0;  // the line's record in the text store: what a drag moves
    bool handle = true;
  };
  double LineWidth(const model::Chart& chart, int line) const;

  int kind_ = -1;
  int slot_ = 0;
  double anchorColumn_ = 0;
  double anchorRow_ = 0;
  std::vector<Line> lines_;
  int target_ = kNoTarget;
  bool moved_ = false;
};

}  // namespace editor
