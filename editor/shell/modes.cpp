/*
 * Switches the active mode held in the editor state, keeping the current tool and its cursor in
 * step with it. A replaced or finished mode hears Ended only after the state has been changed.
 */
#include "editor/shell/modes.h"

#include "editor/shell/commands.h"
#include "editor/shell/shell.h"

namespace editor {
namespace {

constexpr int kOutsideGridStatus = 96;

}  // namespace

void StartMode(Shell& shell, std::shared_ptr<Mode> mode) {
  EditorState& s = shell.state();
  // This copy keeps the old mode alive after it is replaced, until Ended has run.
  const std::shared_ptr<Mode> ended = s.mode.get();
  s.currentTool = mode->tool();
  s.mode.Set(std::move(mode));
  shell.ShowToolCursor();
  if (ended) ended->Ended();
}

void EndMode(Shell& shell) {
  EditorState& s = shell.state();
  const std::shared_ptr<Mode> ended = s.mode.get();
  s.mode.Clear();
  s.currentTool = s.lastSymbolTool;
  shell.ShowToolCursor();
  if (ended) ended->Ended();
}

void CancelModes(Shell& shell) {
  EditorState& s = shell.state();
  s.placement.step = 0;
  // Cancelled comes before Ended, while the mode is still active; EndMode alone sends just Ended.
  if (const auto mode = s.mode.get()) mode->Cancelled();
  EndMode(shell);
  shell.RepaintChartArea();
  if (s.autosaveSeconds > 0) CheckAutosave(shell, std::chrono::system_clock::now());
}

void CheckAutosave(Shell& shell, std::chrono::system_clock::time_point now) {
  EditorState& s = shell.state();
  if (now - s.lastAutosave <= std::chrono::seconds(s.autosaveSeconds)) return;
  // Stamped before the save, so a failed save waits a full interval before the next try.
  s.lastAutosave = now;
  ExecuteCommand(shell, kCmdSave);
}

const ClickCell* PressedCell(Shell& shell, const PointerPress& press) {
  if (press.cell) return &*press.cell;
  shell.ShowStatus(shell.lang().LangText(kOutsideGridStatus));
  return nullptr;
}

}  // namespace editor
