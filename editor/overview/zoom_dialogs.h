#pragma once
// The two small zoom dialogs: the overview's zoom ("BirdZoom") and the number of columns of
// the main view's user zoom ("ZoomNbr").
#include <functional>
#include <string>

class QWidget;

namespace editor {

class Shell;

// Six choices from close (10 columns) to the whole chart; a zoom outside 0..5 shows the whole
// chart checked. A choice takes effect at once through `chosen`; OK or the close box ends the
// dialog. Returns the zoom index chosen.
int ShowOverviewZoomDialog(Shell& shell, QWidget* parent, int zoom,
                           const std::function<void(int)>& chosen);

// The user zoom's columns, shown as they are (40 when outside 4..200). OK takes the entry:
// a character that is not a digit is refused with message 65 and the dialog stays open; an
// empty entry keeps the value. Returns the columns to keep.
int ShowUserZoomDialog(Shell& shell, QWidget* parent, int columns);

// What the user zoom's entry gives: the number typed (its first four characters), none when
// they hold a character that is not a digit or nothing at all.
struct UserZoomEntry {
  bool refused = false;  // a character that is not a digit
  int columns = 0;       // 0: nothing typed
};
UserZoomEntry ReadUserZoomEntry(const std::string& text);

}  // namespace editor
