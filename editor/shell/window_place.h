#pragma once
// Showing a small window of the editor at a place: moved into the screen where it would reach
// past it, raised and made the active window.
#include <QPoint>

class QWidget;

namespace editor {

// `topLeft` in global coordinates.
void ShowWindowAt(QWidget& window, QPoint topLeft);

}  // namespace editor
