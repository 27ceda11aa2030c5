#pragma once
// What the viewer's window keeps besides the chart: the view and zoom, the two click modes,
// the folders it works with and the settings it carries from run to run.
#include <optional>
#include <string>

#include "render/view_geometry.h"

namespace viewer {

struct ViewerState {
  render::ViewState view;
  int zoomCommand = render::kZoomClose;  // the checked item of the zoom menu
  // A zoom command (Close to Distant) waiting for the click that centres it.
  std::optional<int> zoomPending;
  bool traceMode = false;  // F8: a click traces to the label of its row
  bool viewMode = false;   // F9: a click shows the clicked symbol's texts
  bool pageOverlayOn = true;
  // The element the last trace found, where Go To leads.
  std::optional<render::GridCell> foundCell;

  std::string programDir;  // the shipped files, with a trailing '/'
  std::string workDir;     // settings and recent charts, with a trailing '/'
  std::string chartPath;   // the chart shown; empty when none is
  std::string shownName;   // the chart's name as the caption and the title block show it

  // Settings: the chart to reopen (kept while no other chart is shown), the widths of
  // printed highlight strokes, and the text dialog choice the editor reads.
  std::string rememberedChart;
  int highlightColourWidth = 1;  // HILCOL
  int highlightBlackHalf = 1;    // HILBLACK
  int textDialogChoice = 1;      // PREFTXT

  int printFontChoice = 0;  // the print dialog's font, from each loaded chart
};

}  // namespace viewer
