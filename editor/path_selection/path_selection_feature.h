#pragma once
// The path selections in the editor: the Reports menu's playscript selection window (command
// 170, layout PLAYSEL) and data analysis window (command 174, layout DATASEL), the clicks in
// the chart they start, and the selection itself (model::PathSelection), which lives as long as
// the editor and follows the chart through a save's reload. The reports build on it.
#include <memory>
#include <optional>

#include "editor/playscript/playscript_reports.h"
#include "editor/shell/click_cell.h"
#include "editor/shell/tool_id.h"
#include "model/path_selection.h"
#include "platform/ui.h"

class QWidget;

namespace editor {

class CommandTable;
class SelectionWindow;
class Shell;

class PathSelectionFeature {
 public:
  // The windows are made, hidden, on first use as children of `windowParent`.
  PathSelectionFeature(Shell& shell, QWidget* windowParent);
  ~PathSelectionFeature();

  // Gives commands 170 and 174 their handlers.
  void RegisterCommands(CommandTable& table);

  // The selection; made on first use, with its path files in WorkDir.
  model::PathSelection& selection();
  // The windows; null until first shown.
  SelectionWindow* playscriptWindow() const { return playscriptWindow_; }
  SelectionWindow* dataWindow() const { return dataWindow_; }

  // A press in the chart while the selection takes the clicks: the selection's messages are
  // shown (questions answered), the cursor follows what the next click does, the chart is
  // repainted.
  void Click(const ClickCell& click);
  // The tool, and so the cursor, and the help context of the selection's next click.
  ToolId ClickTool() const;
  int ClickHelpContext() const;

 private:
  int ShowPlayscriptWindow();
  int ShowDataWindow();
  // The window's Close: the clicks end, the path is unmarked, the window hides.
  void CloseWindow(SelectionWindow* window);

  // The buttons.
  void SelectPlayscript();
  void Exclude();
  void PrintPlayscript();
  void ReprintPlayscript();
  void BuildMultiPathPlayscript();
  void SelectDataPath();
  // The single-path data report over the data path; the selection ends once it is shown.
  void CreateSinglePathReport();
  void PickStart(int helpContext);
  void PickEnd(int helpContext);
  // Whether the playscript program is there; if not, says so as command 170 does.
  bool PlayscriptProgramThere();
  void NotAvailable(int record);

  // Shows the messages of a click or a start; a question's answer goes back to the selection.
  void Tell(model::SelectionMessage message);
  // Makes the clicks in the chart go to the selection while it takes them, and ends that when
  // it does not.
  void FollowClick();
  void ChartReplaced(const model::SlotMap* carried);

  Shell& shell_;
  QWidget* windowParent_;
  PlayscriptReports playscript_;
  std::optional<model::PathSelection> selection_;
  SelectionWindow* playscriptWindow_ = nullptr;
  SelectionWindow* dataWindow_ = nullptr;
  int pickHelpContext_ = 0;
  // The printer the reports were last printed on.
  platform::PrintSettings reportPrinter_;
};

}  // namespace editor
