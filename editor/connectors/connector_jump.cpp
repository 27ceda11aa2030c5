/*
 * Checks that the connector is a GOTO, has unsaved changes dealt with, finds the target's cell
 * through ListTargets, and only then moves the view or opens the other chart. In that order a
 * refusal or a failed lookup leaves the view alone. Names stay in chart bytes until LinkedFile
 * turns them into a path.
 */
#include "editor/connectors/connector_jump.h"

#include "editor/connectors/connector_session.h"
#include "editor/connectors/linked_files.h"
#include "editor/connectors/list_targets.h"
#include "editor/files/open_commands.h"
#include "editor/shell/save_question.h"
#include "editor/shell/shell.h"
#include "model/chart_paths.h"
#include "model/connector_texts.h"
#include "platform/codepage.h"

namespace editor {
namespace {

constexpr int kMsgTargetConnector = 45;
constexpr int kMsgNotSetUp = 46;

// A jump within the chart: the place left and the target's view go into the history.
int JumpWithinChart(Shell& shell, render::GridCell target) {
  EditorState& s = shell.state();
  const render::GridCell view = ConnectorTargetView(s, target);
  // The old origin is recorded before the next statement overwrites it.
  s.history.Advance(s.view.ViewOrigin.column, s.view.ViewOrigin.row,
                    {view.column, view.row, shell.document().path()});
  s.view.ViewOrigin = view;
  shell.ShowToolCursor();
  shell.RepaintWindow();
  return 1;
}

}  // namespace

int JumpFromConnector(ConnectorContext& context, int slot) {
  Shell& shell = context.shell;
  const model::ConnectorData data = model::ReadConnectorData(shell.chart(), slot);
  if (data.kind == model::ConnectorData::Kind::kTarget) {
    shell.messages().ShowMessage(kMsgTargetConnector, platform::Severity::Error);
    return 0;
  }
  if (data.kind != model::ConnectorData::Kind::kGoTo) {
    shell.messages().ShowMessage(kMsgNotSetUp, platform::Severity::Error);
    return 0;
  }
  if (!ResolveUnsavedChanges(shell, kMsgSaveBeforeReplacing, SaveQuestionUse::Replacing)) {
    return 0;
  }
  // The chart may have got its name from the save just asked for.
  const std::string own = shell.document().path();
  std::string directory = data.folder;
  std::string file = data.file;
  // Without a folder, the file is looked for in this chart's folder; with neither given, the
  // connector means this chart.
  if (directory.empty()) {
    directory = platform::Utf8ToCp1252(std::string(model::DirectoryPart(own)));
    if (file.empty()) file = platform::Utf8ToCp1252(std::string(model::FileNamePart(own)));
  }
  const TargetList found = ListTargets(context, directory, file, {true, data.targetName});
  // kTargetMissingPlaceIt has to be above zero, or the step that selects the Connector tool would
  // not be reached.
  if (found.result <= 0) return 0;
  const std::string path = LinkedFile(own, directory + file);
  // An empty path, as for a chart that has no name yet, stays within this chart.
  const int jumped = !path.empty() && !SameFile(path, own)
                         ? OpenConnectorTarget(shell, path, found.cell)
                         : JumpWithinChart(shell, found.cell);
  if (jumped > 0 && found.result == kTargetMissingPlaceIt) {
    // The user places the missing target, whose dialog proposes its name.
    EditorState& s = shell.state();
    s.currentTool = s.lastSymbolTool = s.placementTool = kToolConnector;
    // JumpWithinChart showed the cursor before the tool changed, so it is shown again.
    shell.ShowToolCursor();
  }
  return jumped;
}

}  // namespace editor
