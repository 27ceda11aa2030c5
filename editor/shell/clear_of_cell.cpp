/*
 * Shifts a window vertically off a cell, trying below, then above, then the lowest place that
 * fits; a window taller than the area is pinned to the area's top.
 */
#include "editor/shell/clear_of_cell.h"

#include <QRect>
#include <QWidget>
#include <algorithm>

namespace editor {

void MoveClearOfCell(QWidget& window, const QRect& cell, const QRect& area) {
  const QRect frame = window.frameGeometry();
  if (!frame.intersects(cell)) return;
  // QRect::bottom() is the last row inside, so a cell with top 100 and height 20 gives 120.
  const int below = cell.bottom() + 1;
  const int above = cell.top() - frame.height();
  const int bottom = area.bottom() + 1 - frame.height();  // as low as the area lets it go
  int top = bottom;
  if (below <= bottom) {
    top = below;
  } else if (above >= area.top()) {
    top = above;
  }
  window.move(frame.left(), std::max(top, area.top()));
}

}  // namespace editor
