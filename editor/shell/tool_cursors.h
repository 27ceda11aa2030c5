#pragma once
// The mouse cursors of the 57 tools, made at start-up: a tool with a tool bar button shows its
// button's picture beside a cross that marks the hot spot, the path selection's picks a letter
// there; the other mode tools use system shapes.
#include <QCursor>
#include <vector>

namespace render {
struct RenderState;
}

namespace editor {

class ToolCursors {
 public:
  // Draws the cursors; the pictures are drawn with `state`'s pens.
  void Load(render::RenderState& state);
  // The cursor of a tool; the arrow for a number that is no tool or before Load.
  QCursor For(int tool) const;

 private:
  std::vector<QCursor> cursors_;
};

}  // namespace editor
