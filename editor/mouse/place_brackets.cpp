// The three-click brackets: the first click gives the tick row, the second and third the
// ends of the vertical run. A first click on a bracket of the tool's kind deletes it and
// keeps its colour for the next one.
#include "model/line_edits.h"
#include "model/line_joining.h"
#include "editor/mouse/placement_steps.h"
#include "model/kind_roles.h"
#include "model/symbol_tables.h"
#include "render/palette.h"

namespace editor {

namespace {

int& BracketColour(PlacementState& p, int k) {
  return k == model::kOpeningBracket ? p.openingBracketColour : p.closingBracketColour;
}

platform::Pen BracketPen(int attr) { return render::Palette{}.PenOf(model::ColourIndex(attr)); }

void BracketFirstClick(PlacementClick& run, int k) {
  PlacementState& p = run.placement;
  const int c = run.column(), r = run.row();
  model::CellHit hit;
  run.Hit(c, r, k, hit);
  p.startHitKind = model::kNoKind;
  if (hit.kind == k) {
    const model::Type3Symbol& bracket = run.chart.Type3Table[hit.slot];
    run.ChangedElement(bracket);
    BracketColour(p, k) = bracket.attr;
    model::RemoveType3Symbol(run.chart, hit.slot);
    return;
  }
  if (hit.kind != model::kNoKind && !model::IsHorizontalLine(hit.kind)) return;
  if (model::IsHorizontalLine(hit.kind)) run.Show(EraseSpanStroke(run.view(), c, c, r, 1));
  p.startColumn = c;
  p.startRow = r;
  const platform::PointF centre = CellCentre(run.view(), c, r);
  p.startX = centre.x;
  p.startY = centre.y;
  p.startHitKind = hit.kind;
  p.startHitSlot = hit.slot;
  p.step = 1;
  const bool opening = k == model::kOpeningBracket;
  run.Show(CentreLineStroke(run.view(), c, r, opening ? -0.25 : 0, opening ? 0 : 0.25,
                            BracketPen(BracketColour(p, k))));
}

void BracketSecondClick(PlacementClick& run, int k) {
  PlacementState& p = run.placement;
  p.secondRow = run.row();
  if (IsColumnRunBlocked(run.chart, run.click, p.startColumn, p.startRow, run.row())) {
    p.step = 0;
    run.RepaintAll();
    return;
  }
  // The start is taken from the start row in the current view, which may have scrolled.
  const double startY = CellCentre(run.view(), p.startColumn, p.startRow).y;
  const double x = CellCentre(run.view(), p.startColumn, p.startRow).x;
  run.Show(BracketRun(run.view(), x, startY, run.row(), k == model::kOpeningBracket,
                      BracketPen(BracketColour(p, k))));
  p.step = 2;
}

// The horizontal line the first click found at the start cell, if it is still there.
int StartLine(const PlacementClick& run) {
  const PlacementState& p = run.placement;
  if (!model::IsHorizontalLine(p.startHitKind)) return 0;
  if (model::LineCoversCell(run.chart, p.startHitSlot, p.startColumn, p.startRow)) {
    return p.startHitSlot;
  }
  return model::FindHorizontalLineCovering(run.chart, p.startColumn, p.startRow);
}

// A Closing Bracket cuts the line it stands on: the part left of it ends there, the part
// from it on goes on as a line of its own, with the line's text.
void CutLineAtClosingBracket(PlacementClick& run, int slot) {
  const PlacementState& p = run.placement;
  const model::Type2Symbol line = run.chart.Type2Table[slot];
  const int sc = p.startColumn;
  run.ChangedLine(line);
  if (line.column2 <= sc) return;
  model::RespanLine(run.chart, slot, line.column1, sc, false);
  model::AddType2Symbol(run.chart, line.kind, line.attr, sc, line.row1, line.column2, line.row1,
                 line.textRef, line.noteRef);
}

void BracketThirdClick(PlacementClick& run, int k) {
  PlacementState& p = run.placement;
  const int sc = p.startColumn, sr = p.startRow, r = run.row();
  if (IsColumnRunBlocked(run.chart, run.click, sc, sr, r)) {
    run.RepaintAll();
    return;
  }
  const int colour = BracketColour(p, k);
  const int line = StartLine(run);
  const int lineAdds =
      line ? (k == model::kClosingBracket ? 1 : 0) : model::PlanJoin(run.chart, k, sc, sr).Adds();
  if (!model::HasRoomFor(run.chart, {0, lineAdds, 1})) return;

  ReleaseForeignMove(run.chart, 3, k);
  const int slot = model::AddType3Symbol(run.chart, k, colour, sc, sr, p.secondRow, r, -1, -1);
  if (slot == 0) return;
  run.ChangedElement(run.chart.Type3Table[slot]);
  if (p.secondRow == sr && r < sr) run.RepaintAll();

  if (line == 0) {
    if (k == model::kOpeningBracket) Join(run, k, sc, sr, colour);
    return;
  }
  run.RepaintAll();
  if (k == model::kOpeningBracket) {
    run.ChangedLine(run.chart.Type2Table[line]);
    model::EndLineAt(run.chart, line, sc);
  } else {
    CutLineAtClosingBracket(run, line);
  }
}

}  // namespace

void PlaceBracket(PlacementClick& run, int k) {
  PlacementState& p = run.placement;
  switch (p.step) {
    case 0: BracketFirstClick(run, k); break;
    case 1: BracketSecondClick(run, k); break;
    default:
      BracketThirdClick(run, k);
      BracketColour(p, k) = model::kUnmarked;
      p.step = 0;
      break;
  }
}

}  // namespace editor
