#pragma once
// Loading a chart into the viewer: by the open commands, the recent charts and at start-up.
#include <string>

#include "model/chart.h"
#include "platform/ui.h"
#include "viewer/viewer_state.h"

namespace viewer {

// Loads the chart at `path`, taken as it is given, with the viewer's loading rules. A path
// that names no file shows the path in a "not found" box, a file that cannot be read says
// so, a version 2 or 3 chart is refused
// with a box; the loader shows its own boxes for files it cannot read. On success the state
// takes the chart's path and name, the view and zoom the chart was saved with (all of the
// chart when that was wider than Distant), its print font, and every open's starting
// point: no page overlay, no zoom pending and no cell found. False, with the chart and the
// state as they were, when the chart was not loaded.
bool LoadViewerChart(model::Chart& chart, ViewerState& state, platform::Ui& ui,
                     const std::string& path);

}  // namespace viewer
