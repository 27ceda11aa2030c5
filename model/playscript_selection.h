#pragma once
// The playscript selection: the user clicks the segments whose steps the playscript lists, in
// order. Each click is one step; steps starting in the same column as the one before form a
// group with letters A, B, ... Each segment is marked on the path and its elements go to
// playsc.dat in WorkDir with their group, letter and step.
#include <array>
#include <string>
#include <vector>

#include "model/path_files.h"
#include "model/record_places.h"
#include "model/selection_message.h"

namespace model {

struct Chart;

class PlayscriptSelection {
 public:
  static constexpr int kMaxSteps = 99;

  // `workDir` ends in "/".
  PlayscriptSelection(Chart& chart, std::string workDir);

  // Starts a selection: no step, no current item, playsc.dat made anew and empty. Message 66
  // when the file cannot be made; the selection has not started then.
  SelectionMessage Open();
  // A click at the cell. A click that finds no segment does nothing. Refusals: 158 past the
  // 99th step, 73 when no item start leads to the cell. Messages 74 (the segment does not
  // follow a pending split) and 76 (it is not joined to the step before) ask whether to take
  // it anyway; the caller answers by clicking again with `forceConfirmed`.
  SelectionMessage Click(int column, int row, bool forceConfirmed = false);

  bool started() const { return started_; }
  int stepCount() const { return step_; }
  // The last column of a step (1 to stepCount()); lowered when a later step leaves its row
  // over an Effect line.
  int stepEnd(int step) const { return stepEnds_[static_cast<std::size_t>(step)]; }
  // The Type3 slot of the item start whose flow the selection follows; -1 when none.
  int currentItem() const { return currentItem_; }
  // Every line written to playsc.dat, in order.
  const std::vector<PlayscriptPathLine>& lines() const { return lines_; }
  std::string pathFile() const;

  // The chart was loaded back after a save: the lines and the items take the records' new
  // slots (a line whose record is gone is left out) and playsc.dat is written again.
  void Renumber(const SlotMap& slots);
  // Forgets the selection, for a chart that replaced the one it was made on.
  void Reset();

 private:
  struct PendingSplit {
    int column = 0;  // 0: none
    int topRow = 0;
    int bottomRow = 0;
    int slot = 0;
  };

  Chart& chart_;
  std::string workDir_;
  bool started_ = false;
  int step_ = 0;
  std::array<int, kMaxSteps + 1> stepEnds_{};
  int group_ = 0;
  char letter_ = ' ';
  int previousStart_ = -1;  // first column of the step before
  int currentItem_ = -1;
  PendingSplit split_;
  SegmentSpan previous_{0, 0, 0};  // the step before; its row is the previous row
  int branchRow_ = -1;  // the row a branch line left for the step before
  std::vector<PlayscriptPathLine> lines_;
};

}  // namespace model
