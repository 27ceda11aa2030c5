/*
 * Shows a numbered message as a box: the number selects a fixed text, the insert fills its
 * placeholder, and the severity decides caption and icon. The user's answer from the box is
 * returned to the caller.
 */
#include "viewer/viewer_messages.h"

#include <string>

namespace viewer {
namespace {

// The numbers the font and the loader report.
std::string TextOf(int number) {
  switch (number) {
    case 26: return " File not Found - VECTORS1.FNT\n Must be in directory with .exe file";
    case 15: return "This file is not a Druvan Chart.";
    case 24: return "Error loading text";
    case 25: return "Error in Note Load";
    case 1: return "Error in Icon 1 Load";
    case 2: return "Error in Icon 2 Load";
    case 3: return "Error in Icon 3 Load";
    case 155:
      return "%s symbol records of kinds their section cannot hold were left out of the "
             "chart shown.";
    // A number without a text still shows itself, so 99 reads "Error 99".
    default: return "Error " + std::to_string(number);
  }
}

}  // namespace

platform::Answer ViewerMessages::ShowMessage(int number, platform::Severity severity,
                                             platform::Buttons buttons, std::string_view insert) {
  std::string text = TextOf(number);
  // Only the first "%s" is replaced, and a text without one ignores the insert.
  if (const std::size_t at = text.find("%s"); at != std::string::npos) {
    text.replace(at, 2, insert);
  }
  // A severity other than Warning is shown as an error.
  const bool warning = severity == platform::Severity::Warning;
  return ui_.MessageBox(warning ? "Warning" : "Error", text, buttons,
                        warning ? platform::Icon::Warning : platform::Icon::Error);
}

}  // namespace viewer
