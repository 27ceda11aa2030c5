#pragma once
// Numbered messages of the message catalogue, shown to the user. The model reports its
// failures through this interface; the editor shows them from its catalogue, tests record them.
#include <string_view>

#include "platform/message_box.h"

namespace platform {

// How grave a message is; the box shows it in its caption and icon.
enum class Severity { Error, Warning, Information };

class Messages {
 public:
  virtual ~Messages() = default;
  // Shows message `number`; `insert` replaces "%s" in the text. Returns the button pressed.
  virtual Answer ShowMessage(int number, Severity severity, Buttons buttons = Buttons::Ok,
                             std::string_view insert = {}) = 0;
};

// Where messages go: a reference that can be pointed elsewhere but never at nothing, so that
// code holding one shows its messages without asking whether anyone listens.
class MessagesRef {
 public:
  MessagesRef(Messages& messages) : messages_(&messages) {}  // NOLINT: stands for the reference
  Messages* operator->() const { return messages_; }
  Messages& operator*() const { return *messages_; }

 private:
  Messages* messages_;
};

// Shows nothing and answers OK (Cancel for questions is never assumed): for tools and loads
// that run without a window.
class SilentMessages final : public Messages {
 public:
  Answer ShowMessage(int, Severity, Buttons buttons, std::string_view) override {
    return buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
  }
};

}  // namespace platform
