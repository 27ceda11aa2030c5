// The drawing click of the icon tools (Type1 kinds) and of the row elements.
#include "model/line_edits.h"
#include "model/line_joining.h"
#include "editor/mouse/placement_steps.h"
#include "model/kind_roles.h"
#include "model/symbol_tables.h"

namespace editor {

namespace {

bool NoJoinAfter(int k) { return k == model::kFreeText || k == model::kRightBypass; }

int BypassResult(int k) {
  return k == model::kLeftBypass    ? model::kLeftBypass
         : k == model::kRightBypass ? model::kRightBypass
                                    : 1;
}

// An icon put into the horizontal line through its cell cuts the line there.
void InsertIntoLine(PlacementClick& run, int k, const model::CellHit& hit) {
  model::Chart& chart = run.chart;
  const int c = run.column(), r = run.row();
  const model::Type2Symbol line = chart.Type2Table[hit.slot];
  const int adds = model::SplitLineAdds(chart, k, hit.slot, c);
  if (!model::HasRoomFor(chart, {1, adds - 1, 0})) return;

  const model::PendingMoveState move = chart.PendingMove;
  model::SplitLineAt(chart, 1, k, hit.kind, c, r, hit.slot);
  chart.PendingMove = move;
  ReleaseForeignMove(chart, 1, k);
  model::AddType1Symbol(chart, k, model::kUnmarked, c, r, -1, -1);
  run.result.code = BypassResult(k);
  // The flow reaches a Right Bypass round the bypass, not along the line.
  if (k == model::kRightBypass) model::EraseLineCovering(chart, c, r);
  run.ChangedLine(line);
}

void PlaceNewIcon(PlacementClick& run, int k) {
  model::Chart& chart = run.chart;
  const int c = run.column(), r = run.row();
  const model::JoinPlan plan = NoJoinAfter(k) ? model::JoinPlan{} : model::PlanJoin(chart, k, c, r);
  if (!model::HasRoomFor(chart, {1, plan.Adds(), 0})) return;

  ReleaseForeignMove(chart, 1, k);
  if (model::AddType1Symbol(chart, k, model::kUnmarked, c, r, -1, -1) == 0) return;
  run.ChangedCell(c, r);
  run.result.code = BypassResult(k);
  if (!NoJoinAfter(k)) Join(run, k, c, r);
}

// Lifting an icon: it is removed while the pending move names its slot, so that the next
// icon of its kind placed takes over its texts, note and colour.
void LiftIcon(PlacementClick& run, const model::CellHit& hit) {
  model::Chart& chart = run.chart;
  const model::Type1Symbol icon = chart.Type1Table[hit.slot];
  chart.PendingMove = {1, hit.slot};
  model::RemoveType1Symbol(chart, hit.slot);
  run.ChangedCell(icon.column, icon.row);
}

}  // namespace

void PlaceIcon(PlacementClick& run, int k, const model::CellHit& hit) {
  if (hit.kind == model::kNoKind) {
    PlaceNewIcon(run, k);
  } else if (model::IsHorizontalLine(hit.kind)) {
    InsertIntoLine(run, k, hit);
  } else if (hit.kind == k ||
             (k == model::kFreeText && hit.kind == model::kFreeTextDeletedOnPrint)) {
    LiftIcon(run, hit);
  }
}

namespace {

void LiftRowElement(PlacementClick& run, int slot) {
  model::Chart& chart = run.chart;
  run.ChangedElement(chart.Type3Table[slot]);
  chart.PendingMove = {3, slot};
  model::RemoveType3Symbol(chart, slot);
}

// A line that reaches the element's first column from the left: a Label always starts a row,
// so the line gives up the element's columns and goes on after it; a Connector ends the line
// there; a Stop/Start interrupts it.
void CutLineReachingElement(PlacementClick& run, int k, int slot) {
  model::Chart& chart = run.chart;
  const int c = run.column(), r = run.row();
  const model::Type2Symbol line = chart.Type2Table[slot];
  run.ChangedLine(line);
  if (k == model::kLabel) {
    model::StartLineAt(chart, slot, c + 2);
  } else if (k == model::kConnector) {
    model::EndLineAt(chart, slot, c);
  } else {
    model::EndLineAt(chart, slot, c);
    if (line.column2 > c + 2) {
      model::AddType2Symbol(chart, line.kind, line.attr, c + 2, r, line.column2, r, -1, -1);
    }
  }
}

// Lines starting within the element's first two columns give way: those ending within it go,
// one reaching beyond it starts after it.
void ClearLinesUnderElement(PlacementClick& run, const model::PlacementCheck& check) {
  model::Chart& chart = run.chart;
  const int c = run.column();
  for (int k = 0; k < 2; ++k) {
    const int slot = check.lineSlots[k];
    if (slot == 0 || !model::LineCoversCell(chart, slot, c + k, run.row())) continue;
    const model::Type2Symbol line = chart.Type2Table[slot];
    if (line.column1 < c) continue;
    run.ChangedLine(line);
    if (line.column2 <= c + 2) {
      model::RemoveType2Symbol(chart, slot);
    } else {
      model::StartLineAt(chart, slot, c + 2);
    }
  }
  run.Changed(c, run.row(), c + 2, run.row());
}

// Lines the room making adds again; each is removed first.
int RoomAdds(const model::Chart& chart, int k, int c, const model::PlacementCheck& check) {
  const int left = check.lineSlots[0];
  if (left == 0 || chart.Type2Table[left].column1 >= c) return 1;
  return k == model::kStopStart ? 2 : 1;
}

}  // namespace

void PlaceRowElement(PlacementClick& run, int k) {
  model::Chart& chart = run.chart;
  const int c = run.column(), r = run.row();
  model::PlacementCheck check;
  const int status = model::IsPlacementBlocked(chart, c, r, k, &check);
  if (status == 2) {
    LiftRowElement(run, check.sameKindSlot);
    return;
  }
  if (status != 0) return;

  const model::JoinPlan plan =
      k == model::kLabel ? model::JoinPlan{} : model::PlanJoin(chart, k, c, r);
  // A line is removed before it is added again, so it frees its own slot first.
  if (!model::HasRoomFor(chart, {0, RoomAdds(chart, k, c, check) - 1 + plan.Adds(), 1})) return;

  const int left = check.lineSlots[0];
  if (left != 0 && chart.Type2Table[left].column1 < c) {
    CutLineReachingElement(run, k, left);
  } else {
    ClearLinesUnderElement(run, check);
  }
  ReleaseForeignMove(chart, 3, k);
  if (k != model::kLabel) {
    // The branch Alternative a join may add would end the move of the element.
    const model::PendingMoveState move = chart.PendingMove;
    Join(run, k, c, r);
    chart.PendingMove = move;
  }
  const int slot = model::AddType3Symbol(chart, k, model::kUnmarked, c, r, c + 2, r, -1, -1);
  chart.movedColourIndex = 0;
  if (slot == 0) return;
  if (chart.Type3Table[slot].textRef >= 0) chart.PendingMove = {};
  run.ChangedElement(chart.Type3Table[slot]);
}

}  // namespace editor
