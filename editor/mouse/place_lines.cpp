// The two-click tools: Effect, Alternative, Correction, Solid and Dotted Line, Rejoin and
// Dotted Rejoin. The first click remembers the start and draws a stub; the second adds the
// line. A first click on an element of the tool's own kind deletes it instead.
#include <vector>

#include "model/line_edits.h"
#include "model/line_joining.h"
#include "editor/mouse/placement_steps.h"
#include "model/kind_roles.h"
#include "model/symbol_tables.h"

namespace editor {

namespace {

// Remembers where and on what the first click fell. Setting step to 1 is what makes PlaceLine hand
// the next click to a second-click function, so a first click that returns without coming here
// leaves the tool waiting for another first click.
void Start(PlacementClick& run, int column, const model::CellHit& hit) {
  PlacementState& p = run.placement;
  p.startColumn = column;
  p.startRow = run.row();
  const platform::PointF centre = CellCentre(run.view(), column, run.row());
  p.startX = centre.x;
  p.startY = centre.y;
  p.startHitKind = hit.kind;
  p.startHitSlot = hit.slot;
  p.step = 1;
}

// The line's cells are reported while its slot still describes it, and only then is the slot given
// up.
void Delete(PlacementClick& run, int slot) {
  run.ChangedLine(run.chart.Type2Table[slot]);
  model::RemoveType2Symbol(run.chart, slot);
}

// The horizontal line the first click found at the start cell, if it is still there; the
// chart may have changed between the clicks (an Undo).
int StartLine(PlacementClick& run) {
  const PlacementState& p = run.placement;
  if (!model::IsHorizontalLine(p.startHitKind)) return 0;
  // The remembered slot counts only while its line still covers the start cell. Otherwise
  // whichever horizontal line covers that cell now is taken, and 0 stands for none.
  if (model::LineCoversCell(run.chart, p.startHitSlot, p.startColumn, p.startRow)) {
    return p.startHitSlot;
  }
  return model::FindHorizontalLineCovering(run.chart, p.startColumn, p.startRow);
}

// How many lines a later Join at the start cell would add. The callers ask before they change
// anything, so that a click without enough room can be refused as a whole.
int JoinAdds(PlacementClick& run, int k) {
  const PlacementState& p = run.placement;
  return model::PlanJoin(run.chart, k, p.startColumn, p.startRow).Adds();
}

// ---- Effect ----

void EffectFirstClick(PlacementClick& run) {
  const int c = run.column(), r = run.row();
  run.Show(EraseSpanStroke(run.view(), c, c, r, 1));
  // Removing an Effect ends the click with step still 0, so the next click is a first click again.
  if (model::RemoveEffectLineAt(run.chart, c, r)) {
    run.RepaintAll();
    return;
  }
  model::CellHit hit;
  run.Hit(c, r, model::kEffect, hit);
  if (hit.kind != model::kNoKind && !model::IsHorizontalLine(hit.kind)) return;
  Start(run, c, hit);
  run.Show(EffectStartMarks(run.view(), c, r));
}

// The Effect stays in its start column whatever column the second click lands in.
void EffectSecondClick(PlacementClick& run) {
  PlacementState& p = run.placement;
  const int sc = p.startColumn, sr = p.startRow, r = run.row();
  if (r == sr) {  // an Effect needs a row to lead to
    run.RepaintAll();
    return;
  }
  const int line = StartLine(run);
  // The line being cut gives back its own place, hence the minus one. If the split adds two
  // pieces, splitAdds is 1, and together with the Effect itself the click needs room for 2 lines.
  const int splitAdds = line ? model::SplitLineAdds(run.chart, model::kEffect, line, sc) - 1 : 0;
  const bool joins = line == 0;  // a cut line already reaches the start
  if (!model::HasRoomFor(run.chart,
                         {0, 1 + splitAdds + (joins ? JoinAdds(run, model::kEffect) : 0), 0})) {
    return;
  }
  if (line) {
    // Reported before the split, while the slot still spans the whole line.
    run.ChangedLine(run.chart.Type2Table[line]);
    model::SplitLineAt(run.chart, 2, model::kEffect, run.chart.Type2Table[line].kind, sc, sr, line);
  }
  // Both ends get the start column, which keeps the Effect vertical. The clicked row may lie above
  // the start row; Changed puts the rows in order for the repaint.
  model::AddType2Symbol(run.chart, model::kEffect, model::kUnmarked, sc, sr, sc, r, -1, -1);
  run.Changed(sc, sr, sc, r);
  if (joins) Join(run, model::kEffect, sc, sr);
}

// ---- Alternative and Correction ----

void BranchFirstClick(PlacementClick& run, int k) {
  const int c = run.column(), r = run.row();
  model::CellHit hit;
  run.Hit(c, r, k, hit);
  // Only a hit on part 2 of a branch of the tool's own kind deletes it. A hit on part 1 goes on to
  // startsHere below, so several branches can leave the same cell.
  if (hit.kind == k && hit.part == 2) {
    Delete(run, hit.slot);
    return;
  }
  // An Alternative also needs the cell to its right: with a click in column 5, column 6 must be
  // empty or hold a horizontal line or another Alternative. Otherwise the message is shown and no
  // start is recorded.
  if (k == model::kAlternative) {
    model::CellHit next;
    run.Hit(c + 1, r, k, next);
    if (next.kind != model::kNoKind && !model::IsHorizontalLine(next.kind) &&
        next.kind != model::kAlternative) {
      run.Message(100);
      return;
    }
  }
  const bool startsHere = hit.kind == model::kNoKind || model::IsHorizontalLine(hit.kind) ||
                          (model::IsBranchLine(hit.kind) && hit.part == 1);
  if (!startsHere) return;
  Start(run, c, hit);
  run.Show(CentreLineStroke(run.view(), c, r, -0.25, 0, kPreviewPen));
  run.Show(StartDot(run.view(), c, r));
}

// The line covering the branch's start cell ends there.
void EndLineAtBranchStart(PlacementClick& run) {
  const PlacementState& p = run.placement;
  const int slot = model::FindHorizontalLineCovering(run.chart, p.startColumn, p.startRow);
  // Only a line running on past the start is shortened: with the start in column 5, a line from 2
  // to 9 then ends at 5, while one from 2 to 5 is left alone.
  if (slot == 0 || run.chart.Type2Table[slot].column2 <= p.startColumn) return;
  run.ChangedLine(run.chart.Type2Table[slot]);
  model::EndLineAt(run.chart, slot, p.startColumn);
}

// Takes away at most the given number of lines, looking the start cell up afresh after each
// removal and stopping early when none is left.
void RemoveLinesStartingAt(PlacementClick& run, int column, int row, int times) {
  for (int i = 0; i < times; ++i) {
    const int slot = model::FindHorizontalLineStart(run.chart, column, row);
    if (slot == 0) return;
    Delete(run, slot);
  }
}

// A branch whose landing cell on its own row holds a horizontal line: the line gives way.
void FitLineAroundBranch(PlacementClick& run, int slot, bool removeExactSpan) {
  const PlacementState& p = run.placement;
  const model::Type2Symbol line = run.chart.Type2Table[slot];
  run.ChangedLine(line);
  const int sc = p.startColumn;
  // With the start in column 5, a line from 2 to 9 is ended at 5 and one from 5 to 9 starts at 6.
  // A line from 5 to 6 is removed only if removeExactSpan is set and stays as it is otherwise.
  if (removeExactSpan && line.column1 == sc && line.column2 == sc + 1) {
    model::RemoveType2Symbol(run.chart, slot);
  } else if (line.column1 < sc) {
    model::EndLineAt(run.chart, slot, sc);
  } else if (line.column2 > sc + 1) {
    model::StartLineAt(run.chart, slot, sc + 1);
  }
}

// A branch is always one column wide, and only the row of the second click counts: a start at
// column 5, row 3 and a click in row 7 give a line from (5, 3) to (6, 7).
void AddBranch(PlacementClick& run, int k) {
  const PlacementState& p = run.placement;
  model::AddType2Symbol(run.chart, k, model::kUnmarked, p.startColumn, p.startRow,
                        p.startColumn + 1, run.row(), -1, -1);
  run.Changed(p.startColumn, p.startRow, p.startColumn + 1, run.row());
}

// The branch into an empty landing cell, with the lines on the start row fitted to it.
void AddBranchIntoEmptyCell(PlacementClick& run, int k) {
  const PlacementState& p = run.placement;
  const int sc = p.startColumn, sr = p.startRow;
  // A branch that starts on a Label is not joined to the flow on its left, so no room is asked for
  // a join either.
  const bool joins = p.startHitKind != model::kLabel;
  if (!model::HasRoomFor(run.chart, {0, 1 + (joins ? JoinAdds(run, k) : 0), 0})) return;
  EndLineAtBranchStart(run);
  AddBranch(run, k);
  // A branch landing on its own row takes up the span from the start to the next column, so
  // horizontal lines beginning at the start give way to it.
  if (run.row() == sr) RemoveLinesStartingAt(run, sc, sr, k == model::kAlternative ? 2 : 1);
  if (joins) Join(run, k, sc, sr);
}

void AlternativeSecondClick(PlacementClick& run) {
  const PlacementState& p = run.placement;
  model::CellHit next;
  run.Hit(p.startColumn + 1, run.row(), model::kAlternative, next);
  if (next.kind == model::kNoKind) {
    AddBranchIntoEmptyCell(run, model::kAlternative);
    return;
  }
  run.RepaintAll();
  // An occupied landing cell is accepted only for a horizontal line on the start row. Anything
  // else ends the attempt with a repaint and no branch.
  if (!model::IsHorizontalLine(next.kind) || run.row() != p.startRow) return;
  if (!model::HasRoomFor(run.chart, {0, 1, 0})) return;
  FitLineAroundBranch(run, next.slot, true);
  AddBranch(run, model::kAlternative);
}

void CorrectionSecondClick(PlacementClick& run) {
  const PlacementState& p = run.placement;
  model::CellHit next;
  run.Hit(p.startColumn + 1, run.row(), model::kCorrection, next);
  if (run.row() == p.startRow && model::IsHorizontalLine(next.kind)) {
    // Room for the branch and its join is checked before the line is touched, so a full table does
    // not leave the line cut with no branch in it.
    if (!model::HasRoomFor(run.chart, {0, 1 + JoinAdds(run, model::kCorrection), 0})) return;
    FitLineAroundBranch(run, next.slot, false);
    // The landing cell is looked up again because fitting may have emptied it: with the start in
    // column 5, a line from 2 to 9 now ends at 5, and column 6 can take the Correction in the
    // ordinary way.
    run.Hit(p.startColumn + 1, run.row(), model::kCorrection, next);
    run.RepaintAll();
  }
  if (next.kind == model::kNoKind) {
    AddBranchIntoEmptyCell(run, model::kCorrection);
  } else {
    run.RepaintAll();
  }
}

// ---- Solid and Dotted Line ----

void HorizontalFirstClick(PlacementClick& run, int k) {
  const int r = run.row();
  // A Solid Line clicked left of the quarter mark starts one column earlier: in column 5, an fx of
  // -0.3 gives a start in column 4, while -0.25 stays in 5.
  const int c = k == model::kSolidLine && run.click.fx < -0.25f ? run.column() - 1 : run.column();
  int removed = 0;
  const int status = model::RemoveHorizontalLineAt(run.chart, c, r, k, &removed);
  if (status == 1) {
    run.ChangedLine(run.chart.Type2Table[removed]);
    return;
  }
  // Any other nonzero status stops a Dotted Line from starting here, but not a Solid Line.
  if (k == model::kDottedLine && status != 0) return;
  // An empty hit is enough, since the second clicks of these two tools never ask for the line at
  // the start.
  Start(run, c, model::CellHit{});
  if (k == model::kSolidLine) {
    run.Show(CentreLineStroke(run.view(), c, r, 0.25, 0.75, kPreviewPen));
  } else {
    run.Show(CentreLineStroke(run.view(), c, r, 0, 0.5, kDashedPreviewPen));
  }
}

// One line to be added on the start row, between two columns. The pieces are gathered first, so
// that their number is known before the room check and the first addition.
struct Piece {
  int kind;
  int from;
  int to;
};

// A Solid Line meets the rejoins landing on its row on the way: it runs into each of them
// through a short Rejoin and goes on from there. Any other symbol in the way blocks it.
void SolidSecondClick(PlacementClick& run) {
  const PlacementState& p = run.placement;
  const int sr = p.startRow, c = run.column();
  run.click.betweenColumns = false;
  std::vector<Piece> pieces;
  int start = p.startColumn;
  // Leads the line into a rejoin landing in column x and goes on from there. From start 2 with x =
  // 6 it gives a Solid Line from 2 to 5 and a Rejoin from 5 to 6, and start becomes 6. If start is
  // already 5, only the Rejoin is added.
  auto meet = [&](int x) {
    if (start < x - 1) pieces.push_back({model::kSolidLine, start, x - 1});
    pieces.push_back({model::kRejoin, x - 1, x});
    start = x;
  };
  bool blocked = false;
  for (int x = p.startColumn + 1; x < c && !blocked; ++x) {
    model::CellHit hit;
    if (run.Hit(x, sr, model::kSolidLine, hit) == 0) continue;
    if (model::IsRejoin(hit.kind) && hit.part == 2 && x - 1 >= start) {
      // Horizontal lines on the way match neither branch and are passed over.
      meet(x);
    } else if (!model::IsHorizontalLine(hit.kind)) {
      blocked = true;
    }
  }
  if (!blocked) {
    model::CellHit hit;
    run.Hit(c, sr, model::kSolidLine, hit);
    // The clicked cell is judged apart from those before it: a Rejoin landing there is met like
    // the earlier ones, and otherwise the line runs right up to the click. A click at or left of
    // the start adds nothing.
    if (hit.kind == model::kRejoin && hit.part == 2) {
      if (start < c - 1) meet(c);
    } else if (start < c) {
      pieces.push_back({model::kSolidLine, start, c});
    } else {
      run.RepaintAll();
    }
  } else {
    run.RepaintAll();
  }
  // Either all pieces fit or none is added. Pieces gathered before a blocking symbol are still
  // drawn: with start 2, a rejoin landing in 6, a symbol in 8 and a click in 10, the line reaches
  // 6.
  if (!model::HasRoomFor(run.chart, {0, static_cast<int>(pieces.size()), 0})) return;
  for (const Piece& piece : pieces) {
    model::AddType2Symbol(run.chart, piece.kind, model::kUnmarked, piece.from, sr, piece.to, sr, -1,
                          -1);
    run.Changed(piece.from, sr, piece.to, sr);
  }
}

void DottedSecondClick(PlacementClick& run) {
  const PlacementState& p = run.placement;
  const int sc = p.startColumn, sr = p.startRow, c = run.column();
  // Unlike a Solid Line, a Dotted Line gives up at whatever it meets between its ends. From 2 to 6
  // the cells 3, 4 and 5 are tested, but not the clicked one.
  for (int x = sc + 1; x < c; ++x) {
    model::CellHit hit;
    if (run.Hit(x, sr, model::kDottedLine, hit) != 0) {
      run.RepaintAll();
      return;
    }
  }
  if (sc >= c) {
    run.RepaintAll();
    return;
  }
  if (model::AddType2Symbol(run.chart, model::kDottedLine, model::kUnmarked, sc, sr, c, sr, -1,
                            -1) > 0) {
    run.Changed(sc, sr, c, sr);
  }
}

// ---- Rejoin and Dotted Rejoin ----

void RejoinFirstClick(PlacementClick& run, int k) {
  const int c = run.column(), r = run.row();
  model::CellHit hit;
  run.Hit(c, r, k, hit);
  // A hit on either part deletes the rejoin, unlike the branches.
  if (hit.kind == k) {
    Delete(run, hit.slot);
    return;
  }
  // A rejoin starts only in an empty cell; even a horizontal line there refuses it.
  if (hit.kind != model::kNoKind) return;
  Start(run, c, hit);
  run.Show(CentreLineStroke(run.view(), c, r, -0.25, 0,
                            k == model::kRejoin ? kPreviewPen : kDashedPreviewPen));
}

// The rejoin lands in the cell right of its start. A line running through the landing cell
// is cut there and bridged by a short rejoin of its own style.
void RejoinSecondClick(PlacementClick& run, int k) {
  const PlacementState& p = run.placement;
  const int sc = p.startColumn, sr = p.startRow, r = run.row();
  model::CellHit next;
  run.Hit(sc + 1, r, k, next);
  // Several rejoins may land in the same cell, so part 2 of another one is no obstacle.
  const bool lands = next.kind == model::kNoKind || model::IsHorizontalLine(next.kind) ||
                     (model::IsRejoin(next.kind) && next.part == 2);
  if (!lands) {
    run.RepaintAll();
    return;
  }
  // A copy, because the additions and the join below may change the table before the line's old
  // extent and attributes are needed.
  const model::Type2Symbol through =
      model::IsHorizontalLine(next.kind) ? run.chart.Type2Table[next.slot] : model::Type2Symbol{};
  // The line must start left of the rejoin's start and run past the landing cell. With the start
  // in column 5, a line from 3 to 9 is cut, but not one from 5 to 9 or from 3 to 6. The cut needs
  // two more places, for the tail and the bridge.
  const bool cutsLine =
      model::IsHorizontalLine(next.kind) && through.column1 < sc && through.column2 > sc + 1;
  if (!model::HasRoomFor(run.chart, {0, 1 + JoinAdds(run, k) + (cutsLine ? 2 : 0), 0})) return;

  model::AddType2Symbol(run.chart, k, model::kUnmarked, sc, sr, sc + 1, r, -1, -1);
  run.Changed(sc, sr, sc + 1, r);
  Join(run, k, sc, sr, model::kUnmarked, k == model::kDottedRejoin ? model::kDottedLine : 0);
  // The join may have altered the line, so its slot is checked again before it is cut.
  if (!cutsLine || !model::LineCoversCell(run.chart, next.slot, sc + 1, r)) return;
  run.ChangedLine(through);
  // In the example of a line from 3 to 9, the tail from 6 to 9 is added with the line's kind and
  // attribute but no text or note, the old line is ended at 5, and the short rejoin bridges 5 to
  // 6.
  model::AddType2Symbol(run.chart, through.kind, through.attr, sc + 1, r, through.column2, r, -1,
                        -1);
  model::EndLineAt(run.chart, next.slot, sc);
  model::AddType2Symbol(run.chart,
                        through.kind == model::kSolidLine ? model::kRejoin : model::kDottedRejoin,
                        model::kUnmarked, sc, r, sc + 1, r, -1, -1);
}

}  // namespace

void PlaceLine(PlacementClick& run, int k) {
  PlacementState& p = run.placement;
  if (p.step == 0) {
    switch (k) {
      case model::kEffect: EffectFirstClick(run); break;
      case model::kAlternative:
      case model::kCorrection: BranchFirstClick(run, k); break;
      case model::kSolidLine:
      case model::kDottedLine: HorizontalFirstClick(run, k); break;
      default: RejoinFirstClick(run, k); break;
    }
    return;
  }
  switch (k) {
    case model::kEffect: EffectSecondClick(run); break;
    case model::kAlternative: AlternativeSecondClick(run); break;
    case model::kCorrection: CorrectionSecondClick(run); break;
    case model::kSolidLine: SolidSecondClick(run); break;
    case model::kDottedLine: DottedSecondClick(run); break;
    default: RejoinSecondClick(run, k); break;
  }
  // The second click ends the attempt whether or not it added anything, so after a refusal the
  // user begins again with a first click.
  p.step = 0;
}

}  // namespace editor
