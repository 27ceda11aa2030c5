#pragma once
// The viewer's built-in texts for the numbered messages of the code it shares with the editor
// (the font and the chart loader), shown as fixed texts in "Error" boxes: the viewer reads no
// message catalogue.
#include "platform/messages.h"
#include "platform/ui.h"

namespace viewer {

class ViewerMessages final : public platform::Messages {
 public:
  explicit ViewerMessages(platform::Ui& ui) : ui_(ui) {}

  platform::Answer ShowMessage(int number, platform::Severity severity, platform::Buttons buttons,
                               std::string_view insert) override;

 private:
  platform::Ui& ui_;
};

}  // namespace viewer
