/*
 * Writes the multi-path data file by giving each segment of the chosen group a sortable trail,
 * sorting on it, and listing the segments' elements in that order. SegmentTrail walks upstream one
 * segment at a time, with Upstream choosing the next cell and accepting rejoins only from ends of
 * group segments. The builder then asks PreviousActor for each head and SegmentElements for the
 * keys, which ElementStep turns into records. The group's segment list must be loaded before the
 * trails are built, because both the limit and the walk depend on it.
 */
#include "reports/playscript_multi_path.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "model/actor_location.h"
#include "model/chart.h"
#include "model/item_start.h"
#include "model/kind_roles.h"
#include "model/path_selection.h"
#include "model/segments.h"
#include "model/symbol_queries.h"
#include "reports/playscript_data.h"

namespace reports {
namespace {

using model::ElementRef;
using model::SegmentSpan;

constexpr int kMaxTrailLabels = 120;
constexpr int kLettersInAlphabet = 26;

struct Cell {
  int column = 0;
  int row = 0;
};

// Counts from 1: 1 gives A and 26 gives Z. Callers keep the number in that range.
char Letter(int number) { return static_cast<char>('A' + number - 1); }

bool EndsAt(const std::vector<SegmentSpan>& common, int column, int row) {
  return std::any_of(common.begin(), common.end(),
                     [&](const SegmentSpan& s) { return s.row == row && s.end == column; });
}

// The split standing just left of a row element, whose span holds its row.
const model::Type3Symbol* SplitLeftOf(const model::Chart& chart, const model::Type3Symbol& e) {
  // The search looks only in the column directly left of the element, and slot 0 means nothing was
  // found. The span test includes both ends, so an item on the top or bottom row of the split
  // still belongs to it.
  const int slot = chart.Type3Table.FindFirst(e.column - 1, [&](const model::Type3Symbol& s) {
    return s.kind == model::kOpeningBracket && s.column == e.column - 1 && s.topRow <= e.row &&
           e.row <= s.bottomRow;
  });
  return slot != 0 ? &chart.Type3Table[slot] : nullptr;
}

// Where the flow came from into the segment: a cell of the segment upstream, or none where the
// trail ends (a row's own start, or an element no rule leads back from).
std::optional<Cell> Upstream(const model::Chart& chart, const std::vector<SegmentSpan>& common,
                             const model::PathSegment& segment) {
  const ElementRef start = segment.startElement;
  if (const model::Type2Symbol* line =
          start.table == 2 ? chart.Type2Table.Find(start.slot) : nullptr) {
    // A branch line leads back to its first end. The cell one column to the left is taken because
    // it lies on the segment the branch leaves, not on the branch itself.
    if (model::IsBranchLine(line->kind)) return Cell{line->column1 - 1, line->row1};
    if (!model::IsRejoin(line->kind)) return std::nullopt;
    // Of the rejoins landing here from the end of a group segment, the lowest on the chart.
    const model::Type2Symbol* from = nullptr;
    for (auto [slot, l] : chart.Type2Table) {
      if (model::IsRejoin(l.kind) && l.column2 == line->column2 && l.row2 == line->row2 &&
          EndsAt(common, l.column1, l.row1) && (from == nullptr || l.row1 > from->row1)) {
        from = &l;
      }
    }
    if (from == nullptr) return std::nullopt;
    return Cell{from->column1 - 1, from->row1};
  }
  const model::Type3Symbol* e = start.table == 3 ? chart.Type3Table.Find(start.slot) : nullptr;
  if (e == nullptr) return std::nullopt;
  if (e->kind == model::kClosingBracket) {
    // The last row of the span whose line ends at the join after a group segment.
    std::optional<Cell> from;
    // The loop runs on after a match, so a lower row replaces a higher one. A group segment may
    // end in the bracket's own column or in the one before it; both count as reaching the join.
    for (int row = e->topRow; row <= e->bottomRow; ++row) {
      if (model::HorizontalLineEndsAt(chart, e->column, row) &&
          (EndsAt(common, e->column, row) || EndsAt(common, e->column - 1, row))) {
        from = Cell{e->column - 1, row};
      }
    }
    return from;
  }
  // An item start, or a Connector standing for one, goes on from the split left of it.
  if (e->kind != model::kLabel && e->kind != model::kConnector) return std::nullopt;
  const model::Type3Symbol* split = SplitLeftOf(chart, *e);
  if (split == nullptr) return std::nullopt;
  return Cell{split->column - 1, split->row};
}

// The padded column keeps text order equal to number order: "  5" sorts before " 12", where
// unpadded "12" would come before "5".
std::string TrailLabel(int column, int row) {
  char text[16];
  std::snprintf(text, sizeof text, "%3d", column);
  return text + RowLetters(row);
}

// The actor in effect where the segment begins, along the flow of its item; an item that
// starts at a split takes it from the flow that reaches the split where its own has none.
std::string PreviousActor(model::Chart& chart, const SegmentSpan& s) {
  std::string actor;
  std::string location;
  // Must run before ActorLocationInEffect, which reads the actor along the trail this search
  // leaves in the chart. The slot it returns is the item's start, needed below to look for a
  // split.
  const int item = model::FindItemStart(chart, model::kItemStartTrail, s.start, s.row);
  model::ActorLocationInEffect(chart, s.start, actor, location);
  if (!actor.empty() || item <= 0 || !chart.Type3Table.InUse(item)) return actor;
  if (const model::Type3Symbol* split = SplitLeftOf(chart, chart.Type3Table[item])) {
    const int column = split->column;
    // The result is dropped on purpose: the call is made again so that the next lookup follows the
    // flow reaching the split instead of the item's own.
    model::FindItemStart(chart, model::kItemStartTrail, column, split->row);
    model::ActorLocationInEffect(chart, column, actor, location);
  }
  return actor;
}

// The elements of the segment, as sorted keys.
model::SegmentElementList SegmentElements(const model::Chart& chart, const SegmentSpan& s) {
  model::SegmentElementList keys;
  auto add = [&](int column, int table, int slot) {
    keys.push_back(model::ElementKey(column, {table, slot}));
  };
  auto within = [&](int column) { return s.start <= column && column <= s.end; };
  for (auto [slot, e] : chart.Type1Table) {
    if (e.row == s.row && within(e.column) && !model::IsFreeTextAnchor(e.kind) &&
        e.kind != model::kLeftBypass && e.kind != model::kRightBypass) {
      add(e.column, 1, slot);
    }
  }
  for (auto [slot, l] : chart.Type2Table) {
    // An Effect line belongs to the row of its first end. The symbol at its other end is added
    // under the same column, though it stands on another row, so that it is listed with the line.
    if (l.kind == model::kEffect) {
      if (l.row1 != s.row || !within(l.column1)) continue;
      add(l.column1, 2, slot);
      int far = 0;
      model::FindType1At(chart, l.column1, l.row2, &far);
      if (far != 0) add(l.column1, 1, far);
    } else if (model::IsBranchLine(l.kind)) {
      // A branch line counts for the segment it lands on, yet its key carries its first column,
      // which decides its place in the sorted list.
      if (l.row2 == s.row && within(l.column2)) add(l.column1, 2, slot);
    } else if (model::IsRejoin(l.kind)) {
      // A rejoin is listed both where it leaves and where it lands. For a segment from column 4 to
      // 9, it leaves with a first column of 5 to 9, and lands with a first column of 3 to 7.
      const bool leaves = l.row1 == s.row && s.start < l.column1 && l.column1 <= s.end;
      const bool lands = l.row2 == s.row && s.start <= l.column1 + 1 && l.column1 + 1 < s.end;
      if (leaves || lands) add(l.column1, 2, slot);
    }
  }
  for (auto [slot, e] : chart.Type3Table)
    if (e.row == s.row && within(e.column)) add(e.column, 3, slot);
  // std::unique drops only neighbouring duplicates, so the sort has to come first. Duplicates
  // arise when two Effect lines reach the same symbol, for instance.
  model::SortElementList(keys);
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

// A line gives its second end as a and b, a row element its top and bottom rows; a symbol leaves
// both at 0.
PlayscriptStep ElementStep(const model::Chart& chart, int segment, int number, ElementRef e) {
  PlayscriptStep step;
  step.label = std::to_string(segment);
  step.number = number;
  step.kind = ElementKind(chart, e);
  if (const model::Type2Symbol* l = e.table == 2 ? chart.Type2Table.Find(e.slot) : nullptr) {
    step.column = l->column1;
    step.row = l->row1;
    step.a = l->column2;
    step.b = l->row2;
  } else if (const model::Type3Symbol* r = e.table == 3 ? chart.Type3Table.Find(e.slot) : nullptr) {
    step.column = r->column;
    step.row = r->row;
    step.a = r->topRow;
    step.b = r->bottomRow;
  } else if (const model::Type1Symbol* y = chart.Type1Table.Find(e.slot)) {
    step.column = y->column;
    step.row = y->row;
  }
  std::string text = ElementActionText(chart, e);
  if (text.empty()) text = VisibleTextLines(chart, e, true);
  step.text = OneLine(text);
  step.people = ReadStepPeople(chart, e);
  return step;
}

}  // namespace

std::string RowLetters(int row) {
  if (row <= kLettersInAlphabet) return std::string(" ") + Letter(row);
  // Using row - 1 keeps multiples of 26 on Z: row 52 gives 51 / 26 = 1 and 52 - 26 = 26, so "AZ",
  // while row 53 gives "BA".
  const int first = (row - 1) / kLettersInAlphabet;
  return std::string{Letter(first), Letter(row - kLettersInAlphabet * first)};
}

std::string SegmentTrail(model::Chart& chart, const std::vector<SegmentSpan>& common,
                         const SegmentSpan& segment, int limit) {
  std::vector<std::string> labels;  // the segment's own first
  Cell cell{segment.start, segment.row};
  int segmentStart = segment.start;
  // A segment starting at the limit gets no labels, so its key begins with blanks and sorts ahead
  // of labelled ones. The label cap also ends a walk that would circle through the chart.
  while (static_cast<int>(labels.size()) < kMaxTrailLabels && segmentStart > limit &&
         cell.column > limit) {
    model::PathSegment found;
    if (model::FindSegment(chart, cell.column, cell.row, found) == 0) break;
    labels.push_back(TrailLabel(found.startColumn, cell.row));
    segmentStart = found.startColumn;
    const std::optional<Cell> next = Upstream(chart, common, found);
    if (!next) break;
    cell = *next;
  }
  std::string trail;
  // The walk collected labels going upstream; reading them backwards puts the farthest first, so
  // segments sharing an upstream path sort together.
  for (auto label = labels.rbegin(); label != labels.rend(); ++label) trail += *label;
  char span[32];
  std::snprintf(span, sizeof span, "%4d%3d%4d", segment.start, segment.row, segment.end);
  return trail + "     *" + span;
}

PlayscriptBuild BuildPlayscriptMultiPath(model::Chart& chart, model::PathSelection& selection,
                                         const std::string& workDir) {
  model::SegmentGroup& group = selection.group();
  if (!group.startChosen())
    return {0, model::SelectionMessage::Error(model::kMsgNoStartSegment), {}};
  // Without an end the group's list still has to be loaded. Only an error stops the build; a
  // milder message is dropped.
  if (!group.endChosen()) {
    const model::SelectionMessage message = group.LoadStartSegmentsOnly();
    if (message && message.severity == platform::Severity::Error) return {0, message, {}};
  }
  const std::vector<SegmentSpan>& common = group.common();
  const std::string dataFile = workDir + std::string(kMultiPathDataFile);
  // Done before the trails are walked, so a file that cannot be created is reported before that
  // work starts.
  if (!model::CreateEmptyFile(dataFile))
    return {0, model::SelectionMessage::Error(kMsgNoDataFile), {}};

  const int limit = common.empty() ? 0 : std::max(0, common.front().start);
  std::vector<std::pair<std::string, SegmentSpan>> trails;
  for (const SegmentSpan& s : common) trails.emplace_back(SegmentTrail(chart, common, s, limit), s);
  std::sort(trails.begin(), trails.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<std::string> data{FormatPlayscriptTitle(kMultiPathHeading, ChartTitle(chart))};
  for (std::size_t n = 0; n < trails.size(); ++n) {
    const SegmentSpan& s = trails[n].second;
    // The number is the place in the sorted trails, so a skipped segment leaves a gap: if the
    // second of three is one column wide, the file has Seg# 0 and 2.
    if (s.start >= s.end) continue;
    const int number = static_cast<int>(n);
    data.push_back(FormatSegmentHead({number, s.start, s.end, s.row, PreviousActor(chart, s)}));
    int element = 0;
    for (const std::string& key : SegmentElements(chart, s)) {
      int column = 0;
      ElementRef e;
      if (model::ParseElementKey(key, column, e) == 0) continue;
      // The element number advances only here, so a key that does not parse leaves no gap.
      data.push_back(FormatSegmentStep(ElementStep(chart, number, element++, e)));
    }
  }
  if (!model::WriteLines(dataFile, data))
    return {0, model::SelectionMessage::Error(kMsgNoDataFile), {}};
  return {1, {}, dataFile};
}

}  // namespace reports
