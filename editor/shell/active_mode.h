#pragma once
// The active mode: a pending interaction that takes the presses in the chart area until it
// ends, such as an edit operation waiting for its clicks or a zoom waiting for its centre.
// At most one mode is active. Without one, the current tool acts on a press: the press a
// feature gave its tool (MouseEngine::SetToolPress), else the drawing click of a symbol tool.
//
// How a feature adds its mode:
//  - Derive a class from Mode in the feature's own folder. It keeps the mode's state and holds
//    what it acts on (the Shell, a display) by reference from its constructor.
//  - Start it with StartMode (modes.h) from the command, key or press that begins it. That
//    ends the mode before it and makes the mode's tool() the current tool, with its cursor.
//  - Implement Press; override the other handlers where the mode does more than their
//    defaults say.
//  - End it with EndMode (modes.h) when it is done. CancelModes ends it too (telling it
//    through Cancelled), and so does a right-button press that RightPress leaves to the
//    ordinary right button.
//  - Find it with state.mode.As<TheMode>() where other code must know it is on.
// When a mode must answer an event that no handler here covers yet (a key, a command),
// add a virtual whose default keeps what the editor does without that mode, and call it
// where the event arrives.
#include <memory>
#include <optional>

#include "editor/shell/click_cell.h"
#include "editor/shell/tool_id.h"
#include "render/canvas.h"

namespace editor {

class Mode {
 public:
  virtual ~Mode() = default;

  // The tool whose cursor shows while the mode is on.
  virtual ToolId tool() const = 0;
  // The help context that F1 opens while the mode is on.
  virtual int helpContext() const = 0;
  // A left-button press in the chart area; `press.cell` is empty past the usable grid
  // (PressedCell tells the user so).
  virtual void Press(const PointerPress& press) = 0;
  // A right-button press (also Esc's and the "." key's). True when the mode took it; false
  // leaves it to the ordinary right button, which picks up a symbol's kind or ends the modes.
  virtual bool RightPress(const std::optional<ClickCell>& click) { return false; }
  // Whether scrolling the view, resizing the window or losing the keyboard focus ends the
  // mode.
  virtual bool endsWhenViewChanges() const { return false; }
  // A key press (a Qt key code), offered to the mode before the key does its usual work; true
  // when the mode took it.
  virtual bool Key(int key) { return false; }
  // Whether the mode stays on while command `id` runs; false ends it before the command.
  virtual bool keepsThroughCommand(int id) const { return true; }
  // The pointer moved in the chart area, with the left button held or not.
  virtual void Moved(int x, int y, bool leftButtonDown) {}
  // The left button was released, at a client point of the chart view.
  virtual void Released(int x, int y) {}
  // Draws what the mode shows over the chart; every repaint of the chart view asks for it.
  virtual void DrawOverlay(render::Canvas& canvas) {}
  // The mode has ended: by EndMode, by CancelModes or by another mode starting.
  virtual void Ended() {}
  // CancelModes is ending the mode, just before Ended: what the mode left on the chart for as
  // long as it was on goes (an ending by EndMode or another mode leaves it).
  virtual void Cancelled() {}
  // Whether a zoom waiting for its centre gives the presses back to the mode once it is set;
  // otherwise the zoom ends the mode.
  virtual bool resumesAfterZoom() const { return false; }
};

// Where EditorState keeps the active mode.
class ActiveMode {
 public:
  // The mode, or null. The pointer keeps the mode alive while one of its own handlers ends
  // it: call handlers through it.
  std::shared_ptr<Mode> get() const { return mode_; }
  explicit operator bool() const { return mode_ != nullptr; }
  // The active mode when it is an M, else null.
  template <class M>
  M* As() const {
    return dynamic_cast<M*>(mode_.get());
  }

  // Use StartMode and EndMode (modes.h), which also set the current tool.
  void Set(std::shared_ptr<Mode> mode) { mode_ = std::move(mode); }
  void Clear() { mode_.reset(); }

 private:
  std::shared_ptr<Mode> mode_;
};

}  // namespace editor
