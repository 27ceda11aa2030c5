#pragma once
// What the viewer's print dialog sets and the viewer keeps from one print to the next in a
// run: the page layout and selection and how the lines, colours and texts print.
#include "render/print_layout.h"

namespace viewer {

struct PrintChoices {
  render::PrintLayout layout;
  render::PageSelection selection;
  int lineThickness = 0;         // 0 normal, 1 thick, 2 thicker
  int fontChoice = 0;            // 0..5, the dialog's font list
  bool highlightLines = false;   // line colours printed as highlights
  bool suppressColours = false;  // symbols print without their colours
  int highlightBlackHalf = 1;    // HILBLACK: the "Black Lines" field, 1..20
  int highlightColourWidth = 1;  // HILCOL: the "Colored Lines" field, 1..40
};

}  // namespace viewer
