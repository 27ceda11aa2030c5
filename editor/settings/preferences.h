#pragma once
// The user's preferences that the settings file carries from one run to the next and that no
// other part of the editor keeps. The chart view's zoom and origin, the text drawing's case
// and prefix colours, and the print settings live with the view, the drawing state and the
// print session.
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace editor {

// The overview window's place on the screen, as last known.
struct WindowPlace {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Preferences {
  bool structuredTextDialog = true;  // PREFTXT: the text dialog's form
  int overviewZoom = 4;  // BIRDZOOM: the overview's zoom index, 0..5
  std::optional<WindowPlace> overviewPlace;  // none: the start-up's default place
  std::string labelDatabase;  // the label database file
  int screenThickness = 0;  // 0..2
  // The colour chooser's custom colours: black at the start of every run.
  std::vector<platform::Rgb> customColours = std::vector<platform::Rgb>(16);
  // The spell check and global replace options: on at the start of every run.
  bool spellOnScreen = true;
  bool spellNotepad = true;
  bool replaceOnScreen = true;
  bool replaceNotepad = true;
};

}  // namespace editor
