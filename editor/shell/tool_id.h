#pragma once
// The editor's tools: what the next left-button press does, each with its cursor, and the
// letters that select them.
#include <string_view>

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
  kToolPathZoomTarget = 38,  // also the playscript selection's
  kToolExclude = 39,
  kToolGoToConnector = 41,
  kToolInsertItem = 42,
  kToolDeleteItem = 43,
  kToolDataPath = 44,
  kToolDeleteSegment = 45,
  kToolFreeText = 46,
  kToolColourBySymbol = 47,
  kToolColourBySegment = 48,
  kToolInspectAddAlter = 49,
  kToolStartSegment = 50,
  kToolEndSegment = 51,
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

}  // namespace editor
