#pragma once
// Mouse editing in the chart view: takes the view's presses and scrolls to the mouse engine,
// and shows what the engine reports on the view.
#include <functional>

#include "gui/chart_widget.h"
#include "editor/mouse/edit_display.h"
#include "editor/mouse/mouse_engine.h"

namespace editor {

class Shell;
class CommandTable;

class ChartMouse final : public gui::ChartPointerHandler, public EditDisplay {
 public:
  // chooseContextMenu shows the context menu at a client point and returns the command
  // chosen (0 for none).
  ChartMouse(Shell& shell, gui::ChartWidget& widget, std::function<int(int x, int y)> chooseContextMenu)
      : shell_(shell),
        widget_(widget),
        chooseContextMenu_(std::move(chooseContextMenu)),
        engine_(shell, *this) {}

  // Gives a tool that places nothing its press (MouseEngine::SetToolPress).
  void SetToolPress(ToolId tool, ToolPress press) { engine_.SetToolPress(tool, std::move(press)); }
  // The edit menu's operations show their guides on this view.
  void RegisterCommands(CommandTable& table);
  void ViewScrolled(render::ScrollAxis axis);
  // Tells the view's painter which line or bracket placement is pending, so that a repaint
  // keeps its start mark; the shell calls it before it repaints.
  void ShowPendingPlacement();

  // gui::ChartPointerHandler
  void Pressed(const gui::ChartPress& press) override;
  void Released(int x, int y, gui::MouseButton button) override;
  void Moved(int x, int y, bool leftButtonDown) override;

  // EditDisplay
  void ShowPreview(const Preview& preview) override;
  void RepaintCells(int column1, int row1, int column2, int row2) override;
  void RepaintOverview() override;
  int ChooseContextMenuCommand(int x, int y) override;

 private:
  Shell& shell_;
  gui::ChartWidget& widget_;
  std::function<int(int, int)> chooseContextMenu_;
  MouseEngine engine_;
};

}  // namespace editor
