/*
 * Carries out the block menu by moving marked symbols between the chart, the paste buffer files
 * and the editor's modes. Selecting starts a BlockSelectMode, which marks symbols in the chart;
 * cut and copy write those marked symbols to the working folder and then end the mode. Paste reads
 * the files back into memory and hands them to a PasteMode, which does the placing. Handlers
 * return 1 when done and 0 when refused.
 */
#include "editor/block/block_commands.h"

#include "editor/block/block_select_mode.h"
#include "editor/block/paste_mode.h"
#include "editor/shell/command_table.h"
#include "editor/shell/commands.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "model/block_copy.h"
#include "model/paste_buffer.h"
#include "model/symbol_tables.h"

namespace editor {
namespace {

constexpr int kMsgNoPasteBlock = 10;
constexpr int kMsgPasteTextsLost = 11;
constexpr int kMsgPasteNotesLost = 12;
constexpr int kMsgNoBlockSelected = 39;
constexpr int kMsgPasteNotWritten = 158;

int SelectBlock(Shell& shell, int, int) {
  CancelModes(shell);  // a selection made before is forgotten
  StartMode(shell, std::make_shared<BlockSelectMode>(shell));
  shell.RepaintChartArea();
  return 1;
}

// Writes the selected block into the paste buffer and, for a cut, removes it from the chart;
// then ends the selection. A cut whose buffer could not be written removes nothing.
int CopyOrCut(Shell& shell, bool cut) {
  const auto* selection = shell.state().mode.As<BlockSelectMode>();
  if (selection == nullptr || !selection->selected()) {
    shell.messages().ShowMessage(kMsgNoBlockSelected, platform::Severity::Error);
    // A refused copy ends the current mode; a refused cut leaves it on, so the user can go on
    // selecting.
    if (!cut) CancelModes(shell);
    return 0;
  }
  model::Chart& chart = shell.chart();
  const std::string& folder = shell.state().WorkDir;
  // Copied out of the mode now, because CancelModes below ends the mode that holds it.
  const render::GridCell origin = selection->origin();
  if (model::WritePasteBuffer(folder, model::CopyBlock(chart, origin.column, origin.row)) != 1) {
    shell.messages().ShowMessage(kMsgPasteNotWritten, platform::Severity::Error,
                                 platform::Buttons::Ok, folder);
    CancelModes(shell);
    return 0;
  }
  // Runs before CancelModes, as the removal goes by the marks and ending the selection clears
  // them.
  if (cut) {
    model::RemoveBlock(chart);
  } else {
    model::ClearMarks(chart);
  }
  CancelModes(shell);
  if (cut) shell.RedrawToolBar();
  return 1;
}

int CutBlock(Shell& shell, int, int) { return CopyOrCut(shell, true); }
int CopyBlock(Shell& shell, int, int) { return CopyOrCut(shell, false); }

int PasteBlock(Shell& shell, int, int) {
  // With a block selected, paste first copies it, so the selection itself is what gets pasted. If
  // that copy fails, paste stops rather than use whatever the files hold.
  if (BlockSelected(shell.state()) && CopyOrCut(shell, false) != 1) return 0;
  model::PasteBuffer buffer;
  const model::PasteRead read = model::ReadPasteBuffer(shell.state().WorkDir, buffer);
  CancelModes(shell);
  if (!read.symbolsRead) {
    shell.messages().ShowMessage(kMsgNoPasteBlock, platform::Severity::Error);
    return 0;
  }
  // Lost texts or notes are reported but don't stop the paste; only unreadable symbols do.
  if (read.textsLost) shell.messages().ShowMessage(kMsgPasteTextsLost, platform::Severity::Error);
  if (read.notesLost) shell.messages().ShowMessage(kMsgPasteNotesLost, platform::Severity::Error);
  // The mode takes over the buffer, so later changes to the files don't alter this paste.
  StartMode(shell, std::make_shared<PasteMode>(shell, std::move(buffer)));
  return 1;
}

}  // namespace

void RegisterBlockCommands(CommandTable& table) {
  table.Set(kCmdBlockSelect, SelectBlock);
  table.Set(kCmdCutBlock, CutBlock);
  table.Set(kCmdCopyBlock, CopyBlock);
  table.Set(kCmdPasteBlock, PasteBlock);
}

bool BlockSelected(const EditorState& state) {
  const auto* selection = state.mode.As<BlockSelectMode>();
  return selection != nullptr && selection->selected();
}

bool BlockSelectionOn(const EditorState& state) {
  // True from the start of the mode, even before a corner is clicked or when nothing is marked.
  return state.mode.As<BlockSelectMode>() != nullptr;
}

}  // namespace editor
