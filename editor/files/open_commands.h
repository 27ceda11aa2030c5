#pragma once
// Replacing the chart in the editor with another one: open with the file dialog (command 102),
// a recent chart (99, the recent items 40 to 50), reload (98), a step through the navigation
// history (108), a connector target in another chart (100) and a text link into another chart
// (109), with Back and Forward (290, 291) around them. Each is a function with its own inputs
// around one shared sequence: ending the modes and asking about unsaved changes, loading,
// and showing the chart loaded. A chart that does not load leaves the current chart, its name
// and the view as they were (message 146); each returns 1 when a chart was opened, else 0.
#include <string>

#include "render/view_geometry.h"

namespace editor {

class Shell;
class CommandTable;
struct EditorState;

// Messages of the open family.
inline constexpr int kMsgOpenCancelled = 35;
inline constexpr int kMsgFirstInHistory = 118;
inline constexpr int kMsgLastInHistory = 119;
inline constexpr int kMsgChartNotOpened = 146;
inline constexpr int kSummaryStatusRecord = 323;

// Where a text link leads in the chart it opens.
struct LinkPlace {
  enum class Kind {
    kCell,    // the view starts at `cell`
    kLabel,   // at the Label whose first line is `name`
    kTarget,  // at the connector whose target name is `name`
  };
  Kind kind = Kind::kCell;
  render::GridCell cell{1, 1};
  std::string name;
};

// 98: loads `path` again, at the view it was saved with.
int ReloadChart(Shell& shell, const std::string& path);
// 99: opens a chart of the recent list; the history starts again from it.
int OpenRecentChart(Shell& shell, const std::string& path);
// 100: opens `path` with the connector target cell `target` one column in from the left and
// halfway down. The connector jump has ended the modes and asked about unsaved changes
// before; the place left and the target go into the history.
int OpenConnectorTarget(Shell& shell, const std::string& path, render::GridCell target);
// The view that shows a connector target cell one column in from the left and halfway down
// the chart area, each at least 1.
render::GridCell ConnectorTargetView(const EditorState& state, render::GridCell target);
// 102: opens the chart the user chooses in the file dialog; the history starts again from it.
int OpenChartFromDialog(Shell& shell);
// 108: opens the chart of the history's current place at the view stored there.
int OpenHistoryPlace(Shell& shell);
// 109: opens `path` at the place a text link names; the place left goes into the history.
int OpenLinkedChart(Shell& shell, const std::string& path, const LinkPlace& place);

// 290 and 291 (parameter: kStepFromMenu or kStepFromKeyboard).
int StepBack(Shell& shell, int parameter);
int StepForward(Shell& shell, int parameter);

// Gives the open commands of the menus (102, the recent charts, Back, Forward and leaving a
// summary chart) their handlers.
void RegisterOpenCommands(CommandTable& table);

}  // namespace editor
