#pragma once
// Every window and dialog of the program becomes the active window when it is shown, so that
// the keyboard reaches it without a click, also where no window manager passes the focus on.
// Menus, tool tips and other popups are left to themselves.
#include <QObject>

namespace platform {

class WindowActivation final : public QObject {
 public:
  // Watches the windows of the whole application while it lives.
  explicit WindowActivation(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform
