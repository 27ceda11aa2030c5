#pragma once
// What a playscript builder tells its caller: the result, the message to show, and the data
// file to start the playscript program with.
#include <string>

#include "model/selection_message.h"

namespace reports {

inline constexpr int kMsgNoPathFile = 77;
inline constexpr int kMsgNoDataFile = 78;
inline constexpr int kMsgSelectionStillOn = 79;

struct PlayscriptBuild {
  int result = 0;                   // 1 written, 0 refused, -1 failed
  model::SelectionMessage message;  // to show first; none when all went well
  std::string dataFile;             // the file written, in full; empty when none was
};

}  // namespace reports
