/*
 * Handles the editor window for the text tools: it enlarges the view for the length of a run,
 * frames the symbol in question, places the prompt and writes changed texts to the model. All of
 * it works on the single ViewState in the shell's state, which ToolView copies before changing it.
 * ShowPlace moves the origin freely during a run, relying on that copy for the way back.
 */
#include "editor/text_tools/text_tool_view.h"

#include <QDialog>
#include <algorithm>
#include <array>

#include "editor/shell/shell.h"
#include "editor/text_dialogs/text_dialog_parts.h"
#include "gui/chart_widget.h"
#include "model/grid_pos.h"
#include "model/kinds.h"
#include "model/notes.h"
#include "model/text_placement.h"
#include "model/undo_journal.h"
#include "render/pens.h"

namespace editor {
namespace {

constexpr int kToolColumns = 10;
constexpr int kHighlightWidth = 2;
constexpr int kPromptMargin = 40;  // pixels between the prompt and the window's corner

}  // namespace

// The copy in the initializer list is taken before the body changes the zoom; in the other order
// the user's setting would be lost.
ToolView::ToolView(Shell& shell) : shell_(shell), kept_(shell.state().view) {
  render::ViewState& view = shell_.state().view;
  render::SetZoom(view, kToolColumns);
  view.ColumnsAcross = kToolColumns;
}

// Puts back the origin and the column count, then derives the zoom from that count and brings the
// scroll bars into line. It doesn't repaint; the caller does that afterwards.
ToolView::~ToolView() {
  render::ViewState& view = shell_.state().view;
  view.ViewOrigin = kept_.ViewOrigin;
  view.ColumnsAcross = kept_.ColumnsAcross;
  render::SetZoom(view, view.ColumnsAcross);
  render::UpdateScrollBars(view, shell_.chart());
}

std::string Location(Shell& shell, const reports::TextPlace& place) {
  if (place.kind == 0 && place.column == 0 && place.row == 0) return {};
  return model::KindName(shell.chart(), place.kind) + " at " + model::FormatGridPos(place.row) +
         " " + std::to_string(place.column);
}

void ShowPlace(Shell& shell, gui::ChartWidget& view, const reports::TextPlace& place,
               int statusRecord) {
  render::ViewState& state = shell.state().view;
  // Leaves one cell of surroundings above and to the left, but never goes below 1: column 12 gives
  // origin 11, column 1 stays at 1.
  state.ViewOrigin = {std::max(place.column - 1, 1), std::max(place.viewRow - 1, 1)};
  render::UpdateScrollBars(state, shell.chart());
  shell.RepaintWindow();
  shell.ShowStatus(shell.lang().LangText(statusRecord));
  const render::ViewState& shown = shell.state().view;
  const double cell = shown.cellSize;
  // Cells are measured from the origin, then cut to whole pixels: column 12 with origin 11 and a
  // cell of 38.5 gives 38. The frame is drawn after the repaint, which would otherwise paint over
  // it.
  const int left = static_cast<int>((place.column - shown.ViewOrigin.column) * cell);
  const int top = shown.chartTop + static_cast<int>((place.row - shown.ViewOrigin.row) * cell);
  view.DrawOnView([&](render::Canvas& canvas) {
    platform::Surface& surface = canvas.surface();
    surface.SetPen({render::kBlue, kHighlightWidth});
    surface.SetBrush({platform::kWhite, true});
    surface.Rectangle({left, top, left + static_cast<int>(cell), top + static_cast<int>(cell)});
  });
}

void PlaceBesideSymbol(QDialog& dialog, const gui::ChartWidget& view) {
  // The size must be settled first, since the position is worked out from it. With a window from x
  // 100 to 900, a prompt 500 wide goes to 360; one 900 wide would land at -40 and is held at 100.
  dialog.adjustSize();
  const QWidget* window = view.window();
  const QPoint origin = window->mapToGlobal(QPoint(0, 0));
  const QPoint corner = window->mapToGlobal(QPoint(window->width(), window->height()));
  dialog.move(std::max(origin.x(), corner.x() - dialog.width() - kPromptMargin),
              std::max(origin.y(), corner.y() - dialog.height() - kPromptMargin));
}

void StoreToolLines(Shell& shell, const reports::TextPlace& place,
                    const std::vector<model::TextRecord>& lines) {
  model::Chart& chart = shell.chart();
  // The journal needs the old text, so this must come before the new text is stored.
  model::RecordTextBefore(chart, place.kind, place.slot);
  // The store takes a fixed number of lines. Fewer lines leave the rest as empty records, and
  // lines beyond kWorkingLines are dropped.
  std::array<model::TextRecord, model::kWorkingLines> working{};
  const std::size_t count = std::min<std::size_t>(lines.size(), working.size());
  std::copy_n(lines.begin(), count, working.begin());
  StoreEditedText(chart, place.kind, place.slot, model::kPlaceUnchanged, working);
}

// A note is found by table and slot instead of kind and slot, and no journal entry is made here.
void StoreToolNote(Shell& shell, const reports::TextPlace& place, const std::string& note) {
  model::WriteNoteString(shell.chart(), place.table, place.slot, note);
}

}  // namespace editor
