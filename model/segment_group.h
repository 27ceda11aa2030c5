#pragma once
// A segment group for the multi-path reports: the segments downstream of a chosen start
// segment and, once an end segment is chosen, upstream of it as well. The start walk writes
// its segments to MDataS.xxx, the end walk to MDataE.xxx, both in WorkDir; the segments both
// lists hold make up the common list the reports go over.
#include <string>
#include <vector>

#include "model/path_files.h"
#include "model/selection_message.h"

namespace model {

struct Chart;

class SegmentGroup {
 public:
  static constexpr int kMaxWorkCells = 140;  // cells a walk follows
  static constexpr int kMaxCommonSegments = 100;

  // `workDir` ends in "/".
  SegmentGroup(Chart& chart, std::string workDir);

  // The start segment is the one through the cell: writes the start list with every segment
  // the flow reaches from it, over row connection lines, splits and joins; with `paint` they
  // are marked on the path. The start is then chosen and the end not. Message 138 when the
  // list cannot be written, 159 when the walk met more cells than it follows.
  SelectionMessage StartSegmentClick(int column, int row, bool paint);
  // The end segment is the one through the cell: writes the end list with every segment from
  // which the flow reaches it, then unmarks the path and marks the common segments. Message 138
  // or 139 when a list cannot be written or read, 159 or 160 when a list was cut short, 161
  // when lines of a list were unreadable.
  SelectionMessage EndSegmentClick(int column, int row);
  // The common list from the start list alone, for a report without an end segment.
  SelectionMessage LoadStartSegmentsOnly();

  bool startChosen() const { return startChosen_; }
  bool endChosen() const { return endChosen_; }
  // Each segment once, ordered by first column, row and last column.
  const std::vector<SegmentSpan>& common() const { return common_; }

  // Forgets the choices and the common list, for a chart that replaced the one they were made on.
  void Reset();

 private:
  std::string ListPath(std::string_view name) const { return workDir_ + std::string(name); }
  // The lines of a list, sorted and each segment once; -1 when it cannot be read.
  int ReadList(std::string_view name, std::vector<SegmentSpan>& spans, int& refused) const;
  SelectionMessage TakeCommon(std::vector<SegmentSpan> candidates, int refused);

  Chart& chart_;
  std::string workDir_;
  bool startChosen_ = false;
  bool endChosen_ = false;
  std::vector<SegmentSpan> common_;
};

}  // namespace model
