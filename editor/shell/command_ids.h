#pragma once
// The numbers of the editor's commands: menu items, keys and the editor's parts post them
// through ExecuteCommand.

namespace editor {

inline constexpr int kCmdRecentFirst = 40;  // recent chart n is kCmdRecentFirst + n
inline constexpr int kCmdRecentLast = 50;
inline constexpr int kCmdPreferences = 97;
inline constexpr int kCmdNewChart = 101;
inline constexpr int kCmdOpen = 102;
inline constexpr int kCmdSave = 103;  // parameter: 0, or kSaveBeforeClosing
inline constexpr int kCmdSaveAs = 104;
inline constexpr int kCmdPrint = 105;
inline constexpr int kCmdSummaryKey = 106;
inline constexpr int kCmdExit = 107;
inline constexpr int kCmdZoomClose = 111;
inline constexpr int kCmdZoomNear = 112;
inline constexpr int kCmdZoomNormal = 113;
inline constexpr int kCmdZoomFar = 114;
inline constexpr int kCmdZoomDistant = 115;
inline constexpr int kCmdShowAll = 116;
inline constexpr int kCmdZoomUser = 118;
inline constexpr int kCmdUserZoomNumber = 119;
inline constexpr int kCmdOverviewZoom = 120;
inline constexpr int kCmdBlockSelect = 121;
inline constexpr int kCmdCutBlock = 122;
inline constexpr int kCmdCopyBlock = 123;
inline constexpr int kCmdPasteBlock = 124;
inline constexpr int kCmdInsertRows = 131;  // edit operations 1 to 4: 131 to 134
inline constexpr int kCmdInsertColumns = 132;
inline constexpr int kCmdDeleteRows = 133;
inline constexpr int kCmdDeleteColumns = 134;
inline constexpr int kCmdDeleteSegment = 137;  // edit operation 8
inline constexpr int kCmdMoveSegment = 138;    // edit operation 5
inline constexpr int kCmdInsertItem = 139;     // edit operation 6
inline constexpr int kCmdDeleteItem = 140;     // edit operation 7
inline constexpr int kCmdUndo = 141;
inline constexpr int kCmdRedo = 142;
inline constexpr int kCmdSymbolCounts = 151;
inline constexpr int kCmdLimits = 152;
inline constexpr int kCmdLabelTrace = 153;
inline constexpr int kCmdTextMoving = 154;
inline constexpr int kCmdEndTextMoving = 155;
inline constexpr int kCmdTextView = 156;
inline constexpr int kCmdRefresh = 157;
inline constexpr int kCmdAutosave = 158;
inline constexpr int kCmdAttributeView = 159;
inline constexpr int kCmdConnectorDiagnostics = 161;
inline constexpr int kCmdSymbolColouring = 162;
inline constexpr int kCmdVersionHistory = 163;
inline constexpr int kCmdGoToGrid = 165;
inline constexpr int kCmdOverview = 168;
inline constexpr int kCmdPlayscript = 170;
inline constexpr int kCmdDataAnalysis = 174;
inline constexpr int kCmdTableOfContents = 177;
inline constexpr int kCmdSummaryChart = 178;
inline constexpr int kCmdLeaveSummaryChart = 179;
inline constexpr int kCmdChartAnalysis = 180;
inline constexpr int kCmdHelpContents = 181;
inline constexpr int kCmdHelpTopics = 182;
inline constexpr int kCmdAbout = 183;
inline constexpr int kCmdHelpContextMenu = 184;
inline constexpr int kCmdSpellCheck = 190;
inline constexpr int kCmdGlobalReplace = 191;
inline constexpr int kCmdBack = 290;
inline constexpr int kCmdForward = 291;
inline constexpr int kCmdLabelDatabase = 292;
inline constexpr int kCmdLabelDatabaseList = 293;
inline constexpr int kLastCommand = 293;  // higher ids are ignored

// The parameter of Save when the program closes after it: the chart is not loaded again.
inline constexpr int kSaveBeforeClosing = 1;
// The parameter of commands that a key runs differently from the menu item. Back and
// Forward: the menu steps leave the stored views alone, the keyboard steps (Ctrl+B, Ctrl+F)
// first remember where the user was. Label trace and text view: F8 and F9 end the mode when
// it is on, the menu items start it afresh.
inline constexpr int kStepFromMenu = 0;
inline constexpr int kStepFromKeyboard = 1;
// The parameter of the attribute view with which it switches off when it is on (the F11
// key); without it the command switches the view on.
inline constexpr int kToggleAttributeView = 1;

}  // namespace editor
