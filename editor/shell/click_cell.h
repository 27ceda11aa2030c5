#pragma once
// Where a press landed: the client pixel, the nearest grid cell and the pointer's offsets
// from that cell's centre. Every click handler of the editor takes one.
#include <optional>

#include "model/symbol_queries.h"
#include "platform/surface.h"
#include "render/view_geometry.h"

namespace model {
struct Chart;
}

namespace editor {

struct ClickCell {
  int x = 0;  // client pixel
  int y = 0;
  int column = 1;
  int row = 1;
  float fx = 0;  // offsets from the cell centre in cells, -0.5 to 0.5, x right, y down
  float fy = 0;
  // |fx| > 0.3 as the pointer found it. It is also the alternative pointer flag that the
  // hit test reads: while set, an Effect's lower end and a line between columns are not
  // looked for first. The handlers clear or set it as their tools need.
  bool betweenColumns = false;
};

// The press at a client point; nothing when the point lies at or past the last usable
// column or row (render::PointToCell).
std::optional<ClickCell> ClickAt(const render::ViewState& view, int x, int y);

// A button press in the chart area: its client point and, inside the usable grid, its cell.
struct PointerPress {
  int x = 0;
  int y = 0;
  std::optional<ClickCell> cell;
};
PointerPress PressAt(const render::ViewState& view, int x, int y);

// A press at (fx, fy) from the centre of a cell, for callers that name a cell: the keyboard
// and tests.
ClickCell ClickInCell(const render::ViewState& view, int column, int row, float fx = 0,
                      float fy = 0);

// The client pixel of a cell's centre.
platform::PointF CellCentre(const render::ViewState& view, int column, int row);

// model::HitTestCell at (column, row) with the click's offsets and alternative pointer flag.
int HitAt(const model::Chart& chart, const ClickCell& click, int column, int row, int toolKind,
          model::CellHit& hit);

// HitAt for the presses that act on the symbol of a cell (an icon tool's click, the pointer):
// in a cell that holds an icon the press means the icon, also off its centre, where HitAt
// gives the horizontal line through the cell. So a cell never takes a second icon, and the
// pointer opens the icon's text rather than the line's.
int SymbolHitAt(const model::Chart& chart, const ClickCell& click, int column, int row,
                int toolKind, model::CellHit& hit);

}  // namespace editor
