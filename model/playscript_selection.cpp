/*
 * Builds the playscript path one click at a time: each accepted click becomes a step, whose
 * elements are written to the path file, marked on the chart and kept in lines_. Click first
 * decides whether the new segment follows from the step before, then collects and sorts its
 * elements, appends their lines, and only then moves the step state on. That state (current item,
 * open split, previous segment and branch row) is what the next click is judged against. Open must
 * have succeeded before clicks count.
 */
#include "model/playscript_selection.h"

#include <utility>

#include "model/chart.h"
#include "model/item_start.h"
#include "model/kind_roles.h"
#include "model/path_marks.h"
#include "model/symbol_queries.h"

namespace model {
namespace {

constexpr int kOutFarRow = 999;

// Whether a line other than a Solid or Dotted Line leaves (column, row) and lands on `toRow`.
bool LineLeaves(const Chart& chart, int column, int row, int toRow) {
  // FindFirst gives 0 when no line fits, so any other slot means yes.
  return chart.Type2Table.FindFirst(column, [&](const Type2Symbol& l) {
    return !IsHorizontalLine(l.kind) && l.column1 == column && l.row1 == row && l.row2 == toRow;
  }) != 0;
}

bool InSpan(int row, int top, int bottom) { return top <= row && row <= bottom; }

bool IsBypass(int kind) { return kind == kLeftBypass || kind == kRightBypass; }

}  // namespace

PlayscriptSelection::PlayscriptSelection(Chart& chart, std::string workDir)
    : chart_(chart), workDir_(std::move(workDir)) {}

std::string PlayscriptSelection::pathFile() const {
  return workDir_ + std::string(kPlayscriptPathFile);
}

SelectionMessage PlayscriptSelection::Open() {
  // Resetting first leaves started_ false, so if the file cannot be made, later clicks are
  // ignored.
  Reset();
  if (!CreateEmptyFile(pathFile())) return SelectionMessage::Error(kMsgNoPlayscriptPathFile);
  started_ = true;
  return {};
}

void PlayscriptSelection::Reset() {
  started_ = false;
  step_ = 0;
  stepEnds_.fill(0);
  group_ = 0;
  letter_ = ' ';
  // No segment starts at -1, so the first step always opens group 1.
  previousStart_ = -1;
  currentItem_ = -1;
  split_ = {};
  previous_ = {0, 0, 0};
  branchRow_ = -1;
  lines_.clear();
}

SelectionMessage PlayscriptSelection::Click(int x, int y, bool forceConfirmed) {
  if (!started_) return {};
  PathSegment segment;
  if (FindSegment(chart_, x, y, segment) == 0) return {};
  // The limit also bounds the index into stepEnds_.
  if (step_ >= kMaxSteps) return SelectionMessage::Error(kMsgTooManySteps);
  const int clicked = FindItemStart(chart_, kItemStartLookup, x, y);
  if (clicked < 0 || !chart_.Type3Table.InUse(clicked)) return SelectionMessage::Error(kMsgNoItemStart);

  int start = segment.startColumn;
  const int end = segment.endColumn;
  int item = currentItem_;
  int branchRow = branchRow_;
  bool forced = false;
  bool leavesPreviousRow = false;  // the flow left the step before over an Effect line at x
  SegmentElementList keys;
  // A step reached over an Effect line from the row before.
  const bool linked = HasEffectLinePair(chart_, x, y, previous_.row) != 0;

  // No item is open at the first step and after a split. In both cases the clicked item is taken,
  // but after a split the step must lie on one of its branches, be linked by an Effect line, or be
  // confirmed.
  if (item < 0) {
    const Type3Symbol& itemStart = chart_.Type3Table[clicked];
    const bool onSplitBranch = split_.column != 0 && itemStart.column == split_.column + 1 &&
                               InSpan(itemStart.row, split_.topRow, split_.bottomRow);
    if (onSplitBranch) {
      // The sibling branches of the split are listed with this step, before its own elements.
      for (auto [slot, e] : chart_.Type3Table) {
        if (slot != clicked && e.kind == kLabel && e.column == itemStart.column &&
            InSpan(e.row, split_.topRow, split_.bottomRow)) {
          // The key uses one column less than the label's own, so that sorting puts siblings
          // first: after a split at column 12 the labels stand at 13 and are keyed at 12.
          keys.push_back(ElementKey(e.column - 1, {3, slot}));
        }
      }
    } else if (split_.column != 0) {
      if (!linked && !forceConfirmed) return SelectionMessage::Question(kMsgNotAfterSplitQuestion);
      // The step begins at the clicked column instead of the segment's start, because the flow
      // enters the row there.
      start = x;
      leavesPreviousRow = true;
    }
    item = clicked;
  } else if (item != clicked) {
    if (linked) {
      item = clicked;
      start = x;
      leavesPreviousRow = true;
    } else if (!(y == previous_.row && start == previous_.end + 1)) {
      // Either a line leads from the end of the previous step to this row, or this is a sibling of
      // the previous branch. Say step 1 ends at column 10 on row 3 and a line leads to row 5:
      // branchRow becomes 3. If a step from 11 on row 5 is followed by a click on row 7, the
      // second test looks for a line from column 10, row 3 to row 7.
      if (LineLeaves(chart_, previous_.end, previous_.row, y)) {
        branchRow = previous_.row;
      } else if (!LineLeaves(chart_, previous_.start - 1, branchRow_, y)) {
        if (!forceConfirmed) return SelectionMessage::Question(kMsgNotJoinedQuestion);
        forced = true;
        item = clicked;
      }
    }
  }

  const int step = step_ + 1;
  // Steps with the same start column are alternatives within one group. Starts of 5, 5, 5 and 9
  // give group 1 with a blank, 'A' and 'B', then group 2 with a blank.
  const int group = start != previousStart_ ? group_ + 1 : group_;
  const char letter = start != previousStart_ ? ' '
                      : letter_ == ' '        ? 'A'
                                              : static_cast<char>(letter_ + 1);
  std::vector<PlayscriptPathLine> added;
  std::vector<ElementRef> marked;
  auto add = [&](ElementRef e, int column, int row, int a, int b, bool out = false) {
    added.push_back({group, letter, step, e, column, row, a, b, out});
  };
  auto addElement = [&](int slot) {
    const Type3Symbol& e = chart_.Type3Table[slot];
    add({3, slot}, e.column, e.row, e.topRow, e.bottomRow);
    marked.push_back({3, slot});
  };

  if (leavesPreviousRow) ClearRowHighlight(chart_, x, previous_.row);
  HighlightSegment(chart_, y, start, end, &keys, item);
  // Sibling keys were added before the segment's own, so the order is only right after this sort.
  SortElementList(keys);
  // An item start that was joined by confirmation is listed ahead of everything else; the loop
  // below passes over its key so that it is not written twice.
  if (forced) addElement(item);
  for (const std::string& key : keys) {
    int keyColumn = 0;
    ElementRef e;
    if (ParseElementKey(key, keyColumn, e) == 0) continue;
    if (const Type1Symbol* s = e.table == 1 ? chart_.Type1Table.Find(e.slot) : nullptr) {
      add(e, s->column, s->row, 0, 0);
      marked.push_back(e);
    } else if (e.table == 3 && chart_.Type3Table.InUse(e.slot)) {
      if (!(forced && e.slot == item)) addElement(e.slot);
    } else if (const Type2Symbol* l = e.table == 2 ? chart_.Type2Table.Find(e.slot) : nullptr) {
      if (l->kind == kEffect) {
        // An Effect that arrives on this row belongs to the step it came from, so it is neither
        // listed nor marked here.
        if (l->row2 == y) continue;
        // The step at the far end of an Effect leaving the row is listed as going out.
        marked.push_back(e);
        int far = 0;
        const int kind = FindType1At(chart_, l->column1, l->row2, &far);
        // A bypass at the far end gets no Out line and no mark, while the Effect itself stays
        // marked.
        if (far != 0 && !IsBypass(kind)) {
          add({1, far}, l->column1, l->row2, 0, kOutFarRow, true);
          marked.push_back({1, far});
        }
      } else {
        marked.push_back(e);
        // A branch line in the last column leads out of the segment, so it is marked but gets no
        // line in the file.
        const bool branchAtEnd = IsBranchLine(l->kind) && l->column1 == end;
        if (!IsHorizontalLine(l->kind) && !branchAtEnd)
          add(e, l->column1, l->row1, l->column2, l->row2);
      }
    }
  }

  std::vector<std::string> text;
  for (const PlayscriptPathLine& line : added) text.push_back(FormatPlayscriptPathLine(line));
  // The append comes before the step state changes, so a failed write does not advance the step
  // count or add to lines_.
  if (!AppendLines(pathFile(), text)) return SelectionMessage::Error(kMsgNoPlayscriptPathFile);

  for (ElementRef e : marked) SetPathMark(chart_, e, kMarkPath);
  lines_.insert(lines_.end(), added.begin(), added.end());
  // The previous step is cut off just before the column where the flow left it: with x at 14 its
  // end becomes 13. This must use step_ before it moves on.
  if (leavesPreviousRow) stepEnds_[static_cast<std::size_t>(step_)] = x - 1;
  step_ = step;
  stepEnds_[static_cast<std::size_t>(step)] = end;
  group_ = group;
  letter_ = letter;
  previousStart_ = start;
  previous_ = {start, y, end};
  branchRow_ = branchRow;
  currentItem_ = item;
  // A join at the end carries the flow on to its row; a split leaves the next item open.
  if (FindClosingBracketAt(chart_, end, y) != 0) currentItem_ = clicked;
  const Type3Symbol* split =
      segment.endElement.table == 3 ? chart_.Type3Table.Find(segment.endElement.slot) : nullptr;
  if (split && split->kind == kOpeningBracket) {
    // With no current item, the next click goes through the split test at the top, which uses the
    // bracket's column and rows kept here.
    currentItem_ = -1;
    split_ = {split->column, split->topRow, split->bottomRow, segment.endElement.slot};
  } else {
    split_ = {};
  }
  return {};
}

void PlayscriptSelection::Renumber(const SlotMap& slots) {
  std::vector<PlayscriptPathLine> kept;
  for (PlayscriptPathLine line : lines_) {
    line.element = slots(line.element);
    // A line whose record did not survive is dropped; the others keep their step, group and place
    // and change only the slot.
    if (!line.element.IsNone()) kept.push_back(line);
  }
  lines_ = std::move(kept);
  if (currentItem_ >= 0) currentItem_ = slots({3, currentItem_}).slot;
  if (split_.column != 0) {
    split_.slot = slots({3, split_.slot}).slot;
    // The whole split is cleared, because Click takes a nonzero column as the sign that one is
    // open.
    if (split_.slot < 0) split_ = {};
  }
  if (!started_) return;
  std::vector<std::string> text;
  for (const PlayscriptPathLine& line : lines_) text.push_back(FormatPlayscriptPathLine(line));
  // The file holds slot numbers as text, so it is written anew from lines_ to match the renumbered
  // records.
  WriteLines(pathFile(), text);
}

}  // namespace model
