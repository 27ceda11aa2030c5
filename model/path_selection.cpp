/*
 * Routes each chart click to whichever selection is active and keeps the state that decides it.
 * click_ names the current receiver, resumed_ the one a segment pick interrupted, and pending_ the
 * cell of a click whose message asked a question. Click and Answer both go through Dispatch, the
 * second with the confirmation set. Starting a playscript or data path first ends the previous
 * selection and clears its marks.
 */
#include "model/path_selection.h"

#include <utility>

#include "model/chart.h"
#include "model/kinds.h"
#include "model/path_marks.h"
#include "model/symbol_queries.h"

namespace model {
namespace {

bool IsPick(SelectionClick click) {
  return click == SelectionClick::StartSegment || click == SelectionClick::EndSegment;
}

bool IsPlayscriptClick(SelectionClick click) {
  return click == SelectionClick::Playscript || click == SelectionClick::Exclude;
}

}  // namespace

// group_ is declared after the other two selections, so it is initialised last and can take
// workDir by move; moving it earlier would hand them an emptied string.
PathSelection::PathSelection(Chart& chart, std::string workDir)
    : chart_(chart),
      playscript_(chart, workDir),
      dataPath_(chart, workDir),
      group_(chart, std::move(workDir)) {}

// End runs before Open, so if the file cannot be made click_ is already None and the old marks are
// gone.
SelectionMessage PathSelection::StartPlayscript() {
  End();
  if (SelectionMessage failed = playscript_.Open()) return failed;
  click_ = SelectionClick::Playscript;
  return {};
}

SelectionMessage PathSelection::StartDataPath() {
  End();
  if (SelectionMessage failed = dataPath_.Open()) return failed;
  click_ = SelectionClick::DataPath;
  return {};
}

SelectionMessage PathSelection::StartExclusion() {
  if (click_ != SelectionClick::Playscript) return SelectionMessage::Error(kMsgSelectPathFirst);
  click_ = SelectionClick::Exclude;
  pending_.reset();
  return {};
}

// resumed_ is saved only when no pick is under way. Playscript, then a start pick, then an end
// pick still leaves Playscript in resumed_, not StartSegment. The pending question is dropped
// because Answer would send its cell to the new receiver.
void PathSelection::PickStartSegment() {
  if (!IsPick(click_)) resumed_ = click_;
  click_ = SelectionClick::StartSegment;
  pending_.reset();
}

SelectionMessage PathSelection::PickEndSegment() {
  if (!group_.startChosen()) return SelectionMessage::Error(kMsgNoStartSegment);
  if (!IsPick(click_)) resumed_ = click_;
  click_ = SelectionClick::EndSegment;
  pending_.reset();
  return {};
}

bool PathSelection::playscriptPathOn() const {
  return IsPlayscriptClick(click_) || (IsPick(click_) && IsPlayscriptClick(resumed_));
}

SelectionMessage PathSelection::Click(int column, int row, float fx, float fy) {
  pending_.reset();
  SelectionMessage message = Dispatch(column, row, fx, fy, false);
  if (message.asks) pending_ = PendingClick{column, row};
  return message;
}

// The cell is copied out before the reset that makes each question answerable once.
SelectionMessage PathSelection::Answer(bool ok) {
  if (!pending_) return {};
  const PendingClick click = *pending_;
  pending_.reset();
  if (!ok) return {};
  return Dispatch(click.column, click.row, 0, 0, true);
}

SelectionMessage PathSelection::Dispatch(int column, int row, float fx, float fy, bool confirmed) {
  switch (click_) {
    case SelectionClick::None:
      return {};
    case SelectionClick::Playscript:
      return playscript_.Click(column, row, confirmed);
    case SelectionClick::Exclude:
      return Exclude(column, row, fx, fy);
    case SelectionClick::DataPath:
      return dataPath_.Click(column, row, confirmed);
    case SelectionClick::StartSegment: {
      // One click uses up the pick whatever the message says.
      const SelectionMessage message = group_.StartSegmentClick(column, row, true);
      click_ = std::exchange(resumed_, SelectionClick::None);
      return message;
    }
    case SelectionClick::EndSegment: {
      const SelectionMessage message = group_.EndSegmentClick(column, row);
      // Once the group is marked no selection goes on; a list that could not be written
      // leaves the clicks as they were.
      const bool written = message.number != kMsgNoSegmentListFile;
      click_ = written ? SelectionClick::None : resumed_;
      resumed_ = SelectionClick::None;
      return message;
    }
  }
  return {};
}

// A hit on an unmarked element changes nothing, since ToggleExclusion swaps only marks 1 and 14.
SelectionMessage PathSelection::Exclude(int column, int row, float fx, float fy) {
  CellHit hit;
  if (HitTestCell(chart_, column, row, fx, fy, kPointer, hit) == 0) return {};
  ToggleExclusion(chart_, {KindTableMap(hit.kind), hit.slot});
  return {};
}

void PathSelection::End() {
  StopClicks();
  ClearPathMarks(chart_);
}

void PathSelection::StopClicks() {
  click_ = resumed_ = SelectionClick::None;
  pending_.reset();
}

void PathSelection::Renumber(const SlotMap& slots) {
  playscript_.Renumber(slots);
  dataPath_.Renumber(slots);
}

// Unlike End, this leaves the chart's marks untouched.
void PathSelection::Reset() {
  click_ = resumed_ = SelectionClick::None;
  pending_.reset();
  playscript_.Reset();
  dataPath_.Reset();
  group_.Reset();
}

}  // namespace model
