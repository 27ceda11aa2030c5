#pragma once
// What a path selection has to tell the user after a click or a start: a message of the
// catalogue, its severity, and whether it asks (OK or Cancel) before the click goes on.
#include <string>

#include "platform/messages.h"

namespace model {

struct SelectionMessage {
  int number = 0;  // 0: nothing to tell
  platform::Severity severity = platform::Severity::Information;
  bool asks = false;
  std::string insert;  // for the text's "%s"

  explicit operator bool() const { return number != 0; }
  static SelectionMessage Error(int number) {
    return {number, platform::Severity::Error, false, {}};
  }
  static SelectionMessage Warning(int number) {
    return {number, platform::Severity::Warning, false, {}};
  }
  static SelectionMessage Question(int number) {
    return {number, platform::Severity::Warning, true, {}};
  }
  friend bool operator==(const SelectionMessage&, const SelectionMessage&) = default;
};

// The messages of the path selections.
inline constexpr int kMsgNoStartSegment = 24;
inline constexpr int kMsgSelectPathFirst = 41;
inline constexpr int kMsgNoPlayscriptPathFile = 66;
inline constexpr int kMsgNoDataPathFile = 67;
inline constexpr int kMsgPathStartsAtLabel = 68;
inline constexpr int kMsgNewPathQuestion = 69;
inline constexpr int kMsgNotConnected = 70;
inline constexpr int kMsgNoItemStart = 73;
inline constexpr int kMsgNotAfterSplitQuestion = 74;
inline constexpr int kMsgNotJoinedQuestion = 76;
inline constexpr int kMsgTooManyDataSegments = 124;
inline constexpr int kMsgNoSegmentListFile = 138;
inline constexpr int kMsgSegmentListUnreadable = 139;
inline constexpr int kMsgTooManySteps = 162;
inline constexpr int kMsgWorkListFull = 163;
inline constexpr int kMsgCommonListFull = 164;
inline constexpr int kMsgPathLinesLeftOut = 165;

}  // namespace model
