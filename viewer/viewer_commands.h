#pragma once
// The viewer's menu commands.

namespace viewer {

inline constexpr int kCmdRecentFirst = 40;  // the recent charts, newest first, 40 to 49
inline constexpr int kCmdRecentLast = 49;
inline constexpr int kCmdOpen = 102;
inline constexpr int kCmdPrint = 105;
inline constexpr int kCmdExit = 107;
// The zoom levels Close (111) to Distant (115) and Show All (116) are render's zoom commands.
inline constexpr int kCmdTraceToLabel = 153;
inline constexpr int kCmdViewText = 156;
inline constexpr int kCmdAbout = 183;

// Help pages of the viewer: the editor's context numbers plus 9000 where the viewer differs.
inline constexpr int kHelpTrace = 9240;
inline constexpr int kHelpTextView = 9245;
inline constexpr int kHelpPrint = 9355;

}  // namespace viewer
