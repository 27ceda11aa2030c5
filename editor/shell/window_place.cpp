/*
 * Limits a window's top-left corner to the available area of its parent's screen, or of its own
 * screen without a parent, before showing and activating it.
 */
#include "editor/shell/window_place.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace editor {

void ShowWindowAt(QWidget& window, QPoint topLeft) {
  const QWidget* parent = window.parentWidget();
  if (const QScreen* screen = parent != nullptr ? parent->screen() : window.screen()) {
    const QRect room = screen->availableGeometry();
    const int width = window.width();
    const int height = window.height();
    // std::clamp needs a lower bound that is not above the upper one; std::max ensures it, so a
    // window wider than the screen starts at the left edge.
    topLeft.setX(std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() - width)));
    topLeft.setY(std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() - height)));
  }
  window.move(topLeft);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace editor
