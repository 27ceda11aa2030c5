/*
 * Sends chart presses to ColourClick while the colouring mode is active, and starts or ends that
 * mode on request.
 */
#include "editor/colouring/colouring_mode.h"

#include "editor/colouring/colour_click.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"

namespace editor {
namespace {

constexpr int kHelpColouring = 370;

}  // namespace

ToolId ColouringMode::tool() const { return ColouringTool(shell_.chart().header.colouringMethod); }

int ColouringMode::helpContext() const { return kHelpColouring; }

void ColouringMode::Press(const PointerPress& press) {
  const ClickCell* click = PressedCell(shell_, press);
  // A press outside a cell, or one that coloured nothing, causes no repaint.
  if (click != nullptr && ColourClick(shell_, *click)) shell_.RepaintChartArea();
}

bool ColouringOn(const EditorState& state) { return state.mode.As<ColouringMode>() != nullptr; }

void StartColouring(Shell& shell) {
  EditorState& s = shell.state();
  // When the mode is already on, only the tool and cursor are renewed, because the header's method
  // may have changed since.
  if (const auto* mode = s.mode.As<ColouringMode>()) {
    s.currentTool = mode->tool();
    shell.ShowToolCursor();
    return;
  }
  StartMode(shell, std::make_shared<ColouringMode>(shell));
}

void EndColouring(Shell& shell) {
  if (ColouringOn(shell.state())) EndMode(shell);
}

}  // namespace editor
