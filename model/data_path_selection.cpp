/*
 * Builds a path through the chart from clicked segments and keeps it in three places: marks on the
 * chart, lines in memory and the same lines in the path file. Open must succeed before clicks
 * count. Click finds the segment, trims its start and decides whether it continues the previous
 * one; Take then writes, marks and remembers it. The end and rows Take leaves behind are what the
 * next Click is tested against. Renumber brings the lines and the file up to date when records
 * change slots.
 */
#include "model/data_path_selection.h"

#include <utility>

#include "model/chart.h"
#include "model/kind_roles.h"
#include "model/path_marks.h"
#include "model/symbol_queries.h"

namespace model {
namespace {

// A Label, or a Connector with no Solid or Dotted Line through it, covers the cell: a path
// may start there.
bool StartsPath(const Chart& chart, int column, int row) {
  int slot = 0;
  const int kind = FindType3At(chart, column, row, &slot);
  if (kind == kLabel) return true;
  return kind == kConnector &&
         FindHorizontalLineCovering(chart, chart.Type3Table[slot].column, row) == 0;
}

// The line other than an Effect, Solid or Dotted Line that leaves (column, row) for `toRow`.
const Type2Symbol* RowLineFrom(const Chart& chart, int column, int row, int toRow) {
  const int slot = chart.Type2Table.FindFirst(column, [&](const Type2Symbol& l) {
    return !IsHorizontalLine(l.kind) && l.kind != kEffect && l.column1 == column &&
           l.row1 == row && l.row2 == toRow;
  });
  return chart.Type2Table.Find(slot);
}

bool IsBypass(int kind) { return kind == kLeftBypass || kind == kRightBypass; }

// What a click does once its segment is known to belong to the selection.
enum class Step { Connected, NewPath, Ignored };

}  // namespace

DataPathSelection::DataPathSelection(Chart& chart, std::string workDir)
    : chart_(chart), workDir_(std::move(workDir)) {}

std::string DataPathSelection::pathFile() const { return workDir_ + std::string(kDataPathFile); }

SelectionMessage DataPathSelection::Open() {
  // Reset comes first, so a file that cannot be made leaves no older selection running.
  Reset();
  if (!CreateEmptyFile(pathFile())) return SelectionMessage::Error(kMsgNoDataPathFile);
  started_ = true;
  reportTime_ = std::time(nullptr);
  return {};
}

void DataPathSelection::Reset() {
  started_ = false;
  count_ = 0;
  pathNumber_ = 0;
  // With -1 no row counts as the last one, so the first click's start is not trimmed. The old
  // spans may stay in segments_, since count_ bounds what is read.
  lastEnd_ = lastRow_ = continuationRow_ = -1;
  lines_.clear();
}

SelectionMessage DataPathSelection::Click(int x, int y, bool newPathConfirmed) {
  if (!started_) return {};
  // Take stores the span at count_ - 1, so this limit also keeps it inside segments_.
  if (count_ >= kMaxSegments) return SelectionMessage::Error(kMsgTooManyDataSegments);
  PathSegment segment;
  if (FindSegment(chart_, x, y, segment) == 0) return {};
  int start = segment.startColumn;
  const int end = segment.endColumn;
  // A branch that drops straight down lands in its own column; the row begins right of it.
  if (segment.startElement.table == 2) {
    const Type2Symbol* landing = chart_.Type2Table.Find(segment.startElement.slot);
    if (landing && IsBranchLine(landing->kind) && landing->column1 == start) ++start;
  }
  const bool onLastRow = y == lastRow_ || y == continuationRow_;
  // Only the part behind the previous end is new. If the last segment ended at column 12 and the
  // click finds columns 5 to 30 on that row, the start becomes 13.
  if (onLastRow && lastEnd_ + 1 >= start && lastEnd_ + 1 < end) start = lastEnd_ + 1;

  Step step = Step::Connected;
  if (count_ == 0) {
    if (!StartsPath(chart_, start, y)) return SelectionMessage::Error(kMsgPathStartsAtLabel);
  } else {
    const SegmentSpan& previous = segments_[count_ - 1];
    int slot = 0;
    const int element = FindType3At(chart_, start, y, &slot);
    // The connection tests run from the most specific to the least, all against the trimmed start.
    // A line from the previous row comes first, so a Label it leads to raises no question; it must
    // leave exactly at the previous segment's end.
    if (const Type2Symbol* line = RowLineFrom(chart_, start - 1, previous.row, y)) {
      if (line->column1 != previous.end) step = Step::Ignored;
    } else if (element == kLabel) {
      int splitSlot = 0;
      // A Label right behind an opening bracket on the previous segment's row is a branch of that
      // split and continues the path without a question.
      const bool fromSplit = FindType3At(chart_, start - 1, y, &splitSlot) == kOpeningBracket &&
                             chart_.Type3Table[splitSlot].row == previous.row;
      if (!fromSplit) {
        if (!newPathConfirmed) return SelectionMessage::Question(kMsgNewPathQuestion);
        step = Step::NewPath;
      }
    } else if (element == kClosingBracket) {
      const Type3Symbol& join = chart_.Type3Table[slot];
      // A join continues the path when it stands at the previous end's column and its rows, both
      // ends included, take in the previous row.
      if (join.column != previous.end || previous.row < join.topRow || previous.row > join.bottomRow)
        return SelectionMessage::Error(kMsgNotConnected);
    } else if (onLastRow && lastEnd_ + 1 >= start) {
      start = lastEnd_;  // the previous end is taken again
    } else {
      return SelectionMessage::Error(kMsgNotConnected);
    }
  }
  if (step == Step::Ignored) return {};
  // A new path counts its segments from 1 again under the next path number. Both values are only
  // passed on here; the members change in Take once the file is written.
  const int count = step == Step::Connected ? count_ + 1 : 1;
  const int path = step == Step::NewPath ? pathNumber_ + 1 : pathNumber_;
  if (!Take({start, y, end}, count, path)) return SelectionMessage::Error(kMsgNoDataPathFile);
  return {};
}

bool DataPathSelection::Take(const SegmentSpan& span, int count, int path) {
  SegmentElementList keys;
  HighlightSegment(chart_, span.row, span.start, span.end, &keys);
  // The sorted keys set the order of the lines in the file.
  SortElementList(keys);
  std::vector<DataPathLine> added;
  std::vector<ElementRef> marked;
  auto add = [&](bool stepTag, int kind, int slot, int column, int row) {
    added.push_back({stepTag, kind, slot, column, row, count, path});
  };
  for (const std::string& key : keys) {
    int keyColumn = 0;
    ElementRef e;
    if (ParseElementKey(key, keyColumn, e) == 0) continue;
    if (const Type1Symbol* s = e.table == 1 ? chart_.Type1Table.Find(e.slot) : nullptr) {
      add(true, s->kind, e.slot, s->column, s->row);
      marked.push_back(e);
    } else if (const Type2Symbol* l = e.table == 2 ? chart_.Type2Table.Find(e.slot) : nullptr) {
      if (l->kind != kEffect) {
        marked.push_back(e);
        // Of the lines that are marked, only row connection lines starting before the segment's
        // end are written. One starting at the end column or beyond is marked only, and so are
        // horizontal lines.
        if (!IsHorizontalLine(l->kind) && l->column1 < span.end)
          add(false, l->kind, e.slot, l->column1, l->row1);
      } else if (l->row2 != span.row) {
        // An Effect leaving the row: the step at its far end is on the path too.
        marked.push_back(e);
        int far = 0;
        const int kind = FindType1At(chart_, l->column1, l->row2, &far);
        // A bypass at the far end is no step of the path: the Effect is still marked, but nothing
        // is written for it.
        if (far != 0 && !IsBypass(kind)) {
          add(false, kind, far, l->column1, l->row2);
          marked.push_back({1, far});
        }
      }
    } else if (const Type3Symbol* t = e.table == 3 ? chart_.Type3Table.Find(e.slot) : nullptr) {
      add(false, t->kind, e.slot, t->column, t->row);
      marked.push_back(e);
    }
  }
  std::vector<std::string> text;
  for (const DataPathLine& line : added) text.push_back(FormatDataPathLine(line));
  // The file comes before the marks and members, so a failed append leaves the path, its marks and
  // the lines in memory as they were.
  if (!AppendLines(pathFile(), text)) return false;

  for (ElementRef e : marked) SetPathMark(chart_, e, kMarkPath);
  lines_.insert(lines_.end(), added.begin(), added.end());
  count_ = count;
  pathNumber_ = path;
  // The first segment of a new path overwrites the old path's spans from index 0, while lines_
  // keeps the lines of the earlier paths.
  segments_[count_ - 1] = span;
  lastEnd_ = span.end;
  lastRow_ = continuationRow_ = span.row;
  // An Effect leaving the segment's end carries the path on to its far row.
  for (auto [slot, l] : chart_.Type2Table) {
    if (l.kind == kEffect && l.row1 == span.row && l.column2 == span.end) {
      continuationRow_ = l.row2;
      break;
    }
  }
  return true;
}

void DataPathSelection::Renumber(const SlotMap& slots) {
  std::vector<DataPathLine> kept;
  for (DataPathLine line : lines_) {
    // Slots are counted per table, so the table is derived from the line's kind. The segments need
    // no such change, as they hold rows and columns.
    const ElementRef now = slots({KindTableMap(line.kind), line.slot});
    if (now.IsNone()) continue;
    line.slot = now.slot;
    kept.push_back(line);
  }
  lines_ = std::move(kept);
  if (!started_) return;
  std::vector<std::string> text;
  for (const DataPathLine& line : lines_) text.push_back(FormatDataPathLine(line));
  WriteLines(pathFile(), text);
}

}  // namespace model
