#pragma once
// Printing from the viewer: the whole chart, through its print dialog, on the printer chosen
// in the platform's print dialog, which is kept for the run.
#include <functional>
#include <memory>

#include "model/chart.h"
#include "platform/ui.h"
#include "render/print_layout.h"
#include "render/render_state.h"
#include "render/vector_font.h"
#include "viewer/printing/print_choices.h"
#include "viewer/viewer_state.h"

class QWidget;

namespace viewer {

class ViewerPrinting {
 public:
  ViewerPrinting(platform::Ui& ui, render::RenderState& render, const render::VectorFont& font);
  ~ViewerPrinting();

  // A chart was loaded: all its pages are selected, at the grid size and line thickness it
  // was saved with.
  void ChartLoaded(const model::Chart& chart);

  // The print command once all of the chart is shown: asks for a printer the first time,
  // runs the print dialog and prints what it asks for. The dialog's font and line widths go
  // to the state; `layoutComputed` shows the page boundaries on the chart view.
  void Run(QWidget* parent, const model::Chart& chart, ViewerState& state,
           const std::function<void()>& layoutComputed);

  const render::PrintLayout& layout() const { return choices_.layout; }

 private:
  void Print(const model::Chart& chart, const ViewerState& state,
             const std::function<void(int, int)>& progress);

  platform::Ui& ui_;
  render::RenderState& render_;
  const render::VectorFont& font_;
  std::unique_ptr<platform::PrintJob> job_;  // the printer chosen in this run
  platform::PrintSettings settings_;
  PrintChoices choices_;
};

}  // namespace viewer
