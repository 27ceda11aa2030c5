#pragma once
// The viewer's settings file "druvan.ini" in its working folder: read once at start-up and
// written once when the viewer closes.
#include <optional>
#include <string>

#include "render/view_geometry.h"
#include "viewer/viewer_state.h"

namespace viewer {

inline constexpr const char* kSettingsFile = "druvan.ini";

struct ViewerSettings {
  int zoomCommand = 30;    // ZOOMLEVEL
  int columnsAcross = 30;  // ZOOMGRIDS
  int highlightColourWidth = 1;  // HILCOL, 1..40
  int highlightBlackHalf = 1;    // HILBLACK, 1..20
  int textDialogChoice = 1;      // PREFTXT, kept for the editor
  // Only read when no chart was named on the command line: the chart to reopen and its view.
  std::string chart;             // FILE
  render::GridCell origin;       // GRIDX, GRIDY
};

// The settings of the file; none when there is no such file. With chartNamed the chart and
// its view are not read.
std::optional<ViewerSettings> ReadViewerSettings(const std::string& path, bool chartNamed);

// Writes the file anew from the state: the chart shown (or, while none is, the one
// remembered), the view, the zoom and the kept settings. False when it cannot be written.
bool WriteViewerSettings(const std::string& path, const ViewerState& state);

}  // namespace viewer
