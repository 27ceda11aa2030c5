#include "editor/shell/modes.h"

#include "editor/shell/commands.h"
#include "editor/shell/shell.h"
#include "model/symbol_tables.h"

namespace editor {

void CancelModes(Shell& shell) {
  EditorState& s = shell.state();
  model::Chart& chart = shell.chart();
  const bool pathSelection = s.playscriptSelectionMode != 0 || s.dataSelectionMode;

  if (!s.playscriptSelectionOpen && !s.dataSelectionOpen && s.coloursHiddenForSelection) {
    s.coloursHiddenForSelection = false;
    chart.header.showChartColours = 1;
  }
  if (s.placement.step != 0 || s.editOperation.number != 0 || s.blockMode != kBlockModeOff ||
      pathSelection) {
    shell.RepaintChartArea();
  }
  if ((s.colouringWindowOpen || s.playscriptSelectionMode != 0) && s.keepSelection) return;
  if (pathSelection || s.reportSelectionMode || s.blockMode != kBlockModeOff) {
    model::ClearMarks(chart);
    s.playscriptSelectionMode = 0;
    s.dataSelectionMode = false;
    s.reportSelectionMode = false;
  }

  s.placement.step = 0;
  s.editOperation = {};
  s.textMoving = false;
  s.textMoveStep = 0;
  s.zoomPending = false;
  s.colouring = false;
  s.blockMode = kBlockModeOff;
  s.pastePreviewShown = false;
  s.dataSelectionMode = false;
  s.dataPointPicking = false;
  s.databasePick = false;
  shell.RepaintChartArea();
  if (!s.attributeView) s.currentTool = s.lastSymbolTool;
  shell.ShowToolCursor();
  if (s.autosaveSeconds > 0) CheckAutosave(shell, std::chrono::system_clock::now());
}

void EndTextModes(Shell& shell) {
  EditorState& s = shell.state();
  s.attributeView = false;
  s.labelTrace = false;
  s.textView = false;
  s.databasePick = false;
  s.currentTool = s.lastSymbolTool;
}

void CheckAutosave(Shell& shell, std::chrono::system_clock::time_point now) {
  EditorState& s = shell.state();
  if (now - s.lastAutosave <= std::chrono::seconds(s.autosaveSeconds)) return;
  s.lastAutosave = now;
  ExecuteCommand(shell, kCmdSave);
}

}  // namespace editor
