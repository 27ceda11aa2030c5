#pragma once
// The data path selection for the single-path data report: the user clicks the segments of
// one path in the order the item passes them, each one continuing the one before over a row
// connection line, a split, a join or the same row, or starts a further path within the same
// selection. Each segment is marked on the path and its elements go to dataxx.dat in WorkDir.
#include <array>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "model/path_files.h"
#include "model/record_places.h"
#include "model/selection_message.h"

namespace model {

struct Chart;

class DataPathSelection {
 public:
  static constexpr int kMaxSegments = 30;

  // `workDir` ends in "/".
  DataPathSelection(Chart& chart, std::string workDir);

  // Starts a selection: no segment, path number 0, dataxx.dat made anew and empty, the report
  // time now. Message 67 when the file cannot be made; the selection has not started then.
  SelectionMessage Open();
  // A click at the cell. A click that finds no segment, or a segment that a line leaves from
  // the wrong column, does nothing. Refusals: 124 past the 30th segment, 68 for a first
  // segment that starts at no Label or target Connector, 70 for a segment that does not
  // continue the path. Message 69 asks whether a segment at a Label that does not continue the
  // path starts a new one; the caller answers by clicking again with `newPathConfirmed`.
  SelectionMessage Click(int column, int row, bool newPathConfirmed = false);

  bool started() const { return started_; }
  // The segments of the path being selected, in order, and its number (0 for the first).
  std::span<const SegmentSpan> segments() const {
    return std::span(segments_).first(static_cast<std::size_t>(count_));
  }
  int pathNumber() const { return pathNumber_; }
  // Every line written to dataxx.dat, in order.
  const std::vector<DataPathLine>& lines() const { return lines_; }
  std::string pathFile() const;
  // When the selection started: the report's time.
  std::time_t reportTime() const { return reportTime_; }

  // The chart was loaded back after a save: the lines take the records' new slots (a line
  // whose record is gone is left out) and dataxx.dat is written again.
  void Renumber(const SlotMap& slots);
  // Forgets the selection, for a chart that replaced the one it was made on.
  void Reset();

 private:
  // Marks the segment's elements and writes their lines, as segment `count` of path `path`.
  // False, with nothing changed, when the lines cannot be written.
  bool Take(const SegmentSpan& span, int count, int path);

  Chart& chart_;
  std::string workDir_;
  bool started_ = false;
  int count_ = 0;
  int pathNumber_ = 0;
  std::array<SegmentSpan, kMaxSegments> segments_{};
  int lastEnd_ = -1;
  int lastRow_ = -1;
  int continuationRow_ = -1;  // far row of the Effect line leaving the last segment's end
  std::vector<DataPathLine> lines_;
  std::time_t reportTime_ = 0;
};

}  // namespace model
