#include "platform/qt/window_activation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

WindowActivation::WindowActivation(QObject* parent) : QObject(parent) {
  QApplication::instance()->installEventFilter(this);
}

bool WindowActivation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const Qt::WindowType type = widget->windowType();
  if (!widget->isWindow() || type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) {
    return false;
  }
  // Before the window is mapped the platform keeps the request until it is.
  widget->raise();
  widget->activateWindow();
  return false;
}

}  // namespace platform
