/*
 * Converts between client pixels and grid cells, and asks the model what lies under a click.
 * Presses from the pointer go from pixel to cell through ClickAt, while callers that name a cell
 * go the other way through ClickInCell, and both give the same ClickCell. HitAt and SymbolHitAt
 * then take that click with a cell of the caller's choosing, which need not be the click's own.
 */
#include "editor/shell/click_cell.h"

#include <cmath>

#include "model/kind_roles.h"

namespace editor {

std::optional<ClickCell> ClickAt(const render::ViewState& view, int x, int y) {
  render::CellPoint point;
  if (!render::PointToCell(view, x, y, point)) return std::nullopt;
  ClickCell click;
  click.x = x;
  click.y = y;
  click.column = point.column;
  click.row = point.row;
  click.fx = static_cast<float>(point.fx);
  click.fy = static_cast<float>(point.fy);
  click.betweenColumns = point.betweenColumns;
  return click;
}

PointerPress PressAt(const render::ViewState& view, int x, int y) {
  return {x, y, ClickAt(view, x, y)};
}

ClickCell ClickInCell(const render::ViewState& view, int column, int row, float fx, float fy) {
  const platform::PointF centre = CellCentre(view, column, row);
  ClickCell click;
  // The offsets are fractions of a cell: with a centre at x 60, cells of 40 pixels and fx 0.25,
  // the pixel is 70.
  click.x = static_cast<int>(std::lround(centre.x + fx * view.cellSize));
  click.y = static_cast<int>(std::lround(centre.y + fy * view.cellSize));
  click.column = column;
  click.row = row;
  click.fx = fx;
  click.fy = fy;
  click.betweenColumns = fx > 0.3f || fx < -0.3f;
  return click;
}

platform::PointF CellCentre(const render::ViewState& view, int column, int row) {
  // Half a cell is added to reach the centre: column 2 with the origin at column 1 and cells of 40
  // pixels gives 1.5 * 40 = 60. Only y is shifted, by the chart area's top.
  return {(column - view.ViewOrigin.column + 0.5) * view.cellSize,
          (row - view.ViewOrigin.row + 0.5) * view.cellSize + view.chartTop};
}

int HitAt(const model::Chart& chart, const ClickCell& click, int column, int row, int toolKind,
          model::CellHit& hit) {
  return model::HitTestCell(chart, column, row, click.fx, click.fy, toolKind, hit,
                            click.betweenColumns);
}

int SymbolHitAt(const model::Chart& chart, const ClickCell& click, int column, int row,
                int toolKind, model::CellHit& hit) {
  const int found = HitAt(chart, click, column, row, toolKind, hit);
  if (found == 0 || !model::IsHorizontalLine(hit.kind)) return found;
  int slot = 0;
  const int kind = model::FindType1At(chart, column, row, &slot);
  // Slot 0 means the cell holds no icon, so the line that was hit stands.
  if (slot == 0) return found;
  hit = {kind, slot, 1};
  return 1;
}

}  // namespace editor
