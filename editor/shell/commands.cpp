/*
 * Holds the dispatcher that menus, keys and editor parts run commands through, and the handlers of
 * the shell's own commands. RegisterShellCommands puts those handlers in the command table;
 * ExecuteCommand settles the menu and mode state, then looks the command up there. A command
 * without a handler ends in a box that names it by its menu text.
 */
#include "editor/shell/commands.h"

#include <Qt>
#include <algorithm>
#include <utility>

#include "editor/shell/caption.h"
#include "editor/shell/help.h"
#include "editor/shell/keys.h"
#include "editor/shell/menu_layout.h"
#include "editor/shell/modes.h"
#include "editor/shell/save_question.h"
#include "editor/shell/shell.h"
#include "editor/shell/zoom.h"
#include "model/chart.h"
#include "model/undo_journal.h"

namespace editor {
namespace {

constexpr int kInformationCaption = 197;
constexpr int kNewChartColumns = 20;

// Names of the commands that no menu shows, for the "not available" box.
constexpr std::pair<int, int> kUnlistedNames[] = {
    {kCmdSymbolCounts, 134}, {kCmdAttributeView, 97},
};

// The menu's own text record wins, and the short list is searched only without one. The result 0
// makes CommandName fall back to "Command " and the number.
int NameRecord(int id) {
  if (const int record = CommandTextRecord(id)) return record;
  for (const auto& [command, record] : kUnlistedNames) {
    if (command == id) return record;
  }
  return 0;
}

// Modes are cancelled and the overlay is switched off before the question, so both stay that way
// when the user declines. The chart reference remains good after New because the document replaces
// its chart in place.
int NewChart(Shell& shell, int, int) {
  EditorState& s = shell.state();
  model::Chart& chart = shell.chart();
  CancelModes(shell);
  s.pageBreakOverlay = false;
  if (!ResolveUnsavedChanges(shell, kMsgSaveBeforeReplacing, SaveQuestionUse::Replacing)) {
    return 0;
  }
  shell.document().New();
  UpdateTitle(shell);
  chart.header.VersionText = "0.0";
  s.view.ViewOrigin = {1, 1};
  s.view.ColumnsAcross = kNewChartColumns;
  render::SetZoom(s.view, kNewChartColumns);
  s.zoomCommand = kCmdZoomNear;
  shell.CheckZoomItem(s.zoomCommand);
  shell.RepaintWindow();
  // Without this test, a missing summary key command would greet every new chart with the "not
  // available" box.
  if (shell.commands().Available(kCmdSummaryKey)) ExecuteCommand(shell, kCmdSummaryKey);
  UpdateTitle(shell);
  shell.RepaintWindow();
  return 1;
}

int Exit(Shell& shell, int, int) {
  shell.RequestClose();
  return 1;
}

int Undo(Shell& shell, int, int) {
  if (model::UndoOnce(shell.chart()) <= 0) return 0;
  shell.RedrawToolBar();
  shell.RepaintWindow();
  return 1;
}

// Undo returns 0 silently for any result of zero or less; here only kNothingToRedo stops, with a
// box, and any other result repaints and counts as done.
int Redo(Shell& shell, int, int) {
  if (model::RedoOnce(shell.chart()) == model::kNothingToRedo) {
    shell.ui().MessageBox(std::string(model::kNoRedoCaption), std::string(model::kNoRedoText),
                          platform::Buttons::Ok, platform::Icon::Error);
    return 0;
  }
  shell.RedrawToolBar();
  shell.RepaintWindow();
  return 1;
}

// Sends F12 through the key handling, so the command and the key share one path.
int Refresh(Shell& shell, int, int) {
  CancelModes(shell);
  return PressKey(shell, Qt::Key_F12) ? 1 : 0;
}

int Help(Shell& shell, int id, int) {
  const int context = id == kCmdHelpContents ? kHelpContents
                      : id == kCmdHelpTopics ? kHelpTopics
                                             : kHelpContextMenu;
  return ShowHelp(shell, context);
}

int About(Shell& shell, int, int) {
  shell.ShowAbout();
  return 1;
}

}  // namespace

void RegisterShellCommands(CommandTable& table) {
  table.Set(kCmdNewChart, NewChart);
  table.Set(kCmdExit, Exit);
  for (int id : {kCmdZoomClose, kCmdZoomNear, kCmdZoomNormal, kCmdZoomFar, kCmdZoomDistant,
                 kCmdShowAll, kCmdZoomUser}) {
    table.Set(id, Zoom);
  }
  table.Set(kCmdUndo, Undo);
  table.Set(kCmdRedo, Redo);
  table.Set(kCmdRefresh, Refresh);
  for (int id : {kCmdHelpContents, kCmdHelpTopics, kCmdHelpContextMenu}) table.Set(id, Help);
  table.Set(kCmdAbout, About);
}

std::string CommandName(Shell& shell, int id) {
  const int record = NameRecord(id);
  if (record == 0) return "Command " + std::to_string(id);
  return TextAsName(shell, record);
}

// Every '&' goes, and dots and spaces are stripped only from the end: "Save &As..." reads "Save
// As".
std::string TextAsName(Shell& shell, int record) {
  std::string name = shell.lang().LangTextUtf8(record);
  std::erase(name, '&');
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return name;
}

int ShowNotAvailable(Shell& shell, const std::string& what) {
  shell.ui().MessageBox(shell.lang().LangTextUtf8(kInformationCaption),
                        what + " is not available yet.", platform::Buttons::Ok,
                        platform::Icon::Information);
  return 0;
}

int NotAvailableYet(Shell& shell, int id, int) {
  return ShowNotAvailable(shell, CommandName(shell, id));
}

// An id above the last command leaves the menu flag and the mode untouched. For the rest, the mode
// is ended before the lookup, so even a command without a handler ends a mode that does not keep
// through it.
int ExecuteCommand(Shell& shell, int id, int param) {
  if (id > kLastCommand) return 0;
  shell.state().menuJustOpened = false;
  if (const auto mode = shell.state().mode.get(); mode && !mode->keepsThroughCommand(id)) {
    EndMode(shell);
  }
  const CommandHandler* handler = shell.commands().Find(id);
  return handler != nullptr ? (*handler)(shell, id, param) : NotAvailableYet(shell, id, param);
}

}  // namespace editor
