#pragma once
// The editor's printing for the run: the layout, the choices of the PRINT dialog and the
// printer chosen, kept from one print dialog to the next; and the print command.
#include <memory>

#include "platform/ui.h"
#include "render/print_layout.h"
#include "render/print_preferences.h"
#include "render/render_state.h"
#include "render/vector_font.h"

namespace editor {

class CommandTable;
class Shell;

// How symbol and line colours print.
enum class LineColours : int { Black = 0, Colour = 1, Highlighter = 2 };

struct PrintSession {
  // The program's font and drawing flags, which the print jobs draw with.
  const render::VectorFont* font = nullptr;
  render::RenderState* renderState = nullptr;

  render::PrintLayout layout;
  render::PrintPreferences preferences;
  render::PageSelection selection;
  bool wholeChart = true;
  LineColours lineColours = LineColours::Colour;
  std::unique_ptr<platform::PrintJob> printer;  // none until the print dialog chose one
  platform::PrintSettings printerSettings;
};

// Command 105: Show All, the pending modes ended, then the PRINT dialog.
void RegisterPrintCommands(CommandTable& table, PrintSession& session);

// The chart view's part of printing, drawn by the main window's repaint: the title block
// while the view shows the chart's top-left corner, and the dotted page boundaries.
void DrawViewTitleBlock(render::Canvas& canvas, Shell& shell, const PrintSession& session);
void DrawViewPageOverlay(render::Canvas& canvas, Shell& shell, const PrintSession& session);

}  // namespace editor
