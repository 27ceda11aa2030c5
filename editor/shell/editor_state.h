#pragma once
// The editor-wide state: the chart's name and caption, the view, the tools and every mode
// flag. One instance, owned by the main window; the editor's parts read and set it.
#include <chrono>
#include <string>
#include <string_view>

#include "editor/files/nav_history.h"
#include "render/view_geometry.h"

namespace editor {

// What the next left-button press does; also the index of the tool's cursor. 0 to 22 are the
// symbol kinds of the model.
enum ToolId : int {
  kToolLabel = 0,
  kToolOriginate = 1,
  kToolAddAlter = 2,
  kToolHandle = 3,
  kToolTransport = 4,
  kToolInspect = 5,
  kToolStoreDelay = 6,
  kToolStopStart = 7,
  kToolDestroy = 8,
  kToolEffect = 9,
  kToolAlternative = 10,
  kToolCorrection = 11,
  kToolSolidLine = 12,
  kToolDottedLine = 13,
  kToolRejoin = 14,
  kToolDottedRejoin = 15,
  kToolOpeningBracket = 16,
  kToolClosingBracket = 17,
  kToolPeriod = 18,
  kToolConnector = 19,
  kToolLeftBypass = 20,
  kToolRightBypass = 21,
  kToolDoOperation = 22,
  kToolPointer = 23,
  kToolZoomTarget = 24,
  kToolRowColumnBase = 25,  // edit operations 1 to 4 use kToolRowColumnBase + operation
  kToolTextMoving = 30,
  kToolMoveSegment = 31,
  kToolBlockSelect = 32,
  kToolBlockSelected = 33,
  kToolPastePlacement = 34,
  kToolLabelTrace = 35,
  kToolTextView = 36,
  kToolAttributeView = 37,
  kToolPathZoomTarget = 38,
  kToolGoToConnector = 41,
  kToolInsertItem = 42,
  kToolDeleteItem = 43,
  kToolDeleteSegment = 45,
  kToolFreeText = 46,
  kToolColourBySymbol = 47,
  kToolColourBySegment = 48,
  kToolInspectAddAlter = 49,
  kToolDatabasePick = 52,
  kToolColourByItem = 53,
};
inline constexpr int kToolCount = 57;
// The letters that select tools, by place: places 0 to 22 are the tools 0 to 22 (a letter
// twice names a pair of tools), then the free text, Inspect with Add/Alter, pointer, text
// moving, attribute view and go-to-connector keys.
inline constexpr std::string_view kToolLetters = "LOUHTIWSYEAAQQRRKKPCBBDFIXMNG";
inline constexpr int kSymbolToolPlaces = 23;
// Tools from here on are modes, not symbols: a zoom keeps a tool below it as the last one.
inline constexpr int kFirstModeTool = kToolPointer;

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

// An operation of the edit menu: 0 none, 1 to 4 rows and columns, 5 move a row segment,
// 6 insert an item, 7 delete an item, 8 delete a row segment.
struct EditOperation {
  int number = 0;
  bool firstClickDone = false;
  int column = 0;  // first click of operations 1 to 4
  int row = 0;
  int segmentRow = 0;  // picked segment of operation 5
  int segmentFirstColumn = 0;
  int segmentLastColumn = 0;
};

// Block states of the block selection.
enum BlockState : int { kBlockNone = 0, kBlockSelected = 1, kBlockCut = 2, kBlockCopied = 3,
                        kBlockPasting = 4 };
// Block modes: selecting or placing a paste.
enum BlockMode : int { kBlockModeOff = 0, kBlockModeSelecting = 1, kBlockModePasting = 4 };

struct EditorState {
  std::string appTitle = "Druvan Divuraz Chart";  // first part of every caption
  std::string ChartPath;   // the chart being edited; empty for a new chart
  std::string shortName;   // file-name part of ChartPath shown in the caption
  std::string OpenPath;    // what the next open operation loads
  std::string backupPath;  // ChartPath with the extension "bak"
  bool newChart = true;    // never saved under a name
  bool approved = false;   // the chart's approval flag; selects the caption word

  render::ViewState view;     // ColumnsAcross, ViewOrigin, cell size, scroll positions
  int zoomCommand = render::kZoomNormal;  // the checked zoom item, 111 to 118
  int userZoomColumns = 40;  // 4 to 200

  ToolId currentTool = kToolLabel;      // whose cursor is shown
  ToolId lastSymbolTool = kToolLabel;   // restored when a mode ends
  ToolId placementTool = kToolLabel;    // used by the next placement click

  // Mode flags; CancelModes ends them (except where noted).
  PlacementState placement;
  EditOperation editOperation;
  bool textMoving = false;
  int textMoveStep = 0;      // 0, 1 or 2
  bool attributeView = false;  // F11
  bool labelTrace = false;     // F8
  bool textView = false;       // F9
  bool databasePick = false;
  bool zoomPending = false;
  int pendingZoomCommand = 0;
  int pendingZoomColumns = 0;
  BlockMode blockMode = kBlockModeOff;
  BlockState blockState = kBlockNone;  // survives CancelModes
  bool pastePreviewShown = false;
  bool colouring = false;              // the symbol colouring mode
  bool colouringWindowOpen = false;
  bool coloursHiddenForSelection = false;
  int playscriptSelectionMode = 0;     // 0, or one of the two playscript path selections
  bool dataSelectionMode = false;
  bool dataPointPicking = false;
  bool keepSelection = false;
  bool playscriptSelectionOpen = false;
  bool dataSelectionOpen = false;
  bool reportSelectionMode = false;
  bool overviewVisible = false;
  bool pageBreakOverlay = true;
  bool summaryShown = false;
  std::string summarySourcePath;

  // The navigation history, and the inputs of the open family (open_commands.h) that the
  // caller sets before it runs the command.
  NavHistory history;
  render::GridCell jumpTarget{0, 0};    // command 100: the connector target cell
  render::GridCell linkPosition{1, 1};  // command 109, parameter 0: the cell a text link names
  std::string linkName;                 // command 109, parameters 1 and 2: what to look for
  bool jumpInProgress = false;          // a connector jump: modes stay, no save question

  bool splashShown = false;       // from start-up until the splash is dismissed
  bool menuJustOpened = false;    // the next left-button press is ignored
  bool closeAfterSave = false;    // a save asked for by shut-down: do not reload the chart
  bool startUpComplete = false;   // only a complete start-up may write the settings
  bool playscriptProgramPresent = false;

  int autosaveSeconds = 0;  // 0, 300, 600, 900 or 1200
  std::chrono::system_clock::time_point lastAutosave;
  std::chrono::steady_clock::time_point startTicks;  // when the splash was last drawn
  std::string todayDate;  // "MM/DD/YYYY"

  std::string ProgramDir;  // the shipped data files, with a trailing '/'
  std::string WorkDir;     // scratch and report files, with a trailing '/'
};

}  // namespace editor
