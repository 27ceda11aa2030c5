#pragma once
// The roles symbol kinds play when a row's flow is traced.
#include "model/symbols.h"

namespace model {

// Alternative, Correction, Rejoin, Dotted Rejoin: leave one row and land on another.
inline bool IsConnectionLine(int kind) {
  return kind == kAlternative || kind == kCorrection || kind == kRejoin || kind == kDottedRejoin;
}
// Rejoin and Dotted Rejoin: connection lines that bring a flow back to a row.
inline bool IsRejoin(int kind) { return kind == kRejoin || kind == kDottedRejoin; }
// Alternative and Correction: connection lines that carry a branch frequency.
inline bool IsBranchLine(int kind) { return kind == kAlternative || kind == kCorrection; }
inline bool IsHorizontalLine(int kind) { return kind == kSolidLine || kind == kDottedLine; }
// Label, Stop/Start, Connector: three columns wide on one row.
inline bool IsRowElement(int kind) {
  return kind == kLabel || kind == kStopStart || kind == kConnector;
}
inline bool IsBracket(int kind) { return kind == kOpeningBracket || kind == kClosingBracket; }
// Destroy and Period: a segment never runs past them.
inline bool IsTerminal(int kind) { return kind == kDestroy || kind == kPeriod; }
inline bool IsFreeTextAnchor(int kind) {
  return kind == kFreeText || kind == kFreeTextDeletedOnPrint;
}

}  // namespace model
