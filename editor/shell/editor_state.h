#pragma once
// The editor-wide state: the caption, the view, the tools and the active mode. One instance, owned by the main window; the editor's parts read and set it.
#include <chrono>
#include <string>

#include "editor/shell/nav_history.h"
#include "editor/shell/active_mode.h"
#include "editor/shell/tool_id.h"
#include "editor/settings/preferences.h"
#include "render/view_geometry.h"

namespace editor {

// A two- or three-click placement (lines, brackets): step 0 when nothing is pending.
struct PlacementState {
  int step = 0;
  int startColumn = 0;
  int startRow = 0;
  double startX = 0;
  double startY = 0;
  int secondRow = 0;
  int startHitKind = 255;  // 255: nothing was hit at the first click
  int startHitSlot = 0;
  int openingBracketColour = 15;
  int closingBracketColour = 15;
  bool scrolled = false;
};

struct EditorState {
  std::string appTitle = "Druvan Divuraz Chart";  // first part of every caption
  std::string shortName;   // the chart's file name as the caption shows it

  render::ViewState view;     // ColumnsAcross, ViewOrigin, cell size, scroll positions
  int zoomCommand = render::kZoomNormal;  // the checked zoom item, 111 to 118
  int userZoomColumns = 40;  // 4 to 200

  ToolId currentTool = kToolLabel;      // whose cursor is shown
  ToolId lastSymbolTool = kToolLabel;   // restored when a mode ends
  ToolId placementTool = kToolLabel;    // used by the next placement click

  // The pending two- or three-click placement of the drawing tools, and the active mode;
  // CancelModes ends both.
  PlacementState placement;
  ActiveMode mode;

  bool pageBreakOverlay = true;
  bool summaryShown = false;
  std::string summarySourcePath;

  NavHistory history;  // the places visited, for Back and Forward

  bool splashShown = false;       // from start-up until the splash is dismissed
  bool menuJustOpened = false;    // the next left-button press is ignored
  bool startUpComplete = false;   // only a complete start-up may write the settings
  bool playscriptProgramPresent = false;

  Preferences preferences;  // what the settings file carries besides the view

  int autosaveSeconds = 0;  // 0, 300, 600, 900 or 1200
  std::chrono::system_clock::time_point lastAutosave;
  std::chrono::steady_clock::time_point startTicks;  // when the splash was last drawn
  std::string todayDate;  // "MM/DD/YYYY"

  std::string ProgramDir;  // the shipped data files, with a trailing '/'
  std::string WorkDir;     // scratch and report files, with a trailing '/'
};

}  // namespace editor
