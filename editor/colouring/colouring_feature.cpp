/*
 * Creates the colouring window on first use and switches it, together with the colouring mode, on
 * and off from one command handler.
 */
#include "editor/colouring/colouring_feature.h"

#include "editor/colouring/colouring_mode.h"
#include "editor/colouring/colouring_window.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/shell.h"

namespace editor {

ColouringFeature::ColouringFeature(Shell& shell, const render::Palette& palette,
                                   QWidget* windowParent)
    : shell_(shell), palette_(palette), windowParent_(windowParent) {
  // Another chart brings its own colouring choices.
  shell_.document().OnReplaced([this](const model::SlotMap*) {
    // Before the first toggle there is no window, and none is needed: ShowBesideChart reads the
    // header itself.
    if (window_ != nullptr) window_->Refresh();
  });
}

void ColouringFeature::RegisterCommands(CommandTable& table) {
  table.Set(kCmdSymbolColouring, [this](Shell&, int, int) { return Toggle(); });
}

int ColouringFeature::Toggle() {
  if (window_ == nullptr) window_ = new ColouringWindow(shell_, palette_, windowParent_);
  if (window_->isVisible()) {
    // Dismiss rather than a plain hide, so that the colouring mode ends with the window.
    window_->Dismiss();
    return 1;
  }
  StartColouring(shell_);
  window_->ShowBesideChart();
  return 1;
}

}  // namespace editor
