#pragma once
// The settings that printing reads, with their defaults until a settings file fills them.
#include "render/render_state.h"

namespace render {

struct PrintPreferences {
  int lineThicknessChoice = 0;       // PRTHICKFLAG: 0 normal, 1 thick, 2 thicker
  int fontChoice = kFontVector;      // PRFONT: 0..5
  int highlightColourWidth = 10;     // HILCOL: colour band of highlighted lines, 1..40
  int highlightBlackHalf = 3;        // HILBLACK: half the black core of highlighted lines, 1..20
};

}  // namespace render
