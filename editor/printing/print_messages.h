#pragma once
// The message catalogue's lines that printing shows.

namespace editor {

inline constexpr int kMsgPrinterSetupCancelled = 51;
inline constexpr int kMsgNoPasteBlock = 61;
inline constexpr int kMsgPasteTextsLost = 62;
inline constexpr int kMsgBlockSelectionPending = 104;
// A printer or file that fails to start the print, to take a page or to be written.
inline constexpr int kMsgPrintNotWritten = 160;

}  // namespace editor
