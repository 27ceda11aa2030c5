/*
 * Connects mouse clicks and one command to the connector dialogs, jumps and text links. Install
 * hands out callbacks into this object; a click that hit a Connector goes to the connector code,
 * and another goes to the text dialog or the text link under the pointer. The dialogs and jumps
 * share one session, so a name proposed by one click is still there at a later one.
 */
#include "editor/connectors/connector_feature.h"

#include "editor/connectors/connector_dialogs.h"
#include "editor/connectors/connector_jump.h"
#include "editor/connectors/go_to_grid.h"
#include "editor/connectors/text_links.h"
#include "editor/mouse/chart_mouse.h"
#include "editor/shell/command_ids.h"
#include "editor/shell/command_table.h"
#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog.h"
#include "model/symbols.h"

namespace editor {

// context_ refers to session_ in this same object, so a copy would still use the original's
// session.
ConnectorFeature::ConnectorFeature(Shell& shell, TextDialogSession& textDialogs, QWidget* parent,
                                   std::function<void(render::GridCell)> flash)
    : shell_(shell),
      textDialogs_(textDialogs),
      context_{shell, session_, parent},
      flash_(std::move(flash)) {}

// The callbacks capture this, so the feature must outlive any use of them by the table and the
// mouse.
void ConnectorFeature::Install(CommandTable& table, ChartMouse& mouse) {
  mouse.SetToolPress(kToolPointer, [this](const std::optional<model::CellHit>& hit,
                                          const ClickCell&) { OpenSymbolAt(hit); });
  mouse.SetToolPress(kToolGoToConnector,
                     [this](const std::optional<model::CellHit>& hit, const ClickCell& click) {
                       GoToAt(hit, click);
                     });
  table.Set(kCmdGoToGrid, [this](Shell& shell, int, int) {
    GoToGrid(shell, context_.parent, flash_);
    shell.RepaintWindow();
    return 1;
  });
}

bool ConnectorFeature::OpenSymbolAt(const std::optional<model::CellHit>& hit) {
  if (!hit) return false;
  if (hit->kind == model::kConnector) {
    // The result is not used: the chart area is repainted after Cancel too.
    EditConnector(context_, hit->slot, model::ConnectorRoleOf(shell_.chart(), hit->slot));
    shell_.RepaintChartArea();
  } else {
    OpenPressedSymbolTexts(shell_, textDialogs_, context_.parent, hit->kind, hit->slot);
  }
  return true;
}

void ConnectorFeature::GoToAt(const std::optional<model::CellHit>& hit, const ClickCell& click) {
  if (hit && hit->kind == model::kConnector) {
    JumpFromConnector(context_, hit->slot);
  } else {
    LinkAtPoint(shell_, click.x, click.y);
  }
}

}  // namespace editor
