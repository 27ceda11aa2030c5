#pragma once
// The connector and navigation feature in the editor's window: the pointer tool's click on a
// symbol (OpenSymbolAt), the go-to tool's click on a GOTO connector or a text link, and the
// go-to-grid command.
#include <functional>
#include <optional>

#include "editor/connectors/connector_session.h"
#include "model/symbol_queries.h"
#include "render/view_geometry.h"

class QWidget;

namespace editor {

class ChartMouse;
class CommandTable;
class Shell;
struct ClickCell;
struct TextDialogSession;

class ConnectorFeature {
 public:
  // `flash` marks a cell for the next repaint to flash; `parent` owns the dialogs.
  ConnectorFeature(Shell& shell, TextDialogSession& textDialogs, QWidget* parent,
                   std::function<void(render::GridCell)> flash);

  // Gives the pointer and go-to tools their presses and registers go-to-grid (165).
  void Install(CommandTable& table, ChartMouse& mouse);

  // The pointer tool's click: a Connector opens its connector dialog, any other symbol its
  // text dialog; the chart area repaints after. False when no symbol was hit.
  bool OpenSymbolAt(const std::optional<model::CellHit>& hit);
  // The go-to tool's click: a Connector jumps to its target; elsewhere a text link under the
  // pointer is followed.
  void GoToAt(const std::optional<model::CellHit>& hit, const ClickCell& click);

 private:
  Shell& shell_;
  TextDialogSession& textDialogs_;
  ConnectorSession session_;
  ConnectorContext context_;
  std::function<void(render::GridCell)> flash_;
};

}  // namespace editor
