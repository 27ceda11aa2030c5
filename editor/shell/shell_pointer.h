#pragma once
// The pointer in the chart view as far as the shell answers it itself: the press right after
// a menu opened, the splash screen, the tool bar and the hover texts of the tool bar. Everything else goes on to the
// next handler (mouse editing).
#include "gui/chart_widget.h"
#include "editor/shell/tool_bar_hover.h"

namespace editor {

class Shell;

inline constexpr int kSplashSeconds = 2;

class ShellPointer final : public gui::ChartPointerHandler {
 public:
  ShellPointer(Shell& shell, gui::ChartWidget& widget) : shell_(shell), widget_(widget) {}

  void SetNext(gui::ChartPointerHandler* next) { next_ = next; }

  void Pressed(const gui::ChartPress& press) override;
  void Released(int x, int y, gui::MouseButton button) override;
  void Moved(int x, int y, bool leftButtonDown) override;
  // The pointer left the chart view (for the frame, the caption or another window): the
  // status field is cleared and the tracked button forgotten.
  void Left();

 private:
  void SelectToolBarTool(int tool);
  void TrackHover(int x, int y);

  Shell& shell_;
  gui::ChartWidget& widget_;
  gui::ChartPointerHandler* next_ = nullptr;
  ToolBarHover hover_;
};

}  // namespace editor
