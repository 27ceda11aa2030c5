/*
 * Chooses the help context for F1 from the editor's state and opens it, with a message box when
 * help cannot be shown.
 */
#include "editor/shell/help.h"

#include "editor/shell/shell.h"

namespace editor {
namespace {

// Contexts of the two-click placements, by placement tool.
int PlacementContext(int tool) {
  switch (tool) {
    case kToolEffect: return 509;
    case kToolAlternative: return 510;
    case kToolCorrection: return 511;
    case kToolSolidLine:
    case kToolDottedLine: return 512;
    case kToolRejoin:
    case kToolDottedRejoin: return 514;
    case kToolOpeningBracket: return 516;
    case kToolClosingBracket: return 517;
    default: return 2;
  }
}

}  // namespace

// The first match wins: an active mode, then the two tools with a context of their own, then a
// pending placement. With kToolEffect as placement tool, step 0 gives 2 and step 1 gives 509.
int HelpContext(const EditorState& s) {
  if (const auto mode = s.mode.get()) return mode->helpContext();
  if (s.currentTool == kToolGoToConnector) return 215;
  if (s.currentTool == kToolPointer) return 260;
  if (s.placement.step == 0) return 2;
  return PlacementContext(s.placementTool);
}

int ShowHelp(Shell& shell, int context) {
  if (shell.ui().ShowHelp(context)) return 1;
  shell.ui().MessageBox("Not Available",
                        "Help is not available: the help pages (druvan.hlp) are not beside the "
                        "program.",
                        platform::Buttons::Ok, platform::Icon::Information);
  return 0;
}

}  // namespace editor
