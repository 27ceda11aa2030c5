#pragma once
// The path selection for the reports: which of the selections the next click in the chart
// goes to (a playscript selection and its exclusion, a data path, the start or end segment
// of a segment group), the selections themselves, and the path marks they leave on the chart.
// It runs without a window: the editor's selection windows, the reports' command-line forms
// and the tests drive it alike. A click answers with the message to show; a message that asks
// is answered with Answer.
#include <optional>
#include <string>

#include "model/data_path_selection.h"
#include "model/playscript_selection.h"
#include "model/record_places.h"
#include "model/segment_group.h"
#include "model/selection_message.h"

namespace model {

struct Chart;

enum class SelectionClick {
  None,
  Playscript,    // a playscript step
  Exclude,       // takes an element of the playscript path out, or back in
  DataPath,      // a segment of the data path
  StartSegment,  // the start segment of the group; one click, then the click before goes on
  EndSegment,    // the end segment of the group; one click, then the selection's clicks end
};

class PathSelection {
 public:
  // `workDir` (ending in "/") receives the path files.
  PathSelection(Chart& chart, std::string workDir);

  SelectionClick click() const { return click_; }
  // The click that takes over again after a start segment's click.
  SelectionClick resumedClick() const { return resumed_; }

  // Starts a new playscript selection (playsc.dat) or data path selection (dataxx.dat): the
  // marks of the one before go, and the clicks select steps or segments. Message 66 or 67
  // when the file cannot be made; nothing has started then.
  SelectionMessage StartPlayscript();
  SelectionMessage StartDataPath();
  // From a playscript selection: the clicks exclude marked elements and take excluded ones
  // back. Message 41 unless the playscript selection's clicks are on.
  SelectionMessage StartExclusion();
  // The next click picks the group's start segment; after it the clicks go on as before.
  void PickStartSegment();
  // The next click picks the group's end segment. Message 24 while no start segment has been
  // chosen.
  SelectionMessage PickEndSegment();

  // A click at the cell, with the pointer at (fx, fy) from its centre (cells, -0.5 to 0.5),
  // which the exclusion's hit test reads. Nothing happens while click() is None.
  SelectionMessage Click(int column, int row, float fx = 0, float fy = 0);
  // Whether the last message asked. Answer: OK goes on with that click as the message offers,
  // Cancel leaves everything as it was before it. Returns the click's next message.
  bool awaitsAnswer() const { return pending_.has_value(); }
  SelectionMessage Answer(bool ok);

  // Whether a playscript selection or its exclusion takes the clicks, or will after a start
  // segment's click.
  bool playscriptPathOn() const;

  // Ends the clicks and unmarks the path; the path files and the group stay for the reports.
  void End();
  // Ends the clicks and leaves the path marked, for the report built from it.
  void StopClicks();
  // The chart was loaded back after a save: the selections follow its records to their new
  // slots.
  void Renumber(const SlotMap& slots);
  // Another chart took the place of the one the selection was made on: everything is
  // forgotten (the files stay as they are).
  void Reset();

  const PlayscriptSelection& playscript() const { return playscript_; }
  const DataPathSelection& dataPath() const { return dataPath_; }
  SegmentGroup& group() { return group_; }
  const SegmentGroup& group() const { return group_; }

 private:
  struct PendingClick {
    int column = 0;
    int row = 0;
  };
  SelectionMessage Dispatch(int column, int row, float fx, float fy, bool confirmed);
  SelectionMessage Exclude(int column, int row, float fx, float fy);

  Chart& chart_;
  PlayscriptSelection playscript_;
  DataPathSelection dataPath_;
  SegmentGroup group_;
  SelectionClick click_ = SelectionClick::None;
  SelectionClick resumed_ = SelectionClick::None;
  std::optional<PendingClick> pending_;
};

}  // namespace model
