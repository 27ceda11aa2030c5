#pragma once
// What the commands, keys and modes of the editor act on: the chart document, the editor
// state, the texts and dialogs, and the effects they ask of the main window. The main window
// implements it; every editor part receives it by reference.
#include <string>

#include "editor/shell/chart_document.h"
#include "editor/shell/editor_state.h"
#include "gui/mouse_button.h"
#include "platform/lang_table.h"
#include "platform/messages.h"
#include "platform/ui.h"

namespace editor {

class CommandTable;

class Shell {
 public:
  virtual ~Shell() = default;

  virtual ChartDocument& document() = 0;
  model::Chart& chart() { return document().chart(); }
  virtual EditorState& state() = 0;
  virtual const platform::LangTable& lang() const = 0;
  virtual platform::Ui& ui() = 0;
  virtual platform::Messages& messages() = 0;
  virtual CommandTable& commands() = 0;

  // Marks the chart area (the client area below the tool bar) or the whole window for
  // repainting.
  virtual void RepaintChartArea() = 0;
  virtual void RepaintWindow() = 0;
  // Draws the tool bar again, with no button pressed.
  virtual void RedrawToolBar() = 0;
  // The status field in the tool bar band; text in Windows-1252. Empty clears it.
  virtual void ShowStatus(const std::string& text) = 0;
  // Shows state().currentTool: its cursor, and its tool bar button pressed.
  virtual void ShowToolCursor() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // Moves the check mark of the view menu to a zoom command.
  virtual void CheckZoomItem(int command) = 0;
  // The close request: the shut-down asks about unsaved changes and may refuse.
  virtual void RequestClose() = 0;
  virtual void ShowAbout() = 0;
  // Records a chart opened or saved under a new name in the recent chart list and rebuilds
  // the menu bar. Nothing is recorded where the list is not kept.
  virtual void AddRecentChart(const std::string& path) {}
  // A mouse button press at the pointer's position in the chart window, and
  // moving the pointer by cells (render::PointerMoveTarget).
  virtual void ClickAtPointer(gui::MouseButton button) = 0;
  virtual void MovePointerByCells(int columns, int rows) = 0;
  // Home moved the view back to the chart's start: what follows the view goes back too.
  virtual void ViewHomed() {}
  // Brings a cell a report points at into the view, four columns and rows inside its top-left
  // corner (the first column and row at least 1), with the target arrow on it at the next paint.
  virtual void ShowReportedCell(int column, int row) = 0;
};

}  // namespace editor
