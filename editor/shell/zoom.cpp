#include "editor/shell/zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/shell/command_ids.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"

namespace editor {
namespace {

constexpr double kCentreRowShare = 0.32;  // the centre row stands this far down the view
constexpr int kHelpZoomPending = 250;

// A zoom waiting for its centre: the next press in the chart sets the zoom around it. Then
// the mode it interrupted takes the presses again when it resumes after a zoom (a path
// selection), and every mode ends otherwise.
class ZoomCentreMode final : public Mode {
 public:
  ZoomCentreMode(Shell& shell, int command, int columns, std::shared_ptr<Mode> resumed)
      : shell_(shell), command_(command), columns_(columns), resumed_(std::move(resumed)) {}

  ToolId tool() const override { return resumed_ ? kToolPathZoomTarget : kToolZoomTarget; }
  int helpContext() const override { return kHelpZoomPending; }

  void Press(const PointerPress& press) override {
    const ClickCell* click = PressedCell(shell_, press);
    if (!click) return;
    EditorState& s = shell_.state();
    render::ViewState& view = s.view;
    s.zoomCommand = command_;
    view.ColumnsAcross = columns_;
    render::SetZoom(view, view.ColumnsAcross);
    view.ViewOrigin.column = std::max(click->column - view.ColumnsAcross / 2, 1);
    view.ViewOrigin.row = std::max(
        click->row - static_cast<int>(std::floor(kCentreRowShare * view.ColumnsAcross)), 1);
    if (resumed_) {
      StartMode(shell_, resumed_);
    } else {
      CancelModes(shell_);
    }
    render::UpdateScrollBars(view, shell_.chart());
    shell_.CheckZoomItem(s.zoomCommand);
    shell_.RepaintWindow();
  }

 private:
  Shell& shell_;
  int command_;
  int columns_;
  std::shared_ptr<Mode> resumed_;
};

}  // namespace

int Zoom(Shell& shell, int id, int) {
  EditorState& s = shell.state();
  model::Chart& chart = shell.chart();
  s.zoomCommand = id;
  shell.CheckZoomItem(id);
  const std::string status(render::ZoomStatusText(id));
  if (id == kCmdShowAll) {
    render::ApplyZoomCommand(s.view, chart, id, s.userZoomColumns);
    shell.RepaintWindow();  // clears the status field: the status comes after it
    shell.ShowStatus(status);
    return 1;
  }
  if (s.currentTool < kFirstModeTool) s.lastSymbolTool = s.currentTool;
  s.placement.step = 0;
  std::shared_ptr<Mode> resumed = s.mode.get();
  if (resumed && !resumed->resumesAfterZoom()) resumed.reset();
  StartMode(shell, std::make_shared<ZoomCentreMode>(
                       shell, id, render::ZoomColumns(id, s.userZoomColumns, chart.ScrollColumns),
                       std::move(resumed)));
  shell.ShowStatus(status);
  return 1;
}

}  // namespace editor
