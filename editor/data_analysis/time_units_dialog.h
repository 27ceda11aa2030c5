#pragma once
// The time units dialog ("Time Units", DAPDlgProc): for value-added and non-value-added
// operations, delays and transports the unit a time typed without a unit letter is taken in,
// and the working hours per day, all kept in the chart header.
class QWidget;

namespace editor {

class Shell;

// A unit takes effect as it is clicked; OK takes the hours per day (an entry outside 1 to 24
// becomes 24) and closes. Every change marks the chart modified. The close box keeps the units
// clicked and leaves the hours per day as they were.
void ShowTimeUnitsDialog(Shell& shell, QWidget* parent);

}  // namespace editor
