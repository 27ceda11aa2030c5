#include "editor/files/open_commands.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "editor/files/choose_file.h"
#include "editor/shell/caption.h"
#include "editor/shell/commands.h"
#include "editor/shell/menu_layout.h"
#include "editor/shell/modes.h"
#include "editor/shell/save_question.h"
#include "editor/shell/shell.h"
#include "model/chart.h"
#include "model/chart_targets.h"

namespace editor {
namespace {

constexpr int kMsgNoSummaryChart = 103;
constexpr int kFirstVersionWithView = 4;  // older chart files keep no zoom or view
constexpr int kWidestOpenedZoom = 60;     // a wider zoom shows the whole new chart
constexpr int kFewestColumns = 10;
constexpr int kLabelRowsAbove = 3;  // a found label is shown this many rows below the top

const model::TextRecord* TextRecordAt(const model::Chart& chart, int index) {
  if (index < 0 || index >= static_cast<int>(chart.text.texts.size())) return nullptr;
  return &chart.text.texts[static_cast<std::size_t>(index)];
}

// The view of a link to a Label or a connector target: from the cell of the Label, or of the
// connector, whose text is the link's name; false, and the view as it was, when there is none.
bool FindLinkedPlace(const model::Chart& chart, const LinkPlace& place, render::GridCell& view) {
  const int found = chart.Type3Table.FindFirst([&](const model::Type3Symbol& s) {
    const model::TextRecord* first = TextRecordAt(chart, s.textRef);
    if (!first) return false;
    if (place.kind == LinkPlace::Kind::kLabel)
      return model::LabelLinkName(first->text()) == place.name;
    if (s.kind == model::kLabel) return false;
    const model::TextRecord* second =
        first->nextRec > 0 ? TextRecordAt(chart, first->nextRec) : nullptr;
    return second != nullptr && second->text() == place.name;
  });
  if (found == 0) return false;
  const model::Type3Symbol& s = chart.Type3Table[found];
  view = {s.column, s.row - kLabelRowsAbove};
  return true;
}

// Half the rows the chart area shows, for putting a connector target halfway down.
int HalfVisibleRows(const EditorState& s) {
  const int width = s.view.clientWidth;
  const int height = s.view.clientHeight - s.view.chartTop;
  if (width <= 0 || height <= 0) return 0;
  return static_cast<int>(std::floor(s.view.ColumnsAcross * 0.5 * height / width));
}

// The tool and view of the chart an open replaces.
struct LeftPlace {
  ToolId tool = kToolLabel;
  render::GridCell view;
};

// The steps before a chart is replaced: the page-break overlay ends, and unless a connector
// jump did so already, the modes end and a modified chart asks to be saved. False when the
// user cancels, or a save the user asked for fails.
bool BeginOpen(Shell& shell, bool connectorJump, LeftPlace& left) {
  EditorState& s = shell.state();
  left = {s.currentTool, s.view.ViewOrigin};
  s.pageBreakOverlay = false;
  if (connectorJump) return true;
  CancelModes(shell);
  return ResolveUnsavedChanges(shell, kMsgSaveBeforeReplacing, SaveQuestionUse::Replacing);
}

// Loads the chart; says so when it does not load. With keepView the zoom stays.
bool Load(Shell& shell, const std::string& path, bool keepView = false) {
  if (shell.document().Open(path, keepView) == 1) return true;
  shell.messages().ShowMessage(kMsgChartNotOpened, platform::Severity::Error, platform::Buttons::Ok,
                               path);
  return false;
}

// Takes the zoom the chart was saved with and returns its saved view; charts without a view
// of their own (versions 2 and 3) open with the current zoom and view.
render::GridCell TakeSavedView(Shell& shell, const LeftPlace& left) {
  EditorState& s = shell.state();
  const model::Chart& chart = shell.chart();
  if (chart.ChartVersion < kFirstVersionWithView) return left.view;
  s.view.ColumnsAcross = chart.header.ColumnsAcross;
  s.zoomCommand = chart.header.zoomCommand;
  return {chart.header.ViewOriginColumn, chart.header.ViewOriginRow};
}

// The steps after a chart was loaded: the view goes to `view` within the grid, the caption
// names the chart, a wide zoom shows all of it, and the window repaints. `restoredTool` is the
// tool the user had before, for the opens that keep it.
int FinishOpen(Shell& shell, render::GridCell view, std::optional<ToolId> restoredTool = {}) {
  EditorState& s = shell.state();
  s.summaryShown = false;
  UpdateTitle(shell);
  if (s.view.ColumnsAcross > kWidestOpenedZoom) {
    s.view.ColumnsAcross = shell.chart().ScrollColumns + 1;
  }
  s.view.ViewOrigin = {std::max(view.column, 1), std::max(view.row, 1)};
  if (restoredTool) s.currentTool = *restoredTool;
  shell.ShowToolCursor();
  if (s.view.ColumnsAcross < kFewestColumns) {
    s.view.ColumnsAcross = kFewestColumns;
    s.zoomCommand = render::kZoomClose;
  }
  s.zoomCommand = std::max(s.zoomCommand, render::kZoomClose);
  render::SetZoom(s.view, s.view.ColumnsAcross);
  shell.CheckZoomItem(s.zoomCommand);
  shell.RepaintWindow();
  return 1;
}

// A chart opened afresh: the history starts again from it and the recent list gets it.
int FinishFreshOpen(Shell& shell, const LeftPlace& left) {
  const render::GridCell view = TakeSavedView(shell, left);
  shell.state().history.Reset(shell.document().path());
  shell.AddRecentChart(shell.document().path());
  return FinishOpen(shell, view);
}

// Leaving a summary chart reloads the chart it was made from.
int LeaveSummaryChart(Shell& shell, int, int) {
  const EditorState& s = shell.state();
  if (!s.summaryShown) {
    shell.messages().ShowMessage(kMsgNoSummaryChart, platform::Severity::Warning);
    return 0;
  }
  return ReloadChart(shell, s.summarySourcePath);
}

// Recent chart n = id - kCmdRecentFirst: line n of the prepared recent list.
int OpenRecentItem(Shell& shell, int id, int) {
  const std::string path = RecentChartLine(shell.state().WorkDir, id - kCmdRecentFirst);
  return path.empty() ? 0 : OpenRecentChart(shell, path);
}

}  // namespace

int ReloadChart(Shell& shell, const std::string& path) {
  LeftPlace left;
  if (!BeginOpen(shell, false, left) || !Load(shell, path)) return 0;
  return FinishOpen(shell, TakeSavedView(shell, left));
}

int OpenRecentChart(Shell& shell, const std::string& path) {
  LeftPlace left;
  if (!BeginOpen(shell, false, left) || !Load(shell, path)) return 0;
  return FinishFreshOpen(shell, left);
}

int OpenChartFromDialog(Shell& shell) {
  LeftPlace left;
  if (!BeginOpen(shell, false, left)) return 0;
  const ChosenFile chosen = ChooseFile(shell, kFileChartOpen, FileDialogMode::Open);
  if (!chosen.confirmed) {
    shell.messages().ShowMessage(kMsgOpenCancelled, platform::Severity::Warning);
    if (shell.state().summaryShown) {
      shell.ShowStatus(shell.lang().LangText(kSummaryStatusRecord));
    }
    return 0;
  }
  if (!Load(shell, chosen.path)) return 0;
  return FinishFreshOpen(shell, left);
}

int OpenConnectorTarget(Shell& shell, const std::string& path, render::GridCell target) {
  LeftPlace left;
  if (!BeginOpen(shell, true, left) || !Load(shell, path, true)) return 0;
  EditorState& s = shell.state();
  s.history.Advance(left.view.column, left.view.row,
                    {target.column, target.row, shell.document().path()});
  return FinishOpen(shell, ConnectorTargetView(s, target));
}

render::GridCell ConnectorTargetView(const EditorState& state, render::GridCell target) {
  return {std::max(target.column - 1, 1), std::max(target.row - HalfVisibleRows(state), 1)};
}

int OpenHistoryPlace(Shell& shell) {
  LeftPlace left;
  const NavRecord place = shell.state().history.Current();
  if (!BeginOpen(shell, false, left) || !Load(shell, place.path)) return 0;
  TakeSavedView(shell, left);
  return FinishOpen(shell, {place.column, place.row}, left.tool);
}

int OpenLinkedChart(Shell& shell, const std::string& path, const LinkPlace& place) {
  LeftPlace left;
  if (!BeginOpen(shell, false, left) || !Load(shell, path)) return 0;
  render::GridCell view = TakeSavedView(shell, left);
  const render::GridCell stored = place.kind == LinkPlace::Kind::kCell ? place.cell : left.view;
  shell.state().history.Advance(left.view.column, left.view.row,
                                {stored.column, stored.row, shell.document().path()});
  if (place.kind == LinkPlace::Kind::kCell) {
    view = place.cell;
  } else {
    FindLinkedPlace(shell.chart(), place, view);
  }
  return FinishOpen(shell, view, left.tool);
}

int StepBack(Shell& shell, int parameter) {
  EditorState& s = shell.state();
  NavHistory& history = s.history;
  if (!history.CanGoBack()) {
    shell.messages().ShowMessage(kMsgFirstInHistory, platform::Severity::Error);
    return 0;
  }
  const int from = history.position();
  const NavRecord left = history.Current();
  if (parameter == kStepFromKeyboard)
    history.SetView(from, s.view.ViewOrigin.column, s.view.ViewOrigin.row);
  history.StepBack();
  // A chart without a name cannot be loaded again: the view goes back within it.
  if (parameter == kStepFromKeyboard && left.path.empty()) {
    const NavRecord here = history.Current();
    s.view.ViewOrigin = {std::max(here.column, 1), std::max(here.row, 1)};
    shell.RepaintChartArea();
    return 1;
  }
  if (OpenHistoryPlace(shell) > 0) return 1;
  history.SetPosition(from);
  return 0;
}

int StepForward(Shell& shell, int parameter) {
  EditorState& s = shell.state();
  NavHistory& history = s.history;
  if (!history.CanGoForward()) {
    shell.messages().ShowMessage(kMsgLastInHistory, platform::Severity::Error);
    return 0;
  }
  const int from = history.position();
  if (parameter == kStepFromKeyboard)
    history.SetView(from, s.view.ViewOrigin.column, s.view.ViewOrigin.row);
  history.StepForward();
  if (OpenHistoryPlace(shell) > 0) return 1;
  history.SetPosition(from);
  return 0;
}

void RegisterOpenCommands(CommandTable& table) {
  table.Set(kCmdOpen, [](Shell& shell, int, int) { return OpenChartFromDialog(shell); });
  for (int id = kCmdRecentFirst; id <= kCmdRecentLast; ++id) table.Set(id, OpenRecentItem);
  table.Set(kCmdBack, [](Shell& shell, int, int parameter) { return StepBack(shell, parameter); });
  table.Set(kCmdForward,
            [](Shell& shell, int, int parameter) { return StepForward(shell, parameter); });
  table.Set(kCmdLeaveSummaryChart, LeaveSummaryChart);
}

}  // namespace editor
