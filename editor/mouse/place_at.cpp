#include "editor/mouse/place_at.h"

#include <algorithm>

#include "model/line_joining.h"
#include "editor/mouse/placement_steps.h"
#include "model/kind_roles.h"
#include "model/kinds.h"
#include "model/symbol_queries.h"
#include "model/undo_journal.h"

namespace editor {

namespace {

constexpr int kBranchCellTaken = 100;
constexpr int kRunMeetsLine = 27;

bool IsIconKind(int k) { return model::KindTableMap(k) == 1; }
bool IsTwoClickLine(int k) { return k >= model::kEffect && k <= model::kDottedRejoin; }
bool IsBranchTool(int k) { return k >= model::kAlternative && k <= model::kDottedLine; }

// The colour of the symbol a hit names, as an unmarked attribute.
int HitColourAttr(const model::Chart& chart, const model::CellHit& hit) {
  const std::uint8_t attr =
      model::WithTableOfKind(chart, hit.kind, model::kUnmarked,
                             [&](const auto& table) { return table[hit.slot].attr; });
  return model::WithColour(model::kUnmarked, model::ColourIndex(attr));
}

// A click on another symbol's own cell connects that symbol to the flow on its left instead
// of placing anything.
bool JoinsHitSymbol(const model::Chart& chart, int k, int row, bool found,
                    const model::CellHit& hit) {
  if (!found) return false;
  const bool startsOnIt = hit.part == 1 && hit.kind != k && !model::IsHorizontalLine(hit.kind) &&
                          !IsBranchTool(k) && hit.kind != model::kFreeText &&
                          hit.kind != model::kFreeTextDeletedOnPrint &&
                          hit.kind != model::kRightBypass;
  if (startsOnIt) return true;
  if (!(IsIconKind(k) || k == model::kLabel)) return false;
  if (hit.kind == model::kClosingBracket) return true;
  return hit.kind == model::kOpeningBracket && chart.Type3Table[hit.slot].row == row;
}

void JoinHitSymbol(PlacementClick& run, const model::CellHit& hit) {
  const model::JoinPlan plan = model::PlanJoin(run.chart, model::kNoKind, run.column(), run.row());
  if (!model::HasRoomFor(run.chart, {0, plan.Adds(), 0})) return;
  Join(run, model::kNoKind, run.column(), run.row(), HitColourAttr(run.chart, hit));
}

}  // namespace

void PlacementClick::Changed(int c1, int r1, int c2, int r2) {
  if (c1 > c2) std::swap(c1, c2);
  if (r1 > r2) std::swap(r1, r2);
  if (!changed_) {
    column1_ = c1, row1_ = r1, column2_ = c2, row2_ = r2;
    changed_ = true;
    return;
  }
  column1_ = std::min(column1_, c1);
  row1_ = std::min(row1_, r1);
  column2_ = std::max(column2_, c2);
  row2_ = std::max(row2_, r2);
}

void PlacementClick::ChangedLine(const model::Type2Symbol& line) {
  Changed(line.column1, line.row1, line.column2, line.row2);
}

void PlacementClick::ChangedElement(const model::Type3Symbol& element) {
  if (model::IsBracket(element.kind)) {
    Changed(element.column, element.topRow, element.column, element.bottomRow);
  } else {
    Changed(element.column, element.row, element.column + 2, element.row);
  }
}

void PlacementClick::Message(int number, std::string_view insert) {
  chart.messages->ShowMessage(number, platform::Severity::Error, platform::Buttons::Ok, insert);
}

void PlacementClick::Finish() {
  if (changed_) display.RepaintCells(column1_, row1_, column2_, row2_);
}

namespace {

// Whether the pending move of the table lifted a symbol that a placement of kind k takes over.
bool MovesKind(const model::Chart& chart, int table, int k) {
  const model::PendingMoveState& move = chart.PendingMove;
  if (move.mode == 0 || move.mode != table) return false;
  const int none = model::kNoKind;
  const int lifted = model::WithTable(chart, table, none, [&](const auto& t) {
    return t.IsRecordSlot(move.slot) ? t[move.slot].kind : none;
  });
  return lifted == k || (model::IsFreeTextAnchor(lifted) && model::IsFreeTextAnchor(k));
}

// The journal record of the lift that a placement of kind k would complete: the removal of
// the lifted symbol when it is the last change; -1 otherwise.
int LiftCompletedBy(const model::Chart& chart, int k) {
  const int table = IsIconKind(k) ? 1 : model::IsRowElement(k) ? 3 : 0;
  return table != 0 && MovesKind(chart, table, k) ? model::PendingLiftRecord(chart, table) : -1;
}

}  // namespace

void ReleaseForeignMove(model::Chart& chart, int table, int k) {
  if (chart.PendingMove.mode == table && !MovesKind(chart, table, k)) chart.PendingMove = {};
}

void Join(PlacementClick& run, int k, int c, int r, int attr, int lineKind) {
  const model::JoinPlan plan = model::PlanJoin(run.chart, k, c, r);
  if (model::JoinToLeft(run.chart, k, c, r, attr, lineKind) > 0) {
    run.Changed(plan.startColumn - (plan.branchStub ? 1 : 0), r, c, r);
  }
}

namespace {

// The drawing click without its grouping for Undo.
PlaceResult PlaceOnce(model::Chart& chart, EditorState& state, EditDisplay& display, int k,
                      const ClickCell& click) {
  PlacementClick run(chart, state, display, click);
  const int c = run.column(), r = run.row();

  // The cell right of a branch's start belongs to the branch.
  if (!IsBranchTool(k) && model::HasBranchLineAt(chart, c - 1, r)) {
    run.Message(kBranchCellTaken);
    return run.result;
  }

  model::CellHit hit;
  const bool found = (IsIconKind(k) ? run.SymbolHit(c, r, k, hit) : run.Hit(c, r, k, hit)) != 0;
  // An Effect's second click may land on an icon.
  const bool effectEnd = found && model::KindTableMap(hit.kind) == 1 && k == model::kEffect &&
                         state.placement.step == 1;
  if (!effectEnd && JoinsHitSymbol(chart, k, r, found, hit)) {
    JoinHitSymbol(run, hit);
  } else if (IsIconKind(k)) {
    PlaceIcon(run, k, hit);
  } else if (model::IsRowElement(k)) {
    PlaceRowElement(run, k);
  } else if (model::IsBracket(k)) {
    PlaceBracket(run, k);
  } else if (IsTwoClickLine(k)) {
    PlaceLine(run, k);
  }
  run.Finish();
  return run.result;
}

}  // namespace

PlaceResult PlaceAt(model::Chart& chart, EditorState& state, EditDisplay& display, int k,
                    ClickCell click) {
  if (!model::IsHorizontalLine(k)) click.betweenColumns = false;
  // A click is one change for Undo; a move's second click takes the lift of the first with it.
  const int lift = LiftCompletedBy(chart, k);
  const int count = chart.journal.JournalCount;
  const PlaceResult result = PlaceOnce(chart, state, display, k, click);
  const bool moved = lift >= 0 && chart.PendingMove.mode == 0 && chart.journal.JournalCount > count;
  const int first = moved ? lift : count;
  if (chart.journal.JournalCount - first > 1) model::GroupJournalRecords(chart, first);
  return result;
}

bool IsColumnRunBlocked(model::Chart& chart, const ClickCell& click, int column, int r1, int r2) {
  const int step = r2 >= r1 ? 1 : -1;
  for (int r = r1 + step; r1 != r2 && r != r2 + step; r += step) {
    model::CellHit hit;
    if (HitAt(chart, click, column, r, model::kOpeningBracket, hit) == 0) continue;
    if (model::IsHorizontalLine(hit.kind))
      chart.messages->ShowMessage(kRunMeetsLine, platform::Severity::Error);
    return true;
  }
  return false;
}

}  // namespace editor
