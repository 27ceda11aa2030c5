/*
 * Connects printing to the shell: the Print command opens the dialog, and two drawing functions
 * put the title block and the page breaks on the chart view. They share the print session, whose
 * layout the dialog computes and the overlay draws.
 */
#include "editor/printing/print_dialog.h"
#include "editor/printing/print_session.h"

#include "editor/printing/chart_print.h"
#include "editor/shell/command_table.h"
#include "editor/shell/commands.h"
#include "editor/shell/modes.h"
#include "editor/shell/shell.h"
#include "render/title_block.h"

namespace editor {
namespace {

int PrintCommand(Shell& shell, PrintSession& session) {
  ExecuteCommand(shell, kCmdShowAll);
  CancelModes(shell);
  // Returns when the dialog is closed, so the tool bar is redrawn afterwards; the command gives 1
  // whether or not anything was printed.
  ShowPrintDialog(shell, session);
  shell.RedrawToolBar();
  return 1;
}

}  // namespace

void RegisterPrintCommands(CommandTable& table, PrintSession& session) {
  // The session is captured by reference and must outlive the table.
  table.Set(kCmdPrint, [&session](Shell& shell, int, int) { return PrintCommand(shell, session); });
}

void DrawViewTitleBlock(render::Canvas& canvas, Shell& shell, const PrintSession& session) {
  const render::ViewState& view = shell.state().view;
  const model::Chart& chart = shell.document().chart();
  render::DrawTitleBlock(canvas, *session.font, render::TitleBlockMode::Screen,
                         render::ScreenPaintArea(view),
                         TitleTexts(chart, shell.lang(), shell.state().shortName, 0));
}

void DrawViewPageOverlay(render::Canvas& canvas, Shell& shell, const PrintSession& session) {
  // The dialog sets this flag from the layout each time it shows its scale fields.
  if (!shell.state().pageBreakOverlay) return;
  render::DrawPageOverlay(canvas, session.layout, shell.state().view);
}

}  // namespace editor
