#pragma once
// Moving a report window off a cell it brought into the chart view, so that the user sees the
// step the report pointed at instead of the report's own back.
class QRect;
class QWidget;

namespace editor {

// Where `window` (a top-level window) covers `cell` (global coordinates), it moves below the
// cell, or above it where there is no room below within `area`, or else as low as `area` lets
// it, which uncovers what it can of a cell near the top; it keeps its column.
void MoveClearOfCell(QWidget& window, const QRect& cell, const QRect& area);

}  // namespace editor
