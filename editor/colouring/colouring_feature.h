#pragma once
// Symbol colouring in the editor: command 162 (Tools menu, F6) shows and hides the symbol
// colouring window, which turns the colouring mode on and off. The chart header keeps the
// colouring choices, so each chart brings its own.
class QWidget;

namespace render {
struct Palette;
}

namespace editor {

class ColouringWindow;
class CommandTable;
class Shell;

class ColouringFeature {
 public:
  // The window is made, hidden, on first use as a child of `windowParent`.
  ColouringFeature(Shell& shell, const render::Palette& palette, QWidget* windowParent);

  // Gives command 162 its handler.
  void RegisterCommands(CommandTable& table);

  // The window; null until first shown.
  ColouringWindow* window() const { return window_; }

 private:
  int Toggle();

  Shell& shell_;
  const render::Palette& palette_;
  QWidget* windowParent_;
  ColouringWindow* window_ = nullptr;
};

}  // namespace editor
