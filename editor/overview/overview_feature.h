#pragma once
// The overview window (F2) as the editor runs it: shown and hidden, placed and remembered in
// the preferences, painted after every paint of the chart view at its own zoom, as an
// overview whose frame of the main view scrolls the chart when dragged, or as a magnifier
// whose area the main view outlines and the text-moving mode's drag chooses. It also owns the
// overview zoom and user zoom commands.
#include <memory>
#include <optional>

#include "editor/mouse/text_moving.h"
#include "gui/chart_widget.h"
#include "render/overview_geometry.h"
#include "render/render_state.h"
#include "render/vector_font.h"

namespace editor {

class CommandTable;
class OverviewWindow;
class Shell;

class OverviewFeature final : public MagnifierFrameDrag {
 public:
  OverviewFeature(Shell& shell, gui::ChartWidget& chartView, render::RenderState& renderState,
                  const render::VectorFont& font);
  ~OverviewFeature() override;

  // Commands 168 (F2), 119 (user zoom number) and 120 (overview zoom).
  void RegisterCommands(CommandTable& table);

  bool visible() const;
  // Shown, with fewer columns than the main view: the main view outlines the magnified area.
  bool magnifierShown() const override;
  OverviewWindow* window() const { return window_.get(); }
  render::GridCell origin() const { return origin_; }

  // F2: shows the window (creating it the first time) or hides it.
  void Toggle();
  // Paints the window anew when it is shown.
  void Repaint();
  // Home: both views back to the chart's start; the window back to its first place.
  void Home();
  // Draws the magnified area's frame on the main view (the main paint's overlays).
  void DrawMagnifierFrame(render::Canvas& canvas) const;

  // The magnifier frame dragged in the main view: pressed at a client point, moved to one,
  // released at one. The main view shows the frame's outline where the drag has it.
  void StartMagnifierDrag(int x, int y) override;
  void MoveMagnifierDrag(int x, int y) override;
  void EndMagnifierDrag(int x, int y) override;
  bool magnifierDragging() const { return magnifierDrag_.has_value(); }

 private:
  render::OverviewView ComputeView() const;
  void Create();
  void Show();
  void Paint();
  void FrameDragged(int dx, int dy);
  void RememberPlace();
  void PlaceAt(const render::WindowRect& place);
  void WarnWhenZoomEqual();
  int OverviewZoomCommand();
  int UserZoomCommand();

  Shell& shell_;
  gui::ChartWidget& chartView_;
  render::RenderState& renderState_;
  const render::VectorFont& font_;
  std::unique_ptr<OverviewWindow> window_;  // made by the first F2
  render::GridCell origin_;                 // first column and row the window shows
  render::OverviewView shown_;              // as last painted
  struct MagnifierDrag {
    int pressX = 0, pressY = 0, x = 0, y = 0;
  };
  std::optional<MagnifierDrag> magnifierDrag_;
};

}  // namespace editor
