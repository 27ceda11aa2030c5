#include "model/segment_group.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "model/chart.h"
#include "model/kind_roles.h"
#include "model/path_marks.h"

namespace model {
namespace {

struct Cell {
  int column = 0;
  int row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cells a walk visits, each once, at most SegmentGroup::kMaxWorkCells of them.
class WorkList {
 public:
  WorkList(int column, int row) { Add(column, row); }
  void Add(int column, int row) {
    const Cell cell{column, row};
    if (std::find(cells_.begin(), cells_.end(), cell) != cells_.end()) return;
    if (static_cast<int>(cells_.size()) >= SegmentGroup::kMaxWorkCells) {
      full_ = true;
      return;
    }
    cells_.push_back(cell);
  }
  std::size_t size() const { return cells_.size(); }
  Cell operator[](std::size_t i) const { return cells_[i]; }
  bool full() const { return full_; }

 private:
  std::vector<Cell> cells_;
  bool full_ = false;
};

bool SpanHolds(const Type3Symbol& bracket, int row) {
  return bracket.topRow <= row && row <= bracket.bottomRow;
}

// The cells where the flow goes on after the segment: the far ends of the row connection
// lines leaving at its end, the item starts of a split that ends it, and the joins it runs into.
void AddDownstream(const Chart& chart, const PathSegment& s, WorkList& work) {
  const int end = s.endColumn;
  if (s.endElement.table == 2) {
    const Type2Symbol* bound = chart.Type2Table.Find(s.endElement.slot);
    if (bound && IsConnectionLine(bound->kind)) {
      for (auto [slot, l] : chart.Type2Table) {
        if (IsConnectionLine(l.kind) && l.row1 == s.row && l.column1 == end)
          work.Add(l.column1 + 1, l.row2);
      }
    }
  }
  if (s.endElement.table == 3) {
    const Type3Symbol* split = chart.Type3Table.Find(s.endElement.slot);
    if (split && split->kind == kOpeningBracket) {
      for (auto [slot, e] : chart.Type3Table) {
        if (e.kind == kLabel && e.column == end + 1 && SpanHolds(*split, e.row))
          work.Add(end + 1, e.row);
      }
    }
  }
  for (auto [slot, e] : chart.Type3Table) {
    if (e.kind != kClosingBracket) continue;
    if ((e.column == end && SpanHolds(e, s.row)) || (e.column == end + 1 && e.row == s.row))
      work.Add(e.column, e.row);
  }
}

// The cells of the segments the flow comes from into the segment: the first ends of the row
// connection lines landing at its start, the rows of a split that its item start begins a
// branch of, and the rows that end at the join that starts it.
void AddUpstream(const Chart& chart, const PathSegment& s, WorkList& work) {
  if (s.startElement.table == 2) {
    const Type2Symbol* landing = chart.Type2Table.Find(s.startElement.slot);
    if (!landing || !IsConnectionLine(landing->kind)) return;
    for (auto [slot, l] : chart.Type2Table) {
      if (IsConnectionLine(l.kind) && l.column1 == landing->column1 && l.row2 == s.row)
        work.Add(l.column1 - 1, l.row1);
    }
    return;
  }
  const Type3Symbol* start = chart.Type3Table.Find(s.startElement.slot);
  if (!start) return;
  if (start->kind == kLabel) {
    for (auto [slot, e] : chart.Type3Table) {
      if (e.kind == kOpeningBracket && e.column == s.startColumn - 1 && SpanHolds(e, s.row))
        work.Add(e.column - 1, e.row);
    }
  } else if (start->kind == kClosingBracket) {
    for (auto [slot, l] : chart.Type2Table) {
      if (IsHorizontalLine(l.kind) && SpanHolds(*start, l.row1) && l.column2 == s.startColumn)
        work.Add(l.column2 - 1, l.row1);
    }
  }
}

// Marks the segments on the path.
void MarkSegments(Chart& chart, const std::vector<SegmentSpan>& spans) {
  for (const SegmentSpan& span : spans) {
    SegmentElementList list;
    HighlightSegment(chart, span.row, span.start, span.end, &list);
    RehighlightElementList(chart, list);
  }
}

std::vector<std::string> ListLines(const std::vector<SegmentSpan>& spans, char letter) {
  std::vector<std::string> lines;
  for (const SegmentSpan& span : spans) lines.push_back(FormatSegmentListLine(span, letter));
  return lines;
}

struct Walked {
  std::vector<SegmentSpan> spans;  // one for each cell visited that lies in a segment
  bool full = false;                // cells were left out
};

// Visits the cells from (column, row) on, each once: lists the segment of each and lets
// `next` add the cells the walk goes on at. A cell in no segment is passed over, or with
// `stopAtGap` ends the walk.
template <class Next>
Walked Walk(const Chart& chart, int column, int row, bool stopAtGap, Next next) {
  Walked walked;
  WorkList work(column, row);
  for (std::size_t i = 0; i < work.size(); ++i) {
    PathSegment segment;
    if (FindSegment(chart, work[i].column, work[i].row, segment) == 0) {
      if (stopAtGap) break;
      continue;
    }
    walked.spans.push_back({segment.startColumn, segment.row, segment.endColumn});
    next(chart, segment, work);
  }
  walked.full = work.full();
  return walked;
}

}  // namespace

SegmentGroup::SegmentGroup(Chart& chart, std::string workDir)
    : chart_(chart), workDir_(std::move(workDir)) {}

SelectionMessage SegmentGroup::StartSegmentClick(int column, int row, bool paint) {
  const Walked walked = Walk(chart_, column, row, false, AddDownstream);
  if (!WriteLines(ListPath(kStartListFile), ListLines(walked.spans, kStartListLetter)))
    return SelectionMessage::Error(kMsgNoSegmentListFile);
  startChosen_ = true;
  endChosen_ = false;
  if (paint) MarkSegments(chart_, walked.spans);
  return walked.full ? SelectionMessage::Warning(kMsgWorkListFull) : SelectionMessage{};
}

SelectionMessage SegmentGroup::EndSegmentClick(int column, int row) {
  const Walked walked = Walk(chart_, column, row, true, AddUpstream);
  if (!WriteLines(ListPath(kEndListFile), ListLines(walked.spans, kEndListLetter)))
    return SelectionMessage::Error(kMsgNoSegmentListFile);
  endChosen_ = true;
  ClearPathMarks(chart_);

  int refused = 0;
  std::vector<SegmentSpan> downstream;
  std::vector<SegmentSpan> upstream;
  if (ReadList(kStartListFile, downstream, refused) < 0 || ReadList(kEndListFile, upstream, refused) < 0)
    return SelectionMessage::Error(kMsgSegmentListUnreadable);
  std::vector<SegmentSpan> both;
  std::set_intersection(downstream.begin(), downstream.end(), upstream.begin(), upstream.end(),
                        std::back_inserter(both));
  const SelectionMessage taken = TakeCommon(std::move(both), refused);
  MarkSegments(chart_, common_);
  return walked.full ? SelectionMessage::Warning(kMsgWorkListFull) : taken;
}

SelectionMessage SegmentGroup::LoadStartSegmentsOnly() {
  int refused = 0;
  std::vector<SegmentSpan> downstream;
  if (ReadList(kStartListFile, downstream, refused) < 0)
    return SelectionMessage::Error(kMsgSegmentListUnreadable);
  return TakeCommon(std::move(downstream), refused);
}

void SegmentGroup::Reset() {
  startChosen_ = endChosen_ = false;
  common_.clear();
}

int SegmentGroup::ReadList(std::string_view name, std::vector<SegmentSpan>& spans,
                           int& refused) const {
  const int left = ReadSegmentList(ListPath(name), spans);
  if (left < 0) return -1;
  refused += left;
  // A segment reached from two cells is listed twice; it must count once.
  std::sort(spans.begin(), spans.end());
  spans.erase(std::unique(spans.begin(), spans.end()), spans.end());
  return 0;
}

SelectionMessage SegmentGroup::TakeCommon(std::vector<SegmentSpan> candidates, int refused) {
  common_ = std::move(candidates);
  if (static_cast<int>(common_.size()) > kMaxCommonSegments) {
    common_.resize(kMaxCommonSegments);
    return SelectionMessage::Warning(kMsgCommonListFull);
  }
  if (refused > 0) {
    SelectionMessage message = SelectionMessage::Warning(kMsgPathLinesLeftOut);
    message.insert = std::to_string(refused);
    return message;
  }
  return {};
}

}  // namespace model
